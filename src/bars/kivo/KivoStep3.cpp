/*
 * Turns the sheet's contours into data blocks, stores them in the sheet's list and shows them
 * along with the drawing lines. Limits and set name come from the profile and the controls into
 * the members; Berechne compares them with those of the last run through IstVeraltet and punches
 * again only on a difference. Aktualisiere uses the same test to choose the wizard buttons, so the
 * remembered values and the sheet's change flags must be up to date before it is called. Lengths
 * are whole tenths of a millimetre in the members and millimetres in the controls.
 */
#include "bars/kivo/KivoStep3.h"

#include "bars/kivo/KivoConversion.h"
#include "bars/kivo/KivoParaDlg.h"
#include "bars/kivo/KivoPunchen.h"
#include "bars/kivo/KivoResources.h"
#include "controls/Zehntelmillimeter.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"

IMPLEMENT_DYNCREATE(CKivoStep3, CKivoSeite)

BEGIN_MESSAGE_MAP(CKivoStep3, CKivoSeite)
ON_CONTROL(CBN_SELCHANGE, IDC_K3_SETS, &CKivoStep3::OnSatzGewaehlt)
END_MESSAGE_MAP()

CKivoStep3* CKivoStep3::s_pInstanz = nullptr;

namespace {

constexpr const char* kSektion = "Kivo";
constexpr const char* kSatzSchluessel = "ParameterSatzName";
constexpr double kUeberlappungMax = 10.0;
constexpr double kPlattstichMax = 50.0;
constexpr double kSpinSchritt = 0.1;

}  // namespace

// Without profile entries the limits are 10, 70 and 2 tenths, shown as 1.0, 7.0 and 0.2 mm. The
// page created last becomes the one Fortschritt reports to.
CKivoStep3::CKivoStep3() : CKivoSeite(IDD_KIVO_STEP3) {
    m_nPlattstichAb = int(GetProfileInt(kSektion, "PlattstichAb", 10));
    m_nPlattstichBis = int(GetProfileInt(kSektion, "PlattstichBis", 70));
    m_nUeberlappung = int(GetProfileInt(kSektion, "Ueberlappung", 2));
    m_strSatzName = GetProfileString(kSektion, kSatzSchluessel, "").c_str();
    s_pInstanz = this;
}

// A newer page may already have taken over the static pointer, so it is cleared only if it still
// points here.
CKivoStep3::~CKivoStep3() {
    if (s_pInstanz == this) {
        s_pInstanz = nullptr;
    }
}

// Static, so that it can serve as a plain callback; without a live page the fraction is dropped.
// The result is true in either case.
bool CKivoStep3::Fortschritt(float fraction) {
    if (s_pInstanz != nullptr) {
        s_pInstanz->ZeigeFortschritt(fraction);
    }
    return true;
}

// The last entry is the edit command, not a set: with three sets the count is 4 and only the
// indices 0 to 2 give a name. Before the combo has a window the name is empty as well.
CString CKivoStep3::GetAktuellerName() const {
    CString name;
    const int auswahl = m_Saetze.m_hWnd != nullptr ? m_Saetze.GetCurSel() : -1;
    if (auswahl >= 0 && auswahl < m_Saetze.GetCount() - 1) {
        m_Saetze.GetLBText(auswahl, name);
    }
    return name;
}

