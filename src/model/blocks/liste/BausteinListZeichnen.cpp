// The block list's extents and drawing: blocks outside the clip rectangle
// (widened by how far a block's drawing reaches) are not drawn, but the
// drawing context still advances through them, so that the connection line
// of the next visible block starts where they end; a block whose own
// connection line may cross the clip is drawn.

#include <cstdlib>

#include "geometry/GeoMath.h"
#include "model/EingabeKontext.h"
#include "model/blocks/SymbolGlyph.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/gdi/DC.h"

namespace {

// The block-start symbol, which the first block of a list never shows.
constexpr int kSymbolBlockStart = 0x2000;

// How far a block's drawing reaches beyond its box, in pixels: a stitch
// point's cross reaches 2, and a line half a pixel more through rounding.
constexpr int kReichweitePixel = 3;

CPoint Gerundet(const CFloatVect& p) {
    return CPoint(RoundToInt(p.x), RoundToInt(p.y));
}

// Whether the way from `von` to the block's start point may cross the clip:
// their box, one unit wider on every side, meets it.
bool WegKreuzt(const CFloatVect& von, const CDatenBaustein& block, const CRect& clip) {
    CFloatVect start;
    block.GetStartPoint(start);
    CRect weg(Gerundet(von), Gerundet(start));
    weg.NormalizeRect();
    weg.InflateRect(1, 1);
    CRect bereich = clip;
    bereich.NormalizeRect();
    CRect beide;
    return beide.IntersectRect(&weg, &bereich) != FALSE;
}

// The rectangle a block must meet to be drawn: the clip widened by how far
// its drawing reaches, in pixels, and by one unit each side, because both the clip box
// and the blocks' boxes are rounded to whole units. A block just outside the
// clip can still light its edge pixels, and a strip of a scrolled view must
// show them as a full pass does.
CRect Suchbereich(CDC* dc, CRect clip, CSize reichweite) {
    clip.NormalizeRect();
    dc->DPtoLP(&reichweite);
    clip.InflateRect(std::abs(reichweite.cx) + 1, std::abs(reichweite.cy) + 1);
    return clip;
}

}  // namespace

void CBausteinList::GetBoundRect(CRect& rect, bool recalculate) {
    rect = CRect(0, 0, 0, 0);
    bool first = true;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CBaustein* e = GetNextBaustein(pos);
        if (e->GetTyp() == kTypLeerzeichen) {
            continue;
        }
        if (recalculate) {
            e->RecalcExtents();
        }
        CRect own;
        e->GetBoundRect(own);
        own.OffsetRect(Gerundet(e->GetOrigin()));
        if (first) {
            rect = own;
            first = false;
        } else {
            rect.UnionRect(&rect, &own);
        }
    }
}

int CBausteinList::Draw(CDC* dc, CDarstellungsKontext* context) {
    CRect clip;
    if (context != nullptr && !context->m_Zeichenbereich.IsRectEmpty()) {
        clip = context->m_Zeichenbereich;
    } else {
        dc->GetClipBox(&clip);
    }
    clip = Suchbereich(dc, clip, CSize(kReichweitePixel, kReichweitePixel));
    if (context != nullptr) {
        dc->MoveTo(Gerundet(context->m_Position));
    }
    const bool alle = context != nullptr && context->m_bAllesZeichnen != 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CBaustein* e = GetNextBaustein(pos);
        if (IsSpaceLetter(e)) {
            continue;
        }
        if (alle || e->IntersectsRect(clip)) {
            e->Draw(dc, context);
            continue;
        }
        auto* data = dynamic_cast<CDatenBaustein*>(e);
        if (data != nullptr && context != nullptr && WegKreuzt(context->m_Position, *data, clip)) {
            // The line into the block crosses the clip though the block
            // lies outside it: a partial redraw shows it as a full pass does.
            e->Draw(dc, context);
            continue;
        }
        if (data != nullptr && context != nullptr) {
            data->AdvanceContext(context);
            dc->MoveTo(Gerundet(context->m_Position));
        }
    }
    return 1;
}

void CBausteinList::DrawFunctionSymbols(CDC* dc, CNeedleSet needles, int mask) {
    if (IsEmpty()) {
        return;
    }
    CRect clip;
    dc->GetClipBox(&clip);
    // A symbol keeps its pixel size at any zoom and reaches a cell beyond
    // its function's place.
    clip = Suchbereich(dc, clip, CSize(kSymbolZelleBreite, kSymbolZelleHoehe));
    CEingabeKontext context;
    if (auto* first = dynamic_cast<CDatenBaustein*>(GetBaustein(GetHeadPosition()))) {
        first->GetStartPoint(context.m_Position);
    }
    context.InitMaschinenZustand();
    bool head = true;
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CBaustein* e = GetNextBaustein(pos);
        int m = e->IntersectsRect(clip) ? mask : 0;
        if (head) {
            m &= ~kSymbolBlockStart;
            head = false;
        }
        if (auto* data = dynamic_cast<CDatenBaustein*>(e)) {
            data->DrawFunctionSymbols(dc, &context, needles, DWORD(m));
        }
    }
}
