#pragma once
// The typed zoom factor: a small captionless pop-up at the cursor, kept
// inside the work area; the factor lies between 0.1 and the view's
// greatest zoom.

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_ZOOMFAKTOR = 132;
constexpr int IDC_ZF_FAKTOR = 1047;

void AddZoomfaktorResources();

class CZoomfaktorDlg : public CDialog {
public:
    explicit CZoomfaktorDlg(CWnd* parent = nullptr);

    static constexpr double kMinFaktor = 0.1;

    double m_fFaktor = 1.0;
    double m_fMaxFaktor = 10.0;
    // Screen point of the window's top-left corner before it is moved into
    // the work area.
    CPoint m_Position{0, 0};

    // The top-left corner that keeps a window of the size inside the area:
    // right when left of it, down when above it, then left when beyond its
    // right edge, up when below its bottom.
    static CPoint InDenArbeitsbereich(const CPoint& topLeft, const CSize& size, const CRect& area);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
