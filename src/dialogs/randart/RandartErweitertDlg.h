#pragma once
// Dialog 231 "Randart erweitert": the extended edge sequence of a fill, up
// to nine relative heights (0 to 1) set with vertical sliders or percent
// edits and drawn as a zigzag in an owner-drawn combo box that also holds
// the favourite sequences kept in the profile, section "RandFolgen". The
// opener hands the sequence text in through m_strRandfolge and reads it
// back after IDOK.

#include "geometry/DoubleArray.h"
#include "platform/core/Array.h"
#include "platform/core/String.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RangeControls.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_RANDART_ERWEITERT = 231;
constexpr int IDC_RE_LABEL = 1933;
constexpr int IDC_RE_SPEICHERN = 1934;
constexpr int IDC_RE_UEBERSCHREIBEN = 1935;
constexpr int IDC_RE_LOESCHEN = 1936;
constexpr int IDC_RE_VORLAGEN = 1962;
constexpr UINT IDB_RE_SPEICHERN = 230;
constexpr UINT IDB_RE_UEBERSCHREIBEN = 1662;
constexpr UINT IDB_RE_LOESCHEN = 1663;
constexpr UINT IDS_RE_SPEICHERN = 33354;
constexpr UINT IDS_RE_UEBERSCHREIBEN = 33355;
constexpr UINT IDS_RE_LOESCHEN = 33356;

class CDC;

class CRandartErweitertDlg : public CDialog {
    DECLARE_DYNAMIC(CRandartErweitertDlg)
public:
    static constexpr int kZeilen = 9;
    struct ZeilenIds {
        int check;
        int slider;
        int edit;
    };
    static const ZeilenIds kZeilenIds[kZeilen];

    explicit CRandartErweitertDlg(CWnd* pParent = nullptr);

    // The zigzag of the values in the item rectangle, as the combo shows it:
    // grey ground, an edge (sunken when selected), the two guide lines and
    // one blue peak per value.
    static void ZeichneFolge(CDC& dc, const CRect& item, const CDoubleArray& werte,
                             bool ausgewaehlt);

    CString m_strRandfolge;
    int m_nAuswahl = -1;
    int m_bZeile[kZeilen] = {};
    CArray<CString, const CString&> m_arrVorlagen;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    LRESULT OnSliderScroll(WPARAM wParam, LPARAM lParam);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT dis);
    void OnVorlageGewaehlt();
    void OnSpeichern();
    void OnUeberschreiben();
    void OnLoeschen();

    DECLARE_MESSAGE_MAP()

private:
    // Rows: the sequence from the sliders of the rows in use, and back.
    void TakeFields();
    void FillFields();
    void ZeilenAnwenden();
    void WerteDerZeilen(CDoubleArray& werte);
    // The combo face shows the sliders again.
    void AuswahlAufheben();
    int ZeileVon(int id, int ZeilenIds::*feld) const;
    void CheckGeklickt(int zeile);
    void SliderBewegt(int zeile);
    void EditGeaendert(int zeile);

    // Preset list in the profile.
    void VorlagenLesen();
    void VorlagenSchreiben();
    void VorlageHinzufuegen(const CString& text, int index);

    CSliderCtrl m_Slider[kZeilen];
    CEdit m_Edit[kZeilen];
    CComboBox m_Vorlagen;
    CButton m_Speichern;
    CButton m_Ueberschreiben;
    CButton m_Loeschen;
    CBitmap m_Bilder[3];
    // Entries the profile held when the list was last read or written, so
    // a write removes all of them even past a gap.
    int m_nGeschriebene = 0;
    bool m_bFuellen = false;  // rows being filled: edits and sliders follow the text
};