void CKivoStep3::DoDataExchange(CDataExchange* pDX) {
    CKivoSeite::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_K3_SETS, m_Saetze);
    DDX_Control(pDX, IDC_KIVO_PROGRESS, m_Fortschritt);
    DDX_Control(pDX, IDC_K3_PUNCH_PREVIEW, m_Punchdaten);
    DDX_Control(pDX, IDC_K3_VECTOR_PREVIEW, m_Vektoren);
    DDX_Control(pDX, IDC_K3_OVERLAP_SPIN, m_UeberlappungSpin);
    DDX_Control(pDX, IDC_K3_SATIN_FROM_SPIN, m_AbSpin);
    DDX_Control(pDX, IDC_K3_SATIN_TO_SPIN, m_BisSpin);
    DDX_Control(pDX, IDC_K3_OVERLAP, m_Ueberlappung);
    DDX_Control(pDX, IDC_K3_SATIN_FROM, m_Ab);
    DDX_Control(pDX, IDC_K3_SATIN_TO, m_Bis);
    // Loading turns tenths into millimetres, 70 into 7.0, and saving goes the other way. Saving
    // also stores the selected set name in the profile, even when nothing is punched afterwards.
    if (!pDX->m_bSaveAndValidate) {
        m_Ab.SetValue(m_nPlattstichAb * 0.1);
        m_Bis.SetValue(m_nPlattstichBis * 0.1);
        m_Ueberlappung.SetValue(m_nUeberlappung * 0.1);
        return;
    }
    m_nPlattstichAb = ZehntelAusMm(m_Ab.GetValue());
    m_nPlattstichBis = ZehntelAusMm(m_Bis.GetValue());
    m_nUeberlappung = ZehntelAusMm(m_Ueberlappung.GetValue());
    WriteProfileString(kSektion, kSatzSchluessel, GetAktuellerName());
}

BOOL CKivoStep3::OnInitDialog() {
    CKivoSeite::OnInitDialog();
    InitSeite(m_Vektoren, m_Punchdaten);
    const struct {
        CNumSpinCtrl& spin;
        CNumericEdit& edit;
        double maximum;
    } paare[] = {{m_UeberlappungSpin, m_Ueberlappung, kUeberlappungMax},
                 {m_AbSpin, m_Ab, kPlattstichMax},
                 {m_BisSpin, m_Bis, kPlattstichMax}};
    // The base call has already filled the edits, so each value is read before its spin control is
    // attached and set again once the range is known.
    for (const auto& p : paare) {
        const double wert = p.edit.GetValue();
        p.spin.SetBuddy(&p.edit);
        p.spin.SetRangeAndDelta(0.0, p.maximum, kSpinSchritt);
        p.spin.SetPos(wert);
    }
    FuelleListe();
    m_Satz.Load(m_strSatzName);
    Aktualisiere();
    return TRUE;
}

void CKivoStep3::FuelleListe() {
    m_Saetze.ResetContent();
    CStringList namen;
    ListKivoParaSets(namen);
    for (POSITION pos = namen.GetHeadPosition(); pos != nullptr;) {
        m_Saetze.AddString(namen.GetNext(pos));
    }
    m_Saetze.AddString(LoadResourceString(IDS_KIVO_EDIT_ENTRY));
    // Nothing selected unless the stored set is found (never the edit entry).
    const int index = m_strSatzName.IsEmpty() ? -1 : m_Saetze.FindStringExact(-1, m_strSatzName);
    // A set that happens to be named like the edit entry must not select that entry, hence the
    // upper bound as well as the check for -1.
    m_Saetze.SetCurSel(index >= 0 && index < m_Saetze.GetCount() - 1 ? index : -1);
}

// Choosing an ordinary set changes nothing here; Berechne reads the selection later. Only the last
// entry opens the set dialog, and the list is refilled afterwards because sets may have been added
// or removed.
void CKivoStep3::OnSatzGewaehlt() {
    const int auswahl = m_Saetze.GetCurSel();
    if (auswahl < 0 || auswahl != m_Saetze.GetCount() - 1) {
        return;
    }
    // "-- bearbeiten --": the stored set stays selected while the sets are
    // managed.
    const int index = m_strSatzName.IsEmpty() ? -1 : m_Saetze.FindStringExact(-1, m_strSatzName);
    m_Saetze.SetCurSel(index >= 0 && index < m_Saetze.GetCount() - 1 ? index : -1);
    CKivoParaListDlg dialog(this);
    dialog.m_strName = m_strSatzName;
    dialog.DoModal();
    if (!dialog.m_strName.IsEmpty()) {
        m_strSatzName = dialog.m_strName;
    }
    FuelleListe();
}

