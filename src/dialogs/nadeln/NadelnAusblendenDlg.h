#pragma once
// "Nadeln ausblenden": one check box per needle to hide its stitches in the
// view, each beside a box in the needle's colour; needles the design does
// not use are disabled and count as hidden. The short form (IDD 201) holds
// needles 1 to 19, the long one (IDD 872) 1 to 99.

#include "dialogs/farben/FarbBox.h"
#include "model/NeedleSet.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_NADELN_AUSBLENDEN = 201;
constexpr UINT IDD_NADELN_AUSBLENDEN_99 = 872;
constexpr int IDC_NA_NADEL = 2200;  // + needle: its check box
constexpr int IDC_NA_FARBE = 2300;  // + needle: its colour box
constexpr int IDC_NA_KOORD_AUS = 1226;
constexpr int IDC_NA_LASER_AUS = 1227;

void AddNadelnAusblendenResources();

class CNadelnAusblendenDlg : public CDialog {
public:
    static constexpr int kNadeln = 99;
    static constexpr int kKurzNadeln = 19;

    explicit CNadelnAusblendenDlg(UINT idd = IDD_NADELN_AUSBLENDEN, CWnd* parent = nullptr);

    // The form for a design's needles: the long one as soon as a needle
    // above the short form's is used.
    static UINT FormFuer(const CNeedleSet& used);

    void SetUsedNeedles(const CNeedleSet& used) { m_used = used; }
    void SetHiddenNeedles(const CNeedleSet& hidden) { m_hidden = hidden; }
    CNeedleSet GetHiddenNeedles() const { return m_hidden; }
    // Needles 1 to 99; those beyond the form's count are kept, not shown.
    void SetNeedleColors(const COLORREF colours[kNadeln]);
    int GetNeedleCount() const { return m_nNadeln; }

    BYTE m_bKoordinaten = 1;  // coordinates shown
    BYTE m_bLaser = 1;        // laser stitches shown
    CFarbBox m_boxen[kNadeln];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CNeedleSet m_used;
    CNeedleSet m_hidden;
    int m_nNadeln;
};
