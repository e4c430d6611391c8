/*
 * Edits a design's initial machine state through a dialog whose public members hold the values
 * between loading and storing. FromMaschinenZustand fills the members, DoDataExchange moves them
 * to and from the controls, and ToMaschinenZustand writes them back, so the three must agree on
 * units and ranges. Each exchange also couples the machine type with head and embroidery kind and
 * lays the window out for the current mode. The handlers for mode and combo changes therefore just
 * start another exchange, while the check box handler switches its controls directly. m_bAustausch
 * keeps these handlers quiet while an exchange is setting the controls.
 */
#include "dialogs/anfangszustand/AnfangszustandDlg.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "dialogs/layout/GitterDlg.h"
#include "dialogs/rapport/RapportVerzeichnisDlg.h"
#include "document/EditDoc.h"
#include "model/MaschinenZustand.h"
#include "model/ProgrammHilfen.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ComboBox.h"
#include "shell/helpers/StringHelpers.h"

IMPLEMENT_DYNAMIC(CAnfangszustandDlg, CDialog)

namespace {

// Control ids.
constexpr int kIdKleinstick = 1326, kIdGrossstick = 1327, kIdKopfselektion = 1328;
constexpr int kNadelText = 1329, kNadel = 1330, kKopfabstandText = 1331, kKopfabstandMm = 1332;
constexpr int kKopfabstand = 1338, kDrehzahl = 1605;
constexpr int kTypText = 1347, kTyp = 1844, kStartText = 1348, kStart = 1845, kArtText = 1349, kArt = 1847;
constexpr int kRapportText = 1333, kRapport = 1334, kAuswahl = 1335, kAus = 1336, kEin = 1337;
constexpr int kNadelStatusText = 1344, kNadelStatus = 1345, kBohrerText = 1341, kBohrer = 1342;
constexpr int kSchnellgangText = 1378, kSchnellgang = 1379;
constexpr int kSchnurhebelAn = 1355, kSchnurhebel = 1356, kSperrzeugAn = 1358, kSperrzeug = 1359;
constexpr int kBohrrolleAn = 1361, kBohrrolle = 1362, kBohrer2An = 1352, kBohrer2 = 1353;
constexpr int kMaxStichText = 1376, kMaxStich = 1377, kMaxStichMm = 1339;
constexpr int kBohrtiefeAn = 1364, kBohrtiefe = 1365, kBremswalzeAn = 1366, kBremswalze = 1367;
constexpr int kGrosseAn = 1368, kGrosse = 1369, kKleineAn = 1370, kKleine = 1371;
constexpr int kTourenAn = 1374, kTouren = 1375, kPositionAn = 1381, kPosition = 1340;

// Small-stitch controls, hidden as one block by AnordnenGross. AnordnenKlein treats them one by
// one, since their state there depends on mode, machine type and head. A new small-stitch control
// has to be added in both places.
constexpr int kKleinSteuerungen[] = {kNadelText, kNadel, kKopfabstandText, kKopfabstand, kKopfabstandMm, kDrehzahl,
                                     kTypText, kTyp, kStartText, kStart, kArtText, kArt};
// Large-stitch controls always enabled in their mode.
constexpr int kGrossFest[] = {kRapportText, kRapport, kAuswahl, kNadelStatusText, kNadelStatus, kNadelStatus + 1,
                              kBohrerText, kBohrer, kBohrer + 1, kSchnellgangText, kSchnellgang, kSchnellgang + 1,
                              kMaxStichText, kMaxStich, kMaxStichMm, kAus, kEin};
// A check box and the controls it switches.
struct Schalter {
    int check;
    // The switched controls are reached as erste + i, so their ids must follow one another:
    // kSchnurhebel with anzahl 2 means 1356 and 1357, the two radios of that row.
    int erste;
    int anzahl;
};
// Every check id here must lie between kBohrer2An and kPositionAn, the range the message map sends
// to OnSchalter; a box outside it would no longer switch its controls on a click.
constexpr Schalter kSchalter[] = {
    {kSchnurhebelAn, kSchnurhebel, 2}, {kSperrzeugAn, kSperrzeug, 2}, {kBohrrolleAn, kBohrrolle, 2},
    {kBohrer2An, kBohrer2, 2},         {kBohrtiefeAn, kBohrtiefe, 1}, {kBremswalzeAn, kBremswalze, 1},
    {kGrosseAn, kGrosse, 1},           {kKleineAn, kKleine, 1},       {kTourenAn, kTouren, 1},
    {kPositionAn, kPosition, 1},
};

// Bits of the first and second presence flag words.
namespace P1 {
constexpr uint16_t NadelStatus = 0x0002, Bohren = 0x0004, Kopfselektion = 0x0080, MaxStich = 0x0100;
constexpr uint16_t Schnellgang = 0x0200, Sperrzeug = 0x0400, Bohrer2 = 0x0800, Schnurhebel = 0x1000;
constexpr uint16_t Bohrrolle = 0x2000, Bohrerposition = 0x4000, Drehzahl = 0x8000;
}  // namespace P1
namespace P2 {
constexpr uint16_t Rapport = 0x0001, Bohrtiefe = 0x0004, Bremswalze = 0x0008, KleineFadenleiter = 0x0010;
constexpr uint16_t GrosseFadenleiter = 0x0020, Tourenaenderung = 0x0040;
}  // namespace P2

// These numbers are list positions in the three combos as well as stored values: type 1 is
// "Cornelly", type 2 "Sondermaschine", start state 1 "K-Kopf" and kind 1 "Kettel". Reordering the
// strings from IDS_AZ_LISTEN would change what a stored state means.
constexpr int kTypCornelly = 1;
constexpr int kTypSonder = 2;
constexpr int kKopfK = 1;
constexpr int kKettel = 1;
constexpr double kZehntel = 10;

// Gives exactly 0 or 1 instead of the masked value, because the result goes into members that
// DDX_Check exchanges: 0x8000 tested with P1::Drehzahl yields 1.
int Bit(uint16_t wort, uint16_t bit) {
    return (wort & bit) != 0 ? 1 : 0;
}

// Changes one flag and keeps the other bits of the word. The casts bring the result back to 16
// bits, as | and ~ work on int.
void SetzeBit(uint16_t& wort, uint16_t bit, bool an) {
    wort = an ? uint16_t(wort | bit) : uint16_t(wort & ~bit);
}

}  // namespace

