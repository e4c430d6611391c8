// The document's stencil, frame and design-colour commands: the stencil
// file's bytes, opening stencils and frames as drawing lines, the commands'
// enabling, and the lending of the design's colours to the printer table.

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "common/ProgramFolders.h"
#include "document/DocumentUmgebung.h"
#include "document/EditDoc.h"
#include "document/FarbVorgaben.h"
#include "document/NamenDialoge.h"
#include "document/StencilDatei.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "parameters/RahmenLib.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

using Bytes = std::vector<BYTE>;

// The dialog hooks are plain function pointers and cannot carry state, so the answers they give
// lie in these globals. SetUp puts them back before each test.
CString g_Name;
INT_PTR g_Antwort = IDOK;
INT_PTR StencilName(CString& name) {
    name = g_Name;
    return g_Antwort;
}
CString g_Bibliothek;
// The library in the passed values is replaced only when a test names one; otherwise the one the
// document proposed stays.
INT_PTR RahmenName(RahmenNameWerte& werte) {
    werte.name = g_Name;
    if (!g_Bibliothek.IsEmpty()) {
        werte.bibliothek = g_Bibliothek;
    }
    return g_Antwort;
}

// Builds a drawing line whose points all have the curve kind. It is created with new, and the
// tests hand it straight to a list of the document or of a group.
CHelplineBaustein* Linie(std::initializer_list<std::pair<double, double>> punkte) {
    CSFloatVectArray p;
    for (const auto& [x, y] : punkte) {
        p.Add(CSFloatVect(x, y, kArtKurve));
    }
    auto* linie = new CHelplineBaustein;
    linie->SetPolyline(p);
    linie->ResetTransform();
    return linie;
}

// A file that cannot be opened reads as empty, so callers cannot tell a missing file from one of
// zero length.
Bytes LiesDatei(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

// An existing file is cut to nothing first, so no old bytes stay behind a shorter content.
void SchreibeDatei(const std::filesystem::path& pfad, const Bytes& inhalt) {
    std::ofstream datei(pfad, std::ios::binary);
    datei.write(reinterpret_cast<const char*>(inhalt.data()), std::streamsize(inhalt.size()));
}

// A message box answered at once with OK.
ui::ModalScript::Step Box(const char* text) {
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::MessageBox;
    step.textContains = text;
    step.answerAtOnce = true;
    step.answer = IDOK;
    return step;
}

// Appends the low 16 bits of the value, low byte first. Negative numbers come out in two's
// complement: -5 becomes FB FF.
void Kurz(Bytes& b, int v) {
    b.push_back(BYTE(v & 0xFF));
    b.push_back(BYTE((v >> 8) & 0xFF));
}

// Gives each test its own stencil and frame folders and replaces both name dialogs, so that the
// save commands run without a user. The dialogs and paths are process-wide settings, so whatever
// SetUp changes has to be put back in TearDown.
class EditDocStencilTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        m_stencils = m_folder / "stencils";
        m_rahmen = m_folder / "rahmen";
        std::filesystem::create_directories(m_stencils);
        std::filesystem::create_directories(m_rahmen / "Monogramme");
        SetPfad(kPfadSchablonen, CString(m_stencils.string().c_str()));
        SetPfad(kPfadRahmen, CString(m_rahmen.string().c_str()));
        SetPfad(kPfadProgramm, CString(m_folder.string().c_str()));
        // The setter returns the function that was in place before; it is kept so that TearDown
        // can put it back.
        m_vorherStencil = SetStencilNameDialog(&StencilName);
        m_vorherRahmen = SetRahmenNameDialog(&RahmenName);
        g_Name = "Herz";
        g_Antwort = IDOK;
        g_Bibliothek = CString();
    }
    void TearDown() override {
        SetStencilNameDialog(m_vorherStencil);
        SetRahmenNameDialog(m_vorherRahmen);
        ResetPfade();
        DocumentUmgebung::TearDown();
    }
    // The stated design: guide lines x = 500, 100 and y = 300, 50; lines of
    // 3 points (at the top level) and of 4 points (inside a group).
    static void ZweiLinien(CEdit_Doc& doc) {
        // The larger value stands first on purpose: the file holds the smaller one first, so the
        // expected bytes also prove the ordering.
        doc.GetVertikaleHilfslinien() = {500, 100};
        doc.GetHorizontaleHilfslinien() = {300, 50};
        // The fractions check the rounding to whole numbers: 30.4 must be stored as 30 and -40.6
        // as -41, where plain cutting off would give -40.
        doc.GetZeichenlinien().AddTail(Linie({{10, 20}, {30.4, -40.6}, {600, 70}}));
        auto* gruppe = new CGruppe;
        // The second line lies inside a group, so saving has to go down into groups to find it.
        gruppe->GetChildren().AddTail(Linie({{-5, 1}, {2, 2}, {3, 900}, {4, 5}}));
        doc.GetZeichenlinien().AddTail(gruppe);
    }

    std::filesystem::path m_stencils;
    std::filesystem::path m_rahmen;
    StencilNameDialogFn m_vorherStencil = nullptr;
    RahmenNameDialogFn m_vorherRahmen = nullptr;
};

