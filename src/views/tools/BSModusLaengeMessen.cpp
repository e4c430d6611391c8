/*
 * Handles mouse, cancel and delete input while a length is measured in a CEdit_View. The view's
 * rubber band follows the pointer through moves, while marker points go into the document on a
 * double click and come out on delete. Calls for other views go to the base class.
 */
#include "views/tools/BSModusLaengeMessen.h"

#include <cmath>

#include "document/EditDoc.h"
#include "model/WerkzeugZustand.h"
#include "model/gummiband/Gummiband.h"
#include "platform/ui/Input.h"
#include "views/edit/EditView.h"
#include "views/tools/WerkzeugHilfen.h"

namespace {

// The cross-hair of point input.
constexpr UINT kMessenCursor = 127;

}  // namespace

BSModusLaengeMessen::BSModusLaengeMessen() : BSModus(kWerkzeugLaengenmessung) {}

void BSModusLaengeMessen::OnLButtonDblClk(CView* view, UINT flags, const CFloatVect* pt) {
    auto* edit = dynamic_cast<CEdit_View*>(view);
    CEdit_Doc* doc = edit == nullptr ? nullptr : edit->GetEditDoc();
    if (doc == nullptr) {
        BSModus::OnLButtonDblClk(view, flags, pt);
        return;
    }
    // Rounds to whole design units, halves away from zero: 12.5 becomes 13 and -12.5 becomes -13.
    doc->AddMarkierungspunkt(CPoint(int(std::lround(pt->x)), int(std::lround(pt->y))));
}

BOOL BSModusLaengeMessen::OnMouseMove(CView* view, UINT flags, const CFloatVect* pt) {
    g_nMoveFlags = int(flags);
    auto* edit = dynamic_cast<CEdit_View*>(view);
    if (edit == nullptr) {
        return BSModus::OnMouseMove(view, flags, pt);
    }
    if (HatCapture(view)) {
        WerkzeugAutoScroll(view, *pt);
    }
    if (CGummiband* band = edit->GetGummiband()) {
        if ((flags & MK_LBUTTON) != 0) {
            // The measured segment travels with the cursor, its length kept.
            band->MoveBy(*pt - g_ptAktuell);
        } else {
            band->SetFreeEnd(*pt, nullptr, TRUE);
        }
    }
    // Must come after the band update: until here g_ptAktuell is the previous position, so a drag
    // from (100, 50) to (130, 50) moves the band by (30, 0). Set earlier, the difference would be
    // zero.
    g_ptAktuell = *pt;
    return SetCursor(view);
}

void BSModusLaengeMessen::Cancel(CView* view) {
    if (auto* edit = dynamic_cast<CEdit_View*>(view)) {
        edit->SetBearbeitungsart(kArtKeine);
    }
    BSModus::Cancel(view);
}

void BSModusLaengeMessen::Delete(CView* view, BOOL cut) {
    auto* edit = dynamic_cast<CEdit_View*>(view);
    if (CEdit_Doc* doc = edit == nullptr ? nullptr : edit->GetEditDoc()) {
        doc->RemoveLetztenMarkierungspunkt();
    }
    // The base class runs whether or not there was a document to take a marker point from.
    BSModus::Delete(view, cut);
}

BOOL BSModusLaengeMessen::SetCursor(CView*) {
    ZeigeCursor(kMessenCursor);
    return TRUE;
}