// The type and start combos have an entry because other controls depend on them. kArt has none:
// nothing else follows from the embroidery kind, so the next exchange picks it up.
BEGIN_MESSAGE_MAP(CAnfangszustandDlg, CDialog)
ON_COMMAND(kIdKleinstick, &CAnfangszustandDlg::OnModus)
ON_COMMAND(kIdGrossstick, &CAnfangszustandDlg::OnModus)
ON_COMMAND(kIdKopfselektion, &CAnfangszustandDlg::OnModus)
ON_COMMAND_RANGE(kBohrer2An, kPositionAn, &CAnfangszustandDlg::OnSchalter)
ON_CONTROL(CBN_SELCHANGE, kTyp, &CAnfangszustandDlg::OnKombination)
ON_CONTROL(CBN_SELCHANGE, kStart, &CAnfangszustandDlg::OnKombination)
ON_COMMAND(kAuswahl, &CAnfangszustandDlg::OnAuswahl)
END_MESSAGE_MAP()

CAnfangszustandDlg::CAnfangszustandDlg(CWnd* parent) : CDialog(IDD_ANFANGSZUSTAND, parent) {
    // The template has to be registered before the window is created, so it is done on
    // construction.
    AddAnfangszustandResources();
}

// Loads the members before the dialog runs. Values are copied even where their presence bit is
// clear, so a field whose check box is off still shows the stored number. Head distance and
// machine type come from the document and fall back to 0 without one; the pointer is kept for
// OnAuswahl, so the document must outlive the dialog's run.
void CAnfangszustandDlg::FromMaschinenZustand(const CMaschinenZustand& z, CEdit_Doc* doc) {
    m_pDoc = doc;
    // A nonzero m_Art means large stitch whatever the head selection bit says; the bit merely
    // separates the two small-stitch modes.
    m_nModus = z.m_Art != 0 ? kGrossstick : Bit(z.m_Praesenz1, P1::Kopfselektion) != 0 ? kKleinstickKopfselektion
                                                                                         : kKleinstick;
    m_nKopfabstand = doc != nullptr ? doc->GetKopfabstand() : 0;
    m_nMaschinentyp = doc != nullptr ? doc->GetBetriebsart() : 0;
    m_nNadel = int(z.m_Nadel);
    m_bDrehzahl = Bit(z.m_Praesenz1, P1::Drehzahl);
    m_nStartzustand = z.m_Kopfart;
    m_nStickart = z.m_Moos;
    // The state holds the number as a signed 16-bit value. Going through uint16_t keeps the upper
    // half positive: a stored -25536 becomes 40000, not a huge UINT.
    m_nRapport = UINT(uint16_t(z.m_Rapport));
    m_nNadelStatus = z.m_NadelStatus;
    m_nBohrer = z.m_Bohren;
    m_nSchnellgang = z.m_Schnellgang;
    m_bSchnurhebel = Bit(z.m_Praesenz1, P1::Schnurhebel);
    m_nSchnurhebel = z.m_Schnurhebel;
    m_bSperrzeug = Bit(z.m_Praesenz1, P1::Sperrzeug);
    m_nSperrzeug = z.m_Sperrzeug;
    m_bBohrrolle = Bit(z.m_Praesenz1, P1::Bohrrolle);
    m_nBohrrolle = z.m_Bohrrolle;
    m_bBohrer2 = Bit(z.m_Praesenz1, P1::Bohrer2);
    m_nBohrer2 = z.m_Bohrer2;
    m_bBohrerposition = Bit(z.m_Praesenz1, P1::Bohrerposition);
    m_nBohrerposition = z.m_Einstellung137;
    m_nMaxStich = int(z.m_MaxStich);
    m_bBohrtiefe = Bit(z.m_Praesenz2, P2::Bohrtiefe);
    m_nBohrtiefe = z.m_Bohrtiefe;
    m_bBremswalze = Bit(z.m_Praesenz2, P2::Bremswalze);
    m_nBremswalze = z.m_Bremswalze;
    m_bKleineFadenleiter = Bit(z.m_Praesenz2, P2::KleineFadenleiter);
    m_nKleineFadenleiter = z.m_KleineFadenleiter;
    m_bGrosseFadenleiter = Bit(z.m_Praesenz2, P2::GrosseFadenleiter);
    m_nGrosseFadenleiter = z.m_GrosseFadenleiter;
    m_bTourenaenderung = Bit(z.m_Praesenz2, P2::Tourenaenderung);
    m_nTourenaenderung = z.m_Tourenaenderung;
}

