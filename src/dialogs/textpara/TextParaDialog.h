#pragma once
// Dialog 146 "Text Parameter": the modeless parameter window of the text
// bar, with the spacing, angle, tie-off, trim and transition fields and the
// three pages 857 (fill), 858 and 859 (border). Its fields show what the
// text controller reads for the selection; every change goes to the owner
// (the frame, which hands it to the text bar) as WM_COMMAND with the field's
// id and one of the codes below, and the bar applies it.

#include <memory>

#include "platform/ui/controls/TabCtrl.h"
#include "platform/ui/dialogs/Dialog.h"

class CTextController;

constexpr UINT IDD_TEXT_PARAMETER = 146;
constexpr UINT IDD_TEXT_SEITE_FUELLUNG = 857;
constexpr UINT IDD_TEXT_SEITE_RAND = 858;
constexpr UINT IDD_TEXT_SEITE_RANDLINIE = 859;

// The notification codes the dialog sends its owner.
enum TextParaNotify : WORD {
    kTpFeld = 0x46A,       // focus loss and changes of a field
    kTpKnopf = 0x467,      // check buttons and the fill page's "Erweitert"
    kTpErweitert = 0x47D,  // the other pages' "Erweitert"
    kTpSeite = 0x480,      // page activation, id = page
};

// The fields of the dialog.
enum TextParaFeld : int {
    IDC_TP_BREITE = 1084,
    IDC_TP_ZEICHENABSTAND = 1029,
    IDC_TP_ZEICHENABSTAND_MM = 1016,
    IDC_TP_WORTABSTAND = 1031,
    IDC_TP_WORTABSTAND_MM = 1101,
    IDC_TP_ZEILENABSTAND = 1032,
    IDC_TP_ZEILENABSTAND_MM = 1102,
    IDC_TP_SPALTENABSTAND = 1037,
    IDC_TP_SPALTENABSTAND_MM = 1103,
    IDC_TP_DREHWINKEL = 1015,
    IDC_TP_STICHLAGE = 1012,
    IDC_TP_VERSTECHEN_AB = 1108,
    IDC_TP_FADENSCHNEIDEN_AB = 1109,
    IDC_TP_VERSTECHTYP = 1760,
    IDC_TP_EINSTICH = 1605,
    IDC_TP_UEBERGANG = 1715,
    IDC_TP_FUELLUNG = 1606,
    IDC_TP_RAND = 1110,
    IDC_TP_RUNNING = 1608,
    IDC_TP_SEITEN = 1000,  // the page tabs
    IDC_TP_ERWEITERT = 4,
};

class CTextParaDialog : public CDialog {
    DECLARE_DYNAMIC(CTextParaDialog)
public:
    CTextParaDialog();
    ~CTextParaDialog() override;

    // Creates the window as a child of the frame (or top-level without one).
    BOOL Create(CWnd* frame);

    // ---- refresh from the controller, one per field group
    void RefreshAbstaende(const CTextController& controller);
    void RefreshWinkel(const CTextController& controller);
    void RefreshVerstechen(const CTextController& controller);
    void RefreshUebergang(const CTextController& controller);
    // "Rand" and "Running" from the letters' border kind (4 satin, 8
    // running), indeterminate when mixed.
    void RefreshRandart(const CTextController& controller);
    void RefreshAlle(const CTextController& controller);

    // The page shown (0 fill, 1 border, 2 border line); activation is told
    // to the owner.
    void ZeigeSeite(int index);
    int GetSeite() const { return m_nSeite; }
    CDialog* GetSeitenDialog(int index) const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // A field's value, or an empty field when the letters differ.
    void Zeige(int id, bool common, double value, const char* format);
    void Melde(int id, WORD code);

    CTabCtrl m_Seiten;
    std::unique_ptr<CDialog> m_pSeite[3];
    int m_nSeite = 0;
};

void AddTextParaResources();
// The transition list's two entries in the string table.
constexpr UINT IDS_TP_UEBERGANG = 2570;
