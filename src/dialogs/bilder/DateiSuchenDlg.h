#pragma once
// "Achtung!": a picture file the design refers to was not found. The
// user corrects the path (typed or chosen with "Suchen..."), or ignores
// the picture. SucheDatei repeats the question until the file exists.

#include "platform/ui/MessageMap.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_DATEI_SUCHEN = 142;
constexpr int IDC_DS_TEXT = 1109;
constexpr int IDC_DS_PFAD = 1110;
constexpr int IDC_DS_SUCHEN = 1111;
constexpr int IDC_DS_IGNORIEREN = 2;  // the cancel answer

void AddDateiSuchenResources();

class CDateiSuchenDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CDateiSuchenDlg(CWnd* parent = nullptr);

    CString m_strPfad;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSuchen();
};

// Asks until the path names an existing file: true with the path, false
// when the user ignored the picture (the path stays as it was).
bool SucheDatei(CString& pfad, CWnd* parent = nullptr);
