#pragma once
// A small dialog asking for one whole number within a range, placed at
// the mouse: the film strip's "Verschieben nach ..." and its icon size.

#include "platform/core/String.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_ZAHL = 130;
constexpr int IDC_ZAHL_TEXT = 1383;
constexpr int IDC_ZAHL_WERT = 1338;
constexpr int IDC_ZAHL_SPIN = 1014;

void AddZahlDialogResources();

class CZahlDialog : public CDialog {
public:
    CZahlDialog(int wert, int minimum, int maximum, CWnd* parent = nullptr);

    int m_nWert;
    int m_nMinimum;
    int m_nMaximum;
    // Replaces the static text when not empty.
    CString m_Text;
    // The caption; empty keeps the template's.
    CString m_Titel;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
