#pragma once
// Dialog 197 "Suchen" (modeless, owned by the main frame): the criteria for
// stepping through the stitch data — machine functions (picked from the list
// of the design's machine), a stitch length range, a stitch number or block
// limits. ">>" and "<<" ask the active view for the next or previous hit
// (commands 32990 and 32991), "Schliessen" and Esc end the search (32992).
// Only its position survives the program; the criteria live in the view.

#include "dialogs/suchen/FunktionsListe.h"
#include "dialogs/suchen/SuchenResources.h"
#include "model/EingabeKontext.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT ID_NAECHSTES_FINDEN = 32990;
constexpr UINT ID_VORHERIGES_FINDEN = 32991;
constexpr UINT ID_SUCHEN_AUS = 32992;

class CSuchenDlg : public CDialog {
    DECLARE_DYNAMIC(CSuchenDlg)
    DECLARE_MESSAGE_MAP()
public:
    // The radio buttons' indices.
    enum Art : int { kFunktionen = 0, kStichlaenge = 1, kStichnummer = 2, kBlockgrenzen = 3 };
    static constexpr int kMaxStichnummer = 9999999;

    // The record's defaults.
    CSuchenDlg();

    // The modeless window with the frame as parent.
    BOOL Create(CWnd* parent);
    // "%d %d" of the top-left corner as "Suchen", "Position".
    void SavePosition();
    // Kind (radio index + 1), mask, stitch number and the lengths in 0.1 mm
    // (× 10, truncated) into the record; the three flags stay as they are.
    // FALSE, and the record untouched, when no radio button is set.
    BOOL GetKriterien(SuchKriterien& kriterien) const;
    // Kinds 2 to 4 choose their radio button, 0 and 1 the machine functions,
    // higher kinds leave it; the rest is copied and the controls refreshed.
    void SetKriterien(const SuchKriterien& kriterien);

    int m_nArt = kFunktionen;  // -1: no radio button set
    DWORD m_dwMaske = 0;
    int m_nStichnummer = 0;
    double m_dMinLaenge = 0.0;  // mm
    double m_dMaxLaenge = 0.0;
    MaschinenTyp m_Typ;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnOK() override;

private:
    void OnArt();
    void OnNaechstes();
    void OnVorheriges();
    // Reads the data, gives the focus back to the view and sends the command
    // to the main window; nothing when the data is not valid.
    void Sende(UINT befehl);
    void GibFrei();

    CListBox m_Liste;
};
