#pragma once
// "Abmessungen einstellen": the visible screen size in millimetres, typed
// or found by moving two scroll bars until the millimetre scales drawn in
// the dialog match a real ruler held against the monitor, and the maximum
// zoom factor, with the largest design size they allow. The scroll bars
// give the scale in pixels per metre (1000 to 5000). OK writes section
// "Calibration"; ApplyCalibration then takes the values over.

#include "controls/ParaCancelButton.h"
#include "controls/ParaEditBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/dialogs/Dialog.h"
#include "views/kalibrierung/Kalibrierung.h"

class CDC;

constexpr UINT IDD_MONITOR_SKALIERUNG = 161;
constexpr int IDC_MS_BREITE = 1139;
constexpr int IDC_MS_HOEHE = 1140;
constexpr int IDC_MS_MAXZOOM = 1141;
constexpr int IDC_MS_SKALA_H = 1136;
constexpr int IDC_MS_SKALA_V = 1134;
constexpr int IDC_MS_SCROLL_H = 1137;
constexpr int IDC_MS_SCROLL_V = 1135;
constexpr int IDC_MS_BILDSCHIRM = 1138;
constexpr int IDC_MS_GROESSE = 1272;
constexpr UINT IDS_MS_GROESSE = 2116;

// The dialog's template and texts.
void AddKalibrierungResources();

// The main frame's "Monitor Skalierung": the dialog, and on OK the
// calibration applied. TRUE when the calibration or the maximum zoom
// changed, so that every view must rescale.
BOOL BearbeiteKalibrierung(CWnd* parent);

class CMonitorSkalierungDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CMonitorSkalierungDlg(CWnd* parent = nullptr);

    static constexpr int kMinPosition = 1000;
    static constexpr int kMaxPosition = 5000;

    // The scroll position (pixels per metre) for a visible size, within
    // the bar's range; the least for 0 millimetres.
    static int PositionFuer(int pixel, int millimeter);

    const KalibrierungsProfil& GetWerte() const { return m_Werte; }
    // The bar's position (pixels per metre).
    int GetPosition(bool horizontal) const;
    // Draws one scale (as OnPaint does) into a memory context of the size.
    void ZeichneSkala(CDC* dc, CSize size, bool horizontal) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPaint();
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    LRESULT OnBoxEscape(WPARAM wParam, LPARAM lParam);
    LRESULT OnBoxSync(WPARAM wParam, LPARAM lParam);

private:
    void SyncFromEdits();
    void UpdateSizeText();
    void Scroll(bool horizontal, UINT code, UINT pos);

    CParaEditBox m_Breite;
    CParaEditBox m_Hoehe;
    CParaEditBox m_MaxZoom;
    CParaCancelButton m_Abbrechen;
    CRect m_SkalaH;
    CRect m_SkalaV;
    CScrollBar m_ScrollH;
    CScrollBar m_ScrollV;
    int m_nBildschirmX = 0;
    int m_nBildschirmY = 0;
    KalibrierungsProfil m_Werte;
};
