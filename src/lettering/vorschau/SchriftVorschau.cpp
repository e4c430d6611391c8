/*
 * Shows a sample text in a chosen font in a small popup window. Showing it first builds a text
 * block from the font's glyphs and then creates or moves the window; painting works from that
 * stored block alone and does not load the font again. The block is replaced with each new sample
 * and released on hiding. If it is missing or has no letters, the window is just cleared to its
 * background.
 */
#include "lettering/vorschau/SchriftVorschau.h"

#include <algorithm>
#include <cmath>

#include "model/DarstellungsKontext.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"

namespace {

// The letters' size in design units (10 mm); the drawing is scaled anyway.
constexpr WORD kMusterGroesse = 100;
constexpr int kRand = 4;  // pixels between the sample and the window's edge
constexpr COLORREF kHintergrund = RGB(255, 255, 255);
// The window extent the scale is expressed against.
constexpr int kBezug = 10000;

}  // namespace

BEGIN_MESSAGE_MAP(CSchriftVorschau, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

CSchriftVorschau::CSchriftVorschau() = default;

// Closes the window while this object is still complete, before the members and the base class are
// destroyed.
CSchriftVorschau::~CSchriftVorschau() {
    Hide();
}

BOOL CSchriftVorschau::Show(const char* fontTitle, const char* sample, const CRect& screenRect,
                            CWnd* owner) {
    // Built before the window appears, so that the first paint already finds the new text.
    BaueText(fontTitle, sample);
    if (m_hWnd == nullptr &&
        !CreateEx(WS_EX_TOPMOST, nullptr, "", WS_POPUP | WS_BORDER, screenRect.right,
                  screenRect.top, kBreite, kHoehe, owner != nullptr ? owner->m_hWnd : nullptr, 0)) {
        return FALSE;
    }
    MoveWindow(screenRect.right, screenRect.top, kBreite, kHoehe, FALSE);
    // Shown without activation, so the keyboard focus stays where it was, for instance in the font
    // list.
    ShowWindow(SW_SHOWNOACTIVATE);
    Invalidate();
    return TRUE;
}

void CSchriftVorschau::Hide() {
    if (m_hWnd != nullptr) {
        DestroyWindow();
    }
    m_pText.reset();
}

void CSchriftVorschau::BaueText(const char* fontTitle, const char* sample) {
    m_pText.reset();
    CSchrift font;
    if (fontTitle == nullptr || sample == nullptr || font.Load(fontTitle) == 0) {
        return;
    }
    auto text = std::make_unique<CTextBaustein>();
    auto* line = new CZeile;
    text->GetChildren().AddTail(line);
    for (const char* p = sample; *p != '\0'; ++p) {
        auto letter = std::make_unique<CBuchstabe>();
        // The cast to unsigned char keeps codes above 127 positive: 0xC4 is looked up as 196 and
        // not as a sign-extended value. A letter without a glyph is freed by its unique_ptr when
        // the loop continues.
        if (font.LoadGlyph(WORD(static_cast<unsigned char>(*p)), *letter) == 0) {
            continue;
        }
        letter->m_nGroesse = kMusterGroesse;
        letter->UpdatePlacement();
        letter->Rebuild();
        line->GetChildren().AddTail(letter.release());
    }
    text->GetLetterCount();
    text->ArrangeLetters(nullptr, kAusrichtungLinks, nullptr, false);
    m_pText = std::move(text);
}

void CSchriftVorschau::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kHintergrund);
    if (m_pText == nullptr || m_pText->GetLetterCount() == 0) {
        return;
    }
    CRect box;
    m_pText->GetBoundRectWithRef(box);
    const double breite = std::abs(double(box.right) - box.left);
    const double hoehe = std::abs(double(box.bottom) - box.top);
    const int innenB = client.Width() - 2 * kRand;
    const int innenH = client.Height() - 2 * kRand;
    // A box flat in one direction can still be scaled by the other; one without any extent can't.
    if ((breite <= 0 && hoehe <= 0) || innenB <= 0 || innenH <= 0) {
        return;
    }
    // The tighter direction decides. A box of 1000 by 200 in 290 by 45 pixels gives 0.29 and
    // 0.225, so 0.225 is used and the viewport extent becomes 2250. The huge value takes a zero
    // extent out of the choice.
    const double skala =
        std::min(breite > 0 ? innenB / breite : 1e300, hoehe > 0 ? innenH / hoehe : 1e300);
    // At least 1, because rounding a very small scale to 0 would collapse the mapping.
    const int viewport = std::max(1, int(std::lround(kBezug * skala)));
    // Design coordinates grow upward: the viewport's y extent is negative.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(kBezug, kBezug);
    dc.SetViewportExt(viewport, -viewport);
    // The centre of the box is mapped to the centre of the window, which centres the sample in
    // both directions.
    dc.SetWindowOrg(int(std::lround((double(box.left) + box.right) / 2)),
                    int(std::lround((double(box.top) + box.bottom) / 2)));
    dc.SetViewportOrg(client.CenterPoint());
    CDarstellungsKontext kontext;
    kontext.m_bAllesZeichnen = 1;
    m_pText->Draw(&dc, &kontext);
}
