#include "dialogs/runpara/SonderstichParaDlg.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/dialogs/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CSonderstichParaDlg, CDialog)

BEGIN_MESSAGE_MAP(CSonderstichParaDlg, CDialog)
ON_COMMAND_RANGE(IDC_SP_ART_ERSTE, IDC_SP_ART_LETZTE, &CSonderstichParaDlg::OnArt)
ON_COMMAND(IDC_SP_VERDECKT, &CSonderstichParaDlg::OnVerdeckt)
ON_COMMAND(IDC_SP_BOHNENSTICH, &CSonderstichParaDlg::OnBohnenstich)
END_MESSAGE_MAP()

namespace {

constexpr double kMinAbstand = -3.0;  // mm
constexpr double kMaxMm = 99.9;
constexpr double kMinLaenge = 0.1;
constexpr double kMaxBohnenstichBreite = 9.9;
constexpr int kMaxStichwinkel = 180;
constexpr int kMaxToleranzwinkel = 90;
constexpr int kMinLagen = 3;
constexpr int kMaxLagen = 9;
constexpr int kMaxZwischenstiche = 99;
constexpr int kMaxMehrStiche = 8;

bool IstArt(int art, std::initializer_list<int> arten) {
    for (int a : arten) {
        if (a == art) {
            return true;
        }
    }
    return false;
}

}  // namespace

void AddSonderstichResources() {
    constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
    constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
    constexpr DWORD kArt = BS_AUTORADIOBUTTON | BS_PUSHLIKE;
    constexpr DWORD kLabel = SS_LEFT;
    ui::AddDialogResource(
        gdi::ModuleHandle(gdi::kProgramModule), IDD_SONDERSTICH_PARA,
        {"Parameter",
         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
         0,
         0,
         330,
         222,
         "System",
         10,
         {{IDC_SP_ART_ERSTE, "BUTTON", kArt | WS_GROUP | WS_TABSTOP, "2-Punkt-Reihe", 7, 7, 50, 16},
          {IDC_SP_ART_ERSTE + 1, "BUTTON", kArt, "3-Punkt-Reihe", 60, 7, 50, 16},
          {IDC_SP_ART_ERSTE + 2, "BUTTON", kArt, "Y-Stich", 113, 7, 50, 16},
          {IDC_SP_ART_ERSTE + 3, "BUTTON", kArt, "I-Stich", 166, 7, 50, 16},
          {IDC_SP_ART_ERSTE + 4, "BUTTON", kArt, "E-Stich", 219, 7, 50, 16},
          {IDC_SP_ART_ERSTE + 5, "BUTTON", kArt, "V-Stich", 272, 7, 50, 16},
          {IDC_SP_ART_TEXT, "STATIC", kLabel | WS_GROUP, "", 7, 27, 120, 10},
          {-1, "BUTTON", BS_GROUPBOX, "Allgemeine Stichparameter", 7, 40, 155, 102},
          {-1, "STATIC", kLabel, "Minimale Stichl\xE4nge", 13, 54, 90, 10},
          {IDC_SP_MIN_STICHLAENGE, "EDIT", kEdit, "", 108, 52, 36, 13},
          {-1, "STATIC", kLabel, "Stichl\xE4nge Holstiche", 13, 70, 90, 10},
          {IDC_SP_HOLSTICHLAENGE, "EDIT", kEdit, "", 108, 68, 36, 13},
          {-1, "STATIC", kLabel, "Max. Steppstichl\xE4nge", 13, 86, 90, 10},
          {IDC_SP_MAX_STEPPSTICH, "EDIT", kEdit, "", 108, 84, 36, 13},
          {-1, "STATIC", kLabel, "\xDC" "berstechwert", 13, 102, 90, 10},
          {IDC_SP_UEBERSTECHWERT, "EDIT", kEdit, "", 108, 100, 36, 13},
          {-1, "STATIC", kLabel, "Zwischenstichanzahl", 13, 118, 90, 10},
          {IDC_SP_ZWISCHENSTICHANZAHL, "EDIT", kEdit | ES_NUMBER, "", 108, 116, 36, 13},
          {-1, "BUTTON", BS_GROUPBOX, "Aufteilungsparameter", 168, 40, 155, 70},
          {-1, "STATIC", kLabel, "Abstand", 174, 54, 80, 10},
          {IDC_SP_ABSTAND, "EDIT", kEdit, "", 268, 52, 36, 13},
          {IDC_SP_OHNE_REST, "BUTTON", kCheck, "Ohne Rest", 174, 70, 80, 10},
          {IDC_SP_ECKE_ANFAHREN, "BUTTON", kCheck, "Ecke anfahren", 174, 82, 80, 10},
          {-1, "STATIC", kLabel, "Mehr Stiche", 174, 96, 80, 10},
          {IDC_SP_MEHR_STICHE, "EDIT", kEdit | ES_NUMBER, "", 268, 94, 36, 13},
          {-1, "BUTTON", BS_GROUPBOX, "Spezielle Stichparameter", 7, 146, 316, 70},
          {-1, "STATIC", kLabel, "Stichwinkel", 13, 160, 60, 10},
          {IDC_SP_STICHWINKEL, "EDIT", kEdit | ES_NUMBER, "", 76, 158, 30, 13},
          {-1, "STATIC", kLabel, "Toleranzwinkel", 13, 176, 60, 10},
          {IDC_SP_TOLERANZWINKEL, "EDIT", kEdit | ES_NUMBER, "", 76, 174, 30, 13},
          {-1, "STATIC", kLabel, "Zugausgleich", 13, 192, 60, 10},
          {IDC_SP_ZUGAUSGLEICH, "EDIT", kEdit, "", 76, 190, 30, 13},
          {IDC_SP_VERDECKT, "BUTTON", kCheck, "Verdeckt", 114, 158, 70, 10},
          {IDC_SP_GESPIEGELT, "BUTTON", kCheck, "Gespiegelt", 114, 172, 70, 10},
          {IDC_SP_BOHNENSTICH, "BUTTON", kCheck, "Bohnenstich", 114, 186, 70, 10},
          {-1, "STATIC", kLabel, "Bohnenstichbreite", 190, 160, 80, 10},
          {IDC_SP_BOHNENSTICH_BREITE, "EDIT", kEdit, "", 276, 158, 36, 13},
          {-1, "STATIC", kLabel, "Bohnenstichlagen", 190, 176, 80, 10},
          {IDC_SP_BOHNENSTICH_LAGEN, "EDIT", kEdit | ES_NUMBER, "", 276, 174, 36, 13},
          {IDC_SP_KEIN_ZWISCHENSTICH, "BUTTON", kCheck, "kein Zwischenstich", 190, 190, 64, 10},
          {IDC_SP_EINMAL_UEBERSTECHEN, "BUTTON", kCheck, "Einmal \xFC" "berstechen", 190, 202, 64, 10},
          {IDC_SP_ANDERES_BAND_ZURUECK, "BUTTON", kCheck, "Anderes Band zur\xFC" "ck", 256, 202, 64, 10},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 168, 118, 72, 16},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 248, 118, 72, 16}}});
}