// The whole file of the stated two-line stencil.
Bytes ZweiLinienBytes() {
    Bytes b;
    // First the box around all points: smallest x -5, smallest y -41, largest x 600, largest y
    // 900. Then the guide lines in pairs: the smaller vertical and horizontal, 100 and 50,
    // followed by the larger ones, 500 and 300.
    for (int v : {-5, -41, 600, 900, 100, 50, 500, 300}) {
        Kurz(b, v);
    }
    // The count is of points over all lines, 3 + 4 = 7, not of lines. It goes in as two halves,
    // low half first, and starts at byte 16, behind eight values of two bytes.
    for (int v : {7, 0}) {
        Kurz(b, v);  // 32-bit count
    }
    Kurz(b, 6);
    // Each point is x, y and a kind. The lines have no count of their own: bit 0x0200 on a line's
    // last point, 0x0202 instead of 0x0002, is what separates them.
    const int punkte[7][3] = {{10, 20, 0x0002},  {30, -41, 0x0002}, {600, 70, 0x0202}, {-5, 1, 0x0002},
                              {2, 2, 0x0002},     {3, 900, 0x0002},  {4, 5, 0x0202}};
    for (const auto& p : punkte) {
        Kurz(b, p[0]);
        Kurz(b, p[1]);
        Kurz(b, p[2]);
    }
    return b;
}

TEST_F(EditDocStencilTest, SavedStencilHasTheGoldenBytesAndOpensAsItsTwoLines) {
    CEdit_Doc doc;
    ZweiLinien(doc);
    // Set beforehand so that the cleared flag below proves that saving did it.
    doc.SetModifiedFlag(TRUE);
    doc.OnStencilSpeichern();
    EXPECT_EQ(doc.GetTitle(), "Stencil Editor - Herz");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(LiesDatei(m_stencils / "Herz"), ZweiLinienBytes());
    // No temporary file stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_stencils),
                            std::filesystem::directory_iterator()),
              1);

    CEdit_Doc geladen;
    geladen.SetModifiedFlag(TRUE);
    ASSERT_TRUE(geladen.LadeStencil("Herz"));
    EXPECT_EQ(geladen.GetTitle(), "Stencil Editor - Herz");
    EXPECT_FALSE(geladen.IsModified());
    // The guide lines come back in the order of the file, smaller first, and not in the order the
    // design had them.
    EXPECT_EQ(geladen.GetVertikaleHilfslinien(), (std::vector<int>{100, 500}));
    EXPECT_EQ(geladen.GetHorizontaleHilfslinien(), (std::vector<int>{50, 300}));
    // The file knows no groups: the line that was saved from inside one returns as a line at the
    // top level.
    ASSERT_EQ(geladen.GetZeichenlinien().GetCount(), 2);
    auto* erste = static_cast<CHelplineBaustein*>(geladen.GetZeichenlinien().GetHead());
    auto* zweite = static_cast<CHelplineBaustein*>(geladen.GetZeichenlinien().GetTail());
    EXPECT_EQ(erste->GetPointCount(), 3);
    EXPECT_EQ(zweite->GetPointCount(), 4);
    CSFloatVect p;
    // Index -1 asks for the last point, the one that carried the end mark in the file.
    ASSERT_TRUE(erste->GetPoint(p, -1));
    EXPECT_EQ(p.x, 600);
    EXPECT_EQ(p.kind, kArtKurve);  // the end mark is not kept
}

