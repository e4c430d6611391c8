// The machine functions at a letter's head, put there for the machine state
// before the letter (a needle change, or a colour marker in colour-code
// mode, and the needle switched on), and the letter's drawing mode.

#include <string>

#include "../../darstellung/DarstellungsBild.h"
#include "BuchstabeHilfen.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/ProgrammHilfen.h"
#include "model/StichObject.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/DatenArray.h"

namespace {

using buchstabe_test::BuchstabeUmgebung;
using buchstabe_test::Rohstiche;

// The letter's objects: "W<needle>/<before>" a needle change, "S<a>/<b>" a
// needle status, "M<code>/<before>/<step>" a colour marker, "raw" stitches.
std::string Liste(CBuchstabe& letter) {
    std::string out;
    CDataList& list = *letter.GetDataList();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CDataObject* o = list.GetNext(pos);
        std::string teil = "raw";
        // Function 3 prints as W, function 2 as S and any other as F, so an unexpected function at
        // the head shows up in the compared text. An object that is neither kind of function
        // object stays "raw".
        if (auto* f = dynamic_cast<CSonderObject*>(o)) {
            teil = (f->GetFunktion() == 3   ? "W"
                    : f->GetFunktion() == 2 ? "S"
                                            : "F") +
                   std::to_string(f->GetParameter()) + "/" + std::to_string(f->GetWert());
        } else if (auto* m = dynamic_cast<CDataStructObject*>(o)) {
            teil = "M" + std::to_string(m->GetNummer()) + "/" + std::to_string(m->GetEndNummer()) +
                   "/" + std::to_string(m->GetSprung());
        }
        out += (out.empty() ? "" : " ") + teil;
    }
    return out;
}

// The machine state before the letter: status 1 means the needle is on, 0 that it is off. With
// farbcodes the same number is read as a colour code instead of a needle.
CMaschinenZustand Zustand(int needle, BYTE status, bool farbcodes = false) {
    CMaschinenZustand z;
    if (farbcodes) {
        z.m_Art = kZustandMit;
    }
    z.SetNadel(needle);
    z.m_NadelStatus = status;
    return z;
}

// The letter sews with needle 3 and holds one unedited raw-stitch object, so its list starts as
// "raw" and a state of needle 3, switched on, asks for nothing at its head.
class BuchstabeKopf : public BuchstabeUmgebung {
protected:
    void SetUp() override {
        BuchstabeUmgebung::SetUp();
        letter.m_nNeedle = 3;
        letter.GetDataList()->AddTail(Rohstiche(0));
    }
    CBuchstabe letter;
};