CSonderstichParaDlg::CSonderstichParaDlg(CWnd* parent) : CDialog(IDD_SONDERSTICH_PARA, parent) {
    AddSonderstichResources();
}

BOOL CSonderstichParaDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AktualisiereFelder();
    return TRUE;
}

void CSonderstichParaDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    int index = m_nArt - 1;
    DDX_Radio(pDX, IDC_SP_ART_ERSTE, index);
    if (pDX->m_bSaveAndValidate) {
        m_nArt = index + 1;
    }
    const int art = m_nArt;
    DDX_Text(pDX, IDC_SP_ABSTAND, m_dAbstand);
    DDV_MinMaxDouble(pDX, m_dAbstand, kMinAbstand, kMaxMm);
    DDX_Check(pDX, IDC_SP_OHNE_REST, m_bOhneRest);
    DDX_Check(pDX, IDC_SP_ECKE_ANFAHREN, m_bEckeAnfahren);
    DDX_Check(pDX, IDC_SP_GESPIEGELT, m_bGespiegelt);
    DDX_Text(pDX, IDC_SP_MIN_STICHLAENGE, m_dMinStichLaenge);
    DDV_MinMaxDouble(pDX, m_dMinStichLaenge, kMinLaenge, kMaxMm);
    DDX_Text(pDX, IDC_SP_HOLSTICHLAENGE, m_dHolstichLaenge);
    DDV_MinMaxDouble(pDX, m_dHolstichLaenge, kMinLaenge, kMaxMm);
    // A field that does not apply to the kind is disabled and not checked.
    DDX_Text(pDX, IDC_SP_STICHWINKEL, m_nStichwinkel);
    if (IstArt(art, {kDreiPunktReihe, kYStich, kVStich})) {
        DDV_MinMaxInt(pDX, m_nStichwinkel, 0, kMaxStichwinkel);
    }
    DDX_Text(pDX, IDC_SP_TOLERANZWINKEL, m_nToleranzwinkel);
    if (IstArt(art, {kZweiPunktReihe, kYStich})) {
        DDV_MinMaxInt(pDX, m_nToleranzwinkel, 0, kMaxToleranzwinkel);
    }
    DDX_Text(pDX, IDC_SP_UEBERSTECHWERT, m_dUeberstechwert);
    DDV_MinMaxDouble(pDX, m_dUeberstechwert, 0, kMaxMm);
    DDX_Check(pDX, IDC_SP_VERDECKT, m_bVerdeckt);
    DDX_Text(pDX, IDC_SP_ZUGAUSGLEICH, m_dZugausgleich);
    if (art == kEStich) {
        DDV_MinMaxDouble(pDX, m_dZugausgleich, 0, kMaxMm);
    }
    DDX_Text(pDX, IDC_SP_MAX_STEPPSTICH, m_dMaxSteppstichLaenge);
    DDV_MinMaxDouble(pDX, m_dMaxSteppstichLaenge, kMinLaenge, kMaxMm);
    DDX_Check(pDX, IDC_SP_BOHNENSTICH, m_bBohnenstich);
    DDX_Text(pDX, IDC_SP_BOHNENSTICH_BREITE, m_dBohnenstichBreite);
    DDX_Text(pDX, IDC_SP_BOHNENSTICH_LAGEN, m_nBohnenstichLagen);
    if (m_bBohnenstich) {
        DDV_MinMaxDouble(pDX, m_dBohnenstichBreite, 0, kMaxBohnenstichBreite);
        DDV_MinMaxInt(pDX, m_nBohnenstichLagen, kMinLagen, kMaxLagen);
    }
    DDX_Text(pDX, IDC_SP_ZWISCHENSTICHANZAHL, m_nZwischenstichanzahl);
    DDV_MinMaxInt(pDX, m_nZwischenstichanzahl, 1, kMaxZwischenstiche);
    DDX_Check(pDX, IDC_SP_KEIN_ZWISCHENSTICH, m_bKeinZwischenstich);
    DDX_Check(pDX, IDC_SP_EINMAL_UEBERSTECHEN, m_bEinmalUeberstechen);
    DDX_Check(pDX, IDC_SP_ANDERES_BAND_ZURUECK, m_bAnderesBandZurueck);
    DDX_Text(pDX, IDC_SP_MEHR_STICHE, m_nMehrStiche);
    DDV_MinMaxInt(pDX, m_nMehrStiche, 1, kMaxMehrStiche);
}