// Both previews get the size of the picture as their extent, so drawing lines and punched blocks
// appear at the same scale.
BOOL CKivoStep3::OnSetActive() {
    CKivoSeite::OnSetActive();
    if (m_pSheet != nullptr) {
        const CRect r = m_pSheet->GetPictureRect();
        m_Vektoren.SetBausteinList(&m_pSheet->m_Zeichnung);
        m_Vektoren.SetExtent(CPoint(r.Width(), r.Height()));
        m_Punchdaten.SetBausteinList(&m_pSheet->m_PunchBausteine);
        m_Punchdaten.SetExtent(CPoint(r.Width(), r.Height()));
    }
    SetzeAnsicht();
    Aktualisiere();
    return TRUE;
}

// The null test has to stay first, as the following conditions read through the sheet. An empty
// block list counts as outdated too, so a run that produced no blocks is repeated.
bool CKivoStep3::IstVeraltet() {
    if (m_pSheet == nullptr || m_pSheet->m_PunchBausteine.IsEmpty() || m_pSheet->m_bBildNeu != 0 ||
        m_pSheet->m_bVektorenNeu != 0 || m_nPlattstichAb != m_nLetztesAb ||
        m_nPlattstichBis != m_nLetztesBis || m_nUeberlappung != m_nLetzteUeberlappung ||
        m_strSatzName != m_strLetzterName) {
        return true;
    }
    // The set's content may have changed through the set dialogs.
    CKivoParaSatz frisch = m_Satz;
    frisch.Load(m_strSatzName);
    return frisch != m_Satz;
}

void CKivoStep3::Berechne() {
    if (m_pSheet == nullptr || !UpdateData(TRUE)) {
        return;
    }
    // UpdateData has brought the limits into the members; the name is added here, because
    // IstVeraltet compares the members and not the controls.
    m_strSatzName = GetAktuellerName();
    if (!IstVeraltet()) {
        return;
    }
    BeginWaitCursor();
    m_Satz.Load(m_strSatzName);
    // From here to BeendeRechnen there is no early return; one added in between would leave the
    // sheet window disabled and the wait cursor on.
    if (CWnd* sheet = GetParent()) {
        sheet->EnableWindow(FALSE);
    }
    m_pSheet->m_PunchBausteine.DeleteAll();
    const int n = int(m_pSheet->m_Konturen.GetCount());
    // The bar is laid out for two steps per contour: 12 contours give a range of 0 to 24.
    m_Fortschritt.SetRange32(0, 2 * n);
    m_Fortschritt.SetPos(0);
    m_Fortschritt.SetStep(1);
    KivoPunchGrenzen grenzen;
    grenzen.plattstichAb = m_nPlattstichAb;
    grenzen.plattstichBis = m_nPlattstichBis;
    grenzen.ueberlappung = m_nUeberlappung;
    PunchKivoKonturen(m_pSheet->m_pDoc, m_pSheet->m_Konturen, m_Satz, grenzen,
                      m_pSheet->m_PunchBausteine, &m_Fortschritt, [this] {
                          m_Punchdaten.Invalidate();
                          m_Punchdaten.UpdateWindow();
                      });
    // Back to a percentage range, so that the bar ends full however many steps were taken.
    m_Fortschritt.SetRange32(0, 100);
    m_Fortschritt.SetPos(100);
    m_Punchdaten.SetBausteinList(&m_pSheet->m_PunchBausteine);
    m_Punchdaten.Invalidate();
    // Remembers what this run used. Together with the cleared flags this makes IstVeraltet false
    // once blocks exist, and it must happen before Aktualisiere, which would otherwise still offer
    // Next.
    m_nLetzteUeberlappung = m_nUeberlappung;
    m_nLetztesAb = m_nPlattstichAb;
    m_nLetztesBis = m_nPlattstichBis;
    m_strLetzterName = m_strSatzName;
    m_pSheet->m_bBildNeu = 0;
    m_pSheet->m_bVektorenNeu = 0;
    m_pSheet->m_bPunchdatenNeu = 1;
    Aktualisiere();
    BeendeRechnen();
}

void CKivoStep3::Aktualisiere() {
    if (m_hWnd == nullptr || m_pSheet == nullptr) {
        return;
    }
    ZeigeModus();
    // Outdated blocks give Next, current ones give Finish, so the wizard can't be finished with
    // blocks that no longer fit the settings.
    SetzeWizardKnoepfe(IstVeraltet() ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK | PSWIZB_FINISH);
}
