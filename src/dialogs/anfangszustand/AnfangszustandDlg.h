#pragma once
// Dialog 210 "Anfangszustand": a design's operating mode (small stitch,
// small stitch with head selection, large stitch) and the state of the
// machine functions when it starts. It shows only the controls of the mode
// and changes its height with it.
//
// The view calls FromMaschinenZustand with the design's initial state,
// runs the dialog and on IDOK applies ToMaschinenZustand to a copy of that
// state; only a copy that differs becomes an undoable command.

#include "platform/ui/dialogs/Dialog.h"

class CEdit_Doc;
class CMaschinenZustand;

constexpr UINT IDD_ANFANGSZUSTAND = 210;
// The entries of the three lists (machine type, start state, embroidery
// kind), three each, in the program's string table from here on.
constexpr UINT IDS_AZ_LISTEN = 2510;

// Enters the dialog's template (a language module carries its texts by id).
void AddAnfangszustandResources();

class CAnfangszustandDlg : public CDialog {
    DECLARE_DYNAMIC(CAnfangszustandDlg)
    DECLARE_MESSAGE_MAP()
public:
    enum Modus : int { kKleinstick = 0, kKleinstickKopfselektion = 1, kGrossstick = 2 };

    explicit CAnfangszustandDlg(CWnd* parent = nullptr);

    void FromMaschinenZustand(const CMaschinenZustand& zustand, CEdit_Doc* doc);
    void ToMaschinenZustand(CMaschinenZustand& zustand) const;
    // Machine type 0 forces the F head, 1 the K head; a start state other
    // than K turns the embroidery kind to "Kettel". The combos follow.
    void KoppleKoepfe();

    int m_nModus = kKleinstick;
    int m_nNadel = 1;
    int m_nKopfabstand = 0;  // 0.01 mm
    int m_bDrehzahl = 0;
    int m_nMaschinentyp = 0;  // Standard, Cornelly, Sondermaschine
    int m_nStartzustand = 0;  // F-, K-, W-Kopf
    int m_nStickart = 1;      // Moos, Kettel, Wickel
    UINT m_nRapport = 0;
    int m_nNadelStatus = 1;
    int m_nBohrer = 0;
    int m_nSchnellgang = 0;
    int m_bSchnurhebel = 0;
    int m_nSchnurhebel = 0;
    int m_bSperrzeug = 0;
    int m_nSperrzeug = 0;
    int m_bBohrrolle = 0;
    int m_nBohrrolle = 0;
    int m_bBohrer2 = 0;
    int m_nBohrer2 = 0;
    int m_nMaxStich = 127;  // 0.1 mm
    int m_bBohrtiefe = 0;
    int m_nBohrtiefe = 7;
    int m_bBremswalze = 0;
    int m_nBremswalze = 0;
    int m_bGrosseFadenleiter = 0;
    int m_nGrosseFadenleiter = 6;
    int m_bKleineFadenleiter = 0;
    int m_nKleineFadenleiter = 1;
    int m_bTourenaenderung = 0;
    int m_nTourenaenderung = 0;
    int m_bBohrerposition = 0;
    int m_nBohrerposition = 0;
    CEdit_Doc* m_pDoc = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Anordnen();
    void AnordnenGross();
    void AnordnenKlein();
    void ZeigeUndAktiviere(int id, BOOL zeigen, BOOL aktiv);
    void SetzeHoehe(int hoehe);
    void OnModus();
    void OnSchalter(UINT id);
    void OnKombination();
    void OnAuswahl();

    CRect m_VolleGroesse;
    // The exchange sets the controls, whose notifications must not start
    // another exchange.
    bool m_bAustausch = false;
};
