#pragma once
// The font preview: a small window beside a font list showing a sample text
// in a stitch font. The sample is laid out as a text block of that font and
// drawn scaled into the window with its proportions kept.

#include <memory>

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/ui/Wnd.h"

class CTextBaustein;

class CSchriftVorschau : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kBreite = 300;
    static constexpr int kHoehe = 55;

    CSchriftVorschau();
    ~CSchriftVorschau() override;

    // Opens the window (or moves and updates it) at the right of the screen
    // rectangle, showing the sample in the font of the title. Characters the
    // font has no glyph for are left out; an unknown font shows nothing.
    // Whether the window is shown.
    BOOL Show(const char* fontTitle, const char* sample, const CRect& screenRect, CWnd* owner);
    // Closes the window.
    void Hide();

    // The text block shown now, null for none (tests).
    const CTextBaustein* GetText() const { return m_pText.get(); }

protected:
    void OnPaint();

private:
    // The sample's letters in the font, arranged in one line.
    void BaueText(const char* fontTitle, const char* sample);

    std::unique_ptr<CTextBaustein> m_pText;
};
