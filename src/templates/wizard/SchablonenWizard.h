#pragma once
// The template wizard: three pages over a copy of a template descriptor —
// the cell grid, the text fields (fonts from the font catalogue) and the
// path through the cells with the content alignment and frame scale. The
// descriptor takes the copy only when the wizard is finished.

#include "controls/ParaEditBoxList.h"
#include "controls/TransparentStatic.h"
#include "document/schablone/SchablonenPara.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/PropertySheet.h"

// The cell grid: kind, cells, columns, rows, cell size, gaps, layout flags.
class CSchablonenPageAnordnung : public CPropertyPage {
public:
    explicit CSchablonenPageAnordnung(CSchablonenPara& werte);

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;

private:
    void Uebernehmen();

    CSchablonenPara& m_Werte;
    CParaEditBoxList m_Boxen;
};

// The text fields: their count, and for the field chosen its font from the
// catalogue, its text and its alignment.
class CSchablonenPageText : public CPropertyPage {
public:
    explicit CSchablonenPageText(CSchablonenPara& werte);

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ZeigeFeld(int feld);
    void SpeichereFeld();
    void Uebernehmen();

    CSchablonenPara& m_Werte;
    CParaEditBoxList m_Boxen;
    CComboBox m_Feld;
    CComboBox m_Schrift;
    int m_nFeld = -1;  // the field the controls show
};

// The embroidery: the path's start and end anchors and offsets, the content
// alignment and the frame scale; the page's icons.
class CSchablonenPageStickerei : public CPropertyPage {
public:
    explicit CSchablonenPageStickerei(CSchablonenPara& werte);

    // The page's icons, loaded with the page (tests).
    const CIconHolder& GetIcon(int index) const { return m_Icons[index]; }
    static constexpr int kIcons = 4;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;

private:
    void Uebernehmen();

    CSchablonenPara& m_Werte;
    CParaEditBoxList m_Boxen;
    CComboBox m_Start;
    CComboBox m_Ende;
    CIconHolder m_Icons[kIcons];
};

class CSchablonenWizard : public CPropertySheet {
public:
    explicit CSchablonenWizard(const CSchablonenPara& werte, CWnd* parent = nullptr);

    // The values as the pages left them.
    const CSchablonenPara& GetWerte() const { return m_Werte; }

private:
    CSchablonenPara m_Werte;
    CSchablonenPageAnordnung m_Anordnung;
    CSchablonenPageText m_Text;
    CSchablonenPageStickerei m_Stickerei;
};
