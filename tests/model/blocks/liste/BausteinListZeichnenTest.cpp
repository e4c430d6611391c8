// Drawing a block list part by part, as a scrolled view draws its strips: a
// block outside the clip is only passed, and the blocks after it look as they
// do when it is drawn.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "../../ModelUmgebung.h"
#include "../../darstellung/DarstellungsBild.h"
#include "../datenbaustein/BausteinObjekte.h"
#include "model/DarstellungsKontext.h"
#include "model/NeedleSet.h"
#include "model/blocks/SymbolGlyph.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

using namespace bausteinobjekte;

class BausteinListZeichnen : public ModelUmgebung {};

// The first block lies in the top rows, the second below them; a clip from
// row kUnten down leaves the first block out.
constexpr int kUnten = 30;

struct ErsterBlock {
    const char* name;
    std::function<CStichObject*()> stiche;
};

// The list of the two blocks, drawn into the picture with the clip.
void Zeichne(const ErsterBlock& fall, DarstellungsBild& bild, const CRect& clip) {
    CBausteinList liste;
    CDatenBaustein* erster =
        Block({fall.stiche(), Funktion(kFunktionLangsamgang, 1, {40, 0})}, {10, 10});
    CDatenBaustein* zweiter =
        Block({Rohstiche({{0, 0}, {10, 25}, {20, 0}, {30, 25}, {40, 0}})}, {10, 60});
    for (CDatenBaustein* block : {erster, zweiter}) {
        block->RecalcExtents();
        liste.AddTail(block);
    }
    CDarstellungsKontext kontext;
    kontext.m_Zeichenbereich = clip;
    erster->GetStartPoint(kontext.m_Position);
    liste.Draw(&bild.dc, &kontext);
    liste.DeleteAll();
}

