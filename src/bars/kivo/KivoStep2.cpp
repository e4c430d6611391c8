/*
 * Traces the optimised picture into contours and drawing lines in the sheet. Berechne lets the
 * library find the edges, fits curves to them, scales them to the sheet's picture rectangle and
 * has the sheet build the drawing lines. Tolerance and cleaning come from page 1 by way of the
 * sheet; smoothing and background are this page's own. Vektorisiert closes a successful run: it
 * records the settings for IstVeraltet, clears the sheet's m_bBildNeu and sets m_bVektorenNeu. The
 * background button draws itself from its own copy of the colour.
 */
#include "bars/kivo/KivoStep2.h"

#include "bars/kivo/KivoConversion.h"
#include "bars/kivo/KivoResources.h"
#include "geometry/Transform2D.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/dialogs/ColorDialog.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "vuzevedur/Vuzevedur.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNCREATE(CKivoStep2, CKivoSeite)

BEGIN_MESSAGE_MAP(CKivoStep2, CKivoSeite)
ON_COMMAND(IDC_K2_TAKE_DRAWING, &CKivoStep2::OnAlsZeichnung)
ON_COMMAND(IDC_K2_AUTOMATIC, &CKivoStep2::OnAutomatisch)
ON_COMMAND(IDC_K2_BACKGROUND, &CKivoStep2::OnHintergrundFarbe)
ON_CONTROL(EN_CHANGE, IDC_K2_SMOOTHING, &CKivoStep2::OnGlaettungGeaendert)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CKivoStep2* CKivoStep2::s_pInstanz = nullptr;

namespace {

constexpr const char* kSektion = "Kivo";
// Page 1's tolerance (already times 0.255) is scaled once more for the
// edge tracing.
constexpr double kToleranzFaktor = 0.255;
constexpr float kSaeubernFaktor = 0.00001f;
// Fitting tolerances as fractions of the picture's smaller side.
constexpr double kFitToleranz1 = 0.003;
// For a picture of 800 by 600 the smaller side is 600, so the two tolerances are 1.8 and 12
// pixels.
constexpr double kFitToleranz2 = 0.02;
// The callback reports up to 100, so edge tracing fills the first third of the bar.
constexpr int kFortschrittVektoren = 300;

}  // namespace

void CHintergrundKnopf::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rect(lpDrawItemStruct->rcItem);
    CRect innen = rect;
    innen.DeflateRect(2, 2);
    const UINT zustand = lpDrawItemStruct->itemState;
    // Only the focus has changed. DrawFocusRect inverts the pixels, so a second call at the same
    // place removes the frame, and nothing else may be painted here.
    if (lpDrawItemStruct->itemAction == ODA_FOCUS) {
        dc->DrawFocusRect(&innen);
        return;
    }
    const bool aus = (zustand & ODS_DISABLED) != 0;
    // A disabled button shows grey, while m_Farbe keeps the colour for when it is enabled again.
    CBrush pinsel(aus ? RGB(0xC0, 0xC0, 0xC0) : m_Farbe);
    CBrush* alt = dc->SelectObject(&pinsel);
    dc->Rectangle(&rect);
    // The old brush must be back in the device context before pinsel is destroyed at the end of
    // the method.
    dc->SelectObject(alt);
    const COLORREF grau = RGB(0x80, 0x80, 0x80);
    const COLORREF weiss = RGB(255, 255, 255);
    // Pressed, the button gets one flat grey frame; otherwise an enabled one gets two raised
    // frames, and a disabled one none.
    if ((zustand & ODS_SELECTED) != 0) {
        dc->Draw3dRect(&innen, grau, grau);
    } else if (!aus) {
        dc->Draw3dRect(&rect, weiss, grau);
        dc->Draw3dRect(&innen, weiss, grau);
    }
    // The full repaint has covered any earlier focus frame, so it is drawn anew.
    if ((zustand & ODS_FOCUS) != 0) {
        dc->DrawFocusRect(&innen);
    }
}