// Writes the members over an existing state. Fields belonging to the other mode keep what z
// already held, so the caller should pass a copy of the state that was loaded, not an empty one.
void CAnfangszustandDlg::ToMaschinenZustand(CMaschinenZustand& z) const {
    z.m_Art = m_nModus == kGrossstick ? kZustandMit : kZustandOhne;
    SetzeBit(z.m_Praesenz1, P1::Kopfselektion, m_nModus == kKleinstickKopfselektion);
    if (m_nModus == kKleinstickKopfselektion) {
        // The head distance is stored with head selection alone; in the other modes the old m_Wert
        // stays.
        z.m_Wert = uint32_t(m_nKopfabstand);
    }
    // Both bits are set in every mode, as each branch below writes a value for needle status and
    // drilling: the user's choice in large stitch, fixed 1 and 0 in small stitch.
    z.m_Praesenz1 |= P1::NadelStatus | P1::Bohren;
    if (m_nModus == kGrossstick) {
        z.m_Praesenz2 |= P2::Rapport;
        z.m_Bohren = uint8_t(m_nBohrer);
        z.m_NadelStatus = uint8_t(m_nNadelStatus);
        z.m_Rapport = int16_t(uint16_t(m_nRapport));
    } else {
        z.m_Bohren = 0;
        z.m_NadelStatus = 1;
        z.m_Nadel = uint32_t(m_nNadel);
        SetzeBit(z.m_Praesenz1, P1::Drehzahl, m_bDrehzahl != 0);
        z.m_Startzustand = uint8_t(m_nMaschinentyp);
        // Repeats the rule of KoppleKoepfe, so the stored pair fits together even if the members
        // were set without an exchange. Type 1 gives head 1, type 2 the chosen start state, any
        // other type head 0.
        z.m_Kopfart = uint8_t(m_nMaschinentyp == kTypCornelly ? kKopfK
                              : m_nMaschinentyp == kTypSonder ? m_nStartzustand
                                                              : 0);
        // Tests the head just stored, so this must follow the line above. Type 2 with start state
        // 2 stores head 2 and kind 1, whatever m_nStickart holds.
        z.m_Moos = uint8_t(z.m_Kopfart == kKopfK ? m_nStickart : kKettel);
    }
    z.m_Praesenz1 |= P1::MaxStich | P1::Schnellgang;
    z.m_Schnellgang = uint8_t(m_nSchnellgang);
    z.m_MaxStich = uint32_t(m_nMaxStich);
    SetzeBit(z.m_Praesenz1, P1::Schnurhebel, m_bSchnurhebel != 0);
    z.m_Schnurhebel = uint8_t(m_nSchnurhebel);
    SetzeBit(z.m_Praesenz1, P1::Sperrzeug, m_bSperrzeug != 0);
    z.m_Sperrzeug = uint8_t(m_nSperrzeug);
    SetzeBit(z.m_Praesenz1, P1::Bohrrolle, m_bBohrrolle != 0);
    z.m_Bohrrolle = uint8_t(m_nBohrrolle);
    SetzeBit(z.m_Praesenz1, P1::Bohrer2, m_bBohrer2 != 0);
    z.m_Bohrer2 = uint8_t(m_nBohrer2);
    SetzeBit(z.m_Praesenz1, P1::Bohrerposition, m_bBohrerposition != 0);
    z.m_Einstellung137 = uint8_t(m_nBohrerposition);
    SetzeBit(z.m_Praesenz2, P2::Bohrtiefe, m_bBohrtiefe != 0);
    z.m_Bohrtiefe = uint8_t(m_nBohrtiefe);
    SetzeBit(z.m_Praesenz2, P2::Bremswalze, m_bBremswalze != 0);
    // Signed, unlike most of its neighbours, because the range runs from -12 to 12;
    // m_Tourenaenderung is signed for the same reason.
    z.m_Bremswalze = int8_t(m_nBremswalze);
    SetzeBit(z.m_Praesenz2, P2::KleineFadenleiter, m_bKleineFadenleiter != 0);
    z.m_KleineFadenleiter = uint8_t(m_nKleineFadenleiter);
    SetzeBit(z.m_Praesenz2, P2::GrosseFadenleiter, m_bGrosseFadenleiter != 0);
    z.m_GrosseFadenleiter = uint8_t(m_nGrosseFadenleiter);
    SetzeBit(z.m_Praesenz2, P2::Tourenaenderung, m_bTourenaenderung != 0);
    z.m_Tourenaenderung = int8_t(m_nTourenaenderung);
}

