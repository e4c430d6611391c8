// The design view's editing and saving commands on a real view: each
// offered by mode as its update says, the null and halving stitch of
// manual input, the macro's points, the sequin settings, and the
// character tables with the next font's table.

#include "EditViewUmgebung.h"
#include "StillesWerkzeug.h"

#include <cmath>
#include <string>
#include <vector>

#include "../../support/Blockschrift.h"
#include "common/ProgramFolders.h"
#include "document/DesignBloecke.h"
#include "document/undo/UndoManager.h"
#include "geometry/SFloatVectArray.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/StichDaten.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/StringList.h"
#include "platform/ui/app/AppTestSupport.h"
#include "platform/ui/app/CmdUI.h"
#include "views/edit/EditViewBearbeitung.h"
#include "views/schablone/SchabloneView.h"

namespace views_test {
namespace {

// Answers every message box with the answer set, recording its text.
class Antworten : public ui::ModalHook {
public:
    // Answers every request at once with antwort, whatever its kind, but notes the text of message
    // boxes alone. The size of texte therefore counts questions and notices, not other dialogs.
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        if (request.kind == ui::ModalKind::MessageBox) {
            texte.push_back(std::string(request.text));
        }
        answer = antwort;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
    std::vector<std::string> texte;
    INT_PTR antwort = IDOK;
};

// What the registered dialogs were handed, and what they answer.
struct Dialogbericht {
    // Counted apart from the points, so that a test can tell a dialog that was not opened from one
    // that was handed no points.
    int makroAufrufe = 0;
    std::vector<CFloatVect> makro;
    double makroLaenge = 0.0;
    PaillettenDarstellung paillettenNeu;
    bool paillettenAendern = false;
    BYTE geraete = 0;
    std::vector<WORD> zeichen;
    std::vector<std::string> schriften;
};
// Global because the dialogs are registered as plain functions, which have no object to keep state
// in. SetUp replaces it with a fresh report, so nothing carries over between tests.
Dialogbericht g_bericht;

void BerichteMakro(CWnd*, const CSFloatVectArray& punkte, CFloatVect, CFloatVect, double laenge) {
    ++g_bericht.makroAufrufe;
    // The report holds the points of the last call; without this a second call would append to
    // those of the first.
    g_bericht.makro.clear();
    for (int i = 0; i < punkte.GetSize(); ++i) {
        g_bericht.makro.push_back(punkte.GetAt(i));
    }
    g_bericht.makroLaenge = laenge;
}

bool BerichtePailletten(CWnd*, const PaillettenDarstellung& alt, PaillettenDarstellung& neu,
                        BYTE& geraete, BYTE& links, BYTE& rechts) {
    // Starts from the old settings, so that with paillettenAendern off the result equals the input
    // and a change can come from geraete alone. With it on, one field differs: the outer x size of
    // entry 0 grows by 10.
    neu = alt;
    if (g_bericht.paillettenAendern) {
        neu.eintrag[0].aussenX = int16_t(alt.eintrag[0].aussenX + 10);
    }
    geraete = g_bericht.geraete;
    links = 0;
    rechts = 0;
    return true;
}

int BerichteSchriften(CStringList& liste) {
    for (const std::string& name : g_bericht.schriften) {
        // A list entry is the font name followed by two more columns split off by tabs. The name
        // has to come first; the other columns are the same for all fonts.
        liste.AddTail(CString((name + "\t01.01.2026\t05").c_str()));
    }
    return int(g_bericht.schriften.size());
}

bool WaehleZeichen(const CSchrift&, CWnd*, std::vector<WORD>& codes) {
    // Hands out the codes a test put into the report, in the order given and without asking
    // whether the font has them.
    codes = g_bericht.zeichen;
    return true;
}

// Takes what the view types through the current tool.
class Tipper : public StillesWerkzeug {
public:
    BOOL OnChar(CView*, UINT ch) override {
        // Keeps the codes in the order they arrive, which is what the test of the chosen
        // characters compares.
        getippt.push_back(WORD(ch));
        return TRUE;
    }
    std::vector<WORD> getippt;
};
// Lives as long as the program, since the lookup set in SetUp hands out its address. The list of
// typed codes is cleared before each test.
Tipper g_tipper;

// A double-byte alphabet: the space, 63 letters from 0x100 and the last
// code below 0xFFFF.
void Doppelbyteschrift(CSchrift& font) {
    font.m_nArt = WORD(kSchriftTFont | kSchriftDoppelbyte);
    std::vector<WORD> codes;
    // The upper bound is left out: 0x100 to 0x13E are 63 codes, and with 0xFFFE the list has 64.
    for (WORD code = 0x100; code < 0x13F; ++code) {
        codes.push_back(code);
    }
    // Far away from the other codes, so that a table ending early, or leaving room for codes
    // without a letter, gives different lines.
    codes.push_back(0xFFFE);
    for (WORD code : codes) {
        auto letter = std::make_unique<CLagenBuchstabe>();
        letter->m_nCharCode = code;
        font.m_Alphabet.push_back(std::move(letter));
    }
}

// A stitch font (PFont) whose 'A' is one satin column.
void Stichschrift(CSchrift& font) {
    font.m_nArt = kSchriftPFont;
    // Packs a command record: the top bit and the flags, the group from bit 8 up, the code in the
    // low byte. befehl(3, 0x2000, 1) gives 0xA301 and befehl(5, 0, 14) gives 0x850E. The code must
    // stay below 256 or it would run into the group.
    const auto befehl = [](int group, WORD flags, int code) {
        StichDaten r;
        r.w0 = 0;
        r.w1 = WORD(0x8000 | flags | (group << 8) | code);
        return r;
    };
    std::vector<StichDaten> daten = {befehl(3, 0x2000, 1), befehl(5, 0, 14)};
    // Two points at y = 0, then two at y = 1000. The column is 150 wide at both ends and leans 450
    // to the right, so its largest x is 600 and its largest y 1000, the same numbers the glyph
    // states below.
    for (const CPoint& p : {CPoint(0, 0), CPoint(150, 0), CPoint(450, 1000), CPoint(600, 1000)}) {
        daten.push_back(StichDaten(p.x, p.y));
    }
    daten.push_back(befehl(3, 0x4000, 0));
    SchriftGlyph glyph;
    glyph.code = 'A';
    // The glyph's records begin at the start of m_GlyphDaten, which holds here because it is the
    // font's first glyph. A second glyph would need the number of records before it.
    glyph.offset = 0;
    for (const StichDaten& record : daten) {
        font.m_GlyphDaten.Add(record);
    }
    // Taken after the closing command was added, so it covers all 7 records: two commands, four
    // points and the closing command.
    glyph.count = DWORD(daten.size());
    glyph.maxX = 600;
    glyph.maxY = 1000;
    glyph.top = 1000;
    font.m_Glyphen.push_back(glyph);
}

class EditViewBearbeitungTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        AddBearbeitungsTexte();
        // The document is a member of the fixture, so it must not delete itself when its last view
        // goes.
        doc.m_bAutoDelete = FALSE;
        ASSERT_TRUE(doc.OnNewDocument());
        ui::SetModalHook(&boxen);
        // The font path points into the test's own folder, so that no fonts from elsewhere on the
        // machine come into play.
        std::filesystem::create_directories(m_ordner / "fonts");
        SetPfad(kPfadSchriften, (m_ordner / "fonts").string().c_str());
        // Emptied first, so that the four fonts below are the registered ones. "Block" and
        // "Zweite" share one builder and differ in name alone, which is why the next-font test
        // asks for the name.
        CSchrift::ResetFontRegistry();
        CSchrift::RegisterFont("Block", &Blockschrift);
        CSchrift::RegisterFont("Zweite", &Blockschrift);
        CSchrift::RegisterFont("Doppel", &Doppelbyteschrift);
        CSchrift::RegisterFont("Stich", &Stichschrift);
        // The dialogs in force are kept before they are replaced, and TearDown puts them back.
        // Taken any later, these copies would hold the test's own functions.
        m_vorher = GetEditBearbeitungsDialoge();
        m_schablone = CSchabloneView::GetSchablonenDialoge();
        EditBearbeitungsDialoge dialoge;
        dialoge.makroSpeichern = &BerichteMakro;
        dialoge.pailletten = &BerichtePailletten;
        dialoge.schriftliste = &BerichteSchriften;
        SetEditBearbeitungsDialoge(dialoge);
        CSchabloneView::SchablonenDialoge tabelle;
        tabelle.zeichentabelle = &WaehleZeichen;
        CSchabloneView::SetSchablonenDialoge(tabelle);
        // Only the text tool resolves to an object; for other ids the lookup gives null. Typed
        // characters thus end in g_tipper.
        SetMausWerkzeugLookup(
            [](int id) -> CMausWerkzeug* { return id == kWerkzeugText ? &g_tipper : nullptr; });
        g_bericht = Dialogbericht();
        g_tipper.getippt.clear();
        ResetWerkzeugZustand();
        // The fixture has no delete for the view; it ends with DestroyWindow in TearDown.
        view = new TestEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
    }
    void TearDown() override {
        // The view goes first, while the document, the dialogs and the hook it may use are still
        // in place.
        view->DestroyWindow();
        SetMausWerkzeugLookup(nullptr);
        CSchabloneView::SetSchablonenDialoge(m_schablone);
        SetEditBearbeitungsDialoge(m_vorher);
        // The hook points at boxen, a member of the fixture, and must be gone before the fixture
        // is.
        ui::SetModalHook(nullptr);
        doc.GetUndoManager().Clear();
        // A block made by Block() stands in both lists. The stitch order is just emptied, and
        // DeleteAll on the block list then frees the blocks, so that none is freed twice.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        CSchrift::ResetFontRegistry();
        ResetWerkzeugZustand();
        ResetPfade();
        AnsichtUmgebung::TearDown();
    }