CKivoStep2::CKivoStep2() : CKivoSeite(IDD_KIVO_STEP2) {
    // The colour is stored as decimal text; the default 16777215 is 0xFFFFFF, white. Text without
    // a leading number yields 0, which is black.
    m_Hintergrund =
        COLORREF(std::atol(GetProfileString(kSektion, "HintergrundFarbe", "16777215").c_str()));
    m_nGlaettung = int(GetProfileInt(kSektion, "Glaettung", 50));
    m_bHintergrundAuto = GetProfileInt(kSektion, "HintergrundAutomatisch", 1) != 0 ? 1 : 0;
    m_bHintergrundWeglassen = GetProfileInt(kSektion, "HintergrundWeglassen", 0) != 0 ? 1 : 0;
    m_HintergrundKnopf.m_Farbe = m_Hintergrund;
    s_pInstanz = this;
}

CKivoStep2::~CKivoStep2() {
    if (s_pInstanz == this) {
        s_pInstanz = nullptr;
    }
}

bool CKivoStep2::Fortschritt(float fraction) {
    if (s_pInstanz != nullptr) {
        s_pInstanz->ZeigeFortschritt(fraction);
    }
    return true;
}

int CKivoStep2::FarbToleranz(double sheetTolerance) {
    // With 150 on page 1 the sheet holds 38.25. Times 0.255 that is 9.75375, squared and times 3
    // about 285.4, so the result is 285, far below the 4389 used on page 1.
    const double d = sheetTolerance * kToleranzFaktor;
    return int(std::clamp(d * d * 3.0, double(INT_MIN), double(INT_MAX)));
}

// The background colour is not exchanged here; OnHintergrundFarbe sets it directly.
void CKivoStep2::DoDataExchange(CDataExchange* pDX) {
    CKivoSeite::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_K2_SMOOTHING_SLIDER, m_GlaettungRegler);
    DDX_Control(pDX, IDC_KIVO_PROGRESS, m_Fortschritt);
    DDX_Control(pDX, IDC_K2_VECTOR_PREVIEW, m_Vektoren);
    DDX_Control(pDX, IDC_K2_PICTURE_PREVIEW, m_Bild);
    DDX_Control(pDX, IDC_K2_BACKGROUND, m_HintergrundKnopf);
    DDX_Text(pDX, IDC_K2_SMOOTHING, m_nGlaettung);
    DDX_Check(pDX, IDC_K2_AUTOMATIC, m_bHintergrundAuto);
    DDX_Check(pDX, IDC_K2_LEAVE_OUT, m_bHintergrundWeglassen);
    if (!pDX->m_bSaveAndValidate) {
        m_GlaettungRegler.SetRange(0, 200);
        m_GlaettungRegler.SetLineSize(1);
        m_GlaettungRegler.SetPageSize(1);
        m_GlaettungRegler.SetPos(m_nGlaettung);
    }
}

BOOL CKivoStep2::OnInitDialog() {
    CKivoSeite::OnInitDialog();
    InitSeite(m_Bild, m_Vektoren);
    Aktualisiere();
    return TRUE;
}

BOOL CKivoStep2::OnSetActive() {
    CKivoSeite::OnSetActive();
    if (m_pSheet != nullptr) {
        m_Bild.SetImage(&m_pSheet->m_OptimiertesBild);
        m_Vektoren.SetBausteinList(&m_pSheet->m_Zeichnung);
        // The same rectangle that Berechne scales the contours to, so the drawing lines fit the
        // preview's extent.
        const CRect r = m_pSheet->GetPictureRect();
        m_Vektoren.SetExtent(CPoint(r.Width(), r.Height()));
    }
    SetzeAnsicht();
    Aktualisiere();
    return TRUE;
}

bool CKivoStep2::IstVeraltet() {
    // Stale also while page 1 has delivered a picture that has not been traced yet, even if no
    // setting on this page has changed.
    return m_pSheet == nullptr || !m_pSheet->m_OptimiertesBild.IsValid() ||
           m_pSheet->m_bBildNeu != 0 || m_nGlaettung != m_nLetzteGlaettung ||
           m_bHintergrundAuto != m_nLetztesAuto || m_bHintergrundWeglassen != m_nLetztesWeglassen ||
           int(m_Hintergrund) != m_nLetzterHintergrund;
}