TEST_F(BausteinListZeichnen, TheBlocksAfterAPassedBlockLookAsWhenItIsDrawn) {
    const ErsterBlock faelle[] = {
        {"its stitches change to needle 3",
         [] {
             CStichObject* o = Rohstiche({{0, 0}, {20, 0}, {40, 0}});
             o->GetStiche().ElementAt(1).kind = uint16_t(StichFlag::Nadelwechsel | 3);
             return o;
         }},
        {"it was stored with the needle off",
         [] {
             CStichObject* o = Rohstiche({{0, 0}, {40, 0}});
             o->SetModeBits(0);
             return o;
         }},
        {"it was stored with the borer",
         [] {
             CStichObject* o = Rohstiche({{0, 0}, {40, 0}});
             o->SetModeBit2(TRUE);
             return o;
         }},
        {"it was stored with needle 5",
         [] {
             return Rohstiche({{0, 0}, {40, 0}}, 5);
         }},
        {"it agrees with the state it is drawn in",
         [] {
             return Rohstiche({{0, 0}, {40, 0}});
         }},
    };
    for (const ErsterBlock& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DarstellungsBild ganz(100, 100);
        Zeichne(fall, ganz, CRect(0, 0, 100, 100));
        DarstellungsBild unten(100, 100);
        Zeichne(fall, unten, CRect(0, kUnten, 100, 100));
        // The first block is drawn in the one pass and passed in the other.
        EXPECT_GT(ganz.Gesetzt(12, 8, 36, 13), 0);
        EXPECT_EQ(unten.Gesetzt(12, 8, 36, 13), 0);
        EXPECT_GT(ganz.Gesetzt(0, kUnten, 100, 100), 100);
        int anders = 0;
        for (int y = kUnten; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                anders += ganz.At(x, y) != unten.At(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(anders, 0) << "pixels of the second block that differ";
    }
}

// Zigzag blocks over the whole picture at places that fall between whole
// units and pixels.
void ZeichneReihe(DarstellungsBild& bild, int einheitenJe100Pixel, const CRect* streifen) {
    bild.dc.SetMapMode(MM_ANISOTROPIC);
    bild.dc.SetWindowExt(einheitenJe100Pixel, einheitenJe100Pixel);
    bild.dc.SetViewportExt(100, 100);
    if (streifen != nullptr) {
        bild.dc.IntersectClipRect(streifen);
    }
    CBausteinList liste;
    const float schritt = float(einheitenJe100Pixel) / 12.7F;
    for (int i = 0; i < 12; ++i) {
        const float b = schritt * 0.8F;
        CDatenBaustein* block = Block(
            {Rohstiche({{0, 0}, {b / 4, b}, {b / 2, 0}, {3 * b / 4, b}, {b, 0}})},
            {float(i) * schritt + 0.37F, float(i % 4) * float(einheitenJe100Pixel) / 4.3F + 0.21F});
        block->RecalcExtents();
        liste.AddTail(block);
    }
    CDarstellungsKontext kontext;
    static_cast<CDatenBaustein*>(liste.GetHead())->GetStartPoint(kontext.m_Position);
    liste.Draw(&bild.dc, &kontext);
    liste.DeleteAll();
    bild.dc.SelectClipRgn(nullptr);
}

TEST_F(BausteinListZeichnen, AStripShowsWhatAFullPassShowsInIt) {
    // Zoomed out (a pixel holds several units) and in (a unit spans pixels).
    for (const int einheiten : {300, 40}) {
        DarstellungsBild ganz(100, 100);
        ZeichneReihe(ganz, einheiten, nullptr);
        ASSERT_GT(ganz.Gesetzt(), 200) << einheiten;
        for (int x0 = 0; x0 < 100; x0 += 3) {
            for (const bool senkrecht : {true, false}) {
                // The strip in device pixels, handed to the clip in units.
                const CRect pixel =
                    senkrecht ? CRect(x0, 0, x0 + 3, 100) : CRect(0, x0, 100, x0 + 3);
                CRect streifen(pixel.left * einheiten / 100, pixel.top * einheiten / 100,
                               pixel.right * einheiten / 100, pixel.bottom * einheiten / 100);
                DarstellungsBild teil(100, 100);
                ZeichneReihe(teil, einheiten, &streifen);
                CRect geklippt;
                teil.dc.LPtoDP(&streifen);
                geklippt.IntersectRect(&streifen, &pixel);
                int anders = 0;
                for (int y = geklippt.top; y < geklippt.bottom; ++y) {
                    for (int x = geklippt.left; x < geklippt.right; ++x) {
                        anders += ganz.At(x, y) != teil.At(x, y) ? 1 : 0;
                    }
                }
                EXPECT_EQ(anders, 0) << einheiten << " units per 100 pixels, strip at " << x0
                                     << (senkrecht ? " across" : " down");
            }
        }
    }
}

// The symbols of a row of blocks that each end in a stop, with the dc's clip
// set to the strip when one is given.
void ZeichneSymbole(DarstellungsBild& bild, const CRect* streifen) {
    if (streifen != nullptr) {
        bild.dc.IntersectClipRect(streifen);
    }
    CBausteinList liste;
    for (int i = 0; i < 8; ++i) {
        CDatenBaustein* block = Block({Rohstiche({{0, 0}, {9, 5}}), Funktion(1, 0, {9, 5})},
                                      {float(i) * 13.3F + 2.4F, float(i % 3) * 21.7F + 30.2F});
        block->RecalcExtents();
        liste.AddTail(block);
    }
    CNeedleSet alle;
    alle.SetAll();
    liste.DrawFunctionSymbols(&bild.dc, alle, 0x1);
    liste.DeleteAll();
    bild.dc.SelectClipRgn(nullptr);
}

TEST_F(BausteinListZeichnen, AStripShowsTheFunctionSymbolsAFullPassShowsInIt) {
    AddSymbolBitmap();
    DarstellungsBild ganz(120, 120);
    ZeichneSymbole(ganz, nullptr);
    ASSERT_GT(ganz.Gesetzt(), 8 * 50);
    for (int x0 = 0; x0 < 120; x0 += 4) {
        for (const bool senkrecht : {true, false}) {
            const CRect streifen =
                senkrecht ? CRect(x0, 0, x0 + 4, 120) : CRect(0, x0, 120, x0 + 4);
            DarstellungsBild teil(120, 120);
            ZeichneSymbole(teil, &streifen);
            int anders = 0;
            for (int y = streifen.top; y < streifen.bottom; ++y) {
                for (int x = streifen.left; x < streifen.right; ++x) {
                    anders += ganz.At(x, y) != teil.At(x, y) ? 1 : 0;
                }
            }
            EXPECT_EQ(anders, 0) << "strip at " << x0 << (senkrecht ? " across" : " down");
        }
    }
}

}  // namespace
