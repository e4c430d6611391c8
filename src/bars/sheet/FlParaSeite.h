#pragma once
// What every page of the stitch parameter sheet shares: the pointer back to
// the sheet, its help context by element kind, the mnemonic pass when it is
// made and whenever it becomes active, and the remembered page. Each page
// copies the set into its members (Lesen) and its members into a set
// (Schreiben); the sheet calls both in its fixed order.

#include "bars/sheet/ComboZugriff.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/dialogs/PropertySheet.h"

class CFlaechenParaDlg;

class CFlParaSeite : public CPropertyPage {
public:
    CFlParaSeite(UINT nIDTemplate, CFlaechenParaDlg* pSheet);

    virtual void Lesen(const CParaSatz& satz) = 0;
    virtual void Schreiben(CParaSatz& satz) const = 0;

    BOOL OnSetActive() override;
    CFlaechenParaDlg* Sheet() const { return m_pSheet; }

protected:
    BOOL OnInitDialog() override;
    // The help context for the sheet's element kind.
    virtual UINT HelpKontext(int elementArt) const = 0;
    // Whether the pass over the controls runs when the page is made too
    // (the interlock page does it only when activated).
    virtual bool MnemonicsBeimErstellen() const { return true; }

    // A three-state button of several objects, a check box otherwise.
    void SetzeDreiZustaende(int id, bool dreiZustaende);
    ComboZugriff Combo(int id) const {
        CWnd* w = GetDlgItem(id);
        return ComboZugriff(w != nullptr ? w->m_hWnd : nullptr);
    }
    void Zeige(int id, bool zeigen);
    void Aktiviere(int id, bool an);
    bool Gecheckt(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }

private:
    CFlaechenParaDlg* m_pSheet;
};

// A page flag as a check box member, and back.
inline int FlagWert(const CParaSatz& satz, int flag) { return satz.m_Uebernahme[size_t(flag)] ? 1 : 0; }
inline void SetzeFlag(CParaSatz& satz, int flag, int wert) { satz.m_Uebernahme[size_t(flag)] = wert != 0; }
// A three-state button's state: indeterminate for several objects whose
// "defined" page flag is clear, else the value.
inline int DreiZustaende(bool mehrfach, bool definiert, bool wert) {
    return mehrfach && !definiert ? int(BST_INDETERMINATE) : (wert ? 1 : 0);
}
