/*
 * Gives the wizard pages their common behaviour. A page hands its two previews to InitSeite, which
 * binds the view buttons and links the previews to each other. The left preview leads: its mode is
 * copied to the right one, and its zoom and offset are stored in the sheet when a page is left, so
 * the next page can take them over with SetzeAnsicht. Next and Finish first read the controls,
 * then ask the page's IstVeraltet, and only then move on.
 */
#include "bars/kivo/KivoSeite.h"

#include "bars/kivo/KivoConversion.h"
#include "bars/kivo/KivoResources.h"
#include "platform/gdi/Resources.h"

IMPLEMENT_DYNAMIC(CKivoSeite, CPropertyPage)

BEGIN_MESSAGE_MAP(CKivoSeite, CPropertyPage)
ON_COMMAND(IDC_KIVO_ZOOM_MODE, &CKivoSeite::OnZoomModus)
ON_COMMAND(IDC_KIVO_PAN_MODE, &CKivoSeite::OnPanModus)
ON_COMMAND(IDC_KIVO_RESET_VIEW, &CKivoSeite::OnAnsichtZuruecksetzen)
ON_COMMAND(IDC_KIVO_RECOMPUTE, &CKivoSeite::OnNeuBerechnen)
END_MESSAGE_MAP()

void CKivoSeite::InitSeite(CPicturePreview& links, CPicturePreview& rechts) {
    m_pLinks = &links;
    m_pRechts = &rechts;
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    // The table holds references, so the loop binds the page's own buttons and bitmaps, which live
    // as long as the page does.
    const struct {
        CButton& button;
        CBitmap& bitmap;
        int id;
        UINT resource;
    } knoepfe[] = {{m_ZoomModus, m_bmZoom, IDC_KIVO_ZOOM_MODE, IDB_KIVO_ZOOM_MODE},
                   {m_PanModus, m_bmPan, IDC_KIVO_PAN_MODE, IDB_KIVO_PAN_MODE},
                   {m_Zuruecksetzen, m_bmZuruecksetzen, IDC_KIVO_RESET_VIEW, IDB_KIVO_RESET_VIEW}};
    for (const auto& k : knoepfe) {
        // A second call finds window and bitmap already there and does neither step twice.
        if (k.button.m_hWnd == nullptr) {
            k.button.SubclassDlgItem(k.id, this);
        }
        if (k.bitmap.GetSafeHandle() == nullptr) {
            k.bitmap.Attach(::LoadBitmap(program, MAKEINTRESOURCE(k.resource)));
        }
        if (k.button.m_hWnd != nullptr && k.bitmap.GetSafeHandle() != nullptr) {
            k.button.SetBitmap(k.bitmap);
        }
    }
    links.AddLinkedPreview(&rechts);
    rechts.AddLinkedPreview(&links);
}

void CKivoSeite::ZeigeModus() {
    if (m_pLinks == nullptr || m_pRechts == nullptr || m_ZoomModus.m_hWnd == nullptr) {
        return;
    }
    // The mode handlers change only the left preview, so its mode is the one that counts. A page's
    // Aktualisiere must call this for the right preview and the pressed buttons to follow.
    const int modus = m_pLinks->GetMode();
    m_pRechts->SetMode(modus);
    m_ZoomModus.SetState(modus == CPicturePreview::kModeZoom);
    m_PanModus.SetState(modus == CPicturePreview::kModePan);
}

void CKivoSeite::SetzeAnsicht() {
    if (m_pSheet == nullptr || m_pLinks == nullptr) {
        return;
    }
    // Testing the left pointer is enough, since InitSeite sets both together.
    m_pLinks->SetView(m_pSheet->m_dZoom, m_pSheet->m_Offset);
    m_pRechts->SetView(m_pSheet->m_dZoom, m_pSheet->m_Offset);
}

void CKivoSeite::SpeichereAnsicht() {
    if (m_pSheet != nullptr && m_pLinks != nullptr) {
        m_pLinks->GetView(m_pSheet->m_dZoom, m_pSheet->m_Offset);
    }
}

// Must be paired with BeendeRechnen on each way out of a computation, or the sheet stays disabled.
void CKivoSeite::BeginneRechnen() {
    BeginWaitCursor();
    if (CWnd* sheet = GetParent()) {
        sheet->EnableWindow(FALSE);
    }
}

void CKivoSeite::BeendeRechnen() {
    if (CWnd* sheet = GetParent()) {
        sheet->EnableWindow(TRUE);
    }
    EndWaitCursor();
}

void CKivoSeite::SetzeWizardKnoepfe(DWORD flags) {
    if (CWnd* sheet = GetParent()) {
        // Posted rather than sent, so the sheet handles it after the current handler, such as a
        // page activation, has returned.
        sheet->PostMessage(PSM_SETWIZBUTTONS, 0, LPARAM(flags));
    }
}

void CKivoSeite::ZeigeFortschritt(float fraction) {
    if (m_Fortschritt.m_hWnd != nullptr) {
        // Cut to a whole number, so 0.505 gives 50. How far the bar moves depends on the range the
        // page has set.
        m_Fortschritt.SetPos(int(fraction * 100.0f));
    }
}

LRESULT CKivoSeite::OnWizardBack() {
    SpeichereAnsicht();
    return CPropertyPage::OnWizardBack();
}

LRESULT CKivoSeite::OnWizardNext() {
    if (!UpdateData(TRUE)) {
        return -1;
    }
    if (IstVeraltet()) {
        // Whether the computation succeeded isn't asked: the page stays either way, and another
        // press of Next tests again.
        Berechne();
        return -1;
    }
    SpeichereAnsicht();
    return CPropertyPage::OnWizardNext();
}

BOOL CKivoSeite::OnWizardFinish() {
    if (!UpdateData(TRUE)) {
        return FALSE;
    }
    if (IstVeraltet()) {
        Berechne();
        return FALSE;
    }
    SpeichereAnsicht();
    return CPropertyPage::OnWizardFinish();
}

void CKivoSeite::OnZoomModus() {
    if (m_pLinks != nullptr) {
        m_pLinks->SetMode(CPicturePreview::kModeZoom);
    }
    Aktualisiere();
}

void CKivoSeite::OnPanModus() {
    if (m_pLinks != nullptr) {
        m_pLinks->SetMode(CPicturePreview::kModePan);
    }
    Aktualisiere();
}

void CKivoSeite::OnAnsichtZuruecksetzen() {
    if (m_pLinks != nullptr) {
        m_pLinks->SetView(1.0, CPoint(0, 0));
        m_pRechts->SetView(1.0, CPoint(0, 0));
    }
}

void CKivoSeite::OnNeuBerechnen() {
    Berechne();
}