// Runs inside each exchange, after the combos are read and before the layout. The head is settled
// first because the kind depends on it: changing from type 2 with start state 1 and kind 0 to type
// 0 gives start state 0 and then kind 1. Type 2 leaves the start state alone. Without a window
// just the members change, so it can be called before the dialog runs.
void CAnfangszustandDlg::KoppleKoepfe() {
    if (m_nMaschinentyp == 0) {
        m_nStartzustand = 0;
    } else if (m_nMaschinentyp == kTypCornelly) {
        m_nStartzustand = kKopfK;
    }
    if (m_nStartzustand != kKopfK && m_nStickart != kKettel) {
        m_nStickart = kKettel;
    }
    if (m_hWnd != nullptr) {
        ::SendMessage(GetDlgItem(kStart)->m_hWnd, CB_SETCURSEL, WPARAM(m_nStartzustand), 0);
        ::SendMessage(GetDlgItem(kArt)->m_hWnd, CB_SETCURSEL, WPARAM(m_nStickart), 0);
    }
}

BOOL CAnfangszustandDlg::OnInitDialog() {
    // Must come before the base call, whose first exchange already lays out the window and
    // measures against this full size.
    GetWindowRect(&m_VolleGroesse);
    const int listen[] = {kTyp, kStart, kArt};
    for (UINT l = 0; l < std::size(listen); ++l) {
        for (UINT i = 0; i < 3; ++i) {
            // Three consecutive strings per list: l = 1 and i = 2 give 2510 + 3 + 2 = 2515, the
            // last start state.
            const CString text = LoadResString(IDS_AZ_LISTEN + 3 * l + i);
            ::SendMessage(GetDlgItem(listen[l])->m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.str().c_str()));
        }
    }
    // Does the first exchange, which selects combo entries by index, so the lists have to be
    // filled by now.
    CDialog::OnInitDialog();
    // Centred last, because the first layout may have shortened the window.
    CenterWindow();
    return TRUE;
}

