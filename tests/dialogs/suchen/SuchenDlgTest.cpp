// Dialog 197 "Suchen": the criteria record it hands to the view (golden
// bytes for kinds 1 to 4, and back), the list and the enabled controls of
// the chosen criterion, its position in the work area and the commands its
// buttons send to the main window.

#include "../../controls/HauptfensterTest.h"

#include "dialogs/suchen/SuchenDlg.h"
#include "model/SuchKriterienSatz.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Gives the record as the bytes that SchreibeSuchKriterien stores. The tests also compare two
// records this way, which covers every stored field at once.
Bytes Satz(const SuchKriterien& k) {
    CMemFile datei;
    {
        // The archive buffers its output, so it is closed, and its scope ended, before the bytes
        // are taken from the file.
        CArchive ar(&datei, CArchive::store);
        SchreibeSuchKriterien(ar, k);
        ar.Close();
    }
    return datei.GetBytes();
}

// Takes the bytes by value, so the buffer under the memory file lives until the record has been
// read.
SuchKriterien AusSatz(Bytes bytes) {
    CMemFile datei(bytes.data(), UINT(bytes.size()));
    CArchive ar(&datei, CArchive::load);
    SuchKriterien k;
    LeseSuchKriterien(ar, k);
    // Bytes left over would mean that reading and writing disagree about the length of the record.
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return k;
}