TEST_F(EditDocStencilTest, OpeningStatedStencils) {
    struct Fall {
        const char* name;
        Bytes inhalt;  // written as the file "S" unless empty
        int linien;
        std::vector<int> hilfslinien;
    };
    Bytes ohneEnde = ZweiLinienBytes();
    // The last byte of the file is the high byte of the last point's kind, so clearing it turns
    // 0x0202 into 0x0002. The four points of the second line then have no end, and only the first
    // line counts.
    ohneEnde[ohneEnde.size() - 1] = 0x00;  // the last line has no end mark: dropped
    for (const Fall& f : {Fall{"", {}, 0, {0, 400}}, Fall{"S", ohneEnde, 1, {100, 500}}}) {
        if (!f.inhalt.empty()) {
            SchreibeDatei(m_stencils / f.name, f.inhalt);
        }
        CEdit_Doc doc;
        ASSERT_TRUE(doc.LadeStencil(f.name)) << f.name;
        EXPECT_EQ(doc.GetZeichenlinien().GetCount(), f.linien) << f.name;
        EXPECT_EQ(doc.GetVertikaleHilfslinien(), f.hilfslinien) << f.name;
        EXPECT_EQ(doc.GetTitle(), CString("Stencil Editor - ") + f.name);
        doc.GetZeichenlinien().DeleteAll();
    }
}

// A stencil name is a file name of the stencil folder and nothing else; a
// file that is missing, cut short or counts more points than it holds
// leaves the document as it was.
TEST_F(EditDocStencilTest, BadNamesAndDamagedFilesLeaveTheDocumentAsItWas) {
    Bytes kurz = ZweiLinienBytes();
    // Cuts into the last point, which takes six bytes, so the file ends in the middle of a point
    // that its count promises.
    kurz.resize(kurz.size() - 3);
    Bytes zuViele = ZweiLinienBytes();
    // Byte 16 is the low byte of the point count, so 7 becomes 255 while the file keeps its
    // length.
    zuViele[16] = 0xFF;  // count 255 with 7 points present
    SchreibeDatei(m_stencils / "kurz", kurz);
    SchreibeDatei(m_stencils / "viele", zuViele);
    // This file is a complete stencil and lies where the name with the two dots would lead.
    // Opening it must fail because of the name, not because of the contents.
    SchreibeDatei(m_folder / "draussen", ZweiLinienBytes());
    for (const char* name : {"../draussen", "fehlt", "kurz", "viele"}) {
        ui::ModalScript script;
        // Each failure must show exactly one message with this text. The script is new for each
        // name, and nothing remaining at the end proves that the box really came.
        script.Then(Box("Die Datei"));
        CEdit_Doc doc;
        doc.SetTitle("Muster");
        // A title and a guide line that the stencil files here do not hold, so that even a partly
        // done load would be noticed.
        doc.GetVertikaleHilfslinien() = {7};
        EXPECT_FALSE(doc.LadeStencil(name)) << name;
        EXPECT_EQ(doc.GetTitle(), "Muster") << name;
        EXPECT_EQ(doc.GetVertikaleHilfslinien(), std::vector<int>{7}) << name;
        EXPECT_TRUE(doc.GetZeichenlinien().IsEmpty()) << name;
        EXPECT_EQ(script.Remaining(), 0u) << name;
    }
    // Saving under such a name writes nothing anywhere.
    ui::ModalScript script;
    // The message for a refused save has to contain the name that was entered.
    script.Then(Box("raus"));
    CEdit_Doc doc;
    ZweiLinien(doc);
    doc.SetModifiedFlag(TRUE);
    g_Name = "../raus";
    doc.OnStencilSpeichern();
    EXPECT_TRUE(doc.IsModified());
    // From the stencil folder, the entered name would end up at this place.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "raus"));
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(EditDocStencilTest, TheNameDialogStartsFromTheTitleAndCancelDoesNothing) {
    // The lambda must not capture anything, as it is passed as a plain function pointer; a static
    // variable therefore carries the proposed name out. TearDown restores the function from before
    // SetUp, so the lambda does not outlive the test as the dialog.
    static CString s_vorgabe;
    SetStencilNameDialog([](CString& name) -> INT_PTR {
        s_vorgabe = name;
        return IDCANCEL;
    });
    // The proposal is the part of the title behind the last dash, without the blank that follows
    // it: A-B-C gives C. A title without a dash proposes nothing.
    for (const auto& [titel, vorgabe] : {std::pair{"Stencil Editor - Herz", "Herz"},
                                         std::pair{"Muster", ""}, std::pair{"A-B-C", "C"}}) {
        CEdit_Doc doc;
        ZweiLinien(doc);
        doc.SetTitle(titel);
        doc.SetModifiedFlag(TRUE);
        doc.OnStencilSpeichern();
        EXPECT_EQ(s_vorgabe, vorgabe) << titel;
        EXPECT_EQ(doc.GetTitle(), titel);
        EXPECT_TRUE(doc.IsModified());
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_stencils));
}