TEST_F(BuchstabeKopf, TheHeadFollowsTheNeedleAndNeedleStatusBeforeTheLetter) {
    struct Fall {
        const char* name;
        CMaschinenZustand zustand;
        std::string liste;
    };
    // Colour codes 3 and 5 stand for needles by the needle-code table.
    const int schritt = NadelcodeToNadel(3) - NadelcodeToNadel(5);
    // The expected texts fix the order too: a needle change stands before the needle status, and
    // both before the stitches. The marker's step is computed from the needle-code table, so the
    // row holds whatever needles the table gives for the codes 3 and 5.
    const Fall faelle[] = {
        {"same needle, needle on: nothing at the head", Zustand(3, 1), "raw"},
        {"another needle: the change comes from it", Zustand(5, 1), "W3/5 raw"},
        {"needle off: switched on at the head", Zustand(3, 0), "S1/0 raw"},
        {"another needle, needle off", Zustand(5, 0), "W3/5 S1/0 raw"},
        {"colour codes: a marker from the code before", Zustand(5, 1, true),
         "M3/5/" + std::to_string(schritt) + " raw"},
        {"colour codes, same code", Zustand(3, 1, true), "raw"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The return value tells whether the list was changed, so it is false exactly in the rows
        // that stay "raw".
        EXPECT_EQ(letter.AdjustHeadFunctions(f.zustand), f.liste != "raw");
        EXPECT_EQ(Liste(letter), f.liste);
        EXPECT_FALSE(letter.AdjustHeadFunctions(f.zustand)) << "a second run changes nothing";
        // Back to a state that needs nothing at the head.
        EXPECT_EQ(letter.AdjustHeadFunctions(Zustand(3, 1, f.zustand.IsFarbcodeModus())),
                  f.liste != "raw");
        EXPECT_EQ(Liste(letter), "raw");
    }
}

TEST_F(BuchstabeKopf, ANeedleChangeAtTheHeadTakesTheLettersNeedle) {
    auto* wechsel = new CSonderObject();
    // The head already holds a change to needle 7, coming from 5. It is corrected to the letter's
    // needle 3 and no second change is put in front, so W7/5 becomes W3/5.
    wechsel->SetFunktion(3, 7, 5);
    letter.GetDataList()->AddHead(wechsel);
    EXPECT_TRUE(letter.AdjustHeadFunctions(Zustand(5, 1)));
    EXPECT_EQ(Liste(letter), "W3/5 raw");
}

TEST_F(BuchstabeKopf, WritingTheStitchDataPutsTheNeedleChangeFirst) {
    CEingabeKontext context;
    context.m_Zustand = Zustand(6, 1);
    CDatenArray daten;
    // The writer adjusts the head itself from the context's state, needle 6, with no call of
    // AdjustHeadFunctions before it.
    letter.WriteStitchData2(&daten, nullptr, &context);
    EXPECT_EQ(Liste(letter), "W3/6 raw");
    ASSERT_GT(daten.GetSize(), 0);
    // The loop accepts a function 3 record anywhere in the written data; that the change comes
    // first is shown by the list text above.
    bool wechsel = false;
    for (int i = 0; i < daten.GetSize() && !wechsel; ++i) {
        wechsel = daten.GetAt(i).GetFunktion() == 3;
    }
    EXPECT_TRUE(wechsel);
}

TEST_F(BuchstabeKopf, TheDrawingModeFollowsTheDisplayAndTheFont) {
    struct Fall {
        const char* name;
        WORD kind;
        BYTE letterFlags;
        DWORD display;
        DWORD keep;
        DWORD set;
    };
    const WORD geschuetzt = kSchriftVFont | kSchriftGeschuetzt;
    const BYTE zweitUmriss = kBuchstabeZweitRolle | kBuchstabeZweitUmriss;
    const Fall faelle[] = {
        {"protected font", geschuetzt, 1, 0x40, 0x0F30003E, 0x1},
        {"filled display", kSchriftVFont, 1, 0x40, 0x060F2000, 0x900},
        {"filled display, outline of a second letter", kSchriftTFont, zweitUmriss, 0x40, 0x060F2800,
         0x100},
        {"both displays", kSchriftVFont, 1, 0xC0, 0x060F2800, 0x100},
        {"stitch display unchanged", kSchriftVFont, 1, 0x80, 0xFFFFFFFF, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        letter.m_nFontKind = f.kind;
        letter.m_nLetterFlags = f.letterFlags;
        // All bits but the two display bits 0x40 and 0x80 start set, so a bit wrongly kept or
        // dropped shows. For the filled VFont row 0xFFFFFF7F & 0x060F2000 leaves 0x060F2000, and
        // adding 0x900 gives 0x060F2900.
        const DWORD flags = 0xFFFFFF3FU | f.display;
        EXPECT_EQ(letter.DrawFlags(flags), (flags & f.keep) | f.set);
    }
}

TEST_F(BuchstabeKopf, ADrawingPassBringsTheHeadUpAndHandsBackTheCallersFlags) {
    // Cleared first, because the pass inserts two objects at the head and must still leave the
    // letter unmodified.
    letter.SetModified(FALSE);
    DarstellungsBild bild;
    CDarstellungsKontext kontext;
    kontext.m_Zustand = Zustand(5, 0);
    kontext.m_dwFlags = (kontext.m_dwFlags & ~0xC0U) | 0x80;
    const DWORD flags = kontext.m_dwFlags;
    letter.Draw(&bild.dc, &kontext);
    EXPECT_EQ(Liste(letter), "W3/5 S1/0 raw");
    EXPECT_FALSE(letter.IsModified());
    // The context has moved on from needle 5 to the letter's needle 3, which is what the next
    // block drawn in the pass starts from.
    EXPECT_EQ(kontext.m_Zustand.GetNadel(), 3);
    auto* raw = dynamic_cast<CStichObject*>(letter.GetDataList()->GetTail());
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->GetNadel(), 3) << "the objects keep the letter's needle";
    // The bits of 0x09300000 are left out of the comparison; the others must come back as the
    // caller set them, although drawing works with flags changed by DrawFlags.
    EXPECT_EQ(kontext.m_dwFlags & ~0x09300000U, flags & ~0x09300000U);

    // Drawn on its own or for a single object the head stays and the
    // letter's needle is taken as it is.
    for (const bool eigener : {true, false}) {
        SCOPED_TRACE(eigener ? "no context" : "single object");
        CBuchstabe l;
        l.GetDataList()->AddTail(Rohstiche(0));
        l.SetNeedle(4);
        CDarstellungsKontext einzeln;
        // This bit stands for drawing a single object. The state of needle 5, switched off, would
        // otherwise put "W4/5 S1/0" before the stitches.
        einzeln.m_dwFlags |= 0x04000000;
        einzeln.m_Zustand = Zustand(5, 0);
        l.Draw(&bild.dc, eigener ? nullptr : &einzeln);
        EXPECT_EQ(Liste(l), "raw");
        if (!eigener) {
            EXPECT_EQ(einzeln.m_Zustand.GetNadel(), 4);
        }
    }
}

// The mark is set by a letter of a protected font and is not taken back by an ordinary letter
// drawn later with the same context.
TEST_F(BuchstabeKopf, ALetterOfAProtectedFontMarksTheContextItIsDrawnWith) {
    DarstellungsBild bild;
    CDarstellungsKontext kontext;
    letter.Draw(&bild.dc, &kontext);
    EXPECT_EQ(kontext.m_bGeschuetzt, 0);
    letter.m_nFontKind = kSchriftVFont | kSchriftGeschuetzt;
    letter.Draw(&bild.dc, &kontext);
    EXPECT_EQ(kontext.m_bGeschuetzt, 1);
    // The mark stays for the rest of the pass.
    letter.m_nFontKind = kSchriftVFont;
    letter.Draw(&bild.dc, &kontext);
    EXPECT_EQ(kontext.m_bGeschuetzt, 1);
}

}  // namespace