void CKivoStep2::Berechne() {
    if (m_pSheet == nullptr || !UpdateData(TRUE) || !IstVeraltet()) {
        return;
    }
    BeginneRechnen();
    const CDibImage& bild = m_pSheet->m_OptimiertesBild;
    const int w = bild.GetWidth();
    const int h = bild.GetHeight();
    const CRect r = m_pSheet->GetPictureRect();
    // A picture or rectangle without area has nothing to trace, and its
    // scale factors would divide by zero.
    const bool leer = w <= 0 || h <= 0 || r.Width() == 0 || r.Height() == 0;
    // The map has the picture's size in pixels and is needed only for the edge search; it is
    // released together with the pixel copy right after it.
    AbstaendeZuGrenzen* abstaende = leer ? nullptr : NeueAbstaendeMap(w, h);
    DI_IMAGE_VUQ_RGBA* rgba = leer ? nullptr : bild.ToRGBA();
    const int t = FarbToleranz(m_pSheet->m_dFarbToleranz);
    const float c = float(m_pSheet->m_nSaeubern) * kSaeubernFaktor;
    m_Fortschritt.SetRange32(0, kFortschrittVektoren);
    m_Fortschritt.SetPos(0);
    m_Fortschritt.SetStep(1);
    PIXEL hintergrund;
    hintergrund.m_R = GetRValue(m_Hintergrund);
    hintergrund.m_G = GetGValue(m_Hintergrund);
    hintergrund.m_B = GetBValue(m_Hintergrund);
    // If the pixel copy or the map is missing, the list is null and the run ends as a failure. The
    // leave-out setting is passed inverted: true means the background is not left out.
    CEDGE_RGBA_List* kanten =
        rgba == nullptr || abstaende == nullptr
            ? nullptr
            : DI_MakeEdgelist(rgba, abstaende, &CKivoStep2::Fortschritt, t, c,
                              m_bHintergrundWeglassen == 0, m_bHintergrundAuto != 0, hintergrund);
    FreeImage_RGBA(rgba);
    FreeAbstaendeMap(abstaende);
    if (kanten == nullptr && !leer) {
        // The previous contours and drawing lines stay; the page stays stale.
        Aktualisiere();
        BeendeRechnen();
        return;
    }
    if (leer) {
        // Nothing to trace: no contours, and the page is up to date.
        m_pSheet->DeleteContours();
        // Run without contours too, so that the drawing lines are brought up to date with the
        // emptied state. Vektorisiert then ends the wait state begun above.
        m_pSheet->BuildDrawingLines();
        Vektorisiert();
        return;
    }
    // Pixels to sheet units: a picture 400 pixels wide in a rectangle 800 wide gives a factor of
    // 2. The two directions are scaled separately, so the proportions follow the rectangle.
    const double sx = double(r.Width()) / float(w);
    const double sy = double(r.Height()) / float(h);
    const CTransform2D transform(sx, 0.0, 0.0, sy, 0.0, 0.0);
    const int m = std::min(w, h);
    const double f1 = m * kFitToleranz1;
    const double f2 = m * kFitToleranz2;
    m_Fortschritt.SetPos(100);
    // The returned list takes the place of the one passed in, and only the returned one is freed
    // below.
    kanten = DI_CurveFitting(kanten, float(f1), float(f1), f2, double(m_nGlaettung));
    // Counted after the fitting, because these are the nodes to be converted. With 500 nodes the
    // range is 1500 and the bar starts at 1000, two thirds, which leaves the last third for the
    // conversion.
    const int n = CKivoConversion::CountEdgeNodes(*kanten);
    m_Fortschritt.SetRange32(0, 3 * n);
    m_Fortschritt.SetPos(2 * n);
    m_pSheet->ConvertEdgeList(*kanten, transform, &m_Fortschritt);
    // The list may go only after ConvertEdgeList has read it; from here on the work continues with
    // what the sheet holds.
    FreeEdgeList(kanten);
    m_pSheet->BuildDrawingLines();
    m_Fortschritt.SetPos(3 * n);
    Vektorisiert();
}