TEST_F(EditDocStencilTest, CommandsAreEnabledOnlyForWhatTheySave) {
    CEdit_Doc doc;
    EXPECT_FALSE(doc.IsStencilSpeicherbar());
    EXPECT_FALSE(doc.IsRahmenSpeicherbar());
    // Two guide lines in each direction and a drawing line are enough for a stencil. A third
    // horizontal line below takes the command away again, as the file has room for two per
    // direction.
    doc.GetVertikaleHilfslinien() = {1, 2};
    doc.GetHorizontaleHilfslinien() = {1, 2};
    doc.GetZeichenlinien().AddTail(Linie({{0, 0}, {10, 10}}));
    EXPECT_TRUE(doc.IsStencilSpeicherbar());
    EXPECT_TRUE(doc.IsRahmenSpeicherbar());
    doc.GetHorizontaleHilfslinien() = {1, 2, 3};
    EXPECT_FALSE(doc.IsStencilSpeicherbar());
    auto* gruppe = new CGruppe;
    gruppe->GetChildren().AddTail(Linie({{0, 0}, {10, 10}}));
    // RemoveHead only takes the line out of the list and hands it back, so the same object can be
    // added again behind the group.
    CObject* linie = doc.GetZeichenlinien().RemoveHead();
    doc.GetZeichenlinien().AddTail(gruppe);
    EXPECT_FALSE(doc.IsRahmenSpeicherbar());  // a group
    doc.GetZeichenlinien().AddTail(linie);
    EXPECT_FALSE(doc.IsRahmenSpeicherbar());  // two blocks
    doc.GetZeichenlinien().DeleteAll();
}

TEST_F(EditDocStencilTest, FrameIsStoredFromItsFirstPointAndOpensAsOneLine) {
    {
        // The library object lives only in this inner block, so it is gone before the document
        // saves into the same library.
        CRahmenLib lib;
        ASSERT_TRUE(lib.SetRahmenLib("Monogramme", CString()));
    }
    CEdit_Doc doc;
    // The frame is stored relative to its first point. Subtracting (120, -40) turns the three
    // points into (0, 0), (100, 0) and (100, 100).
    doc.GetZeichenlinien().AddTail(Linie({{120, -40}, {220, -40}, {220, 60}}));
    doc.SetModifiedFlag(TRUE);
    // The two trailing blanks belong to the name: they stay in the title, and the library is asked
    // for the name with them.
    g_Name = "Oval  ";
    doc.OnRahmenSpeichern();
    EXPECT_EQ(doc.GetTitle(), "Rahmen Editor - Oval  ");
    EXPECT_FALSE(doc.IsModified());

    CRahmenLib lib;
    ASSERT_TRUE(lib.SetRahmenLib("Monogramme", CString()));
    CSFloatVectArray punkte;
    CRect rechteck;
    ASSERT_TRUE(lib.LoadRahmen("Oval  ", punkte, rechteck));
    ASSERT_EQ(punkte.GetSize(), 3);
    EXPECT_EQ(punkte.GetAt(0).x, 0);
    EXPECT_EQ(punkte.GetAt(0).y, 0);
    EXPECT_EQ(punkte.GetAt(2).x, 100);
    EXPECT_EQ(punkte.GetAt(2).y, 100);
    // The curve's box, from the first point: it bulges below y = 0.
    EXPECT_EQ(rechteck.left, 0);
    EXPECT_LT(rechteck.top, 0);
    // The right and bottom sides are checked with at least 100 because the curve may reach beyond
    // its points.
    EXPECT_GE(rechteck.right, 100);
    EXPECT_GE(rechteck.bottom, 100);

    CEdit_Doc geladen;
    geladen.SetModifiedFlag(TRUE);
    ASSERT_TRUE(geladen.LadeRahmen((m_rahmen / "Monogramme").string().c_str(), "Oval  "));
    EXPECT_EQ(geladen.GetTitle(), "Rahmen Editor - Oval  ");
    EXPECT_FALSE(geladen.IsModified());
    ASSERT_EQ(geladen.GetZeichenlinien().GetCount(), 1);
    EXPECT_EQ(static_cast<CHelplineBaustein*>(geladen.GetZeichenlinien().GetHead())->GetPointCount(), 3);
    // A frame the library does not hold leaves the document empty but titled.
    CEdit_Doc fehlt;
    // The return value does not tell whether the frame was found: the call also succeeds for a
    // name that the library does not have.
    EXPECT_TRUE(fehlt.LadeRahmen("Monogramme", "Keiner"));
    EXPECT_EQ(fehlt.GetTitle(), "Rahmen Editor - Keiner");
    EXPECT_TRUE(fehlt.GetZeichenlinien().IsEmpty());
}