// Shows and enables independently, so a control can stay visible but greyed. An id without a
// control is skipped.
void CAnfangszustandDlg::ZeigeUndAktiviere(int id, BOOL zeigen, BOOL aktiv) {
    CWnd* fenster = GetDlgItem(id);
    if (fenster != nullptr) {
        fenster->EnableWindow(aktiv);
        fenster->ShowWindow(zeigen ? SW_SHOW : SW_HIDE);
    }
}

// Sets the window height in pixels, frame included, and carries OK and Cancel along so that their
// distance to the bottom edge stays the same. The width is that of the full size.
void CAnfangszustandDlg::SetzeHoehe(int hoehe) {
    CRect fenster;
    GetWindowRect(&fenster);
    // Taken from the present height before resizing, so repeated calls do not add up. From 300 to
    // 220 the buttons move by -80, back to 300 by +80, and a second call with the same height
    // moves them by 0.
    const int delta = fenster.top + hoehe - fenster.bottom;
    SetWindowPos(nullptr, 0, 0, m_VolleGroesse.Width(), hoehe, SWP_NOMOVE | SWP_NOZORDER);
    for (int id : {IDOK, IDCANCEL}) {
        CWnd* knopf = GetDlgItem(id);
        CRect r;
        knopf->GetWindowRect(&r);
        ScreenToClient(&r);
        r.OffsetRect(0, delta);
        knopf->MoveWindow(&r);
    }
}

void CAnfangszustandDlg::AnordnenGross() {
    SetzeHoehe(m_VolleGroesse.Height());
    for (int id : kKleinSteuerungen) {
        ZeigeUndAktiviere(id, FALSE, FALSE);
    }
    for (int id : kGrossFest) {
        ZeigeUndAktiviere(id, TRUE, TRUE);
    }
    for (const Schalter& s : kSchalter) {
        ZeigeUndAktiviere(s.check, TRUE, TRUE);
        // Reads the box itself, not the member, hence the exchange of the boxes before the layout.
        const BOOL an = IsDlgButtonChecked(s.check) == BST_CHECKED;
        for (int i = 0; i < s.anzahl; ++i) {
            ZeigeUndAktiviere(s.erste + i, TRUE, an);
        }
    }
}

// Shortens the window by the distance from the bottom of the "2. Bohrer" row to the bottom of the
// "Drehzahl" box, the lowest rows of the two layouts. In template units these are 148 and 76, so
// 72 units go. Neither control is ever moved and the full height is the base, so every call gives
// the same result.
void CAnfangszustandDlg::AnordnenKlein() {
    CRect bohrer2;
    CRect drehzahl;
    GetDlgItem(kBohrer2An)->GetWindowRect(&bohrer2);
    GetDlgItem(kDrehzahl)->GetWindowRect(&drehzahl);
    SetzeHoehe(m_VolleGroesse.Height() - (bohrer2.bottom - drehzahl.bottom));
    const BOOL sonder = m_nMaschinentyp == kTypSonder;
    // Also true for type 1, since KoppleKoepfe has already set the start state to K. The start
    // list itself appears just for type 2, where the user has a choice.
    const BOOL kKopf = m_nStartzustand == kKopfK;
    ZeigeUndAktiviere(kNadelText, TRUE, TRUE);
    ZeigeUndAktiviere(kNadel, TRUE, TRUE);
    // Visible in both small-stitch modes but open for input with head selection alone.
    for (int id : {kKopfabstandText, kKopfabstand, kKopfabstandMm}) {
        ZeigeUndAktiviere(id, TRUE, m_nModus == kKleinstickKopfselektion);
    }
    ZeigeUndAktiviere(kDrehzahl, TRUE, TRUE);
    ZeigeUndAktiviere(kTypText, TRUE, TRUE);
    ZeigeUndAktiviere(kTyp, TRUE, TRUE);
    ZeigeUndAktiviere(kStartText, sonder, sonder);
    ZeigeUndAktiviere(kStart, sonder, sonder);
    ZeigeUndAktiviere(kArtText, kKopf, kKopf);
    ZeigeUndAktiviere(kArt, kKopf, kKopf);
    for (int id : kGrossFest) {
        ZeigeUndAktiviere(id, FALSE, FALSE);
    }
    for (const Schalter& s : kSchalter) {
        ZeigeUndAktiviere(s.check, FALSE, FALSE);
        for (int i = 0; i < s.anzahl; ++i) {
            ZeigeUndAktiviere(s.erste + i, FALSE, FALSE);
        }
    }
}

