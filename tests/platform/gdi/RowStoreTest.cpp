// The drawing layer's short ways for the design views' passes: solid
// one-pixel lines stored straight into the surface, rectangle fills a row at
// a time, moving pixels within one context and the 24-to-32-bit copy. Each
// must leave exactly the pixels the general way leaves, on every surface
// format the program draws into.

#include "GdiTestSupport.h"

#include "platform/gdi/Pen.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Region.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The surfaces a pass may draw into: device bitmaps of 32, 24 and 1 bits,
// bottom-up DIB sections of 24 and 16 bits (the off-screen bitmap's).
enum class Art { Bitmap32, Bitmap24, Mono, Dib24, Dib16 };
constexpr Art kArten[] = {Art::Bitmap32, Art::Bitmap24, Art::Mono, Art::Dib24, Art::Dib16};

const char* Name(Art art) {
    switch (art) {
        case Art::Bitmap32:
            return "bitmap 32";
        case Art::Bitmap24:
            return "bitmap 24";
        case Art::Mono:
            return "mono";
        case Art::Dib24:
            return "DIB 24";
        default:
            return "DIB 16";
    }
}

struct Flaeche {
    Flaeche(Art art, int width, int height) : w(width), h(height) {
        dc.CreateCompatibleDC(nullptr);
        if (art == Art::Dib24 || art == Art::Dib16) {
            const BITMAPINFO info = SectionHeader(width, height, art == Art::Dib24 ? 24 : 16);
            void* bits = nullptr;
            bitmap.Attach(
                CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        } else {
            bitmap.CreateBitmap(width, height, 1,
                                art == Art::Bitmap32   ? 32
                                : art == Art::Bitmap24 ? 24
                                                       : 1,
                                nullptr);
        }
        dc.SelectObject(&bitmap);
    }
    // A pattern that tells neighbouring pixels apart (in black and white
    // on a monochrome surface).
    void Muster() {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                dc.SetPixel(x, y, RGB(BYTE(x * 37 + y), BYTE(y * 53), BYTE((x ^ y) * 29)));
            }
        }
    }
    // All pixels, read without a clip (GetPixel answers none outside it).
    std::vector<COLORREF> Pixel() {
        dc.SelectClipRgn(nullptr);
        std::vector<COLORREF> p;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                p.push_back(dc.GetPixel(x, y));
            }
        }
        return p;
    }
    int w;
    int h;
    CDC dc;
    CBitmap bitmap;
};

void Clip(CDC& dc, std::initializer_list<CRect> rects) {
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    for (const CRect& r : rects) {
        CRgn teil;
        teil.CreateRectRgnIndirect(&r);
        region.CombineRgn(&region, &teil, RGN_OR);
    }
    dc.SelectClipRgn(&region);
}

TEST(RowStore, SolidThinLinesCoverThePixelsOfTheStyledWalk) {
    std::mt19937 zufall(7);
    auto wert = [&](int spanne) { return int(zufall() % unsigned(2 * spanne + 1)) - spanne; };
    for (int fall = 0; fall < 4000; ++fall) {
        const QPoint von(wert(60), wert(60));
        // Short stitches mostly, some long lines far out of the bounds.
        const int weite = fall % 5 == 0 ? 400 : 25;
        const QPoint nach(von.x() + wert(weite), von.y() + wert(weite));
        const QRect grenzen(wert(40), wert(40), int(zufall() % 80), int(zufall() % 80));
        std::vector<QPoint> allgemein;
        gdi::LineStyle solid;
        gdi::ThinLine(von, nach, grenzen, solid, [&](int x, int y, bool on) {
            ASSERT_TRUE(on);
            allgemein.emplace_back(x, y);
        });
        std::vector<QPoint> kurz;
        gdi::SolidThinLine(von, nach, grenzen, [&](int x, int y) { kurz.emplace_back(x, y); });
        ASSERT_EQ(kurz, allgemein) << "line " << von.x() << "," << von.y() << " to " << nach.x()
                                   << "," << nach.y() << " in " << grenzen.x() << "," << grenzen.y()
                                   << " " << grenzen.width() << "x" << grenzen.height();
    }
}

// A rectangular clip takes the short way, the same rectangle with one more
// pixel far from every line the general one: both leave the same pixels.
TEST(RowStore, PolylinesThroughARectangularClipMatchTheGeneralWayOnEveryFormat) {
    for (Art art : kArten) {
        Flaeche kurz(art, 90, 70);
        Flaeche allgemein(art, 90, 70);
        kurz.Muster();
        allgemein.Muster();
        const CRect clip(5, 4, 80, 66);
        Clip(kurz.dc, {clip});
        Clip(allgemein.dc, {clip, CRect(88, 0, 89, 1)});
        std::mt19937 zufall(11);
        for (int lauf = 0; lauf < 40; ++lauf) {
            std::vector<POINT> punkte;
            for (int i = 0; i < 12; ++i) {
                // Points up to 15 pixels beyond the clip.
                punkte.push_back(POINT{int(zufall() % 100) - 10, int(zufall() % 80) - 5});
            }
            const COLORREF farbe = RGB(BYTE(zufall()), BYTE(zufall()), BYTE(zufall()));
            for (Flaeche* f : {&kurz, &allgemein}) {
                CPen pen(PS_SOLID, 0, farbe);
                CPen* alt = f->dc.SelectObject(&pen);
                f->dc.Polyline(punkte.data(), int(punkte.size()));
                f->dc.SelectObject(alt);
            }
        }
        std::vector<COLORREF> a = kurz.Pixel();
        std::vector<COLORREF> b = allgemein.Pixel();
        // The extra pixel is the only one the two clips disagree on.
        a[88] = b[88] = 0;
        EXPECT_EQ(a, b) << Name(art);
    }
}

