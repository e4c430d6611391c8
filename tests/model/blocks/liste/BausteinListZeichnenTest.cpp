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
    CDatenBaustein* erster = Block({fall.stiche(), Funktion(kFunktionLangsamgang, 1, {40, 0})},
                                   {10, 10});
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
        {"it was stored with needle 5", [] { return Rohstiche({{0, 0}, {40, 0}}, 5); }},
        {"it agrees with the state it is drawn in", [] { return Rohstiche({{0, 0}, {40, 0}}); }},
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

}  // namespace
