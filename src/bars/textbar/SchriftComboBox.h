#pragma once
// The font selection combo: an owner-drawn drop-down list of the recently
// used fonts, a separator line and every font of the font catalogue, each
// item with an icon for its font kind and the font's title. While an item
// is highlighted in the open list a preview beside the combo shows a sample
// in that font; the chosen font becomes the most recent one.
//
// Every item is a string: a font is its title, "^" and its kind as two
// digits (a catalogue item is built so; a recent one is kept only in that
// form), the separator is "$$".

#include <memory>

#include "controls/ParaComboBox.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/Messages.h"

class CFont;
class CSchriftVorschau;

class CSchriftComboBox : public CParaComboBox {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr UINT kId = 32909;
    // The icon strip of the font kinds (16 x 16 each).
    static constexpr UINT kIconBitmap = 236;
    static constexpr int kIconGroesse = 16;
    // The list reaches this far below the owner's slot.
    static constexpr int kListenTiefe = 350;
    static constexpr int kListenBreite = 250;
    // Posted to itself after drawing the highlighted item.
    static constexpr UINT kVorschauMeldung = WM_APP + 0x31;

    CSchriftComboBox();
    ~CSchriftComboBox() override;

    // The window over the slot rectangle (its list 350 pixels deeper), the
    // dropped width, the small font and the full build. FALSE when the
    // window cannot be made.
    BOOL CreateInSlot(const CRect& slot, CWnd* parent, CFont* font);

    // A negative font height h gives |h| * 1.3 as item height.
    void SetItemFont(CFont* font, BOOL redraw = TRUE);
    // false: the whole list from the catalogue and the recent fonts (recent
    // fonts no catalogue font has are forgotten); true: only the recent part.
    void Fill(bool recentOnly);
    int FindFont(const CString& name) const;
    // -1 outside the list; the separator gives an empty name and 0;
    // otherwise the title and its length.
    int GetFontName(int index, CString& name) const;
    void SetPreviewSample(const CString& sample) { m_sPreviewSample = sample; }
    const CString& GetPreviewSample() const { return m_sPreviewSample; }
    WORD GetItemHoehe() const { return m_nItemHeight; }

    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // The item text's title and kind; false for the separator and for a text
    // not in the item form.
    static bool ZerlegeEintrag(const CString& text, CString& title, int& kind);
    // The icon of a font kind code.
    static int IconFuerArt(int kind);
    // The sample the preview shows for a title.
    CString VorschauText(const CString& title) const;
    // The preview window, null while none is shown (tests).
    CSchriftVorschau* GetVorschau() const { return m_pVorschau.get(); }

protected:
    void OnCloseUp();
    void OnDropDown();
    void OnKillFocus();
    LRESULT OnVorschauMeldung(WPARAM wParam, LPARAM lParam);

private:
    // The chosen item to the recent fonts and selected again in the
    // refreshed list; the preview hidden.
    void UebernimmAuswahl();
    // The preview follows the highlighted item after the list's drawing:
    // no window is made or destroyed while the list paints.
    void VorschauNachher(const CString& title);
    void ZeigeVorschau(const CString& title);
    void VersteckeVorschau();
    bool IstTrenner(int index) const;

    WORD m_nItemHeight = 30;
    WORD m_nSelectionHeight = 25;
    CBitmap m_Icons;
    CString m_sPreviewSample;
    BYTE m_bScrollToTop = 0;
    std::unique_ptr<CSchriftVorschau> m_pVorschau;
    CString m_sVorschauTitel;
    bool m_bVorschauGemeldet = false;
};

// The separator item's text.
inline constexpr const char* kSchriftTrenner = "$$";

// The icon strip of the font kinds (the program enters it at start).
void AddSchriftComboResources();