void CSonderstichParaDlg::AktualisiereFelder() {
    const int art = m_nArt;
    const auto frei = [this](int id, bool an) { GetDlgItem(id)->EnableWindow(an); };
    frei(IDC_SP_VERDECKT, IstArt(art, {kYStich, kVStich}));
    frei(IDC_SP_STICHWINKEL, IstArt(art, {kDreiPunktReihe, kYStich, kVStich}));
    frei(IDC_SP_GESPIEGELT, IstArt(art, {kYStich, kVStich}) && !m_bVerdeckt);
    frei(IDC_SP_MEHR_STICHE, IstArt(art, {kZweiPunktReihe, kIStich, kEStich}));
    frei(IDC_SP_TOLERANZWINKEL, IstArt(art, {kZweiPunktReihe, kYStich}));
    frei(IDC_SP_ZUGAUSGLEICH, art == kEStich);
    for (int id : {IDC_SP_KEIN_ZWISCHENSTICH, IDC_SP_EINMAL_UEBERSTECHEN, IDC_SP_ANDERES_BAND_ZURUECK}) {
        frei(id, art == kZweiPunktReihe);
    }
    frei(IDC_SP_BOHNENSTICH_LAGEN, m_bBohnenstich != 0);
    frei(IDC_SP_BOHNENSTICH_BREITE, m_bBohnenstich != 0);
    CString name;
    if (art >= kZweiPunktReihe && art <= kVStich) {
        GetDlgItemText(IDC_SP_ART_ERSTE + art - 1, name);
    }
    SetDlgItemText(IDC_SP_ART_TEXT, name);
}

void CSonderstichParaDlg::OnArt(UINT) {
    for (int id = IDC_SP_ART_ERSTE; id <= IDC_SP_ART_LETZTE; ++id) {
        if (IsDlgButtonChecked(id) == BST_CHECKED) {
            m_nArt = id - IDC_SP_ART_ERSTE + 1;
            break;
        }
    }
    AktualisiereFelder();
}

void CSonderstichParaDlg::OnVerdeckt() {
    m_bVerdeckt = IsDlgButtonChecked(IDC_SP_VERDECKT) == BST_CHECKED ? 1 : 0;
    AktualisiereFelder();
}

void CSonderstichParaDlg::OnBohnenstich() {
    m_bBohnenstich = IsDlgButtonChecked(IDC_SP_BOHNENSTICH) == BST_CHECKED ? 1 : 0;
    AktualisiereFelder();
}
