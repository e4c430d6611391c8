/*
 * Turns the source picture into the optimised picture and the contour picture, both kept in the
 * sheet. The settings come from the profile, pass through the controls by way of DoDataExchange
 * and are copied to the sheet, where page 2 reads tolerance and cleaning again. Berechne hands
 * them to the library, whose progress callback reaches the page through s_pInstanz. After a
 * success it remembers the settings used, which IstVeraltet compares with the current ones, and
 * sets the sheet's m_bBildNeu so that page 2 becomes stale too.
 */
#include "bars/kivo/KivoStep1.h"

#include "bars/kivo/KivoConversion.h"
#include "bars/kivo/KivoResources.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "vuzevedur/Vuzevedur.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CKivoStep1, CKivoSeite)

BEGIN_MESSAGE_MAP(CKivoStep1, CKivoSeite)
ON_COMMAND(IDC_K1_TAKE_ORIGINAL, &CKivoStep1::OnOriginalUebernehmen)
ON_COMMAND(IDC_K1_TAKE_OPTIMIZED, &CKivoStep1::OnOptimiertUebernehmen)
ON_COMMAND(IDC_K1_AS_CONTOUR, &CKivoStep1::OnAlsKontur)
ON_CONTROL(EN_CHANGE, IDC_K1_TOLERANCE, &CKivoStep1::OnToleranzGeaendert)
ON_CONTROL(EN_CHANGE, IDC_K1_CLEANING, &CKivoStep1::OnSaeubernGeaendert)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CKivoStep1* CKivoStep1::s_pInstanz = nullptr;

namespace {

constexpr const char* kSektion = "Kivo";
// "Toleranz" and "Saeubern" to what the library takes.
constexpr double kToleranzFaktor = 0.255;
// The default cleaning of 60 becomes 0.0006, the slider's end of 200 becomes 0.002.
constexpr float kSaeubernFaktor = 0.00001f;

}  // namespace

CKivoStep1::CKivoStep1() : CKivoSeite(IDD_KIVO_STEP1) {
    m_nToleranz = int(GetProfileInt(kSektion, "Toleranz", 150));
    m_nSaeubern = int(GetProfileInt(kSektion, "Saeubern", 60));
    m_nUndither = int(GetProfileInt(kSektion, "Undither", 1));
    // Any nonzero entry becomes 1, the value a ticked box yields, so the comparison in IstVeraltet
    // sees no difference where there is none.
    m_bKeepBlack = GetProfileInt(kSektion, "KeepBlack", 0) != 0 ? 1 : 0;
    // The callback gets a fraction and no page pointer, so the page constructed last registers
    // itself here as its target.
    s_pInstanz = this;
}

CKivoStep1::~CKivoStep1() {
    // A newer page may have registered meanwhile; its entry must survive the end of this one.
    if (s_pInstanz == this) {
        s_pInstanz = nullptr;
    }
}

bool CKivoStep1::Fortschritt(float fraction) {
    if (s_pInstanz != nullptr) {
        s_pInstanz->ZeigeFortschritt(fraction);
    }
    return true;
}

int CKivoStep1::FarbToleranz(double tolerance) {
    // For 150: 150 * 0.255 = 38.25, squared 1463.0625, times 3 gives 4389.1875, cut to 4389. The
    // clamp comes before the cast because converting a double outside the int range is undefined.
    const double d = tolerance * kToleranzFaktor;
    const double t = d * d * 3.0;
    return int(std::clamp(t, double(INT_MIN), double(INT_MAX)));
}

void CKivoStep1::ZeigeFarbanzahl(int id, UINT format, const CDibImage& picture) {
    CString text;
    // A picture not yet computed is shown with 0 colours.
    text.Format(LoadResourceString(format), picture.IsValid() ? picture.GetUsedColors() : 0);
    SetDlgItemText(id, text);
}

