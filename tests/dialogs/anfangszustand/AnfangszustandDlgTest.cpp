// Dialog 210: the initial machine state read into the dialog and written
// back in each operating mode, its layout per mode, the coupled combo
// boxes, and the checks that hold only where the mode uses a value.

#include "../../controls/ControlTestSupport.h"

#include "dialogs/anfangszustand/AnfangszustandDlg.h"
#include "document/EditDoc.h"
#include "model/MaschinenZustand.h"
#include "platform/ui/controls/ComboBox.h"

namespace {

// The fixture holds a new document, which FromMaschinenZustand takes beside the state, and builds
// one sample state per mode. Tests of the mapping alone work on the dialog's members without a
// window. Tests of the controls queue a ModalScript before DoModal, since DoModal returns only
// after the dialog has closed.
class AnfangszustandTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        doc.OnNewDocument();
    }
    // A state as the dialog writes it in the mode, so that a round trip
    // leaves it unchanged.
    static CMaschinenZustand Zustand(int modus) {
        // The presence word differs by mode: 0x8306 in mode 0, 0x8386 in mode 1 and 0x5306 in
        // large stitch. The samples for modes 0 and 1 differ in bit 0x0080 alone, so this bit is
        // all that lets the dialog tell the two apart.
        CMaschinenZustand z;
        z.m_Praesenz1 = 0x0306;
        z.m_Praesenz2 = 0;
        if (modus == CAnfangszustandDlg::kGrossstick) {
            z.m_Art = kZustandMit;
            z.m_Praesenz2 = 0x0001 | 0x0004 | 0x0020;  // repeat, drill depth, large thread guide
            z.m_Praesenz1 |= 0x1000 | 0x4000;          // cord lever, drill position
            z.m_Bohren = 1;
            z.m_NadelStatus = 0;
            // The cast to a signed 16-bit value wraps: 40000 - 65536 = -25536. A round trip has to
            // give back the same 16 bits, whichever sign the dialog works with in between.
            z.m_Rapport = int16_t(uint16_t(40000));
            z.m_Schnurhebel = 1;
            z.m_Einstellung137 = 4;
            z.m_Bohrtiefe = 9;
            z.m_GrosseFadenleiter = 11;
            z.m_MaxStich = 85;
        } else {
            z.m_Nadel = 7;
            z.m_Praesenz1 |= 0x8000;  // speed switch
            if (modus == CAnfangszustandDlg::kKleinstickKopfselektion) {
                z.m_Praesenz1 |= 0x0080;
            }
        }
        return z;
    }
    // IsWindowVisible also looks at the parent windows, so the answer means something only inside
    // a dialog step, while the dialog is on screen.
    static bool Sichtbar(ui::DialogDriver& d, int id) { return ::IsWindowVisible(d.Item(id)) != FALSE; }
    // Outer height with frame and caption. The frame adds the same amount in both layouts, so
    // comparing two heights of one dialog is still valid.
    static int Hoehe(ui::DialogDriver& d) {
        RECT r;
        ::GetWindowRect(d.Window(), &r);
        return r.bottom - r.top;
    }
    CEdit_Doc doc;
};

TEST_F(AnfangszustandTest, ARoundTripInEachModeKeepsTheState) {
    for (int modus : {0, 1, 2}) {
        SCOPED_TRACE(modus);
        const CMaschinenZustand vorher = Zustand(modus);
        CAnfangszustandDlg dlg;
        // The mode is not passed in. It has to follow from the state, which the check of m_nModus
        // confirms before anything is written back.
        dlg.FromMaschinenZustand(vorher, &doc);
        EXPECT_EQ(dlg.m_nModus, modus);
        CMaschinenZustand nachher;
        // The target starts as a copy, so fields the dialog does not write already match.
        // IsDifferent then reports only what ToMaschinenZustand itself altered.
        nachher.Assign(vorher);
        dlg.ToMaschinenZustand(nachher);
        EXPECT_FALSE(nachher.IsDifferent(vorher));
    }
}

