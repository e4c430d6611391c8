// The text template catalogue and dialogs 864 and 865: names that are no
// plain file names refused in every operation, save and apply, the standard
// template, and the dialogs' stated cases and flows scripted through the
// modal hook, with pictures in test-output/dialogs/textvorlage.

#include <QDir>
#include <QImage>

#include <filesystem>

#include "../../controls/ProfilDialogTest.h"
#include "common/ProgramFolders.h"
#include "dialogs/textvorlage/TextVorlagenKatalog.h"
#include "dialogs/textvorlage/TextvorlageSpeichernDlg.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/core/Profile.h"
#include "platform/ui/controls/ControlStyles.h"
#include "support/Blockschrift.h"

namespace {


// Saves, loads, renames and deletes text templates in a scratch program folder and drives the save
// and rename dialogs over the same files. Templates are files in the subfolder "Textvorlagen",
// while the standard template is a profile setting. The changed flag and the program path are
// global state, so the fixture resets both before and after each test. In the dialog tests a
// script queued before DoModal() does the clicking, and the catalogue is read back afterwards to
// see what really changed.
class TextvorlageTest : public ProfilDialogTest {
protected:
    void SetUp() override {
        ProfilDialogTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // folders. The remove_all() below clears what an earlier process with the same id may have
        // left.
        m_ordner = std::filesystem::temp_directory_path() /
                   ("quillet_textvorlagen_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_ordner);
        std::filesystem::create_directories(m_ordner);
        // From here on the catalogue works below the scratch folder, so this has to come before
        // any template is saved.
        SetPfad(kPfadProgramm, m_ordner.string().c_str());
        ResetTextVorlagenGeaendert();
        AddTextvorlageResources();
    }
    void TearDown() override {
        // The path is set back before the folder it pointed to is deleted.
        ResetPfade();
        ResetTextVorlagenGeaendert();
        std::filesystem::remove_all(m_ordner);
        ProfilDialogTest::TearDown();
    }
    static CTextVorlage Vorlage(int groesse) {
        CTextVorlage v;
        v.m_sSchrift = "Block";
        // In tenths of a millimetre: 420 becomes a letter size of 42.0 mm.
        v.m_nGroesse = groesse;
        // The slant and the fill value below give the comparisons after loading more than the font
        // and the size to check.
        v.m_nKursiv = 7;
        v.m_Fuellung.m_Teilung = int8_t(3);
        return v;
    }
    // Returns the names in the catalogue's own order, which the tests expect to be alphabetical.
    static std::vector<std::string> Namen() {
        CStringList names;
        GetTextVorlagenNamen(names);
        std::vector<std::string> out;
        // GetNext() moves pos on and sets it to null after the last name, so the loop header has
        // no step of its own.
        for (POSITION pos = names.GetHeadPosition(); pos != nullptr;) {
            out.emplace_back(names.GetNext(pos));
        }
        return out;
    }
    // LB_SETSEL adds a row to a multiple selection and leaves rows selected earlier as they are.
    // The delete test relies on this to mark two rows with two calls.
    static void Waehle(ui::DialogDriver& driver, int index) {
        ::SendMessage(driver.Item(IDC_TV_LISTE), LB_SETSEL, TRUE, LPARAM(index));
    }
    static QString Ordner() {
        const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/dialogs/textvorlage";
        QDir().mkpath(folder);
        return folder;
    }
    // Must run inside a step, while the dialog's window exists.
    static void Bild(ui::DialogDriver& driver, const char* name) {
        const QImage bild = CWnd::FromHandle(driver.Window())->GetWidget()->grab().toImage();
        EXPECT_TRUE(bild.save(Ordner() + "/" + name + ".png"));
    }

    std::filesystem::path m_ordner;
};

TEST_F(TextvorlageTest, InvalidNamesAreRefusedInEveryCatalogueOperation) {
    // One valid template is needed as the source of the renames and as the entry that must still
    // be there at the end.
    ASSERT_TRUE(Vorlage(300).Speichern("Gut"));
    // The four cases are a step to the parent folder, a path separator, an empty name, and a
    // reserved device name in lower case.
    for (const char* name : {"..\\x", "a/b", "", "com1"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(IsTextVorlagenName(name));
        EXPECT_FALSE(Vorlage(300).Speichern(name));
        CTextVorlage v;
        EXPECT_FALSE(v.Laden(name));
        EXPECT_FALSE(TextVorlageExists(name));
        EXPECT_FALSE(DeleteTextVorlage(name));
        EXPECT_FALSE(RenameTextVorlage("Gut", name));
        // An invalid name is refused as the source of a rename as well as its target.
        EXPECT_FALSE(RenameTextVorlage(name, "Neu"));
        // Set afresh in each pass, so the invalid call that follows has a known value it must
        // leave alone.
        SetStandardVorlage("Gut");
        SetStandardVorlage(name);
        EXPECT_EQ(std::string(GetStandardVorlage()), "Gut");
    }
    EXPECT_EQ(Namen(), std::vector<std::string>{"Gut"});
    // Nothing outside the folder was made.
    EXPECT_FALSE(std::filesystem::exists(m_ordner / "x.bpf"));
    // The templates lie in "Textvorlagen", so "..\x" would have ended one level up as x.bpf, and
    // "a/b" would have needed a subfolder "a".
    EXPECT_FALSE(std::filesystem::exists(m_ordner / "Textvorlagen" / "a"));
}

TEST_F(TextvorlageTest, SaveThenApplyGivesEqualAttributesAndParameterSets) {
    CSchrift::ResetFontRegistry();
    CSchrift::RegisterFont("Block", &Blockschrift);
    const CTextVorlage v = Vorlage(420);
    ASSERT_TRUE(v.Speichern("Fett"));
    EXPECT_TRUE(IsTextVorlagenGeaendert());
    CTextVorlage gelesen;
    ASSERT_TRUE(gelesen.Laden("Fett"));
    EXPECT_TRUE(gelesen == v);
    // Only the loaded template carries the name, yet it compared equal to v above, so the name
    // takes no part in the comparison.
    EXPECT_EQ(std::string(gelesen.m_sName), "Fett");

    CBausteinList liste;
    CTextController c;
    c.SetBausteinListe(&liste);
    ASSERT_TRUE(c.LadeSchrift("Block"));
    c.InsertZeichen('A', true, nullptr);
    // A missing template and an invalid name both return false. They are tried before the valid
    // call, so the size read below comes from "Fett".
    EXPECT_FALSE(SetTextvorlage(c, "Fehlt"));
    EXPECT_FALSE(SetTextvorlage(c, "a/b"));
    ASSERT_TRUE(SetTextvorlage(c, "Fett"));
    double mm = 0;
    EXPECT_TRUE(c.GetGroesse(mm));
    EXPECT_DOUBLE_EQ(mm, 42.0);
    CString name;
    EXPECT_TRUE(c.GetVorlagenName(name));
    EXPECT_EQ(std::string(name), "Fett");
    CTextVorlage vomBuchstaben;
    vomBuchstaben.AusBuchstabe(*static_cast<CBuchstabe*>(c.GetCurrentLetter()));
    // The text length limit and the border set are copied from v and not read from the letter, so
    // the comparison below says nothing about these two.
    vomBuchstaben.m_nMaxTextLaenge = v.m_nMaxTextLaenge;
    vomBuchstaben.m_Rand = v.m_Rand;
    EXPECT_TRUE(vomBuchstaben == v);
    // The letters are deleted before the font registry is reset.
    liste.DeleteAll();
    CSchrift::ResetFontRegistry();
}

TEST_F(TextvorlageTest, TheFirstTemplateBecomesTheStandardWhenThereIsNone) {
    EXPECT_EQ(std::string(GetStandardVorlage()), "");
    Vorlage(300).Speichern("Beta");
    Vorlage(300).Speichern("Alpha");
    // "Beta" was saved first, but "Alpha" is the standard: first means first by name. The choice
    // is therefore not fixed at the first save, and the check below finds it stored in the
    // profile.
    EXPECT_EQ(std::string(GetStandardVorlage()), "Alpha");
    EXPECT_EQ(std::string(GetProfileString("Monogramm", "StandardVorlage", "").c_str()), "Alpha");
}

TEST_F(TextvorlageTest, SavingUnderAnExistingNameInAnotherCaseAsksForOverwriting) {
    Vorlage(300).Speichern("Fett");
    CTextvorlageSpeichernDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Textvorlage speichern", [](ui::DialogDriver& driver) {
        // The blanks around the name are dropped and the case is ignored when looking for an
        // existing template: "  FETT " is asked about as FETT and collides with "Fett".
        driver.SetText(IDC_TV_NAME, "  FETT ");
        driver.Click(IDC_TV_SPEICHERN);
    }));
    // The literal is split after \xDC because the following "be" are hexadecimal digits and would
    // otherwise be read as part of the escape.
    script.AnswerMessageBox(IDYES, "Textvorlage <FETT> wird bereits verwendet. \xDC" "berschreiben?");
    EXPECT_EQ(dlg.DoModal(), IDC_TV_SPEICHERN);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(std::string(dlg.m_strName), "FETT");
}