void CKivoStep1::DoDataExchange(CDataExchange* pDX) {
    CKivoSeite::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_K1_TOLERANCE_SLIDER, m_ToleranzRegler);
    DDX_Control(pDX, IDC_K1_CLEANING_SLIDER, m_SaeubernRegler);
    DDX_Control(pDX, IDC_KIVO_PROGRESS, m_Fortschritt);
    DDX_Control(pDX, IDC_K1_SOURCE_PREVIEW, m_Links);
    DDX_Control(pDX, IDC_K1_RESULT_PREVIEW, m_Rechts);
    DDX_Radio(pDX, IDC_K1_CLIPART, m_nUndither);
    DDX_Check(pDX, IDC_K1_KEEP_BLACK, m_bKeepBlack);
    DDX_Text(pDX, IDC_K1_CLEANING, m_nSaeubern);
    DDX_Text(pDX, IDC_K1_TOLERANCE, m_nToleranz);
    // Only when the controls are filled. Range comes before position, because a slider cuts a
    // position to its current range: 150 would not fit the default range that ends at 100.
    if (!pDX->m_bSaveAndValidate) {
        m_SaeubernRegler.SetRange(1, 200);
        m_SaeubernRegler.SetLineSize(1);
        m_SaeubernRegler.SetPageSize(1);
        m_SaeubernRegler.SetPos(m_nSaeubern);
        m_ToleranzRegler.SetRange(1, 300);
        m_ToleranzRegler.SetLineSize(1);
        m_ToleranzRegler.SetPageSize(1);
        m_ToleranzRegler.SetPos(m_nToleranz);
        if (m_pSheet != nullptr) {
            ZeigeFarbanzahl(IDC_K1_SOURCE_TEXT, IDS_KIVO_SOURCE_COLOURS, m_pSheet->m_Quellbild);
            ZeigeFarbanzahl(IDC_K1_RESULT_TEXT, IDS_KIVO_OPTIMIZED_COLOURS,
                            m_pSheet->m_OptimiertesBild);
        }
    }
    // Runs in both directions, so the sheet has the values as soon as the page is first filled. A
    // tolerance of 150 is stored as 38.25, already scaled, while cleaning is stored as entered.
    if (m_pSheet != nullptr) {
        m_pSheet->m_dFarbToleranz = m_nToleranz * kToleranzFaktor;
        m_pSheet->m_nSaeubern = m_nSaeubern;
    }
}

BOOL CKivoStep1::OnInitDialog() {
    CKivoSeite::OnInitDialog();
    InitSeite(m_Links, m_Rechts);
    Aktualisiere();
    return TRUE;
}

BOOL CKivoStep1::OnSetActive() {
    CKivoSeite::OnSetActive();
    if (m_pSheet != nullptr) {
        // Only the left picture is set here. The right one depends on the contour check box and is
        // chosen in Aktualisiere.
        m_Links.SetImage(&m_pSheet->m_Quellbild);
    }
    SetzeAnsicht();
    Aktualisiere();
    return TRUE;
}

LRESULT CKivoStep1::OnWizardBack() {
    SpeichereAnsicht();
    return CPropertyPage::OnWizardBack();
}

bool CKivoStep1::IstVeraltet() {
    // Without a sheet the page counts as stale, so Next cannot leave it. The last-used values are
    // written only after a success, which keeps a failed computation stale.
    return m_pSheet == nullptr || !m_pSheet->m_OptimiertesBild.IsValid() ||
           m_nToleranz != m_nLetzteToleranz || m_nSaeubern != m_nLetztesSaeubern ||
           m_nUndither != m_nLetztesUndither || m_bKeepBlack != m_nLetztesKeepBlack;
}

void CKivoStep1::Berechne() {
    // The order matters: UpdateData brings the typed values into the members that IstVeraltet then
    // compares. With unchanged settings "Neu berechnen" therefore does nothing.
    if (m_pSheet == nullptr || !UpdateData(TRUE) || !IstVeraltet()) {
        return;
    }
    BeginneRechnen();
    m_Fortschritt.SetRange32(0, 100);
    m_Fortschritt.SetStep(1);
    m_Fortschritt.SetPos(0);
    DI_IMAGE_VUQ_RGBA* quelle = m_pSheet->m_Quellbild.ToRGBA();
    m_Fortschritt.SetPos(1);
    const int t = FarbToleranz(m_nToleranz);
    const float c = float(m_nSaeubern) * kSaeubernFaktor;
    DI_IMAGE_VUQ_RGBA* regionen = nullptr;
    // A source that could not be converted takes the same path as a null answer from the library.
    // The contour picture comes back through the second argument and is released here as well, on
    // both paths.
    DI_IMAGE_VUQ_RGBA* ergebnis =
        quelle == nullptr ? nullptr
                          : DI_ProcessBitmap(quelle, &regionen, &CKivoStep1::Fortschritt,
                                             m_bKeepBlack != 0, m_nUndither != 0, t, c);
    FreeImage_RGBA(quelle);
    // The library answers a picture it cannot hold with null: the previous
    // results stay and the page stays stale.
    if (ergebnis == nullptr) {
        FreeImage_RGBA(regionen);
        AfxMessageBox(kMemoryError, MB_OK);
        m_Fortschritt.SetPos(0);
        Aktualisiere();
        BeendeRechnen();
        return;
    }
    m_pSheet->m_OptimiertesBild.FromRGBA24(ergebnis);
    // If no contour picture was delivered, the previous one stays.
    if (regionen != nullptr) {
        m_pSheet->m_Regionenbild.FromRGBA24(regionen);
    }
    m_pSheet->m_Regionenbild.SetStretchMode(1);
    FreeImage_RGBA(ergebnis);
    FreeImage_RGBA(regionen);
    m_Fortschritt.SetPos(100);
    if (m_pSheet->m_OptimiertesBild.IsValid()) {
        ZeigeFarbanzahl(IDC_K1_RESULT_TEXT, IDS_KIVO_OPTIMIZED_COLOURS,
                        m_pSheet->m_OptimiertesBild);
    }
    m_Rechts.Invalidate();
    // Reached only after a success. The settings must be recorded before Aktualisiere and the next
    // IstVeraltet, and m_bBildNeu stays set until page 2 has traced the new picture.
    m_nLetzteToleranz = m_nToleranz;
    m_nLetztesSaeubern = m_nSaeubern;
    m_nLetztesUndither = m_nUndither;
    m_nLetztesKeepBlack = m_bKeepBlack;
    m_pSheet->m_bBildNeu = 1;
    Aktualisiere();
    BeendeRechnen();
}

