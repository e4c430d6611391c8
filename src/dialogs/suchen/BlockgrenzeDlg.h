#pragma once
// Dialog 807 "Blockgrenze bei": where the automatic block creation splits
// the stitch data — at the selected machine functions or at stitches whose
// length lies in a range. It exchanges the search criteria record (kinds 5
// and 2) and keeps its position as "Suchen", "Trennen Position".

#include "dialogs/suchen/FunktionsListe.h"
#include "dialogs/suchen/SuchenResources.h"
#include "model/EingabeKontext.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CBlockgrenzeDlg : public CDialog {
    DECLARE_DYNAMIC(CBlockgrenzeDlg)
    DECLARE_MESSAGE_MAP()
public:
    enum Kriterium : int { kFunktionen = 0, kStichlaenge = 1 };

    explicit CBlockgrenzeDlg(CWnd* parent = nullptr);

    // Kinds 0, 1 and 5 choose the machine functions, kind 2 the stitch
    // length, other kinds leave the choice; mask, lengths (× 0.1) and the
    // three flags are copied.
    void SetKriterien(const SuchKriterien& kriterien);
    // Kind 5 or 2, the mask and the lengths × 10 (truncated); the stitch
    // number and the flags stay. FALSE when no radio button is set.
    BOOL GetKriterien(SuchKriterien& kriterien) const;

    int m_nKriterium = kFunktionen;  // -1: no radio button set
    DWORD m_dwMaske = 0;
    double m_dMinLaenge = 0.0;  // mm
    double m_dMaxLaenge = 0.0;
    MaschinenTyp m_Typ;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnKriterium();
    void GibFrei();

    CListBox m_Liste;
};