void CAnfangszustandDlg::Anordnen() {
    if (m_nModus == kGrossstick) {
        AnordnenGross();
    } else {
        AnordnenKlein();
    }
}

// Exchanges in a fixed order: mode and combos, coupling, check boxes, layout, then the remaining
// fields with their checks. Coupling and layout work on members and box states, so they would act
// on old values if moved up. Range checks apply when saving and in the mode a field belongs to, so
// a hidden field does not hold up OK with a range message.
void CAnfangszustandDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    struct Austausch {
        bool& flag;
        explicit Austausch(bool& f) : flag(f) { flag = true; }
        // Clears the flag on every way out of the function, so the handlers cannot stay blocked.
        ~Austausch() { flag = false; }
    } austausch(m_bAustausch);
    // The value is the position within the radio group, not an offset from the id. The template
    // lists 1326, 1328, 1327, which gives 0, 1, 2 as in Modus.
    DDX_Radio(pDX, kIdKleinstick, m_nModus);
    DDX_Check(pDX, kDrehzahl, m_bDrehzahl);
    DDX_CBIndex(pDX, kTyp, m_nMaschinentyp);
    DDX_CBIndex(pDX, kStart, m_nStartzustand);
    DDX_CBIndex(pDX, kArt, m_nStickart);
    KoppleKoepfe();
    // The check boxes first, so that the layout enables their controls.
    const struct {
        int id;
        int* wert;
    } checks[] = {{kSchnurhebelAn, &m_bSchnurhebel}, {kSperrzeugAn, &m_bSperrzeug},
                  {kBohrrolleAn, &m_bBohrrolle},     {kBohrer2An, &m_bBohrer2},
                  {kBohrtiefeAn, &m_bBohrtiefe},     {kBremswalzeAn, &m_bBremswalze},
                  {kGrosseAn, &m_bGrosseFadenleiter}, {kKleineAn, &m_bKleineFadenleiter},
                  {kTourenAn, &m_bTourenaenderung},   {kPositionAn, &m_bBohrerposition}};
    for (const auto& c : checks) {
        DDX_Check(pDX, c.id, *c.wert);
    }
    Anordnen();

    const bool speichern = pDX->m_bSaveAndValidate != FALSE;
    const bool gross = m_nModus == kGrossstick;
    DDX_Text(pDX, kNadel, m_nNadel);
    // Each check directly follows the exchange of its own field, because a failed check refers to
    // the control exchanged last.
    if (speichern && m_nModus == kKleinstick) {
        DDV_MinMaxInt(pDX, m_nNadel, 1, 19);
    }
    DDX_Text(pDX, kRapport, m_nRapport);
    if (speichern && gross) {
        DDV_MinMaxUInt(pDX, m_nRapport, 0, 65000);
    }
    // Exchanges one number and checks its range when saving in large stitch with its box ticked. A
    // 20 in the "Bremswalze" field is refused with the box on and accepted with it off.
    const auto wertMitPruefung = [&](int id, int& wert, int an, int von, int bis) {
        DDX_Text(pDX, id, wert);
        if (speichern && gross && an != 0) {
            DDV_MinMaxInt(pDX, wert, von, bis);
        }
    };
    wertMitPruefung(kPosition, m_nBohrerposition, m_bBohrerposition, 0, 9);
    wertMitPruefung(kBohrtiefe, m_nBohrtiefe, m_bBohrtiefe, 0, 13);
    wertMitPruefung(kBremswalze, m_nBremswalze, m_bBremswalze, -12, 12);
    wertMitPruefung(kGrosse, m_nGrosseFadenleiter, m_bGrosseFadenleiter, 1, 13);
    wertMitPruefung(kKleine, m_nKleineFadenleiter, m_bKleineFadenleiter, 0, 5);
    wertMitPruefung(kTouren, m_nTourenaenderung, m_bTourenaenderung, -10, 10);
    // The distance is held in 0.01 mm and converted by CGitterDlg's text functions, so it bypasses
    // the DDX calls. It is read back with head selection alone and after no earlier failure;
    // otherwise the member keeps its value.
    if (!speichern) {
        SetDlgItemText(kKopfabstand, CGitterDlg::AbstandText(m_nKopfabstand));
    } else if (m_nModus == kKleinstickKopfselektion && !pDX->Failed()) {
        CString text;
        GetDlgItemText(kKopfabstand, text);
        m_nKopfabstand = CGitterDlg::AbstandAusText(text);
    }
    const struct {
        int id;
        int* wert;
    } paare[] = {{kNadelStatus, &m_nNadelStatus}, {kBohrer, &m_nBohrer},       {kSchnellgang, &m_nSchnellgang},
                 {kSchnurhebel, &m_nSchnurhebel}, {kSperrzeug, &m_nSperrzeug}, {kBohrrolle, &m_nBohrrolle},
                 {kBohrer2, &m_nBohrer2}};
    // Each id is the first radio of an "aus"/"ein" pair, so 0 stands for "aus" and 1 for "ein".
    for (const auto& p : paare) {
        DDX_Radio(pDX, p.id, *p.wert);
    }
    // The member counts tenths of a millimetre: 127 is shown as 12.7, and the limits 0.1 and 25.5
    // correspond to 1 and 255.
    double maxStich = m_nMaxStich / kZehntel;
    DDX_Text(pDX, kMaxStich, maxStich);
    if (speichern && gross) {
        DDV_MinMaxDouble(pDX, maxStich, 0.1, 25.5);
    }
    if (speichern && !pDX->Failed()) {
        // Further decimals are cut off, so 12.79 gives 127. The small addition catches products
        // just below a whole number: 126.9999999999 still becomes 127, not 126.
        m_nMaxStich = int(std::trunc(maxStich * kZehntel + 1e-9));
    }
}

