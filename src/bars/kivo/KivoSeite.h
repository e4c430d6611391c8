#pragma once
// What the three pages of the digitizing wizard share: two linked previews
// with the view buttons (reset, zoom mode, pan mode), the progress bar, the
// shared zoom and pan of the sheet, "Neu berechnen", and the rule that Next
// and Finish compute a stale result and stay on the page instead of moving
// on.

#include "controls/bilder/PicturePreview.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/RangeControls.h"
#include "platform/ui/dialogs/PropertySheet.h"

class CKivoConversion;

class CKivoSeite : public CPropertyPage {
    DECLARE_DYNAMIC(CKivoSeite)
    DECLARE_MESSAGE_MAP()
public:
    explicit CKivoSeite(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

    CKivoConversion* m_pSheet = nullptr;  // set by CKivoConversion::DoWizard

    // Whether the page's result is out of date.
    virtual bool IstVeraltet() = 0;
    // Computes the page's result (when UpdateData succeeds and it is stale).
    virtual void Berechne() = 0;
    // Shows the state in the controls and sets the wizard buttons.
    virtual void Aktualisiere() = 0;

    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;

    // The progress callback's work: the bar at fraction times 100.
    void ZeigeFortschritt(float fraction);

protected:
    // Binds and loads the view buttons and links the two previews.
    void InitSeite(CPicturePreview& links, CPicturePreview& rechts);
    // The right preview takes the left one's mode; 1707 or 1709 pressed.
    void ZeigeModus();
    // Both previews at the sheet's zoom and offset.
    void SetzeAnsicht();
    // The left preview's zoom and offset into the sheet.
    void SpeichereAnsicht();
    // Wait cursor and the sheet disabled while a result is computed.
    void BeginneRechnen();
    void BeendeRechnen();
    void SetzeWizardKnoepfe(DWORD flags);

    void OnZoomModus();
    void OnPanModus();
    void OnAnsichtZuruecksetzen();
    void OnNeuBerechnen();

    CProgressCtrl m_Fortschritt;
    CPicturePreview* m_pLinks = nullptr;
    CPicturePreview* m_pRechts = nullptr;

private:
    CButton m_Zuruecksetzen;
    CButton m_ZoomModus;
    CButton m_PanModus;
    CBitmap m_bmZuruecksetzen;
    CBitmap m_bmZoom;
    CBitmap m_bmPan;
};
