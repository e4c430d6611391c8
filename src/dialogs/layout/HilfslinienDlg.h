#pragma once
// Dialog 159 "Hilfslinien einrichten": the design's help lines by number,
// two sorted lists of positions (0.1 mm) for horizontal and vertical lines,
// whether the view shows them, and the lists stored as the standard in the
// profile ("Helplines").
//
// The view fills m_Horizontal, m_Vertikal and m_bAnzeigen before DoModal
// and takes them back on IDOK.

#include "controls/ParaCancelButton.h"
#include "controls/ParaEditBox.h"
#include "geometry/TypedArrays.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_HILFSLINIEN = 159;
constexpr int IDC_HL_HORIZONTAL = 1124;
constexpr int IDC_HL_VERTIKAL = 1125;
constexpr int IDC_HL_LISTE = 1126;
constexpr int IDC_HL_POSITION = 1127;
constexpr int IDC_HL_HINZUFUEGEN = 1128;
constexpr int IDC_HL_VERSCHIEBEN = 1129;
constexpr int IDC_HL_LOESCHEN = 1130;
constexpr int IDC_HL_ALLE_LOESCHEN = 1131;
constexpr int IDC_HL_ANZEIGEN = 1132;
constexpr int IDC_HL_STANDARD = 1327;

void AddLayoutResources();
// After Enter in a numeric box of the layout dialogs: the focus goes on
// to the control after the box.
void FokusNachEingabe(CDialog* dlg, WPARAM boxId);

class CHilfslinienDlg : public CDialog {
    DECLARE_DYNAMIC(CHilfslinienDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr char kSektion[] = "Helplines";

    explicit CHilfslinienDlg(CWnd* parent = nullptr);

    // "%d.%d" of a position in 0.1 mm; -5 is "-0.5".
    static CString PositionText(int position);
    // Whole millimetres and at most one digit after the point, in 0.1 mm:
    // "12.5" 125, "-1.5" -15, "12.34" 123, "3" 30.
    static int PositionAusText(const char* text);
    // Ascending, by passes of neighbour swaps.
    static void Sortiere(CIntArray& positionen);

    CIntArray m_Horizontal;
    CIntArray m_Vertikal;
    int m_bAnzeigen = 0;
    int m_bHorizontal = 1;  // the list being edited: 1 horizontal, 0 vertical

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CIntArray& Aktuell() { return m_bHorizontal != 0 ? m_Horizontal : m_Vertikal; }
    // The list box anew from the current array (sorted first when asked).
    void FuelleListe(bool sortieren);
    // The first entry into the edit and "Löschen", "Alle löschen" enabled,
    // or an empty edit and both disabled.
    void ZeigeErsten();
    void EnableLoeschen(BOOL aktiv);
    CString EditText() const;
    void WaehleListe(int horizontal);

    void OnHinzufuegen();
    void OnVerschieben();
    void OnLoeschen();
    void OnAlleLoeschen();
    void OnHorizontal();
    void OnVertikal();
    void OnAuswahl();
    void OnEditAenderung();
    void OnStandard();
    LRESULT OnEingabeFertig(WPARAM wParam, LPARAM lParam);

    CParaEditBox m_Position;
    CParaCancelButton m_Abbrechen;
    CListBox m_Liste;
};
