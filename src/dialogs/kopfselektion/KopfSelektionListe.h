#pragma once
// One list of dialog 109 (global or local): a row per head-selection record
// with its number ("Nr."), name ("Bezeichnung") and head text ("Köpfe", one
// '1' or '0' per head). The row operations keep the numbers from 1 to 199
// unique; Space, Delete and Insert and a click below the rows edit it.

#include "common/KopfSelektion.h"
#include "controls/EditListCtrl.h"

class CKopfSelektionListe : public CEditListCtrl {
    DECLARE_DYNAMIC(CKopfSelektionListe)
public:
    static constexpr int kSpalteNummer = 0;
    static constexpr int kSpalteName = 1;
    static constexpr int kSpalteKoepfe = 2;
    static constexpr int kHoechsteNummer = 199;
    static constexpr int kNameLaenge = 20;

    // The first number from `start` (at least 1) that no row uses, counting
    // up and wrapping once to 1 past 199; 0 when none is free.
    int FreieNummer(int start) const;
    // A row with a free number from 1, no name and no heads at the position
    // (-1: the end); its index, -1 when no number is free.
    int LeereZeileEinfuegen(int position);
    // A row for the record with a free number from its own; its index, -1
    // when no number is free.
    int SatzEinfuegen(int position, const KopfSelektion& satz);
    // The row as a record; FALSE when there is no such row.
    BOOL ZeileLesen(int zeile, KopfSelektion& satz) const;
    void Fuellen(const CKopfSelektionArray& liste);
    void Auslesen(CKopfSelektionArray& liste) const;
    // Selects the first row with the number; its index or -1.
    int WaehleNummer(int nummer);
    // Whether the row has at least one head on.
    bool HatKoepfe(int zeile) const;
    // After an edit of a number cell: a number above 199 becomes the first
    // free one, or the row goes when none is free.
    void PruefeNummer(int zeile);
    int AnzahlMarkiert() const;
    // The number of the focused row, -1 without one.
    int GetFokusNummer() const;

    // Row actions the keys and the click below the rows run.
    void AnEndeAnhaengen();
    void MarkierteLoeschen();
    void AmFokusEinfuegen();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int Nummer(int zeile) const;
    bool IstBelegt(int nummer) const;
    int NeueZeile(int position, int nummer, const CString& name, const CString& koepfe);
};
