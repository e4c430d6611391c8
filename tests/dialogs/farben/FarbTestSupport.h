/*
 * Lets a test put mouse messages into a colour control and check both what it reports and what it
 * paints. MausPunkt packs the position, FarbParent collects the resulting notices in order until
 * the test clears them, and Bild and PixelAt turn the control's picture into comparable COLORREF
 * values. FakeFarbenLeser supplies the standard colours from arrays the test fills beforehand.
 */
#pragma once
// Colour-control tests: a parent that logs the colour controls' messages,
// pixel reading from a control's picture and a fake standard-colour reader.

#include <QColor>
#include <QImage>

#include <vector>

#include "../../controls/ControlTestSupport.h"
#include "dialogs/farben/FarbNachrichten.h"
#include "dialogs/farben/StandardFarbenLeser.h"

// Records UM_FARBFELD and UM_HELLIGKEIT.
class FarbParent : public CWnd {
public:
    std::vector<Notice> notices;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == UM_FARBFELD || message == UM_HELLIGKEIT) {
            notices.push_back({message, wParam, lParam});
            // Logged messages end here; the others go on to CWnd.
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

inline COLORREF PixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

inline QImage Bild(CWnd& wnd) { return wnd.GetWidget()->grab().toImage(); }

// Negative positions survive the packing: -20 becomes the word 65516, which reads as -20 again
// when taken as a signed 16-bit number.
inline LPARAM MausPunkt(int x, int y) { return MAKELPARAM(WORD(short(x)), WORD(short(y))); }

// Hands out fixed colours and counts the calls.
class FakeFarbenLeser : public CStandardFarbenLeser {
public:
    COLORREF objekt[kObjektFarbenAnzahl] = {};
    COLORREF hilfslinien[kStandardHilfslinienFarben] = {};
    mutable int aufrufe = 0;

    void ReadStandardObjektFarben(COLORREF* const colours[kObjektFarbenAnzahl]) const override {
        ++aufrufe;
        for (int i = 0; i < kObjektFarbenAnzahl; ++i) {
            // A null pointer means the caller does not want that colour, so the entry is skipped.
            if (colours[i] != nullptr) {
                *colours[i] = objekt[i];
            }
        }
    }
    void ReadHelplineColours(COLORREF* const colours[kStandardHilfslinienFarben]) const override {
        ++aufrufe;
        for (int i = 0; i < kStandardHilfslinienFarben; ++i) {
            if (colours[i] != nullptr) {
                *colours[i] = hilfslinien[i];
            }
        }
    }
};
