#pragma once
// "Farben definieren": colour tables (".ftb") created and edited. The
// combo names the table; its colours are listed by number and set from
// the colour editor ("Farbe eintragen", "Einfügen", "Neu"); a number is
// typed in place after a double click or a blank. Saving refuses a new
// name whose first letter another table has, and asks before overwriting.

#include "kalvo/farbdlg/FarbEditorDlg.h"
#include "kalvo/farbdlg/FarbListen.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/controls/ComboBox.h"

constexpr int IDC_FD_NAME = 217;
constexpr int IDC_FD_TABELLE = 218;
constexpr int IDC_FD_EINFUEGEN = 221;
constexpr int IDC_FD_LOESCHEN = 222;
constexpr int IDC_FD_NEU = 224;
constexpr int IDC_FD_SPEICHERN = 241;
constexpr int IDC_FD_EINTRAGEN = 252;
constexpr int IDC_FD_NUMMER = 259;

class CFarbenDefinierenDlg : public CFarbEditorDlg {
    DECLARE_MESSAGE_MAP()
public:
    // Template IDD_FARBEN_DEFINIEREN + language.
    CFarbenDefinierenDlg(UINT vorlage, CWnd* parent);

    void SetName(const CString& name) { m_strName = name; }
    const CString& GetName() const { return m_strName; }
    bool IstGeaendert() const { return m_bGeaendert; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnEinfuegen();
    void OnLoeschen();
    void OnNeu();
    void OnEintragen();
    void OnSpeichern();
    void OnNameGewaehlt();
    void OnNameGetippt();
    void OnTabelleDoppelklick();
    void OnNummerVerlassen();
    LRESULT OnCharToItem(WPARAM wParam, LPARAM lParam);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

private:
    void FuelleNamen();
    void LadeTabelle();
    void SetzeGeaendert(bool geaendert);
    // Saving: false ("failed") for an empty name, a taken first letter or
    // an overwrite declined.
    bool Speichere();
    void BeginneNummer();
    void BeendeNummer();
    // Inserts a "0000" in the editor's colour at the position and selects it.
    void NeuerEintrag(int position);
    int Frage(UINT text, UINT typ);
    CString Titel() const;

    int m_sprache;
    CString m_strName;
    int m_item = -1;
    bool m_bGeaendert = false;
    bool m_bSpeichernFehlgeschlagen = false;
    bool m_bEditiert = false;

    CComboBox m_Namen;
    CFarbTabEditListe m_Tabelle;
    CZahlEdit m_Nummer;
};