TEST_F(TextvorlageTest, AnInvalidNameKeepsTheDialogOpen) {
    CTextvorlageSpeichernDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Textvorlage speichern", [](ui::DialogDriver& driver) {
        driver.SetText(IDC_TV_NAME, "a/b");
        driver.Click(IDC_TV_SPEICHERN);
        // Still open, the name as typed.
        EXPECT_EQ(std::string(driver.Text(IDC_TV_NAME)), "a/b");
        // The refused save did not end the dialog, so it takes this click to make DoModal()
        // return.
        driver.Click(IDC_TV_SCHLIESSEN);
    }));
    script.AnswerMessageBox(IDOK, "Ung\xFCltiger Name !");
    EXPECT_EQ(dlg.DoModal(), IDC_TV_SCHLIESSEN);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(TextvorlageTest, RenamingToTheSameNameInAnotherCaseIsRefused) {
    Vorlage(300).Speichern("Fett");
    CTextvorlageUmbenennenDlg dlg;
    // The caller fills in both names before the dialog is shown.
    dlg.m_strAlt = "Fett";
    dlg.m_strNeu = "Fett";
    ui::ModalScript script;
    script.Then(DialogStep("Textvorlage umbenennen", [](ui::DialogDriver& driver) {
        Bild(driver, "865_umbenennen");
        driver.SetText(IDC_TV_NEUER_NAME, "FETT");
        driver.Click(IDOK);
        // The rename was refused and the dialog is still open, so Cancel ends it. The message box
        // queued below is answered during the OK click before this.
        driver.Click(IDCANCEL);
    }));
    script.AnswerMessageBox(IDOK, "Textvorlage <FETT> wird bereits verwendet, Umbenennen nicht m\xF6glich!");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(TextvorlageTest, TheStandardTemplateIsRenamedWithItsStandardSetting) {
    Vorlage(300).Speichern("Duenn");
    Vorlage(300).Speichern("Fett");
    Vorlage(300).Speichern("Mittel");
    SetStandardVorlage("Fett");
    CTextvorlageSpeichernDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Textvorlage speichern", [](ui::DialogDriver& driver) {
        Bild(driver, "864_speichern");
        // The list is in name order (Duenn, Fett, Mittel), so index 1 is "Fett", the standard
        // template.
        Waehle(driver, 1);
        driver.Click(IDC_TV_UMBENENNEN);
        driver.Click(IDC_TV_SCHLIESSEN);
    }));
    script.Then(DialogStep("Textvorlage umbenennen", [](ui::DialogDriver& driver) {
        EXPECT_EQ(std::string(driver.Text(IDC_TV_ALTER_NAME)), "Fett");
        driver.SetText(IDC_TV_NEUER_NAME, "Kraeftig");
        driver.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDC_TV_SCHLIESSEN);
    EXPECT_EQ(script.Remaining(), 0u);
    // The setting stores a name, so it has to be changed along with the template, or it would
    // still point to "Fett", which no longer exists.
    EXPECT_EQ(std::string(GetStandardVorlage()), "Kraeftig");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Duenn", "Kraeftig", "Mittel"}));
}

TEST_F(TextvorlageTest, AWidthOutsideItsRangeKeepsTheDialogOpen) {
    CTextvorlageSpeichernDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Textvorlage speichern", [](ui::DialogDriver& driver) {
        // The width is checked on closing: 500 brings a message box and keeps the dialog open,
        // while 180 passes and becomes the stored width.
        driver.SetText(IDC_TV_BREITE_VORLAGE, "500");
        driver.Click(IDC_TV_SCHLIESSEN);
        driver.SetText(IDC_TV_BREITE_VORLAGE, "180");
        driver.Click(IDC_TV_SCHLIESSEN);
    }));
    // No text is given here, so the test does not check the wording of the message.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDC_TV_SCHLIESSEN);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(GetFormatvorlageBreite(), 180);
    EXPECT_EQ(dlg.m_bEinstellungenGeaendert, 1);
}