TEST_F(AnfangszustandTest, TheMembersLandInTheirFieldsAndBits) {
    // The name and the four ints describe the row and feed the dialog's members; the fields from
    // art on are what the machine state must hold afterwards.
    struct Fall {
        const char* name;
        int modus;
        int maschinentyp;
        int startzustand;
        int stickart;
        uint8_t art;
        uint16_t p1;
        uint16_t p2;
        uint8_t kopfart;
        uint8_t moos;
        uint8_t bohren;
        uint8_t nadelStatus;
        uint32_t nadel;
        uint32_t kopfabstand;
    };
    // Every large-stitch switch on, every value set, in each mode.
    const Fall faelle[] = {
        {"small stitch, standard machine", 0, 0, 2, 0, 0, 0xFF06, 0x007C, 0, 1, 0, 1, 5, 0},
        {"small stitch, Cornelly: the K head keeps the kind", 0, 1, 0, 2, 0, 0xFF06, 0x007C, 1, 2, 0, 1, 5, 0},
        {"special machine, W head", 0, 2, 2, 0, 0, 0xFF06, 0x007C, 2, 1, 0, 1, 5, 0},
        {"head selection writes the head distance", 1, 0, 0, 1, 0, 0xFF86, 0x007C, 0, 1, 0, 1, 5, 2500},
        {"large stitch: the speed switch stays", 2, 0, 0, 1, 1, 0xFF06, 0x007D, 0, 1, 1, 0, 1, 0},
    };
    // The write also couples the combo values. Row one asks for head 2 on machine type 0 and
    // expects m_Kopfart 0; row two asks for head 0 on type 1 and expects 1. Kind 0 becomes m_Moos
    // 1, while kind 2 survives on type 1. Head selection adds 0x0080 (0xFF06 to 0xFF86), and large
    // stitch adds the repeat bit 0x0001 (0x007C to 0x007D).
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CAnfangszustandDlg dlg;
        dlg.m_nModus = f.modus;
        dlg.m_nMaschinentyp = f.maschinentyp;
        dlg.m_nStartzustand = f.startzustand;
        dlg.m_nStickart = f.stickart;
        dlg.m_nNadel = 5;
        dlg.m_bDrehzahl = 1;
        dlg.m_nKopfabstand = 2500;
        dlg.m_nRapport = 1234;
        // Needle status 0 and drill 1 are the reverse of what the small-stitch rows expect, 1 and
        // 0. Copying the members through in those modes would fail, while large stitch must take
        // them as given.
        dlg.m_nNadelStatus = 0;
        dlg.m_nBohrer = 1;
        dlg.m_nSchnellgang = 1;
        for (int* an : {&dlg.m_bSchnurhebel, &dlg.m_bSperrzeug, &dlg.m_bBohrrolle, &dlg.m_bBohrer2,
                        &dlg.m_bBohrerposition, &dlg.m_bBohrtiefe, &dlg.m_bBremswalze, &dlg.m_bKleineFadenleiter,
                        &dlg.m_bGrosseFadenleiter, &dlg.m_bTourenaenderung}) {
            *an = 1;
        }
        dlg.m_nSchnurhebel = 1;
        dlg.m_nSperrzeug = 1;
        dlg.m_nBohrrolle = 1;
        dlg.m_nBohrer2 = 1;
        dlg.m_nBohrerposition = 3;
        dlg.m_nMaxStich = 99;
        dlg.m_nBohrtiefe = 12;
        dlg.m_nBremswalze = -4;
        dlg.m_nKleineFadenleiter = 2;
        dlg.m_nGrosseFadenleiter = 9;
        dlg.m_nTourenaenderung = -7;
        CMaschinenZustand z;
        // The presence word starts empty, so the small-stitch rows get their expected bits from
        // the dialog alone. The needle starts at 1, which lets the large-stitch row prove that
        // needle 5 is not written.
        z.m_Praesenz1 = 0;
        z.m_Nadel = 1;
        if (f.modus == 2) {
            z.m_Praesenz1 = 0x8000;  // the speed switch stays as it was
        }
        dlg.ToMaschinenZustand(z);
        EXPECT_EQ(z.m_Art, f.art);
        EXPECT_EQ(z.m_Praesenz1, f.p1);
        EXPECT_EQ(z.m_Praesenz2, f.p2);
        EXPECT_EQ(z.m_Kopfart, f.kopfart);
        EXPECT_EQ(z.m_Moos, f.moos);
        EXPECT_EQ(z.m_Bohren, f.bohren);
        EXPECT_EQ(z.m_NadelStatus, f.nadelStatus);
        EXPECT_EQ(z.m_Nadel, f.nadel);
        EXPECT_EQ(z.m_Wert, f.kopfabstand);
        EXPECT_EQ(z.m_Rapport, f.modus == 2 ? 1234 : 0);
        // The names cross over: the dialog's m_nMaschinentyp is stored in the state's
        // m_Startzustand, while its m_nStartzustand ends up, after coupling, in m_Kopfart.
        if (f.modus != 2) {
            EXPECT_EQ(z.m_Startzustand, f.maschinentyp);
        }
        EXPECT_EQ(z.m_Schnellgang, 1);
        EXPECT_EQ(z.m_MaxStich, 99u);
        EXPECT_EQ(z.m_Schnurhebel, 1);
        EXPECT_EQ(z.m_Sperrzeug, 1);
        EXPECT_EQ(z.m_Bohrrolle, 1);
        EXPECT_EQ(z.m_Bohrer2, 1);
        // The dialog's m_nBohrerposition, set to 3 above, is the source of this field.
        EXPECT_EQ(z.m_Einstellung137, 3);
        EXPECT_EQ(z.m_Bohrtiefe, 12);
        EXPECT_EQ(z.m_Bremswalze, -4);
        EXPECT_EQ(z.m_KleineFadenleiter, 2);
        EXPECT_EQ(z.m_GrosseFadenleiter, 9);
        EXPECT_EQ(z.m_Tourenaenderung, -7);
    }
}