void CKivoStep1::Aktualisiere() {
    if (m_hWnd == nullptr || m_pSheet == nullptr) {
        return;
    }
    ZeigeModus();
    CheckDlgButton(IDC_K1_AS_CONTOUR, m_bAlsKontur ? BST_CHECKED : BST_UNCHECKED);
    m_Rechts.SetImage(m_bAlsKontur ? &m_pSheet->m_Regionenbild : &m_pSheet->m_OptimiertesBild);
    if (CWnd* knopf = GetDlgItem(IDC_K1_TAKE_OPTIMIZED)) {
        knopf->EnableWindow(m_pSheet->m_OptimiertesBild.IsValid());
    }
    // The first page offers no Back.
    SetzeWizardKnoepfe(PSWIZB_NEXT);
}

void CKivoStep1::OnOriginalUebernehmen() {
    // If an entry cannot be read, the wizard stays open. The code given to EndDialog tells the
    // caller which picture was chosen.
    if (UpdateData(TRUE) && m_pSheet != nullptr) {
        m_pSheet->EndDialog(CKivoConversion::kEndeOriginalbild);
    }
}

void CKivoStep1::OnOptimiertUebernehmen() {
    if (UpdateData(TRUE) && m_pSheet != nullptr) {
        m_pSheet->EndDialog(CKivoConversion::kEndeOptimiertesBild);
    }
}

void CKivoStep1::OnAlsKontur() {
    // The check box is not part of DoDataExchange, so its state is read here. It changes only
    // which result is shown and doesn't make the page stale.
    m_bAlsKontur = IsDlgButtonChecked(IDC_K1_AS_CONTOUR) == BST_CHECKED ? 1 : 0;
    Aktualisiere();
}

// Typing moves the slider only while the edit has the focus: the slider's
// own rewriting of the edit must not come back.
void CKivoStep1::OnToleranzGeaendert() {
    CWnd* edit = GetDlgItem(IDC_K1_TOLERANCE);
    if (m_ToleranzRegler.m_hWnd != nullptr && edit != nullptr && CWnd::GetFocus() == edit) {
        m_nToleranz = int(GetDlgItemInt(IDC_K1_TOLERANCE, nullptr, TRUE));
        m_ToleranzRegler.SetPos(m_nToleranz);
    }
}

void CKivoStep1::OnSaeubernGeaendert() {
    CWnd* edit = GetDlgItem(IDC_K1_CLEANING);
    if (m_SaeubernRegler.m_hWnd != nullptr && edit != nullptr && CWnd::GetFocus() == edit) {
        m_nSaeubern = int(GetDlgItemInt(IDC_K1_CLEANING, nullptr, TRUE));
        m_SaeubernRegler.SetPos(m_nSaeubern);
    }
}

// The layer hands sliders in without a scroll-bar object: the slider that
// moved is the one whose position differs from its value.
void CKivoStep1::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    // With the value at 150 and the slider at 180, the value becomes 180 and the edit is
    // rewritten. Afterwards both agree, so a further message without movement writes nothing. Both
    // sliders are tested each time, since the message doesn't say which one moved.
    if (m_ToleranzRegler.m_hWnd != nullptr && m_ToleranzRegler.GetPos() != m_nToleranz) {
        m_nToleranz = m_ToleranzRegler.GetPos();
        SetDlgItemInt(IDC_K1_TOLERANCE, UINT(m_nToleranz), TRUE);
    }
    if (m_SaeubernRegler.m_hWnd != nullptr && m_SaeubernRegler.GetPos() != m_nSaeubern) {
        m_nSaeubern = m_SaeubernRegler.GetPos();
        SetDlgItemInt(IDC_K1_CLEANING, UINT(m_nSaeubern), TRUE);
    }
    CKivoSeite::OnHScroll(nSBCode, nPos, pScrollBar);
}