TEST_F(EditDocStencilTest, FrameNameStartsFromTheDesignNameWithoutTrailingBlanks) {
    static CString s_vorgabe;
    SetRahmenNameDialog([](RahmenNameWerte& werte) -> INT_PTR {
        s_vorgabe = werte.name;
        return IDCANCEL;
    });
    CEdit_Doc doc;
    doc.GetZeichenlinien().AddTail(Linie({{0, 0}, {10, 10}}));
    // Puts the design name into the file state at byte 6. The eight bytes copied are five letters,
    // two blanks and the closing zero.
    std::memcpy(doc.GetDateiZustand() + 6, "Krone  ", 8);
    doc.SetTitle("Krone.NC");
    doc.OnRahmenSpeichern();
    EXPECT_EQ(s_vorgabe, "Krone");
    // Under a frame title the proposal comes from the title, although the file state still holds
    // Krone. Only the proposal loses its trailing blank; after the cancel the title keeps it.
    doc.SetTitle("Rahmen Editor - Stern ");
    doc.OnRahmenSpeichern();
    EXPECT_EQ(s_vorgabe, "Stern");
    EXPECT_EQ(doc.GetTitle(), "Rahmen Editor - Stern ");
}

// ---- the design colours --------------------------------------------------

// The colour defaults as files in the data folder: saving writes the two
// blocks as the printer table, the dialog sees that table and may change
// it, loading reads it back.
class DateiFarbVorgaben : public CFarbVorgaben {
public:
    explicit DateiFarbVorgaben(std::filesystem::path tabelle) : m_tabelle(std::move(tabelle)) {}
    // Writes both blocks one behind the other without a header. The sizes come from the document's
    // constants, so the pointers must reach at least that far.
    int SaveFarbDefaultEx(const BYTE* farbe, const BYTE* farbeEx, short art) override {
        EXPECT_EQ(art, 0);
        Bytes b(farbe, farbe + CEdit_Doc::kKopfFarbeGroesse);
        b.insert(b.end(), farbeEx, farbeEx + CEdit_Doc::kKopfFarbeExGroesse);
        SchreibeDatei(m_tabelle, b);
        return 1;
    }
    int LoadFarbDefaultEx(BYTE* farbe, BYTE* farbeEx, short) override {
        const Bytes b = LiesDatei(m_tabelle);
        // Only a table of exactly both block sizes is read. A missing file reads as empty and is
        // refused here too, and the caller's blocks stay untouched.
        if (b.size() != size_t(CEdit_Doc::kKopfFarbeGroesse + CEdit_Doc::kKopfFarbeExGroesse)) {
            return 0;
        }
        std::copy_n(b.begin(), CEdit_Doc::kKopfFarbeGroesse, farbe);
        std::copy(b.begin() + CEdit_Doc::kKopfFarbeGroesse, b.end(), farbeEx);
        return 1;
    }
    int Farbauswahl(const char*, const void*, unsigned sprache, void*) override {
        m_sprache = sprache;
        // Records the table as it stands while the dialog is open, since the document replaces the
        // file again before the test can look at it.
        m_gesehen = LiesDatei(m_tabelle);
        if (m_aendern) {
            Bytes b = m_gesehen;
            // The exclusive or with a value other than zero changes the byte whatever it held, so
            // a requested change is always a real one.
            b[10] ^= 0x55;
            SchreibeDatei(m_tabelle, b);
        }
        return m_bestaetigen;
    }
    int GetSprache() const override { return 49; }
    void AktualisiereFarbanzeige() override { ++m_anzeigen; }

    std::filesystem::path m_tabelle;
    Bytes m_gesehen;
    bool m_aendern = false;
    int m_bestaetigen = 1;
    unsigned m_sprache = 0;
    int m_anzeigen = 0;
};

