#pragma once
// Dialog 263 "Verzahnungslinienautomatik": the two widths of the automatic
// interlock lines of a gradient fill, and which of four things the user
// wants done with them. The opener runs the command that fits the result.

#include "platform/gdi/Bitmap.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_VERZAHNUNG_AUTOMATIK = 263;
constexpr int IDC_VA_UNVERZAHNT = 1983;
constexpr int IDC_VA_GESAMT = 1984;
constexpr int IDC_VA_BILD = 1987;
constexpr int IDC_VA_BEARBEITEN = 1230;  // also the result "edit the lines"
constexpr int IDC_VA_ENTFERNEN = 3;      // also the result "remove the automatic"
constexpr UINT IDB_VA_BREITEN = 267;
constexpr UINT IDS_VA_GESAMT_ZU_KLEIN = 33364;

class CVerzahnungAutomatikDlg : public CDialog {
    DECLARE_DYNAMIC(CVerzahnungAutomatikDlg)
    DECLARE_MESSAGE_MAP()
public:
    // A width of 0 or less keeps its default.
    CVerzahnungAutomatikDlg(CWnd* parent, double dGesamt, double dUnverzahnt, BOOL bAutomatik);

    double m_dUnverzahnt = 1.0;  // mm
    double m_dGesamt = 5.0;      // mm
    int m_bAutomatik = FALSE;    // the object already has automatic lines

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    // Edit and remove close at once: their result needs no widths.
    void OnBearbeiten();
    void OnEntfernen();

    CBitmap m_Bild;
};