    CDatenBaustein* Block(CFloatVect ort, std::initializer_list<CFloatVect> stiche, short nummer) {
        // The stitches are offsets from ort, and ort itself is the first stitch: a block at (300,
        // 0) with {0, 200} and {0, 400} ends at (300, 400).
        CDatenBaustein* block = design_test::Block(ort, stiche, nummer);
        doc.GetBausteine().AddTail(block);
        // Being in the block list is not enough: the transitions command is offered by the stitch
        // order, and the next block for halving a stitch comes from the sewing sequence.
        doc.GetStichfolgeListe().AddTail(block);
        return block;
    }
    // The element: the block's first (or last) stitch, in the mode with the
    // input command.
    void Element(CDatenBaustein* block, int modus, uint16_t eingabe, bool letzter = false) {
        view->Werkzeug() = modus;
        CEingabeKontext* kontext = view->GetEingabeKontext();
        // The order matters: the block becomes the element, then one of its objects is selected,
        // and only then does GetCurrentObject have an object whose stitch can be chosen.
        kontext->SetElement(block);
        if (letzter) {
            block->SelectLastObject(kontext);
            kontext->GetCurrentObject()->GotoLetzterStich(kontext);
        } else {
            block->SelectFirstObject(kontext);
            kontext->GetCurrentObject()->GotoErsterStich(kontext);
        }
        // Written last, so that nothing the selection does to the context can replace the input
        // command the test asked for.
        kontext->m_nEingabeArt = eingabe;
    }
    // Sends the command without asking its update handler first. A command that is not offered
    // still reaches its handler, so tests can check that the handler itself does nothing.
    void Befehl(UINT id) { view->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    bool Frei(UINT id) {
        CTestCmdUI ui;
        ui.m_nID = id;
        view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.m_bEnabled != FALSE;
    }
    CTextController& Text() { return *view->GetTextController(); }
    // The text's lines: the letters each holds.
    std::vector<int> Zeilen() {
        std::vector<int> zeilen;
        CBausteinList& liste = doc.GetBausteine();
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            // A block that is no text casts to null and the inner loop then runs zero times. A
            // design of plain stitch blocks gives an empty result.
            auto* text = dynamic_cast<CTextBaustein*>(liste.GetNextBaustein(pos));
            for (CZeile* z = text == nullptr ? nullptr : text->GetFirstLine(); z != nullptr;
                 z = text->GetNextLine(z)) {
                zeilen.push_back(z->GetChildren().GetCount());
            }
        }
        return zeilen;
    }
    void TextModus(const char* schrift) {
        view->Werkzeug() = kWerkzeugText;
        ASSERT_TRUE(Text().LadeSchrift(schrift));
        Text().SetGroesse(5.0);
    }