class MusterfarbenTest : public EditDocStencilTest {
protected:
    void SetUp() override {
        EditDocStencilTest::SetUp();
        // From here on the document code reaches the object of this fixture through a global
        // pointer. TearDown has to clear it before the fixture and its members are destroyed.
        SetFarbVorgaben(&m_vorgaben);
        m_doc.GetKopfFarbe()[0] = 1;
        m_doc.GetKopfFarbe()[10] = 0x20;
        m_doc.SetModifiedFlag(FALSE);
        // The user's table is only four bytes long and thus no loadable colour table. It must come
        // back byte for byte as a file, and it cannot be mistaken for the design's colours.
        m_eigene = {'u', 's', 'e', 'r'};
    }
    void TearDown() override {
        SetFarbVorgaben(nullptr);
        EditDocStencilTest::TearDown();
    }
    std::filesystem::path Ini() const { return m_folder / "PrinterStandardColors.ini"; }
    std::filesystem::path Bak() const { return m_folder / "PrinterStandardColors.bak"; }

    // This initialiser runs while the fixture is being constructed, before SetUp, so the base
    // class must have given m_folder its value by then.
    DateiFarbVorgaben m_vorgaben{m_folder / "PrinterStandardColors.ini"};
    CEdit_Doc m_doc;
    Bytes m_eigene;
};

TEST_F(MusterfarbenTest, StatedCasesOfTheColourDialog) {
    struct Fall {
        const char* name;
        int bestaetigen;
        bool aendern;
        bool geaendert;
    };
    // In the cancelled case the dialog does alter the table, but its answer of 0 must keep that
    // change out of the design. A confirmed dialog marks the document only if the colours really
    // differ.
    for (const Fall& f : {Fall{"cancelled", 0, true, false}, Fall{"confirmed unchanged", 1, false, false},
                          Fall{"confirmed changed", 1, true, true}}) {
        SchreibeDatei(Ini(), m_eigene);
        m_vorgaben.m_bestaetigen = f.bestaetigen;
        m_vorgaben.m_aendern = f.aendern;
        // Read anew in each pass, because a confirmed change stays in the document.
        const BYTE vorher = m_doc.GetKopfFarbe()[10];
        m_doc.SetModifiedFlag(FALSE);
        m_doc.OnMusterfarben();
        // The dialog edited the design's colours, and the user's table is back.
        EXPECT_EQ(m_vorgaben.m_gesehen.at(10), vorher) << f.name;
        EXPECT_EQ(m_vorgaben.m_sprache, 49u);
        EXPECT_EQ(LiesDatei(Ini()), m_eigene) << f.name;
        EXPECT_FALSE(std::filesystem::exists(Bak())) << f.name;
        EXPECT_EQ(bool(m_doc.IsModified()), f.geaendert) << f.name;
        EXPECT_EQ(m_doc.GetKopfFarbe()[10] != vorher, f.geaendert) << f.name;
    }
    // One refresh of the colour display for each of the three calls, the cancelled one included.
    EXPECT_EQ(m_vorgaben.m_anzeigen, 3);
}

TEST_F(MusterfarbenTest, WithoutAUserTableNoneIsLeftBehind) {
    // No printer table exists at this point. The document still has to write one for the dialog
    // and then remove it, rather than leave the design's colours as the user's table.
    m_doc.OnMusterfarben();
    EXPECT_FALSE(m_vorgaben.m_gesehen.empty());
    EXPECT_FALSE(std::filesystem::exists(Ini()));
    EXPECT_FALSE(std::filesystem::exists(Bak()));
}

// A crash during the dialog left the design's colours as the printer table
// and the user's aside: the program start and the next lending put the
// user's table back, never the design's colours aside in its place.
TEST_F(MusterfarbenTest, LeftoverBakIsRestored) {
    const Bytes designFarben = {'d', 'e', 's'};
    SchreibeDatei(Ini(), designFarben);
    SchreibeDatei(Bak(), m_eigene);
    CEdit_Doc::StelleDruckerfarbenWiederHer();
    EXPECT_EQ(LiesDatei(Ini()), m_eigene);
    EXPECT_FALSE(std::filesystem::exists(Bak()));

    SchreibeDatei(Ini(), designFarben);
    SchreibeDatei(Bak(), m_eigene);
    // The user's table has to be restored before the current one is put aside. In the other order,
    // the three bytes of the design table would overwrite the user's only copy.
    m_doc.OnMusterfarben();
    EXPECT_EQ(LiesDatei(Ini()), m_eigene);
    EXPECT_FALSE(std::filesystem::exists(Bak()));
    // Nothing to restore: nothing changes.
    CEdit_Doc::StelleDruckerfarbenWiederHer();
    EXPECT_EQ(LiesDatei(Ini()), m_eigene);
}

}  // namespace
