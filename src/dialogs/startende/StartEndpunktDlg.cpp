/*
 * Moves a start and end setting between three places: the packed StartEndWerte of the document,
 * the plain members behind the controls, and the profile. ZeigeStartEndDialog drives one run: the
 * constructor loads defaults, SetWerte replaces them with the caller's values, DoModal lets the
 * user edit, and GetWerte packs the result again after IDOK. Lengths are whole tenths of a
 * millimetre outside the dialog and millimetres inside it. The two default buttons write the
 * profile at once, independently of how the dialog is closed later.
 */
#include "dialogs/startende/StartEndpunktDlg.h"

#include <string>

#include "document/EditDoc.h"
#include "document/StartEndRegel.h"
#include "platform/core/Profile.h"

IMPLEMENT_DYNAMIC(CStartEndpunktDlg, CDialog)

BEGIN_MESSAGE_MAP(CStartEndpunktDlg, CDialog)
ON_COMMAND(IDC_SE_ZUSATZWEG, &CStartEndpunktDlg::OnZusatzweg)
ON_COMMAND_RANGE(IDC_SE_START_ERSTE, IDC_SE_START_ERSTE + 8, &CStartEndpunktDlg::OnStartWahlBereich)
ON_COMMAND(IDC_SE_START_ORIGINAL, &CStartEndpunktDlg::OnStartWahl)
ON_COMMAND(IDC_SE_START_FREI, &CStartEndpunktDlg::OnStartWahl)
ON_COMMAND(IDC_SE_NEUE_MUSTER, &CStartEndpunktDlg::OnNeueMuster)
ON_COMMAND(IDC_SE_GELADENE_MUSTER, &CStartEndpunktDlg::OnGeladeneMuster)
END_MESSAGE_MAP()

namespace {

constexpr char kSektion[] = "Einstellungen";
// Lengths are stored in 0.1 mm and edited in mm.
constexpr double kZehntel = 0.1;
constexpr double kProMm = 10.0;
// The labels beside each pair of edits.
constexpr int kZusatzSteuerungen[] = {1608, 1609, 1610, 1612, 1611, 1613};
// The first two ids here, and 1608 and 1609 in the list above, are the edits themselves, so they
// are enabled and disabled together with their labels.
constexpr int kStartSteuerungen[] = {1615, 1618, 1614, 1617, 1616, 1619};

// The cast cuts toward zero for both signs: 12.37 mm becomes 123, and -0.19 mm becomes -1.
int Zehntel(double mm) {
    return int(mm * kProMm);  // truncated
}

}  // namespace

CStartEndpunktDlg::CStartEndpunktDlg(CWnd* parent) : CDialog(IDD_START_ENDPUNKT, parent) {
    AddStartEndResources();
    // m_bBeimSpeichern is not part of StartEndWerte, so SetWerte leaves it alone and it is read
    // separately.
    SetWerte(LadeNeueMusterVorgaben());
    m_bBeimSpeichern = IsZeigenBeimSpeichern();
}

BOOL CStartEndpunktDlg::IsZeigenBeimSpeichern() {
    return CEdit_Doc::IsStartEndeNieZeigen() ? FALSE : TRUE;
}

void CStartEndpunktDlg::SetZeigenBeimSpeichern(BOOL zeigen) {
    CEdit_Doc::SetStartEndeNieZeigen(zeigen ? FALSE : TRUE);
}

StartEndWerte CStartEndpunktDlg::LadeNeueMusterVorgaben() {
    StartEndWerte werte;
    LadeStartEndVorgaben(werte.startModus, werte.endModus, werte.startPunkt, werte.endOffset);
    return werte;
}

void CStartEndpunktDlg::SetWerte(const StartEndWerte& werte) {
    // The mode words carry the choice in the bits of kRegel and, for the end, three flags beside
    // it. The mask strips the flags, because DDX_Radio needs the bare choice number; GetWerte puts
    // them together again.
    m_nStart = werte.startModus & StartEndModus::kRegel;
    m_nEnde = werte.endModus & StartEndModus::kRegel;
    m_bEndNadel = (werte.endModus & StartEndModus::kEndNadel) != 0 ? 1 : 0;
    m_bZusatzweg = (werte.endModus & StartEndModus::kEndOffset) != 0 ? 1 : 0;
    m_bZeigeStiche = (werte.endModus & StartEndModus::kZeigeStiche) != 0 ? 1 : 0;
    m_dStartX = werte.startPunkt.x * kZehntel;
    m_dStartY = werte.startPunkt.y * kZehntel;
    m_dZusatzX = werte.endOffset.x * kZehntel;
    m_dZusatzY = werte.endOffset.y * kZehntel;
}

BOOL CStartEndpunktDlg::GetWerte(StartEndWerte& werte) const {
    // The result is built in a separate object so that the old content of werte is still there to
    // compare with. The comparison is made on whole tenths, so an edit below 0.1 mm that truncates
    // to the same number does not count as a change.
    StartEndWerte neu;
    neu.startModus = m_nStart;
    neu.endModus = m_nEnde | (m_bEndNadel != 0 ? StartEndModus::kEndNadel : 0) |
                   (m_bZusatzweg != 0 ? StartEndModus::kEndOffset : 0) |
                   (m_bZeigeStiche != 0 ? StartEndModus::kZeigeStiche : 0);
    neu.startPunkt = CPoint(Zehntel(m_dStartX), Zehntel(m_dStartY));
    neu.endOffset = CPoint(Zehntel(m_dZusatzX), Zehntel(m_dZusatzY));
    const BOOL geaendert = neu == werte ? FALSE : TRUE;
    werte = neu;
    return geaendert;
}

