#include "dialogs/ausrichtung/AusrichtungDlg.h"

#include <iterator>

#include "controls/GezeichneteBilder.h"
#include "controls/Zehntelmillimeter.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

using namespace ausrichtung;

namespace {

constexpr const char* kSektion = "Zentrieren";
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kWahl = BS_AUTOCHECKBOX | BS_PUSHLIKE | BS_BITMAP | WS_TABSTOP;
constexpr DWORD kOption = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kAbstandEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Margins are kept in the profile in 0.1 mm.
constexpr double kZehntelProMillimeter = 10.0;
constexpr int kBild = 16;

// One direction's three choices in the order their value is looked up:
// first the start edge (1), then the end edge (2), then the centre (3).
struct Richtungswahl {
    int anfang;
    int ende;
    int mitte;
    int bit;
};
constexpr Richtungswahl kHorizontal = {IDC_AR_LINKS, IDC_AR_RECHTS, IDC_AR_HMITTE, kHorizontalBit};
constexpr Richtungswahl kVertikal = {IDC_AR_OBEN, IDC_AR_UNTEN, IDC_AR_VMITTE, kVertikalBit};

constexpr int kMargenIds[4] = {IDC_AR_ABSTAND_LINKS, IDC_AR_ABSTAND_RECHTS, IDC_AR_ABSTAND_OBEN,
                               IDC_AR_ABSTAND_UNTEN};
constexpr const char* kMargenSchluessel[4] = {"Links", "Rechts", "Oben", "Unten"};

struct Option {
    int id;
    WORD bit;
};
constexpr Option kOptionen[] = {
    {IDC_AR_BREITE, kBreiteAnpassen},          {IDC_AR_HOEHE, kHoeheAnpassen},
    {IDC_AR_BREITE_NOTWENDIG, kBreiteNurWennNoetig}, {IDC_AR_HOEHE_NOTWENDIG, kHoeheNurWennNoetig},
    {IDC_AR_TYPOGRAPHISCH, kTypographisch},
};

// Two bars, one long and one short, aligned as the choice says: stacked
// for the horizontal choices, side by side for the vertical ones.
COLORREF Ausgerichtet(int x, int y, bool horizontal, int art) {
    const int quer = horizontal ? y : x;
    const int laengs = horizontal ? x : y;
    const bool erster = quer >= 3 && quer <= 6;
    const bool zweiter = quer >= 9 && quer <= 12;
    const int laenge = erster ? 12 : 6;
    const int start = art == kAnfang ? 2 : art == kEnde ? 14 - laenge : (kBild - laenge) / 2;
    const bool balken = (erster || zweiter) && laengs >= start && laengs < start + laenge;
    const int kante = art == kAnfang ? 1 : art == kEnde ? 14 : kBild / 2;
    return balken ? RGB(0, 0, 128) : laengs == kante ? RGB(128, 0, 0) : RGB(255, 255, 255);
}

constexpr GezeichnetesBild kBilder[] = {
    {IDI_AR_LINKS, [](int x, int y) { return Ausgerichtet(x, y, true, kAnfang); }},
    {IDI_AR_HMITTE, [](int x, int y) { return Ausgerichtet(x, y, true, kMitte); }},
    {IDI_AR_RECHTS, [](int x, int y) { return Ausgerichtet(x, y, true, kEnde); }},
    {IDI_AR_OBEN, [](int x, int y) { return Ausgerichtet(x, y, false, kAnfang); }},
    {IDI_AR_VMITTE, [](int x, int y) { return Ausgerichtet(x, y, false, kMitte); }},
    {IDI_AR_UNTEN, [](int x, int y) { return Ausgerichtet(x, y, false, kEnde); }},
};
constexpr int kWahlControls[] = {IDC_AR_LINKS, IDC_AR_HMITTE, IDC_AR_RECHTS, IDC_AR_OBEN, IDC_AR_VMITTE, IDC_AR_UNTEN};
constexpr UINT kWahlBilder[] = {IDI_AR_LINKS, IDI_AR_HMITTE, IDI_AR_RECHTS, IDI_AR_OBEN, IDI_AR_VMITTE, IDI_AR_UNTEN};

}  // namespace

void AddAusrichtungResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    AddGezeichneteBilder(kBilder, std::size(kBilder), kBild);
    ui::AddDialogResource(program, IDD_AUSRICHTUNG,
                          {"Ausrichtung",
                           kModal,
                           0,
                           0,
                           250,
                           150,
                           "MS Sans Serif",
                           8,
                           {{IDC_AR_LINKS, "BUTTON", kWahl, "", 8, 8, 22, 20},
                            {IDC_AR_HMITTE, "BUTTON", kWahl, "", 32, 8, 22, 20},
                            {IDC_AR_RECHTS, "BUTTON", kWahl, "", 56, 8, 22, 20},
                            {IDC_AR_OBEN, "BUTTON", kWahl, "", 90, 8, 22, 20},
                            {IDC_AR_VMITTE, "BUTTON", kWahl, "", 114, 8, 22, 20},
                            {IDC_AR_UNTEN, "BUTTON", kWahl, "", 138, 8, 22, 20},
                            {IDC_AR_BREITE, "BUTTON", kOption, " Breite anpassen", 8, 36, 90, 10},
                            {IDC_AR_BREITE_NOTWENDIG, "BUTTON", kOption, "nur anpassen wenn notwendig", 18, 48, 110, 10},
                            {IDC_AR_HOEHE, "BUTTON", kOption, " H\xF6he anpassen", 8, 62, 90, 10},
                            {IDC_AR_HOEHE_NOTWENDIG, "BUTTON", kOption, "nur anpassen wenn notwendig", 18, 74, 110, 10},
                            {IDC_AR_TYPOGRAPHISCH, "BUTTON", kOption, "Text typographisch zentrieren", 8, 88, 120, 10},
                            {-1, "BUTTON", BS_GROUPBOX, "Abstand", 134, 34, 108, 74},
                            {-1, "STATIC", SS_LEFT, "links", 140, 48, 30, 8},
                            {IDC_AR_ABSTAND_LINKS, "EDIT", kAbstandEdit, "", 190, 46, 44, 12},
                            {-1, "STATIC", SS_LEFT, "rechts", 140, 62, 30, 8},
                            {IDC_AR_ABSTAND_RECHTS, "EDIT", kAbstandEdit, "", 190, 60, 44, 12},
                            {-1, "STATIC", SS_LEFT, "oben", 140, 76, 30, 8},
                            {IDC_AR_ABSTAND_OBEN, "EDIT", kAbstandEdit, "", 190, 74, 44, 12},
                            {-1, "STATIC", SS_LEFT, "unten", 140, 90, 30, 8},
                            {IDC_AR_ABSTAND_UNTEN, "EDIT", kAbstandEdit, "", 190, 88, 44, 12},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 136, 126, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 192, 126, 50, 14}}});
}

BEGIN_MESSAGE_MAP(CAusrichtungDlg, CDialog)
ON_COMMAND_RANGE(IDC_AR_LINKS, IDC_AR_UNTEN, &CAusrichtungDlg::OnRichtung)
ON_COMMAND_RANGE(IDC_AR_BREITE, IDC_AR_HOEHE, &CAusrichtungDlg::OnAnpassen)
END_MESSAGE_MAP()

CAusrichtungDlg::CAusrichtungDlg(bool feldModus, CWnd* parent)
    : CDialog(IDD_AUSRICHTUNG, parent), m_bFeldModus(feldModus) {
    AddAusrichtungResources();
    if (m_bFeldModus) {
        m_wFlags = WORD(GetProfileInt(kSektion, "Used", 0));
        for (int i = 0; i < 4; ++i) {
            m_Abstand[size_t(i)] = int(GetProfileInt(kSektion, kMargenSchluessel[i], 0)) / kZehntelProMillimeter;
        }
    }
}

int CAusrichtungDlg::GetResult(std::array<int, 4>& abstaende) const {
    for (size_t i = 0; i < abstaende.size(); ++i) {
        abstaende[i] = m_bFeldModus ? ZehntelAusMm(m_Abstand[i]) : 0;
    }
    return int(m_wFlags);
}