// Common end of both successful paths in Berechne, which has already tested m_pSheet and called
// BeginneRechnen. A failed run must not come here, or the old contours would pass as current.
void CKivoStep2::Vektorisiert() {
    m_Vektoren.Invalidate();
    m_nLetzteGlaettung = m_nGlaettung;
    m_nLetztesAuto = m_bHintergrundAuto;
    m_nLetztesWeglassen = m_bHintergrundWeglassen;
    m_nLetzterHintergrund = int(m_Hintergrund);
    m_pSheet->m_bBildNeu = 0;
    m_pSheet->m_bVektorenNeu = 1;
    Aktualisiere();
    BeendeRechnen();
}

void CKivoStep2::Aktualisiere() {
    if (m_hWnd == nullptr || m_pSheet == nullptr) {
        return;
    }
    ZeigeModus();
    if (CWnd* knopf = GetDlgItem(IDC_K2_BACKGROUND)) {
        // A colour can be picked only while automatic detection is off.
        knopf->EnableWindow(m_bHintergrundAuto == 0);
    }
    if (CWnd* knopf = GetDlgItem(IDC_K2_TAKE_DRAWING)) {
        knopf->EnableWindow(!m_pSheet->m_Zeichnung.IsEmpty());
    }
    SetzeWizardKnoepfe(PSWIZB_BACK | PSWIZB_NEXT);
}

void CKivoStep2::OnAlsZeichnung() {
    // Ends the wizard without reading the controls: the drawing lines taken are those of the last
    // run, even if the smoothing has been changed since.
    if (m_pSheet != nullptr) {
        m_pSheet->EndDialog(CKivoConversion::kEndeZeichnung);
    }
}

void CKivoStep2::OnAutomatisch() {
    // Brings the check box into m_bHintergrundAuto, which Aktualisiere needs to enable or disable
    // the colour button.
    UpdateData(TRUE);
    Aktualisiere();
}

void CKivoStep2::OnHintergrundFarbe() {
    CColorDialog dialog(m_Hintergrund, CC_RGBINIT | CC_FULLOPEN, this);
    // Cancel leaves the colour as it was. After OK the button's copy must change along with the
    // member, or it would go on showing the old colour; the page becomes stale through the
    // comparison in IstVeraltet.
    if (dialog.DoModal() == IDOK) {
        m_Hintergrund = dialog.GetColor();
        m_HintergrundKnopf.m_Farbe = m_Hintergrund;
        Invalidate();
    }
}

void CKivoStep2::OnGlaettungGeaendert() {
    CWnd* edit = GetDlgItem(IDC_K2_SMOOTHING);
    // Without the focus test, the rewriting of the edit in OnHScroll would set the slider again.
    if (m_GlaettungRegler.m_hWnd != nullptr && edit != nullptr && CWnd::GetFocus() == edit) {
        m_nGlaettung = int(GetDlgItemInt(IDC_K2_SMOOTHING, nullptr, TRUE));
        m_GlaettungRegler.SetPos(m_nGlaettung);
    }
}

// The layer hands sliders in without a scroll-bar object: the slider moved
// when its position differs from the smoothing.
void CKivoStep2::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    // The value is taken over before the edit is written, so slider and smoothing already agree
    // when the edit reports its change.
    if (m_GlaettungRegler.m_hWnd != nullptr && m_GlaettungRegler.GetPos() != m_nGlaettung) {
        m_nGlaettung = m_GlaettungRegler.GetPos();
        SetDlgItemInt(IDC_K2_SMOOTHING, UINT(m_nGlaettung), TRUE);
    }
    CKivoSeite::OnHScroll(nSBCode, nPos, pScrollBar);
}