BOOL CStartEndpunktDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CStartEndpunktDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_SE_ENDE_ORIGINAL, m_nEnde);
    DDX_Radio(pDX, IDC_SE_START_ORIGINAL, m_nStart);
    DDX_Check(pDX, IDC_SE_BEIM_SPEICHERN, m_bBeimSpeichern);
    DDX_Check(pDX, IDC_SE_ENDNADEL, m_bEndNadel);
    // The check box and the start choice must be transferred before the two conditions below,
    // which decide by their new values which edits are read.
    DDX_Check(pDX, IDC_SE_ZUSATZWEG, m_bZusatzweg);
    DDX_Check(pDX, IDC_SE_ZEIGE_STICHE, m_bZeigeStiche);
    // The path and the free point are read only while they are in use.
    const bool laden = !pDX->m_bSaveAndValidate;
    // When saving with the path switched off, its edits are skipped: their text is not range
    // checked and the members keep their former values, which GetWerte still passes on.
    if (laden || m_bZusatzweg != 0) {
        DDX_Text(pDX, IDC_SE_ZUSATZ_X, m_dZusatzX);
        DDV_MinMaxDouble(pDX, m_dZusatzX, -kGrenzeMm, kGrenzeMm);
        DDX_Text(pDX, IDC_SE_ZUSATZ_Y, m_dZusatzY);
        DDV_MinMaxDouble(pDX, m_dZusatzY, -kGrenzeMm, kGrenzeMm);
    }
    if (laden || m_nStart == kFrei) {
        DDX_Text(pDX, IDC_SE_START_X, m_dStartX);
        DDV_MinMaxDouble(pDX, m_dStartX, -kGrenzeMm, kGrenzeMm);
        DDX_Text(pDX, IDC_SE_START_Y, m_dStartY);
        DDV_MinMaxDouble(pDX, m_dStartY, -kGrenzeMm, kGrenzeMm);
    }
    // This comes last because it reads the state of the buttons, which the calls above have just
    // set from the members.
    if (laden) {
        AktualisiereFreigabe();
    }
}

void CStartEndpunktDlg::AktualisiereFreigabe() {
    // The buttons are asked directly, since the members still hold the state of the last data
    // exchange when a click arrives.
    const BOOL zusatz = IsDlgButtonChecked(IDC_SE_ZUSATZWEG) == BST_CHECKED;
    for (int id : kZusatzSteuerungen) {
        GetDlgItem(id)->EnableWindow(zusatz);
    }
    const BOOL frei = IsDlgButtonChecked(IDC_SE_START_FREI) == BST_CHECKED;
    for (int id : kStartSteuerungen) {
        GetDlgItem(id)->EnableWindow(frei);
    }
}

void CStartEndpunktDlg::OnZusatzweg() {
    AktualisiereFreigabe();
}

void CStartEndpunktDlg::OnStartWahl() {
    AktualisiereFreigabe();
}

// Takes over the current input first, so the defaults are what the user sees, and writes nothing
// if a field fails its check. With the prefix "Save", an X start of 2.5 mm is stored as 25 under
// "Save StartwegX". The dialog stays open.
void CStartEndpunktDlg::SpeichereVorgaben(const char* prefix) {
    if (!UpdateData(TRUE)) {
        return;
    }
    const auto schreibe = [prefix](const char* key, int wert) {
        WriteProfileInt(kSektion, (std::string(prefix) + " " + key).c_str(), wert);
    };
    schreibe("Startpunkt", m_nStart);
    schreibe("Endpunkt", m_nEnde);
    schreibe("EndNadel", m_bEndNadel != 0 ? 1 : 0);
    schreibe("OffsetEnable", m_bZusatzweg != 0 ? 1 : 0);
    schreibe("OffsetX", Zehntel(m_dZusatzX));
    schreibe("OffsetY", Zehntel(m_dZusatzY));
    schreibe("StartwegX", Zehntel(m_dStartX));
    schreibe("StartwegY", Zehntel(m_dStartY));
    schreibe("ShowStartEndStiche", m_bZeigeStiche != 0 ? 1 : 0);
}

void CStartEndpunktDlg::OnStartWahlBereich(UINT) {
    AktualisiereFreigabe();
}

void CStartEndpunktDlg::OnNeueMuster() {
    SpeichereVorgaben("Save");
}

void CStartEndpunktDlg::OnGeladeneMuster() {
    SpeichereVorgaben("Open");
}

void CStartEndpunktDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // The choice about showing the dialog takes effect with OK alone; the default buttons do not
    // store it.
    SetZeigenBeimSpeichern(m_bBeimSpeichern);
    EndDialog(IDOK);
}

namespace {

INT_PTR ZeigeStartEndDialog(StartEndWerte& werte) {
    CStartEndpunktDlg dlg;
    dlg.SetWerte(werte);
    const INT_PTR ende = dlg.DoModal();
    // On any other result the caller's values stay untouched, even if a default button has already
    // moved new input into the dialog's members.
    if (ende == IDOK) {
        dlg.GetWerte(werte);
    }
    return ende;
}

}  // namespace

void InstallStartEndDialog() {
    SetStartEndDialog(&ZeigeStartEndDialog);
}