BOOL CAusrichtungDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    ZeigeBilder(this, kWahlControls, kWahlBilder, m_Bilder.data(), m_Bilder.size(), BM_SETIMAGE);
    return TRUE;
}

bool CAusrichtungDlg::IstMarkiert(int id) const {
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

void CAusrichtungDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 4; ++i) {
        DDX_Text(pDX, kMargenIds[i], m_Abstand[size_t(i)]);
        DDV_MinMaxDouble(pDX, m_Abstand[size_t(i)], -kMaxAbstand, kMaxAbstand);
    }
    if (pDX->Failed()) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        if (m_bFeldModus) {
            for (const Option& option : kOptionen) {
                CheckDlgButton(option.id, (m_wFlags & option.bit) != 0 ? BST_CHECKED : BST_UNCHECKED);
            }
        }
        for (const Richtungswahl& r : {kHorizontal, kVertikal}) {
            const int wert = (m_wFlags >> r.bit) & 3;
            CheckDlgButton(r.anfang, wert == kAnfang ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(r.ende, wert == kEnde ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(r.mitte, wert == kMitte ? BST_CHECKED : BST_UNCHECKED);
        }
        SetzeFreigaben();
        return;
    }
    WORD flags = 0;
    if (m_bFeldModus) {
        for (const Option& option : kOptionen) {
            if (IstMarkiert(option.id)) {
                flags |= option.bit;
            }
        }
    }
    for (const Richtungswahl& r : {kHorizontal, kVertikal}) {
        const int wert = IstMarkiert(r.anfang) ? kAnfang : IstMarkiert(r.ende) ? kEnde : IstMarkiert(r.mitte) ? kMitte : kKeine;
        flags |= WORD(wert << r.bit);
    }
    m_wFlags = flags;
}

void CAusrichtungDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    if (m_bFeldModus) {
        WriteProfileInt(kSektion, "Used", m_wFlags);
        for (int i = 0; i < 4; ++i) {
            WriteProfileInt(kSektion, kMargenSchluessel[i], ZehntelAusMm(m_Abstand[size_t(i)]));
        }
    }
    EndDialog(IDOK);
}

// At most one choice a direction; a click that unchecks leaves none.
void CAusrichtungDlg::OnRichtung(UINT id) {
    if (IstMarkiert(int(id))) {
        for (const Richtungswahl& r : {kHorizontal, kVertikal}) {
            const int ids[3] = {r.anfang, r.ende, r.mitte};
            if (int(id) == ids[0] || int(id) == ids[1] || int(id) == ids[2]) {
                for (int other : ids) {
                    if (other != int(id)) {
                        CheckDlgButton(other, BST_UNCHECKED);
                    }
                }
            }
        }
    }
    SetzeFreigaben();
}

void CAusrichtungDlg::OnAnpassen(UINT) {
    SetzeFreigaben();
}

// The width is adjusted only when centring horizontally, and only then
// may it be limited to when necessary; the height likewise.
void CAusrichtungDlg::SetzeFreigaben() {
    auto freigeben = [this](int id, bool on) {
        if (CWnd* item = GetDlgItem(id)) {
            item->EnableWindow(on ? TRUE : FALSE);
        }
    };
    if (!m_bFeldModus) {
        for (const Option& option : kOptionen) {
            freigeben(option.id, false);
        }
        for (int id : kMargenIds) {
            freigeben(id, false);
        }
        return;
    }
    const bool breite = IstMarkiert(IDC_AR_HMITTE);
    const bool hoehe = IstMarkiert(IDC_AR_VMITTE);
    freigeben(IDC_AR_BREITE, breite);
    freigeben(IDC_AR_BREITE_NOTWENDIG, breite && IstMarkiert(IDC_AR_BREITE));
    freigeben(IDC_AR_HOEHE, hoehe);
    freigeben(IDC_AR_HOEHE_NOTWENDIG, hoehe && IstMarkiert(IDC_AR_HOEHE));
}