TEST_F(AnfangszustandTest, OkWithoutAChangeGivesNoDifferentState) {
    for (int modus : {0, 1, 2}) {
        SCOPED_TRACE(modus);
        const CMaschinenZustand vorher = Zustand(modus);
        CAnfangszustandDlg dlg;
        dlg.FromMaschinenZustand(vorher, &doc);
        ui::ModalScript script;
        // Unlike the plain round trip, this one fills the real controls and reads them back on OK,
        // so a value lost in formatting or parsing would make the states differ.
        script.Then(DialogStep("Anfangszustand", [](ui::DialogDriver& d) { d.Click(IDOK); }));
        EXPECT_EQ(dlg.DoModal(), IDOK);
        CMaschinenZustand neu;
        neu.Assign(vorher);
        dlg.ToMaschinenZustand(neu);
        EXPECT_FALSE(neu.IsDifferent(vorher));
    }
}

TEST_F(AnfangszustandTest, TheLayoutFollowsTheModeAndSwitchingRefillsTheControls) {
    CAnfangszustandDlg dlg;
    dlg.FromMaschinenZustand(Zustand(0), &doc);
    // Each result starts at a value that fails its check below, so a dialog step that never ran
    // cannot pass the test.
    int kleinHoehe = 0;
    int grossHoehe = 0;
    bool nadelKlein = false;
    bool rapportKlein = true;
    bool rapportGross = false;
    CString nadelNachWechsel;
    bool kopfabstandAktiv = false;
    ui::ModalScript script;
    script.Then(DialogStep("Anfangszustand", [&](ui::DialogDriver& d) {
        kleinHoehe = Hoehe(d);
        nadelKlein = Sichtbar(d, 1330);
        rapportKlein = Sichtbar(d, 1334);
        d.SetText(1330, "12");  // typed, not yet saved
        d.Click(1327);          // large stitch
        grossHoehe = Hoehe(d);
        rapportGross = Sichtbar(d, 1334);
        d.Click(1328);  // small stitch with head selection
        nadelNachWechsel = d.Text(1330);
        kopfabstandAktiv = ::IsWindowEnabled(d.Item(1338)) != FALSE;
        d.Click(IDCANCEL);
    }));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(nadelKlein);
    EXPECT_FALSE(rapportKlein);
    EXPECT_TRUE(rapportGross);
    EXPECT_GT(grossHoehe, kleinHoehe);
    // Switching the mode refills the controls from the members, which still hold needle 7 of the
    // sample state. The typed 12 is dropped because it never reached them.
    EXPECT_EQ(nadelNachWechsel, CString("7"));
    EXPECT_TRUE(kopfabstandAktiv);
}

