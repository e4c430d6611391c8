// Drawing a data block: hidden blocks that only advance the drawing state,
// the display range handed to the objects, the machine-function symbols and
// the joining stitches of the edited element.

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../ModelUmgebung.h"
#include "../../darstellung/DarstellungsBild.h"
#include "BausteinObjekte.h"
#include "model/DarstellungsKontext.h"
#include "model/blocks/SymbolGlyph.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/funktionen/DataStructObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Resources.h"

namespace {

using namespace bausteinobjekte;

// Every cell of the test strip is one colour of its own.
COLORREF ZellFarbe(int zelle) {
    // The fixed blue of 40 and the falling green keep neighbouring cells apart: cell 0 is (0, 250,
    // 40), cell 58 is (174, 76, 40) and cell 79 is (237, 13, 40). Up to cell 83 neither product
    // leaves the byte range.
    return RGB(BYTE(3 * zelle), BYTE(250 - 3 * zelle), 40);
}

// The symbol strip with solid cells, so that a picture names its cell.
void ZellenStreifen() {
    constexpr int breite = kSymbolSpalten * kSymbolZelleBreite;
    constexpr int hoehe = kSymbolZeilen * kSymbolZelleHoehe;
    // Rows of a DIB are padded to a multiple of four bytes. A width of 10 pixels takes 30 bytes of
    // colour, and (30 + 3) / 4 * 4 gives a row of 32.
    constexpr int zeile = (breite * 3 + 3) / 4 * 4;
    BITMAPINFOHEADER kopf{};
    kopf.biSize = sizeof kopf;
    kopf.biWidth = breite;
    kopf.biHeight = hoehe;
    kopf.biPlanes = 1;
    kopf.biBitCount = 24;
    kopf.biSizeImage = DWORD(zeile) * hoehe;
    // The pixels follow the header directly, because a 24-bit DIB needs no colour table. The zero
    // fill also covers the padding bytes, which the loop below does not touch.
    std::vector<uint8_t> dib(sizeof kopf + size_t(zeile) * hoehe, 0);
    std::memcpy(dib.data(), &kopf, sizeof kopf);
    for (int y = 0; y < hoehe; ++y) {
        // A positive biHeight means a bottom-up bitmap, so the top picture row y = 0 is written to
        // the last row in memory. Without the flip the cell rows would be numbered from the
        // bottom.
        uint8_t* z = dib.data() + sizeof kopf + size_t(hoehe - 1 - y) * zeile;
        for (int x = 0; x < breite; ++x) {
            // The divisions are whole-number and run from left to right: y first becomes a cell
            // row, then that row is multiplied by the number of columns. Cells therefore count
            // along a row before going down to the next.
            const COLORREF c = ZellFarbe(y / kSymbolZelleHoehe * kSymbolSpalten + x / kSymbolZelleBreite);
            // DIB pixels are stored blue, green, red, the reverse of the argument order of RGB.
            z[3 * x] = GetBValue(c);
            z[3 * x + 1] = GetGValue(c);
            z[3 * x + 2] = GetRValue(c);
        }
    }
    gdi::AddBitmapResource(gdi::ModuleHandle(gdi::kProgramModule), kSymbolBitmap, dib.data(),
                           dib.size());
}

class DatenBausteinZeichnen : public ModelUmgebung {
protected:
    void SetUp() override {
        // The override replaces the base version, so the base set-up has to be called by hand; it
        // runs before the strip is registered.
        ModelUmgebung::SetUp();
        ZellenStreifen();
    }
    // The cell drawn with its lower left corner on p, alone in the picture.
    void ErwarteZelle(CPoint p, int zelle) const {
        // The cell covers the rows p.y - kSymbolZelleHoehe to p.y - 1; row p.y itself is not part
        // of it. One probe lies inside the cell, the other on its top right pixel, so a cell
        // shifted to the left or downwards fails on the second.
        EXPECT_EQ(bild.At(p.x + 5, p.y - 5), ZellFarbe(zelle));
        EXPECT_EQ(bild.At(p.x + kSymbolZelleBreite - 1, p.y - kSymbolZelleHoehe), ZellFarbe(zelle));
    }
    // GoogleTest builds a new fixture for each test, so only the rows within one test share this
    // picture. Tests that count pixels per row clear it before each drawing.
    DarstellungsBild bild{100, 100};
};

// ---- hidden blocks --------------------------------------------------------------------

TEST_F(DatenBausteinZeichnen, AHiddenBlockOnlyAdvancesPenAndMachineState) {
    // Needle 3 on, then a change to needle 7 and needle off.
    std::unique_ptr<CDatenBaustein> block(Block({Rohstiche({{0, 0}, {40, 0}}, 3),
                                                 Funktion(kFunktionNadelwechsel, 7, {40, 0}, 3),
                                                 Funktion(kFunktionNadelstatus, 0, {40, 0}, 1)},
                                                {10, 10}));
    // From here on Draw must return 0 and set no pixel, yet still follow the block to its end: the
    // origin (10, 10) plus the last point (40, 0) gives (50, 10).
    block->SetVisible(0);
    CDarstellungsKontext kontext;
    // The start needle 1 differs from the stored needle 3 and from the target 7, so the 7 checked
    // below can only come from the block's needle change.
    kontext.m_Zustand.SetNadel(1);
    EXPECT_EQ(block->Draw(&bild.dc, &kontext), 0);
    EXPECT_EQ(bild.Gesetzt(), 0);
    EXPECT_EQ(bild.dc.GetCurrentPosition(), CPoint(50, 10));
    EXPECT_EQ(kontext.m_Position, CFloatVect(50, 10));
    EXPECT_EQ(kontext.m_Zustand.m_Nadel, 7u);
    EXPECT_EQ(kontext.m_Zustand.m_NadelStatus, 0);
    // The next block's way in starts at the hidden block's end.
    std::unique_ptr<CDatenBaustein> naechster(Block({Rohstiche({{0, 0}, {0, 20}}, 7)}, {50, 70}));
    // The hidden block has left the needle off; it is switched on again so that the next block
    // starts with the needle down.
    kontext.m_Zustand.m_NadelStatus = 1;
    EXPECT_EQ(naechster->Draw(&bild.dc, &kontext), 1);
    // The next block's own stitches run from (50, 70) to (50, 90). Pixels between y 12 and 68 can
    // only belong to the way in from (50, 10).
    EXPECT_GT(bild.Gesetzt(48, 12, 53, 68), 0);
    // Without a context too.
    bild.Leeren();
    // The pen is moved away first, so that the position checked below is the work of this call and
    // not left over from the drawing before.
    bild.dc.MoveTo(0, 0);
    EXPECT_EQ(block->Draw(&bild.dc, nullptr), 0);
    EXPECT_EQ(bild.Gesetzt(), 0);
    EXPECT_EQ(bild.dc.GetCurrentPosition(), CPoint(50, 10));
}

// What the rows of the table below vary: the first block's objects, and the
// drawing context they are drawn in.
struct UebergangsFall {
    const char* name;
    // A factory and not a list, because each row fills two blocks and both need fresh objects in
    // their initial state.
    std::function<std::vector<CDataObject*>()> objekte;
    // The default does nothing, so rows that start from a plain context can leave the member out
    // and the loop can still call it unchecked.
    std::function<void(CDarstellungsKontext&)> kontext = [](CDarstellungsKontext&) {};
    // The kind of block that holds them; a plain data block when empty.
    std::function<CDatenBaustein*()> baustein;
};

// A repeat marker with the colour code or repeat number and the jump.
CDataStructObject* Rapportmarke(WORD nummer, int8_t sprung, CFloatVect at) {
    auto* m = new CDataStructObject();
    m->Set(kStructRapport, nummer, nummer, sprung);
    m->SetStartpunkt(at);
    return m;
}

// Head repeats of three heads 5 mm apart.
void MitKopfkopien(CDarstellungsKontext& k) {
    k.m_nRapportAnzahl = 3;
    k.m_nRapportAbstand = 500;
}

// A trim lies behind: the stitches after it show it until the needle is on.
void HinterSchnitt(CDarstellungsKontext& k) {
    // Or-ing leaves the other flags of the context, such as the one that has stitches drawn, as
    // they were.
    k.m_dwFlags |= DarstellungsFlag::SchnittAusstehend | DarstellungsFlag::RapportSprung;
}

// The drawing context's bits that drawing hands on to the blocks after it.
constexpr DWORD kWeitergegebeneBits =
    DarstellungsFlag::SchnittAusstehend | DarstellungsFlag::RapportSprung;

// Raw stitches along x whose stitch `bei` changes to needle `nach`.
CStichObject* MitNadelwechsel(int bei, int nach, int nadel = 1) {
    // The five points give the valid values 0 to 4 for `bei`; 0 and 4 are the ends of the object.
    CStichObject* o = Rohstiche({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, nadel);
    // Flag and needle number share one word, and the assignment replaces the whole word. With
    // `nach` 0 only the flag remains: a change that names no needle.
    o->GetStiche().ElementAt(bei).kind = uint16_t(StichFlag::Nadelwechsel | nach);
    o->UpdateExtent(0);
    return o;
}

// An object of a calculated kind with the stitches of MitNadelwechsel.
template <class Objekt>
CStichObject* Berechnet(int bei, int nach) {
    auto* o = new Objekt();
    o->SetStartpunkt(CFloatVect(0, 0));
    for (int k = 0; k < 5; ++k) {
        // The stitches are put in directly instead of being calculated from a shape, so the place
        // of the change is known: Berechnet<...>(2, 3) changes to needle 3 at (20, 0).
        o->GetStiche().Add(
            CSFloatVect(float(10 * k), 0, k == bei ? StichFlag::Nadelwechsel | nach : 0));
    }
    // Mode 1 stores the needle as on; the table uses SetModeBits(0) for a stored needle off.
    o->SetModeBits(1);
    o->UpdateExtent(0);
    return o;
}

// Puts the state into words, so that a failing comparison prints both states and shows which part
// differs. The needle appears twice, as GetNadel reports it and as the raw field, since the two
// need not agree in colour-code mode.
std::string Zustand(const CDarstellungsKontext& k) {
    const CMaschinenZustand& z = k.m_Zustand;
    // Only the handed-on bits are compared. Draw also sets bits of its own in the context, such as
    // 0x00200000, which the display range test looks for.
    const DWORD bits = k.m_dwFlags & kWeitergegebeneBits;
    return "needle " + std::to_string(z.GetNadel()) + " (field " + std::to_string(z.m_Nadel) +
           ", colour code " + std::to_string(z.m_Rapport) +
           (z.IsFarbcodeModus() ? ", on" : ", off") + "), needle status " +
           std::to_string(z.m_NadelStatus) + ", borer " + std::to_string(z.m_Bohren) + ", laser " +
           std::to_string(z.m_LaserModus) + " layer " + std::to_string(z.m_LaserLayer) +
           ", head offset " + std::to_string(k.m_nRapportOffset) +
           ((bits & DarstellungsFlag::SchnittAusstehend) != 0 ? ", behind a trim" : "") +
           ((bits & DarstellungsFlag::RapportSprung) != 0 ? ", behind a repeat jump" : "");
}

// Each row is run twice from equal contexts, once through Draw and once through AdvanceContext,
// and the two end states must match. The rows hold no expected values: drawing is the reference,
// and the row's name says which rule it exercises.
TEST_F(DatenBausteinZeichnen, PassingABlockLeavesTheMachineStateDrawingItLeaves) {
    // Needle 2 differs from the target needle 3 of the calculated objects, so a skipped change
    // would leave a visible difference between the two ways.
    const auto nadelZwei = [](CDarstellungsKontext& k) { k.m_Zustand.SetNadel(2); };
    const UebergangsFall faelle[] = {
        {"raw stitches that change the needle",
         [] { return std::vector<CDataObject*>{MitNadelwechsel(2, 3)}; }},
        {"a change on the first and on the last stitch",
         [] {
             // Two changes in one object: needle 5 on stitch 0, then needle 6 on stitch 4. Passing
             // the block has to take in both end stitches and keep their order to finish on 6.
             CStichObject* o = MitNadelwechsel(0, 5);
             o->GetStiche().ElementAt(4).kind = uint16_t(StichFlag::Nadelwechsel | 6);
             return std::vector<CDataObject*>{o};
         }},
        {"a needle change without a needle number changes nothing",
         [] { return std::vector<CDataObject*>{MitNadelwechsel(3, 0)}; }},
        {"stored needle off, drawn in the running state's needle on",
         [] {
             CStichObject* o = Rohstiche({{0, 0}, {40, 0}});
             o->SetModeBits(0);
             return std::vector<CDataObject*>{o};
         }},
        {"stored borer, drawn in the running state without",
         [] {
             CStichObject* o = Rohstiche({{0, 0}, {40, 0}});
             o->SetModeBit2(TRUE);
             return std::vector<CDataObject*>{o};
         }},
        {"stored needle 4, drawn in the running needle",
         [] {
             return std::vector<CDataObject*>{Rohstiche({{0, 0}, {40, 0}}, 4)};
         }},
        {"stored colour-code mode, drawn in the running state without",
         [] {
             CStichObject* o = Rohstiche({{0, 0}, {40, 0}}, 4);
             o->SetFarbcodeModus(TRUE);
             return std::vector<CDataObject*>{o};
         }},
        {"a single stitch that changes the needle",
         [] {
             // One point gives no line to draw, but its needle change still counts.
             CStichObject* o = Rohstiche({{0, 0}});
             o->GetStiche().ElementAt(0).kind = uint16_t(StichFlag::Nadelwechsel | 3);
             return std::vector<CDataObject*>{o};
         }},
        {"two stitch objects, the first changes the needle",
         [] {
             // The second object stores needle 7 while the first leaves the machine on 3. As in
             // the row with stored needle 4, the stored number is not what it is drawn in.
             return std::vector<CDataObject*>{MitNadelwechsel(1, 3),
                                              Rohstiche({{40, 0}, {60, 0}}, 7)};
         }},
        {"stitches that change the needle, then functions",
         [] {
             return std::vector<CDataObject*>{MitNadelwechsel(1, 3),
                                              Funktion(kFunktionNadelstatus, 0, {40, 0}, 1),
                                              Funktion(kFunktionBohren, 1, {40, 0})};
         }},
        {"a needle change function, then stitches that change the needle",
         [] {
             // Function first, stitches second: the machine goes to 7 and then, at stitch 2, to 3.
             // The row below swaps the order and ends on 7, so the two together catch changes
             // applied out of list order.
             return std::vector<CDataObject*>{Funktion(kFunktionNadelwechsel, 7, {0, 0}, 1),
                                              MitNadelwechsel(2, 3, 7)};
         }},
        {"stitches that change the needle, then a needle change function",
         [] {
             return std::vector<CDataObject*>{MitNadelwechsel(2, 3),
                                              Funktion(kFunktionNadelwechsel, 7, {40, 0}, 3)};
         }},
        {"the running needle is hidden",
         [] { return std::vector<CDataObject*>{MitNadelwechsel(2, 3)}; },
         [](CDarstellungsKontext& k) { k.m_Nadeln.Set(1, false); }},
        {"the running needle is hidden and stitches are not drawn",
         [] { return std::vector<CDataObject*>{MitNadelwechsel(2, 3)}; },
         [](CDarstellungsKontext& k) {
             // With the drawing flag cleared as well, the stitches are skipped for two reasons at
             // once; their change to needle 3 has to come through all the same.
             k.m_Nadeln.Set(1, false);
             k.m_dwFlags &= ~DarstellungsFlag::Zeichnen;
         }},
        {"in colour-code mode the stitches change the colour code",
         [] { return std::vector<CDataObject*>{MitNadelwechsel(2, 3)}; },
         [](CDarstellungsKontext& k) {
             k.m_Zustand.m_Art = kZustandMit;
             k.m_Zustand.m_Rapport = 2;
         }},
        {"objects drawn in their own state: stored values, then the stitches' change",
         [] {
             // With ObjektNadel set the stored values do count: the object starts with needle 4
             // and the borer on, and its stitch 2 then changes to needle 3.
             CStichObject* o = MitNadelwechsel(2, 3, 4);
             o->SetModeBit2(TRUE);
             return std::vector<CDataObject*>{o};
         },
         [](CDarstellungsKontext& k) { k.m_dwFlags |= DarstellungsFlag::ObjektNadel; }},
        {"a running object that changes the needle",
         [] { return std::vector<CDataObject*>{Berechnet<CRunningObject>(2, 3)}; }, nadelZwei},
        {"an outline object that changes the needle",
         [] { return std::vector<CDataObject*>{Berechnet<COutlineObject>(2, 3)}; }, nadelZwei},
        {"a satin segment that changes the needle",
         [] { return std::vector<CDataObject*>{Berechnet<CSegmentObject>(2, 3)}; }, nadelZwei},
        {"a fill area draws no stitches and keeps the state",
         [] {
             // The area stores needle 4 and the borer, and neither may reach the running state.
             // The function behind it shows that the block is still followed after the area.
             auto* o = new CFlaechenObject();
             o->SetNadel(4);
             o->SetModeBit2(TRUE);
             return std::vector<CDataObject*>{o, Funktion(kFunktionNadelstatus, 0, {0, 0}, 1)};
         }},
        {"in colour-code mode a needle change function keeps colour-code mode",
         [] {
             return std::vector<CDataObject*>{Funktion(kFunktionNadelwechsel, 5, {0, 0}, 2)};
         },
         [](CDarstellungsKontext& k) {
             k.m_Zustand.m_Art = kZustandMit;
             k.m_Zustand.m_Rapport = 2;
         }},
        {"a repeat marker sets the colour code, not colour-code mode",
         [] {
             return std::vector<CDataObject*>{Rapportmarke(6, 0, {0, 0})};
         }},
        {"a repeat marker moves the head copies by its jump",
         [] {
             return std::vector<CDataObject*>{Rapportmarke(6, 2, {0, 0})};
         },
         MitKopfkopien},
        {"laser mode and layer",
         [] {
             return std::vector<CDataObject*>{Funktion(kFunktionLasermodus, 1, {0, 0}),
                                              Funktion(kFunktionLaserebene, 4, {10, 0})};
         }},
        {"repeat jumps move the head copies; the short one marks what follows",
         [] {
             return std::vector<CDataObject*>{Funktion(kFunktionRapportsprung, 0xFE, {0, 0}),
                                              Funktion(kFunktionRapportSprung16, 3, {10, 0})};
         },
         MitKopfkopien},
        {"a trim marks what follows",
         [] {
             return std::vector<CDataObject*>{Funktion(kFunktionFadenschneiden, 0, {0, 0})};
         }},
        {"a trim, then stitches with the needle on end the mark",
         [] {
             return std::vector<CDataObject*>{Funktion(kFunktionFadenschneiden, 0, {0, 0}),
                                              Rohstiche({{10, 0}, {40, 0}})};
         }},
        {"behind a trim, stitches with the needle off keep the mark",
         [] {
             return std::vector<CDataObject*>{Rohstiche({{10, 0}, {40, 0}})};
         },
         [](CDarstellungsKontext& k) {
             // HinterSchnitt sets the marks and the next line turns the needle off. With the
             // needle on, the same stitches would end the marks, as in the row with the trim
             // function.
             HinterSchnitt(k);
             k.m_Zustand.m_NadelStatus = 0;
         }},
        {"behind a trim, a needle-off function drawn with the needle on ends the mark",
         [] {
             return std::vector<CDataObject*>{Funktion(kFunktionNadelstatus, 0, {0, 0}, 1),
                                              Rohstiche({{10, 0}, {40, 0}})};
         },
         HinterSchnitt},
        {"behind a trim, stitches of a hidden needle keep the mark",
         [] {
             return std::vector<CDataObject*>{Rohstiche({{10, 0}, {40, 0}})};
         },
         [](CDarstellungsKontext& k) {
             HinterSchnitt(k);
             k.m_Nadeln.Set(1, false);
         }},
        {"behind a trim, a repeat marker ends the trim's mark",
         [] {
             return std::vector<CDataObject*>{Rapportmarke(1, 0, {0, 0})};
         },
         HinterSchnitt},
        {"a hidden outline object showing no coordinates still changes the needle",
         [] { return std::vector<CDataObject*>{Berechnet<COutlineObject>(2, 3)}; },
         [](CDarstellungsKontext& k) {
             // Needle 2 is both the running needle and the hidden one, and no coordinates are
             // asked for, so nothing of the object is to be seen. The change to needle 3 on its
             // third stitch still has to be taken over.
             k.m_Zustand.SetNadel(2);
             k.m_Nadeln.Set(2, false);
             k.m_bKoordinatenAlleNadeln = 0;
         }},
        {"a hidden satin segment showing no coordinates still changes the needle",
         [] { return std::vector<CDataObject*>{Berechnet<CSegmentObject>(2, 3)}; },
         [](CDarstellungsKontext& k) {
             k.m_Zustand.SetNadel(2);
             k.m_Nadeln.Set(2, false);
             k.m_bKoordinatenAlleNadeln = 0;
         }},
        {"a letter under a needle filter starts with its own needle",
         [] {
             return std::vector<CDataObject*>{Rohstiche({{0, 0}, {40, 0}})};
         },
         [](CDarstellungsKontext& k) { k.m_Nadeln.Set(9, false); },
         [] {
             auto* b = new CBuchstabe();
             b->SetNeedle(4);
             return static_cast<CDatenBaustein*>(b);
         }},
        // Shown filled, letters and frames draw their objects without the
        // marks of a trim or repeat jump before them and hand on none, even
        // where their stitches, with the needle off, would keep them.
        {"behind a trim, a letter shown filled hands on no mark",
         [] {
             return std::vector<CDataObject*>{Rohstiche({{0, 0}, {40, 0}})};
         },
         [](CDarstellungsKontext& k) {
             // These are the conditions under which a plain data block keeps the marks, as the
             // needle-off row above has it, plus a needle filter. A letter differs by handing on
             // none.
             HinterSchnitt(k);
             k.m_Zustand.m_NadelStatus = 0;
             // Nothing in the row uses needle 9. Hiding it puts a filter in force without hiding
             // the stitches under test.
             k.m_Nadeln.Set(9, false);
         },
         [] {
             auto* b = new CBuchstabe();
             b->SetNeedle(4);
             return static_cast<CDatenBaustein*>(b);
         }},
        {"behind a trim, a frame shown filled hands on no mark",
         [] {
             return std::vector<CDataObject*>{Rohstiche({{0, 0}, {40, 0}}, 5)};
         },
         [](CDarstellungsKontext& k) {
             HinterSchnitt(k);
             k.m_Zustand.m_NadelStatus = 0;
             k.m_Nadeln.Set(9, false);
         },
         [] {
             auto* b = new CRahmenBaustein();
             b->SetBorderNeedle(5);
             return static_cast<CDatenBaustein*>(b);
         }},
        {"an empty frame starts with its own needle", [] { return std::vector<CDataObject*>{}; },
         [](CDarstellungsKontext&) {},
         [] {
             // There is no object here that could set a needle, so the change to 5 has to come
             // from the frame itself.
             auto* b = new CRahmenBaustein();
             b->SetBorderNeedle(5);
             return static_cast<CDatenBaustein*>(b);
         }},
        {"a frame under a needle filter draws its stitches in its own needle",
         [] {
             return std::vector<CDataObject*>{Rohstiche({{0, 0}, {40, 0}}, 5)};
         },
         [](CDarstellungsKontext& k) { k.m_Nadeln.Set(9, false); },
         [] {
             auto* b = new CRahmenBaustein();
             b->SetBorderNeedle(5);
             return static_cast<CDatenBaustein*>(b);
         }},
        {"objects that agree with the running state",
         [] {
             return std::vector<CDataObject*>{Rohstiche({{0, 0}, {40, 0}}, 2),
                                              Funktion(kFunktionLangsamgang, 1, {40, 0})};
         },
         nadelZwei},
    };
    for (const UebergangsFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Drawing changes the objects' stored values: each way gets a block of its own.
        const auto neuerBlock = [&fall] {
            // The chosen kind of block starts empty and gets its objects one by one below, so
            // plain blocks, letters and frames are filled in the same way.
            std::unique_ptr<CDatenBaustein> b(fall.baustein ? fall.baustein() : Block({}));
            for (CDataObject* o : fall.objekte()) {
                b->GetDataList()->AddTail(o);
            }
            return b;
        };
        CDarstellungsKontext gezeichnet;
        fall.kontext(gezeichnet);
        std::unique_ptr<CDatenBaustein> erster = neuerBlock();
        // The return value is 1 for every row, also where the needle is hidden or the block is
        // empty; the 0 of the first test belongs to hidden blocks.
        EXPECT_EQ(erster->Draw(&bild.dc, &gezeichnet), 1);
        CDarstellungsKontext uebergangen;
        // The row's preparation is applied to a second new context instead of copying the first,
        // which Draw has already changed.
        fall.kontext(uebergangen);
        std::unique_ptr<CDatenBaustein> zweiter = neuerBlock();
        zweiter->AdvanceContext(&uebergangen);
        // The text also covers the head offset and the two marks, which lie outside the machine
        // state. IsDifferent below then compares the machine states by their own rule.
        EXPECT_EQ(Zustand(uebergangen), Zustand(gezeichnet));
        EXPECT_FALSE(uebergangen.m_Zustand.IsDifferent(gezeichnet.m_Zustand));
    }
}

TEST_F(DatenBausteinZeichnen, HiddenBlocksAreDrawnOnRequest) {
    std::unique_ptr<CDatenBaustein> block(Block({Rohstiche({{10, 20}, {80, 20}})}));
    block->SetVisible(0);
    CDarstellungsKontext kontext;
    // With these bits in the context the visibility set to 0 no longer holds the drawing back:
    // Draw returns 1, and pixels appear along the stitch line at y = 20.
    kontext.m_dwFlags |= 0x02000000 | 0x01000000;
    EXPECT_EQ(block->Draw(&bild.dc, &kontext), 1);
    EXPECT_GT(bild.Gesetzt(10, 19, 81, 22), 0);
}

// ---- the display range ----------------------------------------------------------------

// An object of ten records that notes the range it is asked to draw.
class BereichsObjekt : public CDataObject {
public:
    // The object only borrows the list. The test declares `gesehen` before the block, so the list
    // is destroyed after the objects that point to it.
    explicit BereichsObjekt(std::vector<std::pair<int, int>>* bereiche)
        : CDataObject(kObjektStich), m_bereiche(bereiche) {}
    // The block needs this count to turn its own range into one for each object; with ten records
    // each, the second object begins at record 11.
    int CountStichdaten(CFloatVect, CEingabeKontext*) override { return 10; }
    // The range is read from the context at the moment of the call, since the block sets it anew
    // for each object. Nothing is drawn.
    int DrawStiche(CDC*, CFloatVect, CDarstellungsKontext* drawing) override {
        m_bereiche->emplace_back(drawing->m_nStichVon, drawing->m_nStichBis);
        return 1;
    }

private:
    std::vector<std::pair<int, int>>* m_bereiche;
};

// Zero means no limit, and -1 marks an object wholly outside: as the lower limit for one before
// the range, as the upper limit for one after it. Other limits lose the records of the objects
// before: from 15 becomes 15 - 10 = 5 in the second object, to 25 becomes 25 - 20 = 5 in the
// third. A limit equal to the count gives no partial range: from 10 skips the first object, to 10
// leaves it whole.
TEST_F(DatenBausteinZeichnen, EachObjectGetsItsPartOfTheDisplayRange) {
    using Bereiche = std::vector<std::pair<int, int>>;
    struct Fall {
        const char* name;
        int von, bis;
        Bereiche erwartet;  // three objects of records 1-10, 11-20, 21-30
    } faelle[] = {
        {"no limits: everything", 0, 0, {{0, 0}, {0, 0}, {0, 0}}},
        {"from 15", 15, 0, {{-1, 0}, {5, 0}, {0, 0}}},
        {"to 25", 0, 25, {{0, 0}, {0, 0}, {0, 5}}},
        {"from 10: the second object whole", 10, 0, {{-1, 0}, {0, 0}, {0, 0}}},
        {"to 10: the first object whole, nothing after it", 0, 10, {{0, 0}, {0, -1}, {0, -1}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bereiche gesehen;
        // All three objects write to the same list, so its order is the drawing order. Its three
        // entries also show that objects outside the range are still called and learn from the -1
        // that they have nothing to show.
        std::unique_ptr<CDatenBaustein> block(Block(
            {new BereichsObjekt(&gesehen), new BereichsObjekt(&gesehen), new BereichsObjekt(&gesehen)}));
        block->SetShowRange(f.von, f.bis);
        CDarstellungsKontext kontext;
        EXPECT_EQ(block->Draw(&bild.dc, &kontext), 1);
        EXPECT_EQ(gesehen, f.erwartet);
        EXPECT_NE(kontext.m_dwFlags & 0x00200000, 0u);
    }
}

// ---- machine-function symbols -------------------------------------------------------

TEST_F(DatenBausteinZeichnen, FunctionSymbolsShowTheirCellsForVisibleNeedles) {
    struct Fall {
        const char* name;
        int code, sub;
        // A symbol appears only if its bit is set here: 0x1 for the stop, 0x2 for needle changes,
        // 0x1000 for laser levels. The last row's mask lacks only 0x2000, which would put the
        // block start's symbol on the same point.
        DWORD filter;
        // Needle cells follow 39 + needle and stop at 20: 19 gives 58, while 20 and 30 both give
        // 59. Laser cells follow 63 + level: 2 gives 65 and 16 gives 79; level 17 would need cell
        // 80, which the strip does not have.
        int zelle;  // -1: nothing drawn
    } faelle[] = {
        {"stop", 1, 0, 0x1, 1},
        {"stop without its filter bit", 1, 0, 0x2, -1},
        {"needle 19", 3, 19, 0x2, 58},
        {"needle 20", 3, 20, 0x2, 59},
        {"needle 30 is shown as 20 and above", 3, 30, 0x2, 59},
        {"needle outside the visible set", 3, 5, 0x2, -1},
        {"laser level 2", 34, 2, 0x1000, 65},
        {"laser level 16, the strip's last cell", 34, 16, 0x1000, 79},
        {"laser level 17 lies beyond the strip", 34, 17, 0x1000, -1},
        {"slow speed with another sub-code", 7, 2, 0x40, -1},
        {"an unknown code (every bit but the block start)", 99, 0, 0xFFFFDFFF, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<CDatenBaustein> block(Block({Funktion(f.code, f.sub, {30, 60})}));
        CEingabeKontext kontext;
        kontext.m_Zustand.SetNadel(1);
        CNeedleSet sichtbar;
        // Needle 30 is in the set so that its row tests the shared cell and not the filter. Needle
        // 5 is the one number from the table left out.
        for (int n : {1, 19, 20, 30}) {
            sichtbar.Set(n, true);
        }
        bild.Leeren();
        block->DrawFunctionSymbols(&bild.dc, &kontext, sichtbar, f.filter);
        if (f.zelle >= 0) {
            ErwarteZelle({30, 60}, f.zelle);
            // The count of exactly one cell's area rules out a second symbol or a line elsewhere
            // in the picture.
            EXPECT_EQ(bild.Gesetzt(), kSymbolZelleBreite * kSymbolZelleHoehe);
        } else {
            EXPECT_EQ(bild.Gesetzt(), 0);
        }
        // The position moves to the function's point even when its symbol is filtered out or has
        // no cell.
        EXPECT_EQ(kontext.m_Position, CFloatVect(30, 60));
    }
}

TEST_F(DatenBausteinZeichnen, TheBlockStartAndMarkersHaveSymbolsOfTheirOwn) {
    auto* rapport = new CDataStructObject();
    rapport->Set(kStructRapport, 3, 0, 0);
    rapport->SetStartpunkt({70, 60});
    std::unique_ptr<CDatenBaustein> block(Block({Rohstiche({{10, 60}, {70, 60}}), rapport}));
    CEingabeKontext kontext;
    kontext.m_Zustand.SetNadel(1);
    // 0x2000 asks for the block start and 0x10000000 for the marker. The start symbol sits on the
    // first stitch at (10, 60), the marker's on its own start point.
    block->DrawFunctionSymbols(&bild.dc, &kontext, CNeedleSet(-1), 0x2000 | 0x10000000);
    ErwarteZelle({10, 60}, 0);
    ErwarteZelle({70, 60}, 20);
    // Two cells and nothing more: the stitches between the two points are not drawn by this call.
    EXPECT_EQ(bild.Gesetzt(), 2 * kSymbolZelleBreite * kSymbolZelleHoehe);
    // Without the start bit only the marker.
    bild.Leeren();
    block->DrawFunctionSymbols(&bild.dc, &kontext, CNeedleSet(-1), 0x10000000);
    EXPECT_EQ(bild.Gesetzt(), kSymbolZelleBreite * kSymbolZelleHoehe);
}

// ---- the edited element ----------------------------------------------------------------

// A stitch object whose construction asks for the joints the test names.
class KonstruktionsObjekt : public CStichObject {
public:
    // The two stitches are relative to the start point, so an element placed at (40, 0) ends at
    // (50, 0), where the test puts the stop function.
    KonstruktionsObjekt(CFloatVect start, int antwort) : CStichObject(kObjektStich), m_antwort(antwort) {
        SetStartpunkt(start);
        GetStiche().Add(CSFloatVect(0, 0, 0));
        GetStiche().Add(CSFloatVect(10, 0, 0));
        UpdateExtent(0);
    }
    // The answer is a set of bits: 1 asks for the joint from the previous object, 2 for the joint
    // to the next. Drawing nothing here leaves the picture to the joints alone.
    int DrawKonstruktion(CDC*, CEingabeKontext*, int, CFloatVect) override { return m_antwort; }

private:
    int m_antwort;
};

// DrawEditElement uses up the two joint bits and returns the rest of the element's answer: 3 and 1
// both come back as 0, while 4 comes back unchanged.
TEST_F(DatenBausteinZeichnen, TheEditedElementDrawsTheJointsItAsksFor) {
    struct Fall {
        const char* name;
        int antwort, ergebnis;
        bool vorne, hinten;
    } faelle[] = {
        {"both joints", 3, 0, true, true},
        {"the joint from the previous object", 1, 0, true, false},
        {"no joint; other bits stay", 4, 4, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // With the origin at (0, 50) everything lies on y = 50: stitches from x 0 to 20, the
        // element from 40 to 50, the stop at 50 and stitches from 80 to 90. The gaps 20 to 40 and
        // 50 to 80 are where the joints can show.
        auto* element = new KonstruktionsObjekt({40, 0}, f.antwort);
        std::unique_ptr<CDatenBaustein> block(Block(
            {Rohstiche({{0, 0}, {20, 0}}), element, Funktion(kFunktionStop, 0, {50, 0}),
             Rohstiche({{80, 0}, {90, 0}})},
            {0, 50}));
        CEingabeKontext kontext;
        // The call finds the element through the context, so block and object are both entered
        // before it.
        kontext.m_pBlock = block.get();
        kontext.m_pObject = element;
        bild.Leeren();
        EXPECT_EQ(block->DrawEditElement(&bild.dc, &kontext, CFloatVect()), f.ergebnis);
        EXPECT_EQ(kontext.m_BlockOrigin, CFloatVect(0, 50));
        // The window stays two pixels clear of both ends of the gap, so that pixels at the end
        // points cannot pass for a joint.
        EXPECT_EQ(bild.Gesetzt(22, 49, 38, 52) > 0, f.vorne);
        // The stop needs no jump: the joint goes on to the raw stitches.
        EXPECT_EQ(bild.Gesetzt(52, 49, 78, 52) > 0, f.hinten);
        // The previous object's own stitches must stay undrawn; only the joint that starts at its
        // end belongs to the edited element.
        EXPECT_EQ(bild.Gesetzt(0, 49, 19, 52), 0);
    }
    // Neither a current block nor an object is set here, and the block is empty: the call has to
    // return 0 without an element to ask.
    CEingabeKontext ohne;
    CDatenBaustein leer;
    EXPECT_EQ(leer.DrawEditElement(&bild.dc, &ohne, CFloatVect()), 0);
}

}  // namespace