TEST(RowStore, SolidFillsMatchPixelByPixelPaintingOnEveryFormat) {
    for (Art art : kArten) {
        Flaeche reihen(art, 41, 23);
        Flaeche einzeln(art, 41, 23);
        reihen.Muster();
        einzeln.Muster();
        // A clip of two parts, the filled rectangle reaching past the image.
        const CRect teile[2] = {CRect(2, 1, 30, 12), CRect(10, 15, 41, 23)};
        Clip(reihen.dc, {teile[0], teile[1]});
        const CRect fuellen(-5, 3, 39, 40);
        const COLORREF farbe = RGB(200, 120, 40);
        reihen.dc.FillSolidRect(&fuellen, farbe);
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 41; ++x) {
                const CPoint p(x, y);
                if (fuellen.PtInRect(p) && (teile[0].PtInRect(p) || teile[1].PtInRect(p))) {
                    einzeln.dc.SetPixel(x, y, farbe);
                }
            }
        }
        EXPECT_EQ(reihen.Pixel(), einzeln.Pixel()) << Name(art);
    }
}

TEST(RowStore, ScrollDCMovesThePixelsAndReportsTheUncoveredPart) {
    struct Fall {
        int dx;
        int dy;
        bool innen;  // scroll and clip rectangles inside the image
    };
    const Fall faelle[] = {{5, 3, false},  {-7, 2, false}, {0, -4, false}, {3, 0, true},
                           {-2, -6, true}, {0, 0, false},  {40, 0, false}};
    for (Art art : kArten) {
        for (const Fall& f : faelle) {
            Flaeche flaeche(art, 30, 20);
            flaeche.Muster();
            const std::vector<COLORREF> vorher = flaeche.Pixel();
            const CRect ganz(0, 0, 30, 20);
            const CRect bereich = f.innen ? CRect(4, 3, 26, 18) : ganz;
            CRect update;
            CRgn updateRgn;
            ASSERT_TRUE(flaeche.dc.ScrollDC(f.dx, f.dy, &bereich, &bereich, &updateRgn, &update));
            const std::vector<COLORREF> nachher = flaeche.Pixel();
            CRect erwartetUpdate;
            bool erstes = true;
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 30; ++x) {
                    const CPoint von(x - f.dx, y - f.dy);
                    const bool ziel = bereich.PtInRect(CPoint(x, y));
                    const COLORREF soll = ziel && bereich.PtInRect(von)
                                              ? vorher[size_t(von.y * 30 + von.x)]
                                              : vorher[size_t(y * 30 + x)];
                    ASSERT_EQ(nachher[size_t(y * 30 + x)], soll)
                        << Name(art) << " by " << f.dx << "," << f.dy << " at " << x << "," << y;
                    const bool frei = ziel && !bereich.PtInRect(von);
                    EXPECT_EQ(updateRgn.PtInRegion(x, y) != FALSE, frei) << x << "," << y;
                    if (frei) {
                        const CRect pixel(x, y, x + 1, y + 1);
                        if (erstes) {
                            erwartetUpdate = pixel;
                            erstes = false;
                        } else {
                            erwartetUpdate.UnionRect(&erwartetUpdate, &pixel);
                        }
                    }
                }
            }
            EXPECT_EQ(update, erwartetUpdate) << Name(art) << " by " << f.dx << "," << f.dy;
        }
    }
}

TEST(RowStore, CopiesFromA24BitSectionKeepEveryPixelWhateverTheWidth) {
    Flaeche quelle(Art::Dib24, 23, 6);
    quelle.Muster();
    for (int breite = 1; breite <= 13; ++breite) {
        for (int links = 0; links < 4; ++links) {
            Flaeche ziel(Art::Bitmap32, 20, 6);
            ASSERT_TRUE(ziel.dc.BitBlt(1, 0, breite, 6, &quelle.dc, links + 3, 0, SRCCOPY));
            for (int y = 0; y < 6; ++y) {
                for (int x = 0; x < breite && x + 1 < 20; ++x) {
                    ASSERT_EQ(ziel.dc.GetPixel(x + 1, y), quelle.dc.GetPixel(x + links + 3, y))
                        << "width " << breite << " from " << links << " at " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