TEST_F(AnfangszustandTest, TheStartNeedleIsCheckedOnlyInSmallStitchMode) {
    struct Fall {
        int modus;
        INT_PTR ergebnis;
    };
    // The same needle 25 is refused in mode 0 and accepted in mode 1.
    for (const Fall& f : {Fall{0, IDCANCEL}, Fall{1, IDOK}}) {
        SCOPED_TRACE(f.modus);
        CAnfangszustandDlg dlg;
        dlg.FromMaschinenZustand(Zustand(f.modus), &doc);
        ui::ModalScript script;
        script.Then(DialogStep("Anfangszustand", [&](ui::DialogDriver& d) {
            d.SetText(1330, "25");
            d.Click(IDOK);
            // A refused OK leaves the dialog open, so the step has to cancel it or DoModal would
            // not return.
            if (f.ergebnis == IDCANCEL) {
                d.Click(IDCANCEL);
            }
        }));
        if (f.ergebnis == IDCANCEL) {
            script.AnswerMessageBox(IDOK);
        }
        EXPECT_EQ(dlg.DoModal(), f.ergebnis);
        // An empty script proves that the message box really came up in mode 0, not just that the
        // dialog ended with IDCANCEL.
        EXPECT_EQ(script.Remaining(), 0u);
    }
}

TEST_F(AnfangszustandTest, TheMachineTypeCouplesTheHeadAndTheKind) {
    CAnfangszustandDlg dlg;
    dlg.m_nMaschinentyp = 2;
    dlg.m_nStartzustand = 2;
    dlg.m_nStickart = 2;
    // The coupling works on the members, so no window is needed. Type 2 keeps head 2 but turns
    // kind 2 into 1, type 0 forces head 2 back to 0, and type 1 forces head 0 to 1 and keeps kind
    // 2.
    dlg.KoppleKoepfe();
    EXPECT_EQ(dlg.m_nStartzustand, 2);
    EXPECT_EQ(dlg.m_nStickart, 1);  // not K: "Kettel"
    dlg.m_nMaschinentyp = 0;
    dlg.KoppleKoepfe();
    EXPECT_EQ(dlg.m_nStartzustand, 0);  // "F-Kopf"
    EXPECT_EQ(dlg.m_nStickart, 1);
    dlg.m_nMaschinentyp = 1;
    dlg.m_nStickart = 2;
    dlg.m_nStartzustand = 0;
    dlg.KoppleKoepfe();
    EXPECT_EQ(dlg.m_nStartzustand, 1);  // "K-Kopf"
    EXPECT_EQ(dlg.m_nStickart, 2);      // kept
}

TEST_F(AnfangszustandTest, AHeadDistanceOf150Point5IsStoredIn100ths) {
    CAnfangszustandDlg dlg;
    // Mode 1 is needed here: of the three modes, it is the one in which ToMaschinenZustand puts
    // the head distance into m_Wert.
    dlg.FromMaschinenZustand(Zustand(1), &doc);
    ui::ModalScript script;
    script.Then(DialogStep("Anfangszustand", [](ui::DialogDriver& d) {
        d.SetText(1338, "150.5");
        d.Click(IDOK);
    }));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The text is scaled by 100 on the way into the member: 150.5 * 100 = 15050.
    EXPECT_EQ(dlg.m_nKopfabstand, 15050);
    CMaschinenZustand z;
    dlg.ToMaschinenZustand(z);
    EXPECT_EQ(z.m_Wert, 15050u);
}

}  // namespace