    CEdit_Doc doc;
    TestEditView* view = nullptr;
    Antworten boxen;
    EditBearbeitungsDialoge m_vorher;
    CSchabloneView::SchablonenDialoge m_schablone;
};

// ---- offered by mode ----------------------------------------------------------

TEST_F(EditViewBearbeitungTest, EachCommandIsOfferedInTheModesItsUpdateNames) {
    CDatenBaustein* a = Block(CFloatVect(0, 0), {{100, 0}, {200, 0}}, 0);
    struct Fall {
        const char* name;
        int modus;
        uint16_t eingabe;
        bool markiert;
        // 32804, 32939, 32970, 32968, 33215, 40016, 40044, 40021, 40054
        std::vector<bool> frei;
    };
    // The place in this list is the key: frei[i] of a case answers for befehle[i]. A new command
    // needs a value at the same place in all the cases.
    const std::vector<UINT> befehle = {
        kCmdNeuberechnen,         kCmdStichartSpeichern,       kCmdMakroSpeichern,
        kCmdTextvorlageSpeichern, kCmdUebergaengeNeuberechnen, kCmdStandardParameter,
        kCmdVersticksequenzen,    kCmdBuchstabeSpeichern,      kCmdZeichentabelleDialog};
    const Fall faelle[] = {
        {"block mode, a calculated block marked",
         kWerkzeugBaustein,
         kEingabeManuell,
         true,
         {false, false, true, false, true, true, true, false, false}},
        {"block mode, nothing marked",
         kWerkzeugBaustein,
         kEingabeManuell,
         false,
         {false, false, false, false, true, true, true, false, false}},
        {"stitch data, manual",
         kWerkzeugStich,
         kEingabeManuell,
         false,
         {false, false, true, false, true, true, true, false, false}},
        // Raw stitches are never complete input for a calculation.
        {"reference points, running line",
         kWerkzeugKoordinaten,
         kEingabeLinie,
         false,
         {false, true, true, false, true, true, true, false, false}},
        {"reference points, manual",
         kWerkzeugKoordinaten,
         kEingabeManuell,
         false,
         {false, false, true, false, true, true, true, false, false}},
        {"text mode",
         kWerkzeugText,
         kEingabeManuell,
         false,
         {false, false, false, true, true, true, true, false, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Marks and input context outlive a case, so both are cleared; otherwise the block marked
        // in the first case would still offer the macro in the second.
        view->DeselectBaustein(nullptr);
        view->GetEingabeKontext()->Reset(1);
        // The two stitch modes need a current element with a chosen stitch. For block and text
        // mode the eingabe value of the case is not applied.
        if (f.modus == kWerkzeugStich || f.modus == kWerkzeugKoordinaten) {
            Element(a, f.modus, f.eingabe);
        }
        view->Werkzeug() = f.modus;
        if (f.markiert) {
            // The mark makes one difference in the table: with it the third value, saving a macro,
            // is true, without it false.
            view->SelectBaustein(a, false);
        }
        for (size_t i = 0; i < befehle.size(); ++i) {
            EXPECT_EQ(Frei(befehle[i]), f.frei[i]) << befehle[i];
        }
    }
    // Without a stitch order nothing has transitions.
    doc.GetStichfolgeListe().RemoveAll();
    EXPECT_FALSE(Frei(kCmdUebergaengeNeuberechnen));
}

// ---- recalculation --------------------------------------------------------------

TEST_F(EditViewBearbeitungTest, TheWholeDesignRecalculationsMarkItModifiedOnlyWhenTheyRun) {
    Block(CFloatVect(0, 0), {{100, 0}, {200, 0}}, 0);
    struct Fall {
        const char* name;
        UINT befehl;
        int modus;
        bool mitText;
        bool geaendert;
    };
    const Fall faelle[] = {
        {"transitions", kCmdUebergaengeNeuberechnen, kWerkzeugBaustein, false, true},
        {"text mode without a current text", kCmdNeuberechnen, kWerkzeugText, false, false},
        {"text mode with a current text", kCmdNeuberechnen, kWerkzeugText, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        view->Werkzeug() = f.modus;
        if (f.modus == kWerkzeugText) {
            ASSERT_TRUE(Text().LadeSchrift("Block"));
            // Takes away any current text, so that the case without one does not depend on what
            // stood before. InsertZeichen below then creates one for the other case.
            Text().SetCurrent(nullptr, nullptr, nullptr);
            if (f.mitText) {
                ASSERT_NE(Text().InsertZeichen('A', true, nullptr), nullptr);
            }
        }
        // Cleared directly before the command, as inserting the letter may have set it. What is
        // read afterwards comes from the command alone.
        doc.SetModifiedFlag(FALSE);
        Befehl(f.befehl);
        EXPECT_EQ(doc.IsModified() != FALSE, f.geaendert);
        EXPECT_FALSE(doc.GetUndoManager().CanUndo()) << "no history entry";
    }
}

// ---- manual input ---------------------------------------------------------------

TEST_F(EditViewBearbeitungTest, TheNullStitchActsOnlyInManualInput) {
    CDatenBaustein* a = Block(CFloatVect(0, 0), {{100, 0}, {200, 0}}, 0);
    // The refused case has to come first: the undo list is not cleared in between, and a step left
    // by the manual case would hide a wrong one here.
    Element(a, kWerkzeugKoordinaten, kEingabeLinie);
    Befehl(kCmdNullstich);
    EXPECT_FALSE(doc.GetUndoManager().CanUndo()) << "a running line takes no null stitch";
    Element(a, kWerkzeugStich, kEingabeManuell);
    // Set to another value beforehand, so that the 2 checked below must come from the command.
    g_nAktion = 0;
    Befehl(kCmdNullstich);
    EXPECT_TRUE(doc.GetUndoManager().CanUndo());
    EXPECT_EQ(g_nAktion, 2) << "the tool stands at the element";
}

TEST_F(EditViewBearbeitungTest, TheHalvingStitchGoesHalfwayToTheNextStitchAndNotPastTheEnd) {
    CDatenBaustein* a = Block(CFloatVect(0, 0), {{100, 0}, {200, 0}}, 0);
    CDatenBaustein* b = Block(CFloatVect(400, 0), {{100, 40}}, 1);
    // The design's last stitch has no next one.
    Element(b, kWerkzeugStich, kEingabeManuell, true);
    Befehl(kCmdStichHalbieren);
    EXPECT_FALSE(doc.GetUndoManager().CanUndo());
    // The last stitch of a block goes halfway to the next block's first.
    Element(a, kWerkzeugStich, kEingabeManuell, true);
    Befehl(kCmdStichHalbieren);
    ASSERT_TRUE(doc.GetUndoManager().CanUndo());
    CSFloatVectArray stiche;
    // Read from a alone: the new stitch must belong to the block whose last stitch was current,
    // not to b, which begins at (400, 0).
    a->AppendStitches(stiche);
    bool gefunden = false;
    for (int i = 0; i < stiche.GetSize(); ++i) {
        gefunden = gefunden || stiche.GetAt(i).IsNear(CFloatVect(300, 0), 0.01);
    }
    EXPECT_TRUE(gefunden) << "a stitch at (300, 0), between (200, 0) and (400, 0)";
}

// ---- the macro ------------------------------------------------------------------

TEST_F(EditViewBearbeitungTest, TheMacroStartsAtTheOriginEndsAt100AndKeepsTheStitchOrder) {
    // Sewn in order: out along x, then up; every stitch lies farther from
    // the start than the one before only in that order.
    CDatenBaustein* a = Block(CFloatVect(0, 0), {{100, 0}, {200, 0}, {300, 0}}, 0);
    CDatenBaustein* b = Block(CFloatVect(300, 0), {{0, 200}, {0, 400}}, 1);
    view->Werkzeug() = kWerkzeugBaustein;
    // Marked against the sewing order, b before a. Were the macro to follow the marks, the
    // distances from the start would not rise steadily.
    view->SelectBaustein(b, false);
    view->SelectBaustein(a, true);
    Befehl(kCmdMakroSpeichern);
    ASSERT_EQ(g_bericht.makroAufrufe, 1);
    // Without the start these are the ends at 100, 200 and 300 along x and the two going up. At
    // least, not exactly, because b begins where a ends and that point may come twice.
    ASSERT_GE(g_bericht.makro.size(), 5u);
    // Straight from start to end, not along the way: from (0, 0) to (300, 400) is the root of
    // 90000 + 160000, which is 500.
    EXPECT_NEAR(g_bericht.makroLaenge, 500.0, 1e-3);
    // Measured from the start, which lies at the origin and is left out
    // (the needle stands there): the first stitch 100 of 500 along.
    const CFloatVect erster = g_bericht.makro.front();
    const CFloatVect letzter = g_bericht.makro.back();
    // The factor is 100 / 500 = 0.2. Distances of 100, 200, 300, about 360.6 and 500 become 20,
    // 40, 60, about 72.1 and 100.
    EXPECT_NEAR(std::hypot(erster.x, erster.y), 20.0, 1e-3);
    EXPECT_NEAR(std::hypot(letzter.x, letzter.y), 100.0, 1e-3);
    // The macro is also turned: the end, which lay at (300, 400), must come to rest on the x axis.
    EXPECT_NEAR(letzter.y, 0.0, 1e-3);
    double vorher = -1.0;
    for (const CFloatVect& p : g_bericht.makro) {
        const double abstand = std::hypot(p.x, p.y);
        // The slack takes in rounding, and equal distances are allowed because the corner may
        // appear once for each block. The start value of -1 lets the first point pass.
        EXPECT_GE(abstand, vorher - 1e-3) << p.x << ", " << p.y;
        vorher = abstand;
    }
    // The corner between the blocks: 300 of 500 along the way.
    bool ecke = false;
    for (const CFloatVect& p : g_bericht.makro) {
        // Found by its distance, 300 * 0.2 = 60, because turning the macro moves the corner off
        // the x axis but keeps its distance from the start.
        ecke = ecke || std::abs(std::hypot(p.x, p.y) - 60.0) < 1e-3;
    }
    EXPECT_TRUE(ecke);
    EXPECT_TRUE(boxen.texte.empty());
}

TEST_F(EditViewBearbeitungTest, AMacroWhoseEndsLieWithinOneUnitIsRefused) {
    // Start and end are 0.5 apart on both axes, about 0.71 in a straight line, while the way
    // between them goes out to (100, 100). The refusal thus rests on the ends, not on the length
    // sewn.
    CDatenBaustein* a = Block(CFloatVect(0, 0), {{100, 0}, {100, 100}, {0.5F, 0.5F}}, 0);
    view->Werkzeug() = kWerkzeugBaustein;
    view->SelectBaustein(a, false);
    Befehl(kCmdMakroSpeichern);
    EXPECT_EQ(g_bericht.makroAufrufe, 0);
    ASSERT_EQ(boxen.texte.size(), 1u);
    EXPECT_EQ(boxen.texte[0], std::string(LoadResString(kTextMakroNichtSpeicherbar)));
}

// ---- sequins --------------------------------------------------------------------

bool PaillettenGleich(const PaillettenDarstellung& a, const PaillettenDarstellung& b) {
    // Compares the four entries and the two twin values field by field. A field added to the
    // settings goes unnoticed here until it is added to the comparison.
    for (int i = 0; i < 4; ++i) {
        const PaillettenEintrag& x = a.eintrag[i];
        const PaillettenEintrag& y = b.eintrag[i];
        if (x.lochX != y.lochX || x.lochY != y.lochY || x.aussenX != y.aussenX ||
            x.aussenY != y.aussenY || x.lochAbstand != y.lochAbstand || x.form != y.form ||
            x.farbe != y.farbe) {
            return false;
        }
    }
    return a.twin1 == b.twin1 && a.twin2 == b.twin2;
}

TEST_F(EditViewBearbeitungTest, TheSequinQuestionComesOnlyWithAChangeAndYesAppliesIt) {
    PaillettenDarstellung anfang;
    doc.GetPaillettenEinstellungen(anfang);
    struct Fall {
        const char* name;
        bool aendern;
        BYTE geraete;
        INT_PTR antwort;
        size_t fragen;
    };
    // The cases build on each other, as the document is not reset between them: the third starts
    // from the size changed in the second. It also shows that a nonzero device byte is a change by
    // itself, with all entries left alone.
    const Fall faelle[] = {
        {"nothing changed", false, 0, IDYES, 0},
        {"a size changed, No", true, 0, IDNO, 1},
        {"devices swapped, Yes", false, 1, IDYES, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.texte.clear();
        boxen.antwort = f.antwort;
        g_bericht.paillettenAendern = f.aendern;
        g_bericht.geraete = f.geraete;
        Befehl(kCmdPaillettenEinstellung);
        EXPECT_EQ(boxen.texte.size(), f.fragen);
        if (f.fragen > 0) {
            EXPECT_EQ(boxen.texte[0], std::string(LoadResString(kFragePaillettenAnwenden)));
        }
    }
    PaillettenDarstellung jetzt;
    doc.GetPaillettenEinstellungen(jetzt);
    // Holds although the changed size was answered with No: that answer turns down applying it,
    // not the new settings themselves.
    EXPECT_FALSE(PaillettenGleich(jetzt, anfang)) << "the changed size stands";
    // Undoes until nothing is left, so the test does not fix how many steps the cases made. The
    // ASSERT also ends the loop if a step fails, which would otherwise repeat without end.
    while (doc.GetUndoManager().CanUndo()) {
        ASSERT_TRUE(doc.GetUndoManager().Undo(view));
    }
    doc.GetPaillettenEinstellungen(jetzt);
    EXPECT_TRUE(PaillettenGleich(jetzt, anfang));
}

// ---- character tables -----------------------------------------------------------

TEST_F(EditViewBearbeitungTest, TheTableOfADesignThatHoldsAnythingIsRefused) {
    Block(CFloatVect(0, 0), {{100, 0}}, 0);
    TextModus("Block");
    Befehl(kCmdZeichentabelle);
    ASSERT_EQ(boxen.texte.size(), 1u);
    EXPECT_EQ(boxen.texte[0], std::string(LoadResString(kTextNurLeeresMuster)));
    EXPECT_EQ(doc.GetBausteine().GetCount(), 1);
    // The refusal comes before any letter is set: the one block is still there and no text has
    // joined it.
    EXPECT_TRUE(Zeilen().empty());
}

TEST_F(EditViewBearbeitungTest, ASingleByteTableTypesTheCodesFrom32ThirtyTwoALine) {
    TextModus("Block");
    Befehl(kCmdZeichentabelle);
    EXPECT_TRUE(boxen.texte.empty());
    const std::vector<int> zeilen = Zeilen();
    ASSERT_GE(zeilen.size(), 3u);
    // 32 to 63 and 64 to 95 all have letters; from 96 only 96 to 126.
    EXPECT_EQ(zeilen[0], 32);
    EXPECT_EQ(zeilen[1], 32);
    EXPECT_EQ(zeilen[2], 31);
    int alle = 0;
    for (int n : zeilen) {
        alle += n;
    }
    // The first three lines already make 32 + 32 + 31 = 95, so any further line must be empty.
    EXPECT_EQ(alle, 95);
}

TEST_F(EditViewBearbeitungTest, ADoubleByteTableRunsTo0xFFFECountingOnlyLetters) {
    TextModus("Doppel");
    // Makes sure the font counts as double-byte; otherwise the lines below would be those of the
    // other kind of table.
    ASSERT_TRUE(Text().GetSchrift().IsDBCS());
    Befehl(kCmdZeichentabelle);
    // 65 letters: the space and the 63 from 0x100 fill two lines of 32, and 0xFFFE is left for the
    // third. Codes without a letter take no place, or the lines would be shorter.
    EXPECT_EQ(Zeilen(), (std::vector<int>{32, 32, 1}));
    CBausteinList& liste = doc.GetBausteine();
    auto* text = dynamic_cast<CTextBaustein*>(liste.GetHead());
    ASSERT_NE(text, nullptr);
    CZeile* letzte = text->GetFirstLine();
    // Looks one line ahead, because GetNextLine gives null after the last line; letzte thus stops
    // on the last line itself.
    while (text->GetNextLine(letzte) != nullptr) {
        letzte = text->GetNextLine(letzte);
    }
    auto* buchstabe = dynamic_cast<CBuchstabe*>(letzte->GetChildren().GetHead());
    ASSERT_NE(buchstabe, nullptr);
    EXPECT_EQ(buchstabe->GetCharCode(), 0xFFFE);
}

TEST_F(EditViewBearbeitungTest, TheNextFontsTableReplacesOnlyATableAndStopsAtTheLastFont) {
    g_bericht.schriften = {"Block", "Zweite"};
    TextModus("Block");
    // The first press fills the list and takes its first font.
    Befehl(kCmdNaechsteZeichentabelle);
    ASSERT_FALSE(Zeilen().empty());
    CString schrift;
    ASSERT_TRUE(Text().GetSchriftName(schrift));
    EXPECT_EQ(std::string(schrift), "Block");

    // Anything else in the design: it stays, and the user is told.
    CDatenBaustein* fremd = Block(CFloatVect(0, 0), {{100, 0}}, 9);
    Befehl(kCmdNaechsteZeichentabelle);
    ASSERT_EQ(boxen.texte.size(), 1u);
    EXPECT_EQ(boxen.texte[0], std::string(LoadResString(kTextNurLeeresMuster)));
    EXPECT_NE(doc.GetBausteine().Find(fremd), nullptr);
    // Taken out of both lists before the delete, since RemoveAt only unlinks it. A pointer left
    // behind would be used again by the next command or by TearDown.
    doc.GetStichfolgeListe().RemoveAt(doc.GetStichfolgeListe().Find(fremd));
    doc.GetBausteine().RemoveAt(doc.GetBausteine().Find(fremd));
    delete fremd;

    // The table alone gives way to the next font's.
    boxen.texte.clear();
    Befehl(kCmdNaechsteZeichentabelle);
    EXPECT_TRUE(boxen.texte.empty());
    ASSERT_TRUE(Text().GetSchriftName(schrift));
    EXPECT_EQ(std::string(schrift), "Zweite");
    const int bloecke = doc.GetBausteine().GetCount();
    // Kept to compare by address: a table built anew for the same font could have the same number
    // of blocks, but would not be the same objects.
    const CObject* kopf = doc.GetBausteine().GetHead();
    ASSERT_GT(bloecke, 0);

    // At the last font nothing changes.
    Befehl(kCmdNaechsteZeichentabelle);
    EXPECT_TRUE(boxen.texte.empty());
    EXPECT_EQ(doc.GetBausteine().GetCount(), bloecke);
    EXPECT_EQ(doc.GetBausteine().GetHead(), kopf);
    ASSERT_TRUE(Text().GetSchriftName(schrift));
    EXPECT_EQ(std::string(schrift), "Zweite");
}

TEST_F(EditViewBearbeitungTest, TheChosenCharactersAreTypedThroughTheToolInTheirOrder) {
    TextModus("Block");
    // Deliberately not ascending, so that sorting the codes on the way would show.
    g_bericht.zeichen = {0x41, 0x7A, 0x42};
    Befehl(kCmdZeichentabelleDialog);
    EXPECT_EQ(g_tipper.getippt, g_bericht.zeichen);
    // Outside text mode nothing is typed.
    g_tipper.getippt.clear();
    view->Werkzeug() = kWerkzeugBaustein;
    // The command is not offered in block mode but is sent all the same, so the handler itself has
    // to stop.
    Befehl(kCmdZeichentabelleDialog);
    EXPECT_TRUE(g_tipper.getippt.empty());
}

// ---- a letter into its font ------------------------------------------------------

TEST_F(EditViewBearbeitungTest, ALetterOfAStitchFontGoesBackIntoItsFontAfterTheQuestion) {
    TextModus("Stich");
    CBuchstabe* buchstabe = Text().InsertZeichen('A', true, nullptr);
    ASSERT_NE(buchstabe, nullptr);
    EXPECT_FALSE(Frei(kCmdBuchstabeSpeichern)) << "not in text mode";
    view->Werkzeug() = kWerkzeugStich;
    CEingabeKontext* kontext = view->GetEingabeKontext();
    // Saving needs more than stitch mode: the letter must be the element and have a current
    // object, which the ASSERT below makes sure of before the command is asked for.
    kontext->SetElement(buchstabe);
    buchstabe->SelectFirstObject(kontext);
    ASSERT_NE(kontext->GetCurrentObject(), nullptr);
    EXPECT_TRUE(Frei(kCmdBuchstabeSpeichern));
    const int vorher = Text().GetSchrift().m_GlyphDaten.GetSize();
    boxen.antwort = IDNO;
    Befehl(kCmdBuchstabeSpeichern);
    ASSERT_EQ(boxen.texte.size(), 1u);
    // The expected text is split after the escape because the next letters, b and e, are hex
    // digits and would be read as part of it.
    EXPECT_EQ(boxen.texte[0],
              "Schriftart <Stich> \xFC"
              "berschreiben?");
    EXPECT_EQ(Text().GetSchrift().m_GlyphDaten.GetSize(), vorher) << "No keeps the font";
    boxen.antwort = IDYES;
    Befehl(kCmdBuchstabeSpeichern);
    // Compared with the size before the No, which left it unchanged. The test asks for growth
    // alone and does not fix how many records the letter gives.
    EXPECT_GT(Text().GetSchrift().m_GlyphDaten.GetSize(), vorher) << "the glyph's new data";
}

}  // namespace
}  // namespace views_test
