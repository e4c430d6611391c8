#pragma once
// "Makro Speichern": saves the normalised stitches of the selected block as
// a macro under a name typed or picked from the macro folder's list.

#include "geometry/FloatVect.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CSFloatVectArray;

class CMakroSpeichernDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    explicit CMakroSpeichernDlg(CWnd* parent = nullptr);

    // The macro content (kept by the caller until DoModal returns).
    void SetMakro(const CSFloatVectArray* stitches, CFloatVect p1, CFloatVect p2, double length);

    CString m_Name;
    CListBox m_Liste;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnAuswahl();

private:
    // Writes the macro; FALSE (the user told why) when it was not written.
    bool Speichern(CDataExchange* pDX);

    const CSFloatVectArray* m_pStiche = nullptr;
    CFloatVect m_P1;
    CFloatVect m_P2;
    double m_Laenge = 1.0;
};