// Item texts of list 1103.
std::vector<std::string> Texte(HWND liste) {
    std::vector<std::string> texte;
    const int anzahl = int(::SendMessage(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < anzahl; ++i) {
        char text[64] = "";
        ::SendMessage(liste, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
        texte.emplace_back(text);
    }
    return texte;
}

// Compares whole texts, including blanks at the end: the entry "Textbaustein " is found only with
// its trailing space.
bool Enthaelt(const std::vector<std::string>& texte, const char* text) {
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

class SuchenDlgTest : public HauptfensterTest {
protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        ZweiMonitore();
    }
    // The dialog is a child of the main window's fixture, so it goes before the base class tears
    // that down. Tests that never open this member leave its handle null and skip the call.
    void TearDown() override {
        if (dlg.m_hWnd != nullptr) {
            dlg.DestroyWindow();
        }
        HauptfensterTest::TearDown();
    }
    // The window must exist before the criteria are set here, so that they reach its controls, and
    // it is shown last. A failed ASSERT leaves only this function, not the test that called it.
    void Oeffne(const SuchKriterien& k) {
        ASSERT_TRUE(dlg.Create(&main));
        dlg.SetKriterien(k);
        dlg.ShowWindow(SW_SHOW);
    }
    // Kind 0 on a standard design, mask "Fadenschneiden", number 77, the
    // record's default lengths.
    static SuchKriterien Grund() {
        SuchKriterien k;
        k.funktion = 0x4;
        k.stichNummer = 77;
        return k;
    }
    CSuchenDlg dlg;
};

TEST_F(SuchenDlgTest, TheCriteriaRecordOfEachKindHasItsGoldenBytes) {
    struct Fall {
        const char* name;
        std::function<void(ui::DialogDriver&)> waehle;
        // The record has 21 bytes, low byte first: kind (2), function mask, stitch number, minimum
        // and maximum length (4 each), then the three machine type flags (1 each). Number 77 is
        // thus 4D 00 00 00, and the default maximum 16000 is 80 3E 00 00.
        Bytes erwartet;
    };
    const Fall faelle[] = {
        {"1 machine functions: Stop added to the mask",
         [](ui::DialogDriver& d) {
             // Entry 0 is bit 0x1. Added to the mask 0x4 from Grund, it gives the 0x05 in the
             // third byte.
             d.Click(IDC_SU_FUNKTIONEN);
             ::SendMessage(d.Item(IDC_FUNKTIONSLISTE), LB_SETSEL, TRUE, 0);
         },
         {0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x4D, 0x00, 0x00, 0x00, 0x80,
          0x00, 0x00, 0x00, 0x80, 0x3E, 0x00, 0x00, 0x00, 0x01, 0x01}},
        {"2 stitch length: 2.35 mm is 23, 12.5 mm is 125",
         [](ui::DialogDriver& d) {
             // The lengths are cut to tenths, not rounded: 2.35 gives 23 (0x17) and 12.5 gives 125
             // (0x7D). The mask and the number keep their values from Grund, although their
             // criterion is not chosen.
             d.Click(IDC_SU_STICHLAENGE);
             d.SetText(IDC_SU_MIN_LAENGE, "2.35");
             d.SetText(IDC_SU_MAX_LAENGE, "12.5");
         },
         {0x02, 0x00, 0x04, 0x00, 0x00, 0x00, 0x4D, 0x00, 0x00, 0x00, 0x17,
          0x00, 0x00, 0x00, 0x7D, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01}},
        {"3 stitch number 1234567",
         [](ui::DialogDriver& d) {
             d.Click(IDC_SU_STICHNUMMER);
             d.SetText(IDC_SU_NUMMER, "1234567");
         },
         {0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x87, 0xD6, 0x12, 0x00, 0x80,
          0x00, 0x00, 0x00, 0x80, 0x3E, 0x00, 0x00, 0x00, 0x01, 0x01}},
        {"4 block limits",
         [](ui::DialogDriver& d) { d.Click(IDC_SU_BLOCKGRENZEN); },
         {0x04, 0x00, 0x04, 0x00, 0x00, 0x00, 0x4D, 0x00, 0x00, 0x00, 0x80,
          0x00, 0x00, 0x00, 0x80, 0x3E, 0x00, 0x00, 0x00, 0x01, 0x01}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CSuchenDlg such;
        ASSERT_TRUE(such.Create(&main));
        such.SetKriterien(Grund());
        ui::DialogDriver d(such.m_hWnd);
        f.waehle(d);
        d.Click(IDC_SU_NAECHSTES);  // reads the dialog's data
        // The flags are the view's: the dialog leaves them as they are.
        SuchKriterien k;
        // Set only in this record and not in the one given to the dialog, so the closing bytes 00
        // 01 01 prove that GetKriterien does not overwrite them.
        k.maschinentyp[1] = 1;
        k.maschinentyp[2] = 1;
        ASSERT_TRUE(such.GetKriterien(k));
        const Bytes bytes = Satz(k);
        EXPECT_EQ(bytes.size(), kSuchKriterienBytes);
        EXPECT_EQ(bytes, f.erwartet);
        // Reading the golden bytes and writing them again must give the same bytes, which ties the
        // reader to the same layout as the writer.
        const SuchKriterien zurueck = AusSatz(bytes);
        EXPECT_EQ(Satz(zurueck), bytes);
        such.DestroyWindow();
    }
}

TEST_F(SuchenDlgTest, SetThenGetGivesTheRecordBack) {
    for (uint16_t art = 1; art <= 4; ++art) {
        SCOPED_TRACE(art);
        SuchKriterien k;
        k.art = art;
        // Combines the bits 0x40000000, 0x20 and 0x1. The highest one is listed only for head kind
        // 2, which is what the flags 0, 1, 1 below describe.
        k.funktion = int32_t(0x40000021);
        // The largest number that the dialog takes; 10000000 is refused in the test of the
        // buttons.
        k.stichNummer = 9999999;
        k.minLaenge = 23;
        // Equals 9999 mm in tenths.
        k.maxLaenge = 99990;
        k.maschinentyp[0] = 0;
        k.maschinentyp[1] = 1;
        k.maschinentyp[2] = 1;
        CSuchenDlg such;
        ASSERT_TRUE(such.Create(&main));
        such.SetKriterien(k);
        // The radio index counts from 0 and the kinds from 1, so kind 3 is index 2.
        EXPECT_EQ(such.m_nArt, art - 1);
        SuchKriterien zurueck;
        // The flags have to be filled in by the caller, as GetKriterien leaves them alone;
        // otherwise the two records would differ in their last bytes.
        zurueck.maschinentyp[1] = 1;
        zurueck.maschinentyp[2] = 1;
        ASSERT_TRUE(such.GetKriterien(zurueck));
        EXPECT_EQ(Satz(zurueck), Satz(k));
        such.DestroyWindow();
    }
}

TEST_F(SuchenDlgTest, KindsChooseTheirRadioButtonAndKindsAboveFourLeaveIt) {
    struct Fall {
        uint16_t art;
        int vorher;
        int erwartet;
    };
    // In the first three cases the button set before differs from the expected one, so
    // SetKriterien must have changed it. Kind 5 has no button in this dialog, and the earlier
    // choice stays. No window is needed, as only the member is set.
    const Fall faelle[] = {{0, CSuchenDlg::kBlockgrenzen, CSuchenDlg::kFunktionen},
                           {1, CSuchenDlg::kStichnummer, CSuchenDlg::kFunktionen},
                           {3, CSuchenDlg::kFunktionen, CSuchenDlg::kStichnummer},
                           {5, CSuchenDlg::kStichlaenge, CSuchenDlg::kStichlaenge}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        CSuchenDlg such;
        such.m_nArt = f.vorher;
        SuchKriterien k;
        k.art = f.art;
        such.SetKriterien(k);
        EXPECT_EQ(such.m_nArt, f.erwartet);
    }
    CSuchenDlg ohne;
    // With no radio button chosen there is no kind to report, so GetKriterien returns false and
    // must not touch the record it was given.
    ohne.m_nArt = -1;
    SuchKriterien unberuehrt;
    unberuehrt.stichNummer = 5;
    EXPECT_FALSE(ohne.GetKriterien(unberuehrt));
    EXPECT_EQ(unberuehrt.stichNummer, 5);
    EXPECT_EQ(unberuehrt.art, 0);
}

TEST_F(SuchenDlgTest, KindThreeSelectsStitchNumberAndEnablesOnlyItsEdit) {
    SuchKriterien k = Grund();
    k.art = kSucheStichnummer;
    Oeffne(k);
    ui::DialogDriver d(dlg.m_hWnd);
    EXPECT_TRUE(Gecheckt(d, IDC_SU_STICHNUMMER));
    EXPECT_FALSE(Gecheckt(d, IDC_SU_FUNKTIONEN));
    EXPECT_TRUE(Aktiv(d.Item(IDC_SU_NUMMER)));
    EXPECT_FALSE(Aktiv(d.Item(IDC_SU_MIN_LAENGE)));
    EXPECT_FALSE(Aktiv(d.Item(IDC_SU_MAX_LAENGE)));
    EXPECT_FALSE(Aktiv(d.Item(IDC_FUNKTIONSLISTE)));
    EXPECT_EQ(d.Text(IDC_SU_NUMMER), CString("77"));
    // A click on "Stichlänge" enables the lengths instead.
    d.Click(IDC_SU_STICHLAENGE);
    EXPECT_TRUE(Aktiv(d.Item(IDC_SU_MIN_LAENGE)));
    EXPECT_FALSE(Aktiv(d.Item(IDC_SU_NUMMER)));
}

TEST_F(SuchenDlgTest, ASchiffliDesignListsItsOwnFunctionsWithoutNeedleChangeOrLaser) {
    SuchKriterien k = Grund();
    k.maschinentyp[0] = 1;
    // Bit 0x1 is the first entry and bit 0x8000 the last, so the mask tests both ends of the list;
    // entry 1, bit 0x4, must stay unselected.
    k.funktion = 0x8001;
    Oeffne(k);
    ui::DialogDriver d(dlg.m_hWnd);
    const auto texte = Texte(d.Item(IDC_FUNKTIONSLISTE));
    for (const char* da :
         {"Stop", "Fadenschneiden", "Nadelstatus", "Bohrer", "Paillette", "Rapport", "Schnellgang",
          "Sperrzeug", "Bohrrolle", "2.Bohrer", "Schnurhebel", "Bohrtiefe", "Bremswalze",
          "gr. Fadenleiter", "kl. Fadenleiter", "Textbaustein ", "Touren\xE4nderung",
          "Max. Stichl."}) {
        EXPECT_TRUE(Enthaelt(texte, da)) << da;
    }
    for (const char* weg :
         {"Nadelwechsel", "Lasermodus", "Laserstrahl", "Laserebene", "Kopfselektion"}) {
        EXPECT_FALSE(Enthaelt(texte, weg)) << weg;
    }
    EXPECT_EQ(texte.front(), "Stop");
    EXPECT_EQ(texte.back(), "Max. Stichl.");
    // The mask selects its items.
    const HWND liste = d.Item(IDC_FUNKTIONSLISTE);
    EXPECT_TRUE(ListeGewaehlt(liste, 0));
    EXPECT_FALSE(ListeGewaehlt(liste, 1));
    EXPECT_TRUE(ListeGewaehlt(liste, int(texte.size() - 1)));
}

TEST_F(SuchenDlgTest, AStoredPositionFarOffTheScreenComesBackInsideTheWorkArea) {
    // The position lies off to the left and below at once, so x is corrected to the left edge and
    // y to the bottom edge, independently of each other.
    WriteProfileString("Suchen", "Position", "-40000 99999");
    Oeffne(Grund());
    const CRect r = Fenster(dlg);
    EXPECT_EQ(r.left, kArbeit.left);
    EXPECT_EQ(r.bottom, kArbeit.bottom);
    // Stores the corrected corner, so the position far off the screen does not come back the next
    // time.
    dlg.SavePosition();
    EXPECT_EQ(GetProfileString("Suchen", "Position", ""),
              std::to_string(r.left) + " " + std::to_string(r.top));
}

TEST_F(SuchenDlgTest, TheButtonsSendTheirCommandsToTheMainWindowAfterReadingTheData) {
    Oeffne(Grund());
    ui::DialogDriver d(dlg.m_hWnd);
    d.Click(IDC_SU_STICHNUMMER);
    d.SetText(IDC_SU_NUMMER, "12");
    d.Click(IDC_SU_NAECHSTES);
    // The new number is already in the member right after the click, so a main window that handles
    // the command can fetch current criteria.
    EXPECT_EQ(dlg.m_nStichnummer, 12);
    d.SetText(IDC_SU_NUMMER, "13");
    d.Click(IDC_SU_VORHERIGES);
    EXPECT_EQ(dlg.m_nStichnummer, 13);
    // Out of range: a message, nothing sent.
    ui::ModalScript script;
    // Queued before the click, because the message box opens and has to be answered inside that
    // click.
    script.AnswerMessageBox(IDOK);
    d.SetText(IDC_SU_NUMMER, "10000000");
    d.Click(IDC_SU_NAECHSTES);
    EXPECT_EQ(script.Remaining(), 0u);
    // A valid number is needed again before Esc, which also reads the data: the 14 must arrive in
    // the member.
    d.SetText(IDC_SU_NUMMER, "14");
    // Without a design view Esc also hides the window.
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_nStichnummer, 14);
    // The refused click must leave no trace here: four actions, but only three commands, in the
    // order they were sent.
    EXPECT_EQ(main.commands,
              (std::vector<WPARAM>{ID_NAECHSTES_FINDEN, ID_VORHERIGES_FINDEN, ID_SUCHEN_AUS}));
}

TEST(SuchKriterienSatzTest, ARecordCutShortIsRefusedWhole) {
    // One byte short, so just the last flag is missing and all fields before it could be read. The
    // filler 0x11 differs from the defaults, so a record filled in piece by piece would show up as
    // kind 0x1111 instead of 0.
    Bytes kurz(kSuchKriterienBytes - 1, 0x11);
    CMemFile datei(kurz.data(), UINT(kurz.size()));
    CArchive ar(&datei, CArchive::load);
    SuchKriterien k;
    EXPECT_THROW(LeseSuchKriterien(ar, k), CArchiveException);
    EXPECT_EQ(k.art, 0);
    EXPECT_EQ(k.maxLaenge, 16000);
}

}  // namespace