TEST_F(TextvorlageTest, DeleteAsksForEachSelectedEntryFromTheLast) {
    Vorlage(300).Speichern("A");
    Vorlage(300).Speichern("B");
    Vorlage(300).Speichern("C");
    CTextvorlageSpeichernDlg dlg;
    ui::ModalScript script;
    script.Then(DialogStep("Textvorlage speichern", [](ui::DialogDriver& driver) {
        // Rows 0 and 2 are A and C. B between them is not selected and must not be asked about.
        Waehle(driver, 0);
        Waehle(driver, 2);
        driver.Click(IDC_TV_LOESCHEN);
        driver.Click(IDC_TV_SCHLIESSEN);
    }));
    // Going from the last row to the first keeps the indices of the rows still to come valid after
    // a deletion.
    script.AnswerMessageBox(IDYES, "Textvorlage <C> l\xF6schen?");
    script.AnswerMessageBox(IDNO, "Textvorlage <A> l\xF6schen?");
    EXPECT_EQ(dlg.DoModal(), IDC_TV_SCHLIESSEN);
    EXPECT_EQ(script.Remaining(), 0u);
    // C was confirmed and is gone. The No for A kept that entry and did not undo the deletion of
    // C.
    EXPECT_EQ(Namen(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(TextvorlageTest, TheCommandSavesTheControllersAttributesUnderTheName) {
    CSchrift::ResetFontRegistry();
    CSchrift::RegisterFont("Block", &Blockschrift);
    CTextController c;
    ASSERT_TRUE(c.LadeSchrift("Block"));
    CTextVorlage v = Vorlage(250);
    // Hands the attributes to the controller without any letter being inserted, so the command
    // must take them from the controller itself.
    c.SetVorlage(v);
    ui::ModalScript script;
    script.Then(DialogStep("Textvorlage speichern", [](ui::DialogDriver& driver) {
        driver.SetText(IDC_TV_NAME, "Neu");
        driver.Click(IDC_TV_SPEICHERN);
    }));
    // The result is false although the template was saved, as the checks below show, so it cannot
    // be read as a sign of failure.
    EXPECT_FALSE(FuehreTextvorlageSpeichern(c));
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(IsTextVorlagenGeaendert());
    CTextVorlage gelesen;
    ASSERT_TRUE(gelesen.Laden("Neu"));
    EXPECT_EQ(gelesen.m_nGroesse, 250);
    CString name;
    // Saving also gives the controller the new template name.
    EXPECT_TRUE(c.GetVorlagenName(name));
    EXPECT_EQ(std::string(name), "Neu");
    CSchrift::ResetFontRegistry();
}

}  // namespace

namespace {

// A template whose font name the file cannot hold (a line break) fails to
// save; the template saved before under the name stays whole.
TEST_F(TextvorlageTest, AFailedSaveLeavesTheOldTemplateAsItWas) {
    const CTextVorlage alt = Vorlage(420);
    ASSERT_TRUE(alt.Speichern("Fett"));
    CTextVorlage kaputt = Vorlage(300);
    // The name "Fett" itself is valid. The save fails because of the content, after a good file
    // already exists under that name.
    kaputt.m_sSchrift = "Block\nZwei";
    EXPECT_FALSE(kaputt.Speichern("Fett"));
    CTextVorlage gelesen;
    ASSERT_TRUE(gelesen.Laden("Fett"));
    EXPECT_TRUE(gelesen == alt);
    EXPECT_EQ(Namen(), std::vector<std::string>{"Fett"}) << "no scratch file left in the folder";
}

// A template saved over an older file keeps none of the older keys.
TEST_F(TextvorlageTest, SavingOverAnOlderFileKeepsNoneOfItsKeys) {
    ASSERT_TRUE(Vorlage(420).Speichern("Fett"));
    const std::string datei = (m_ordner / "Textvorlagen" / "Fett.bpf").string();
    // Puts a section into the file that a template does not write, as a marker for whether the
    // next save merges with the old file or replaces it.
    ASSERT_TRUE(WritePrivateProfileString("Alt", "Rest", "1", datei.c_str()));
    ASSERT_TRUE(Vorlage(300).Speichern("Fett"));
    // The default of 0 comes back because the key is gone. Had it survived, the result would be 1.
    EXPECT_EQ(GetPrivateProfileInt("Alt", "Rest", 0, datei.c_str()), 0u);
    CTextVorlage gelesen;
    ASSERT_TRUE(gelesen.Laden("Fett"));
    EXPECT_TRUE(gelesen == Vorlage(300));
}

}  // namespace