void CAnfangszustandDlg::OnModus() {
    if (m_bAustausch) {
        return;
    }
    m_nModus = IsDlgButtonChecked(kIdGrossstick) == BST_CHECKED       ? kGrossstick
               : IsDlgButtonChecked(kIdKopfselektion) == BST_CHECKED ? kKleinstickKopfselektion
                                                                   : kKleinstick;
    // Writes the members out and lays out the window for the new mode. This direction makes no
    // range checks, so changing the mode brings up no message about a field.
    UpdateData(FALSE);
}

// Switches the controls of one box without an exchange. The id range also covers radios such as
// 1353; they match no table entry and have no effect.
void CAnfangszustandDlg::OnSchalter(UINT id) {
    if (m_bAustausch) {
        return;
    }
    for (const Schalter& s : kSchalter) {
        if (s.check != int(id)) {
            continue;
        }
        const BOOL an = IsDlgButtonChecked(s.check) == BST_CHECKED;
        for (int i = 0; i < s.anzahl; ++i) {
            GetDlgItem(s.erste + i)->EnableWindow(an);
        }
    }
}

void CAnfangszustandDlg::OnKombination() {
    if (m_bAustausch) {
        return;
    }
    // Has to be the saving direction: the coupling works on the members, which must first take in
    // the new selection. The same exchange then updates the dependent combos and the layout.
    UpdateData(TRUE);
}

// Lets the user pick a pattern number from the document's directory, starting from the number now
// in the field. An empty field starts at 0. The choice goes into the edit field alone; m_nRapport
// receives it with the next saving exchange, so Cancel in this dialog still discards it.
void CAnfangszustandDlg::OnAuswahl() {
    if (m_nModus != kGrossstick || m_pDoc == nullptr) {
        return;
    }
    CString text;
    GetDlgItemText(kRapport, text);
    CRapportVerzeichnisDlg dlg(this);
    dlg.SetDocument(m_pDoc);
    dlg.SetRapportNummer(std::atoi(text));
    if (dlg.DoModal() == IDOK && dlg.GetRapportNummer() != CRapportVerzeichnisDlg::kKeine) {
        CString nummer;
        // Shown unsigned through 16 bits, matching the field's range up to 65000: a -536 from the
        // directory appears as 65000.
        FormatString(nummer, "%u", unsigned(uint16_t(dlg.GetRapportNummer())));
        SetDlgItemText(kRapport, nummer);
    }
}
