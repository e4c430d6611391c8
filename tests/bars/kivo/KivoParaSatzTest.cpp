// The automatic digitizing parameter sets: the file a set is written to,
// read back part by part, the list of sets and the file operations, and the
// two dialogs that manage them.

#include "KivoUmgebung.h"
#include "bars/kivo/KivoParaDlg.h"
#include "bars/kivo/KivoParaSatz.h"

namespace {

using KivoParaSatzTest = KivoTest;

TEST_F(KivoParaSatzTest, ASavedSetIsReadBackPartByPartFromItsFile) {
    CKivoParaSatz satz;
    // The casts give each value the exact integer type its field is assigned from. Each of the
    // three parts gets a value of its own, so none can be lost unnoticed.
    satz.m_PlattPara.m_Stichdichte = int16_t(350);
    satz.m_SteppPara.m_Teilung = int8_t(5);
    satz.m_RunPara.m_RunLaenge = uint16_t(25);
    ASSERT_TRUE(satz.Save("Grob"));
    const std::string text = Lies(Programm() / "Grob.KivoPara");
    // The three sections in the order the parts are written; the running
    // part carries no area keys.
    const size_t platt = text.find("[PlattPara]");
    const size_t stepp = text.find("[SteppPara]");
    // If [SteppPara] were missing, its position would be npos, the largest value, and the
    // comparison with the position of [RunPara] would fail.
    const size_t run = text.find("[RunPara]");
    ASSERT_NE(platt, std::string::npos);
    EXPECT_LT(platt, stepp);
    EXPECT_LT(stepp, run);
    // Searches from the running section to the end of the file, so it relies on that section being
    // the last one.
    EXPECT_EQ(text.find("Stichdichte", run), std::string::npos);
    // Compares the whole text with a stored reference file. A change to key names, their order or
    // the number format fails here even if saving and loading still agree with each other.
    EXPECT_EQ(text,
              Lies(std::filesystem::path(QUILLET_TEST_DATA_DIR) / "digitizing" / "Grob.KivoPara"));

    CKivoParaSatz zurueck;
    // A new set must differ from the saved one first; otherwise the equality after loading would
    // prove nothing.
    EXPECT_NE(zurueck, satz);
    EXPECT_TRUE(zurueck.Load("Grob"));
    EXPECT_EQ(zurueck, satz);
    EXPECT_EQ(zurueck.m_RunPara.m_RunLaenge.Get(), 25);
}

TEST_F(KivoParaSatzTest, ASetFileWithoutItsFillSectionLoadsTheSatinPartOnly) {
    CKivoParaSatz satz;
    satz.m_PlattPara.m_Stichdichte = int16_t(280);
    satz.m_SteppPara.m_Stichdichte = int16_t(410);
    ASSERT_TRUE(satz.Save("Teil"));
    const std::string datei = (Programm() / "Teil.KivoPara").string();
    // A null key makes the Windows profile function remove the whole section, not just one entry.
    WritePrivateProfileString("SteppPara", nullptr, nullptr, datei.c_str());
    CKivoParaSatz zurueck;
    // Load answers false for the incomplete file, yet keeps what it had read: the satin density is
    // 280 while the fill part still equals that of a new set.
    EXPECT_FALSE(zurueck.Load("Teil"));
    EXPECT_EQ(zurueck.m_PlattPara.m_Stichdichte.Get(), 280);
    EXPECT_EQ(zurueck.m_SteppPara, CKivoParaSatz().m_SteppPara);
}

// The names stand for different reasons to refuse: no name, a path leading out of the folder, a
// separator, a device name reserved by Windows and a colon. Saving, loading, the existence check
// and the path builder must all agree on them.
TEST_F(KivoParaSatzTest, NamesThatCannotBeFileNamesCountAsNoSet) {
    CKivoParaSatz satz;
    for (const char* name : {"", "..\\Profil", "a/b", "COM1", "x:y"}) {
        EXPECT_FALSE(satz.Save(name)) << name;
        EXPECT_FALSE(satz.Load(name)) << name;
        EXPECT_FALSE(KivoParaSetExists(name)) << name;
        EXPECT_TRUE(GetKivoParaFile(name).IsEmpty()) << name;
    }
    // A refused save must not leave a file behind either.
    EXPECT_TRUE(std::filesystem::is_empty(Programm()));
}

TEST_F(KivoParaSatzTest, SaveIntoAMissingFolderAnswersFalse) {
    // The folder below m_folder is never created. Listing it succeeds with no names, whereas with
    // no program path set, listing, renaming and deleting all answer false.
    SetPfad(kPfadProgramm, CString((m_folder / "fehlt").string().c_str()));
    EXPECT_FALSE(CKivoParaSatz().Save("Neu"));
    CStringList namen;
    EXPECT_TRUE(ListKivoParaSets(namen));
    EXPECT_TRUE(namen.IsEmpty());
    SetPfad(kPfadProgramm, CString());
    EXPECT_FALSE(ListKivoParaSets(namen));
    EXPECT_FALSE(RenameKivoParaSet("a", "b"));
    EXPECT_FALSE(DeleteKivoParaSet("a"));
}

TEST_F(KivoParaSatzTest, SetsAreListedSortedWithoutRegardToCaseAndRenamedAndDeleted) {
    for (const char* name : {"zart", "Mittel", "Breit"}) {
        ASSERT_TRUE(CKivoParaSatz().Save(name));
    }
    // A file with another extension in the same folder, which the list must pass over. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // listing starts.
    std::ofstream(Programm() / "Notiz.txt") << "x";
    CStringList namen;
    ASSERT_TRUE(ListKivoParaSets(namen));
    CString alle;
    for (POSITION pos = namen.GetHeadPosition(); pos != nullptr;) {
        alle += namen.GetNext(pos) + ";";
    }
    EXPECT_EQ(alle, CString("Breit;Mittel;zart;"));
    EXPECT_TRUE(RenameKivoParaSet("zart", "Fein"));
    // Renaming moves the file: the old name has to be gone, not just the new one present.
    EXPECT_FALSE(KivoParaSetExists("zart"));
    EXPECT_TRUE(KivoParaSetExists("Fein"));
    EXPECT_FALSE(RenameKivoParaSet("fehlt", "Neu"));
    EXPECT_TRUE(DeleteKivoParaSet("Fein"));
    // The second delete finds no file and so answers false.
    EXPECT_FALSE(DeleteKivoParaSet("Fein"));
    // "Löschen" without a selection: the file of the extension alone.
    EXPECT_FALSE(DeleteKivoParaSet(""));
}

// The list dialog with three sets: "Einfügen" creates a fourth from the
// selected one, "Löschen" removes the selected one, "Schließen" hands back
// the name selected then.
TEST_F(KivoParaSatzTest, TheListDialogInsertsDeletesAndHandsBackTheSelection) {
    CKivoParaSatz satz;
    satz.m_RunPara.m_RunLaenge = uint16_t(33);
    ASSERT_TRUE(satz.Save("Mittel"));
    ASSERT_TRUE(CKivoParaSatz().Save("Breit"));
    ASSERT_TRUE(CKivoParaSatz().Save("Fein"));
    bool bild = false;
    CString vorher, nachher;
    ui::ModalScript script;
    // The insert button opens the editor while this step is still running, so the editor's step
    // comes second in the script although it finishes first. With "Kopie" added and "Breit"
    // deleted the list reads Fein, Kopie, Mittel, and entry 1 is "Kopie".
    script.Then(DialogStep("Kivo Parameters\xE4tze", [&](ui::DialogDriver& d) {
        bild = Picture(d.Window(), "kivo_parametersaetze.png");
        vorher = ListEntries(d.Window(), IDC_KP_LIST);
        d.Click(IDC_KP_INSERT);
        d.Select(IDC_KP_LIST, 0);  // "Breit"
        d.Click(IDC_KP_DELETE);
        nachher = ListEntries(d.Window(), IDC_KP_LIST);
        d.Select(IDC_KP_LIST, 1);
        d.Click(IDCANCEL);
    }));
    script.Then(DialogStep("Kivo Parameter \xE4ndern", [](ui::DialogDriver& d) {
        d.SetText(IDC_KP_NAME, "Kopie");
        d.Click(IDOK);
    }));
    CKivoParaListDlg dialog;
    // Preselects "Mittel", which makes it the set that the insert button copies.
    dialog.m_strName = "Mittel";
    // The close button carries IDCANCEL, so this result is the normal way out and the selected
    // name is still handed back.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(bild);
    EXPECT_EQ(vorher, CString("Breit;Fein;Mittel;"));
    EXPECT_EQ(nachher, CString("Fein;Kopie;Mittel;"));
    EXPECT_EQ(dialog.m_strName, CString("Kopie"));
    CKivoParaSatz kopie;
    ASSERT_TRUE(kopie.Load("Kopie"));
    // 33 was set only in "Mittel"; finding it here shows that the new set was copied from the
    // selection and not made from defaults.
    EXPECT_EQ(kopie.m_RunPara.m_RunLaenge.Get(), 33);
    EXPECT_EQ(script.Remaining(), 0u);
}

// A set that cannot be written keeps the editor open with the file error.
TEST_F(KivoParaSatzTest, TheEditorStaysOpenWhenTheSetCannotBeWritten) {
    SetPfad(kPfadProgramm, CString((m_folder / "fehlt").string().c_str()));
    bool nochOffen = false;
    ui::ModalScript script;
    script.Then(DialogStep("Kivo Parameter \xE4ndern", [&](ui::DialogDriver& d) {
        d.SetText(IDC_KP_NAME, "Neu");
        d.Click(IDOK);
        // Read after OK has returned, by which time the error message has been shown and answered;
        // the Cancel that follows is what really ends the dialog.
        nochOffen = ::IsWindowVisible(d.Window());
        d.Click(IDCANCEL);
    }));
    script.AnswerMessageBox(IDOK, "konnte nicht geschrieben werden");
    CKivoParaEditDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(nochOffen);
    EXPECT_EQ(script.Remaining(), 0u);
}

// One run of the editor over a folder that holds "Alt" and "Andere". If frage is 0 and ergebnis is
// not IDOK, the name itself is rejected, with a message of its own.
struct EditorFall {
    const char* name;
    const char* alterName;  // the set being edited ("" for a new one)
    const char* getippt;
    INT_PTR frage;  // answer to the overwrite question (0: none asked)
    INT_PTR ergebnis;
    const char* danach;  // the sets afterwards
};

class KivoParaEditor : public KivoTest, public ::testing::WithParamInterface<EditorFall> {};

TEST_P(KivoParaEditor, SavingFollowsTheNameRules) {
    const EditorFall& fall = GetParam();
    ASSERT_TRUE(CKivoParaSatz().Save("Alt"));
    ASSERT_TRUE(CKivoParaSatz().Save("Andere"));
    ui::ModalScript script;
    script.Then(DialogStep("Kivo Parameter \xE4ndern", [&](ui::DialogDriver& d) {
        d.SetText(IDC_KP_NAME, fall.getippt);
        d.Click(IDOK);
        // After a rejected or refused save the dialog is still open and has to be cancelled. After
        // a successful one it is already closed, and a further click would have no target.
        if (fall.ergebnis != IDOK) {
            d.Click(IDCANCEL);
        }
    }));
    // Works out from the case which message box to expect: the missing name, the invalid name, the
    // overwrite question or none. Since the script must be used up at the end, a message that
    // fails to appear is noticed too.
    if (std::string(fall.getippt).empty()) {
        script.AnswerMessageBox(IDOK, "Keine Parametersatzbezeichnung");
    } else if (fall.frage == 0 && fall.ergebnis != IDOK) {
        script.AnswerMessageBox(IDOK, "Ung\xFCltiger Name");
    }
    if (fall.frage != 0) {
        // The text is split after the escape because a hex escape takes in all hex digits that
        // follow, and the b and e of the next letters would count as such.
        script.AnswerMessageBox(fall.frage,
                                "\xFC"
                                "berschreiben?");
    }
    CKivoParaEditDlg dialog;
    dialog.m_strName = fall.alterName;
    EXPECT_EQ(dialog.DoModal(), fall.ergebnis) << fall.name;
    CStringList namen;
    ListKivoParaSets(namen);
    CString alle;
    for (POSITION pos = namen.GetHeadPosition(); pos != nullptr;) {
        alle += namen.GetNext(pos) + ";";
    }
    // Compares the whole folder, so it also shows whether the old file went away or a refused save
    // changed the sets.
    EXPECT_EQ(alle, CString(fall.danach)) << fall.name;
    EXPECT_EQ(script.Remaining(), 0u) << fall.name;
}

// Saving "Alt" under its own name asks nothing although the file exists; the question comes only
// for a different set that is already there. Once confirmed, the edited set takes the place of
// "Andere" and its old file disappears, leaving one set.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KivoParaEditor,
    ::testing::Values(
        EditorFall{"NewSet", "", "Neu", 0, IDOK, "Alt;Andere;Neu;"},
        EditorFall{"RenameMovesTheFile", "Alt", "Umbenannt", 0, IDOK, "Andere;Umbenannt;"},
        EditorFall{"SameNameWritesInPlace", "Alt", "Alt", 0, IDOK, "Alt;Andere;"},
        EditorFall{"OverwriteConfirmed", "Alt", "Andere", IDYES, IDOK, "Andere;"},
        EditorFall{"OverwriteRefused", "Alt", "Andere", IDNO, IDCANCEL, "Alt;Andere;"},
        EditorFall{"EmptyName", "Alt", "", 0, IDCANCEL, "Alt;Andere;"},
        EditorFall{"InvalidName", "Alt", "a\\b", 0, IDCANCEL, "Alt;Andere;"}),
    [](const ::testing::TestParamInfo<EditorFall>& info) { return std::string(info.param.name); });

}  // namespace
