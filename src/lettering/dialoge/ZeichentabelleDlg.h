#pragma once
// The character table "Zeichentabelle": the codes of a font that have a
// glyph (32 to 255; for a double-byte alphabet every code the font holds);
// "Wählen" adds the selected code to the chosen ones, "Übernehmen" ends with
// 1 and the chosen codes in the order chosen.

#include <vector>

#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CSchrift;

class CZeichentabelleDlg : public CDialog {
public:
    explicit CZeichentabelleDlg(const CSchrift& font, CWnd* parent = nullptr);

    // The codes the table offers for the font, ascending.
    static std::vector<WORD> GetCodes(const CSchrift& font);

    // After "Übernehmen": the chosen codes in the order chosen; none after
    // a cancel.
    const std::vector<WORD>& GetChosenCodes() const { return m_Gewaehlt; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

private:
    void Waehle();

    const CSchrift& m_Schrift;
    std::vector<WORD> m_Codes;
    std::vector<WORD> m_Gewaehlt;
    CListBox m_Liste;
};
