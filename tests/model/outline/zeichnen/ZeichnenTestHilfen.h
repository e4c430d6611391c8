#pragma once
// A complex fill drawn into a small white image at one pixel per design
// unit, with distinct construction colours per table entry.

#include <gtest/gtest.h>

#include <QImage>

#include "../../FakeView.h"
#include "../OutlineObjectTestHilfen.h"
#include "model/EingabeKontext.h"
#include "model/ObjektFarben.h"
#include "platform/gdi/DC.h"

namespace zeichnen_test {

using outline_test::Kontur;
using outline_test::Quadrat;
using outline_test::Setze;

constexpr COLORREF kWeiss = RGB(255, 255, 255);

// Table entry i gets the colour (10 + 10 i, 0, 0).
inline COLORREF Tabelle(unsigned i) {
    return RGB(10 + 10 * i, 0, 0);
}

class ZeichnenUmgebung : public outline_test::OutlineUmgebung {
protected:
    void SetUp() override {
        OutlineUmgebung::SetUp();
        for (unsigned i = 0; i < 14; ++i) {
            SetObjektFarbe(Tabelle(i), i);
        }
        bild.fill(Qt::white);
        ASSERT_TRUE(dc.AttachImage(&bild));
        context.m_nStichModus = 0;
        context.m_pObject = &fill;
        context.SetView(&view);
        view.gummiband = FALSE;
        context.m_dwFlags = DarstellungsFlag::Konstruktion | DarstellungsFlag::Tabellenfarben |
                            DarstellungsFlag::Kurvig;
    }
    void TearDown() override {
        context.SetView(nullptr);
        OutlineUmgebung::TearDown();
    }
    COLORREF Pixel(int x, int y) { return dc.GetPixel(x, y); }
    // Pixels of the colour within the rectangle (right and bottom included).
    int Zaehle(COLORREF farbe, int l, int t, int r, int b) {
        int n = 0;
        for (int y = t; y <= b; ++y) {
            for (int x = l; x <= r; ++x) {
                n += Pixel(x, y) == farbe ? 1 : 0;
            }
        }
        return n;
    }
    // Every pixel that is not white has one of the colours.
    bool NurFarben(std::initializer_list<COLORREF> farben) {
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const COLORREF c = Pixel(x, y);
                if (c == kWeiss) {
                    continue;
                }
                bool bekannt = false;
                for (COLORREF f : farben) {
                    bekannt = bekannt || c == f;
                }
                if (!bekannt) {
                    ADD_FAILURE() << "pixel " << x << ", " << y << " colour " << std::hex << c;
                    return false;
                }
            }
        }
        return true;
    }
    bool Leer() { return NurFarben({}); }

    QImage bild{120, 120, QImage::Format_RGB32};
    CDC dc;
    COutlineObject fill;
    CEingabeKontext context;
    FakeView view;
};

}  // namespace zeichnen_test
