#pragma once
// The owner-drawn lists of the colour dialogs: every item a text part on
// the left and a swatch of its colour (the item data) on the right.
// CFarbTabListe shows a colour table (".ftb") by its colour numbers;
// NadelTab one part of a collection (the background, the 99 needles or the
// four sequin colours), each item's text after the tab naming the table
// letter and number its colour came from ("@ 0000": a colour of its own).

#include <array>

#include "kalvo/farben/FarbSatz.h"
#include "platform/core/String.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListBox.h"

class CFarbTabListe : public CListBox {
    DECLARE_MESSAGE_MAP()
public:
    // The table `name` (normalised in place) into the list: false, the
    // list as it was, when it cannot be loaded.
    virtual bool LadeTabelle(CString& name);
    // The list as the table `name` (normalised in place).
    virtual bool SpeichereTabelle(CString& name);

    // Columns of a third of the width, items of 1/`zeilen` of the height,
    // text parts of a sixth of the width.
    void Layout(int zeilen);
    // The selected item's colour.
    void SetzeFarbe(COLORREF farbe);
    COLORREF GetFarbe() const;
    int GetTextBreite() const { return m_textBreite; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;

    static constexpr int kItemHoehe = 30;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Tells the dialog a key as the list's char-to-item notification.
    void MeldeZeichen(UINT zeichen);

    int m_textBreite = 0;
};

// The colour-definition dialog's list: "c" and a double click on a swatch
// take the colour into the editor.
class CFarbTabEditListe : public CFarbTabListe {
    DECLARE_MESSAGE_MAP()
protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
};

class NadelTab : public CFarbTabListe {
    DECLARE_MESSAGE_MAP()
public:
    enum Teil : int { HINTERGRUND = 0, NADELN = 1, PAILLETTEN = 2 };
    using BlockA = std::array<FarbEintrag, CFarbSatz::kBlockA>;
    using BlockB = std::array<FarbEintrag, CFarbSatz::kBlockB>;

    void SetTeil(Teil teil, int sprache);
    Teil GetTeil() const { return m_teil; }
    // Bit i of byte i / 8: item i is a needle the design uses.
    void SetBenutzt(const std::array<BYTE, 13>& bits) { m_benutzt = bits; }
    bool Benutzt(int item) const;

    virtual void Anzeigen(const BlockA& a, const BlockB& b);
    virtual void Uebernehmen(BlockA& a, BlockB& b) const;
    // One column; text parts of 4/10 of the width.
    void Layout();

    // An item's text for its entry; and the entry's table and number from
    // the text after the tab (a short or empty one gives "@" and 0).
    CString ItemText(int item, const FarbEintrag& eintrag) const;
    static void LiesReferenz(const char* nachTab, FarbEintrag& eintrag);
    static int ItemAnzahl(Teil teil);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

private:
    FarbEintrag& Eintrag(int item, BlockA& a, BlockB& b) const;

    Teil m_teil = NADELN;
    int m_sprache = 2;
    std::array<BYTE, 13> m_benutzt{};
};

namespace farbdlg {
// The text after the first tab; empty when there is none.
CString NachTab(const CString& text);
// The text up to and including the first tab.
CString BisTab(const CString& text);
// The colour tables of the colour-table folder ("*.ftb", any letter case)
// into the box, which sorts them.
void FuelleTabellenNamen(CComboBox& box);
// Whether the table of that (normalised) name exists as a file.
bool TabelleExistiert(const CString& name);
}  // namespace farbdlg
