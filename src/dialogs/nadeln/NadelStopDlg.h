#pragma once
// "Nadel / Stop zuordnen": every colour change of the design (needle
// changes and stops) in a list with its stitch number; each can be given a
// needle, a stop or its removal ("X") from a side list, a popup over the
// row or the keyboard. OK applies the assignments to the design.

#include "model/funktionen/NadelStopListe.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/Dialog.h"

class CBausteinList;
class CDesignInfo;

constexpr UINT IDD_NADEL_STOP = 253;
constexpr int IDC_NS_LISTE = 1607;
constexpr int IDC_NS_SEITE = 1610;  // the choice list beside the rows
constexpr int IDC_NS_POPUP = 1611;  // the same list over a row

void AddNadelStopResources();

class CNadelStopDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kNadeln = 99;
    static constexpr int kUnveraendert = 100;  // the row's new value: none
    static constexpr int kEntfernen = -1;      // "X"
    static constexpr int kWahlEintraege = 21;  // "X", "Stop", needles 1 to 19

    explicit CNadelStopDlg(CWnd* parent = nullptr);

    // The design's colour changes, the start needle first.
    void FillListe(CBausteinList* blocks, CDesignInfo* document);
    void SetNadelFarben(const COLORREF colours[kNadeln]);
    CNadelStopListe& GetListe() { return m_Liste; }

    // Row data: the current assignment in the high word, the new one as a
    // signed low word (100 = unchanged).
    static int Wert(DWORD_PTR daten);
    // The one rule of every input path; the first row takes needles only.
    void Zuweisen(int zeile, int wert);
    // The popup over the row (the right click's work).
    void PopupOeffnen(int zeile);
    int GetBearbeiteteZeile() const { return m_nZeile; }

    CListBox m_popup;
    CListBox m_seite;
    CListCtrl m_liste;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRechtsklick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnKlick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnReturn(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTaste(NMHDR* pNMHDR, LRESULT* pResult);
    void OnPopupWahl();
    void OnPopupFokusWeg();
    void OnSeitenWahl();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

private:
    BYTE m_bErstesMal = 1;
    int m_nZeile = -1;  // row whose popup is open
    POINT m_Cursor{0, 0};
    int m_nZiffer = 0;  // the first digit of a two-digit entry
    COLORREF m_NadelFarben[kNadeln] = {};
    CNadelStopListe m_Liste;

    void SpaltenUndListen();
    void WahlFuellen(CListBox& liste);
    int ErsteAuswahl() const;
};
