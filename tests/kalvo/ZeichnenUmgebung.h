#pragma once
// The design drawing's test surroundings: a picture with its context, the
// design opened over it with colours of the test's own, and the records of
// the special modes.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QImage>

#include "MusterUmgebung.h"
#include "platform/gdi/DC.h"

namespace zeichnen_test {

using muster_datei::Befehl;
using muster_datei::Satz;
using muster_datei::Stich;

constexpr COLORREF kWeiss = RGB(255, 255, 255);

// Colour 0 white, every other colour its own and far from white.
inline std::array<unsigned long, 104> Farben() {
    std::array<unsigned long, 104> f{};
    for (int i = 1; i < 104; ++i) {
        f[size_t(i)] = RGB(BYTE(i * 2), BYTE(200 - i), BYTE(i % 7 * 20));
    }
    f[0] = kWeiss;
    return f;
}

// A picture of its own size with a context on it (MM_TEXT, y downward).
struct Bild {
    Bild(int breite, int hoehe) : image(breite, hoehe, QImage::Format_RGB32) {
        image.fill(Qt::white);
        dc.AttachImage(&image);
    }
    COLORREF At(int x, int y) const {
        const QRgb p = image.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    int Zaehle(COLORREF c) const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                n += At(x, y) == c ? 1 : 0;
            }
        }
        return n;
    }
    int Gesetzt() const { return image.width() * image.height() - Zaehle(kWeiss); }
    void Speichere(const char* name) const {
        QDir().mkpath(QUILLET_TEST_OUTPUT_DIR);
        image.save(QString(QUILLET_TEST_OUTPUT_DIR) + "/" + name);
    }

    QImage image;
    CDC dc;
};

// A group-3 record (special stitch modes): code, parameter, flags.
inline Satz Sonder(int code, int parameter, bool a, bool b) {
    return Satz{uint16_t(parameter),
                uint16_t(0x8000 | (b ? 0x4000 : 0) | (a ? 0x2000 : 0) | 0x0300 | code)};
}
// A group-5 record.
inline Satz Steuerung(int code, int parameter) {
    return Satz{uint16_t(parameter), uint16_t(0x8000 | 0x0500 | code)};
}
// A special-mode stitch with bit 15 of word 0.
inline Satz SonderStich(int dx, int dy, bool bit15 = false) {
    Satz s = Stich(dx, dy);
    s.w0 = uint16_t(s.w0 | (bit15 ? 0x8000 : 0));
    return s;
}

class ZeichnenUmgebung : public muster_test::MusterUmgebung {
protected:
    // The design of the records with its rectangle, opened over the picture.
    CMusterDarst& Oeffne(std::vector<Satz> saetze, Bild& bild, CRect rechteck, int datenArt = 1,
                         int option = 0, unsigned laengste = 0) {
        m_inhalt.saetze = std::move(saetze);
        m_inhalt.saetze.push_back(muster_datei::Ende());
        muster_test::SetzeRechteck(m_inhalt.kopfG, rechteck.left, rechteck.bottom, rechteck.right,
                                   rechteck.top);
        m_pfad = Schreibe(m_inhalt);
        m_muster =
            std::make_unique<CMusterDarst>(&bild.dc, m_pfad.c_str(), datenArt, option, laengste);
        m_farben = Farben();
        m_muster->SetPalette(m_farben.data());
        return *m_muster;
    }
    // Paint as the program calls it, with the scale, filter and options.
    int Zeichne(CMusterDarst& m, CRect ziel, double skala = 1.0, int filter = 0, int optionen = 2,
                int marken = 0, KalvoAbbruch abbruch = nullptr) {
        return m.Paint(ziel, skala, m.GetMusterRect(), filter, optionen, marken, abbruch, 0, 1, 1,
                       CPoint(0, 0), CRect(), nullptr);
    }
    COLORREF F(int i) const { return COLORREF(m_farben[size_t(i)]); }

    muster_datei::Inhalt m_inhalt;
    std::string m_pfad;
    std::unique_ptr<CMusterDarst> m_muster;
    std::array<unsigned long, 104> m_farben{};
};

}  // namespace zeichnen_test
