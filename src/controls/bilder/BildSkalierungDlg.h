#pragma once
// "Bild Skalierung": the size at which a freshly loaded picture is placed,
// by width and height in millimetres, by resolution in dpi, or by a
// measuring line drawn in the preview over a feature whose real length the
// user then types. The caller gives the preview the picture
// (m_preview.SetImage) before DoModal; after OK it reads the new and the
// original width and height, after "Ignorieren" it keeps the original size.

#include "controls/bilder/PicturePreview.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/dialogs/Dialog.h"

class CBildSkalierungDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CBildSkalierungDlg(CWnd* pParent = nullptr);

    // The resolution a profile without a usable value stands for.
    static constexpr int kDefaultDpi = 90;
    // The largest size a picture block holds: 16 bits of 0.1 mm.
    static constexpr double kMaxSizeMm = 6553.5;

    double m_dLn = 0;  // new line
    double m_dWn = 0;  // new width, mm
    double m_dXn = 0;  // new horizontal dpi
    double m_dHn = 0;  // new height, mm
    double m_dYn = 0;  // new vertical dpi
    double m_dLo = 0;  // original line
    double m_dWo = 0;  // original width
    double m_dXo = 0;  // original horizontal dpi
    double m_dHo = 0;  // original height
    double m_dYo = 0;  // original vertical dpi
    int m_bProportional = 1;
    BYTE m_bStoreDefaults = 1;
    CPicturePreview m_preview;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnChangeLine();
    void OnChangeWidth();
    void OnChangeDpiX();
    void OnChangeHeight();
    void OnChangeDpiY();
    void OnProportional();
    void OnZoomMode();
    void OnLineMode();
    void OnResetZoom();
    LRESULT OnPreviewLine(WPARAM wParam, LPARAM lParam);

private:
    CBitmapButton m_resetZoom;
    CBitmapButton m_zoomMode;
    CBitmapButton m_lineMode;
    // Set while the dialog rewrites its fields, whose change notices then
    // are not the user's.
    bool m_bRewriting = false;

    void TakeResolutionFromPicture();
    // Reads the fields; false while the dialog rewrites them.
    bool ReadFields();
    void WriteFields();
    void ShowMode(bool line);
    // A size the picture block can hold (finite, positive, at most kMaxSizeMm).
    static bool IsPlaceableSize(double mm);
};
