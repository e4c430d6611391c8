#pragma once
// The alphabet editor's character list: a resizable dialog bar (template
// 279) docked at the left of the main frame with one line per letter of the
// active alphabet view's alphabet, in code order. Choosing a line goes to
// that character, with the view's question when the current letter was
// changed; a cancelled question keeps the current line chosen.

#include "controls/InitDialogBar.h"
#include "platform/ui/controls/ListBox.h"

class CAlphEditView;

constexpr UINT IDD_ZEICHENLISTE = 279;
constexpr int IDC_ZEICHENLISTE = 1279;
// The bar's control id in the main frame.
constexpr UINT kZeichenlisteBarId = 2279;

// Enters dialog template 279.
void AddZeichenlisteResources();

class CZeichenlisteBar : public CInitDialogBar {
    DECLARE_DYNAMIC(CZeichenlisteBar)
public:
    CZeichenlisteBar() = default;

    // The view whose alphabet the list shows (null: empty list).
    void SetView(CAlphEditView* view);
    CAlphEditView* GetView() const { return m_pView; }
    // Fills the list anew and chooses the view's current character.
    void Aktualisiere();
    // The line of a character code; -1 when the list has none.
    int FindeZeile(WORD code) const;
    // What a line shows for a code: the character itself where the code
    // page has one, with its number.
    static CString ZeilenText(WORD code, BOOL dbcs);
    CListBox& GetListe() { return m_Liste; }

protected:
    BOOL InitControls() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The chosen line's character becomes the view's.
    void OnAuswahl();

    CListBox m_Liste;
    CAlphEditView* m_pView = nullptr;
};
