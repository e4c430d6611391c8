// The help line's point selection and point kinds, as the help-line editor
// changes them.

#include <algorithm>

#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineEditor.h"

namespace {

// The kind of the last point when a polyline is closed: straight, corner.
constexpr WORD kArtSchluss = kArtGerade | kArtEcke;

}  // namespace

void CHelplineBaustein::ClearSelection() {
    m_Selected.RemoveAll();
    m_nAutoClosePoint = -1;
}

void CHelplineBaustein::SelectAllPoints() {
    m_Selected.RemoveAll();
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        m_Selected.Add(UINT(i));
    }
    m_nAutoClosePoint = -1;
}

void CHelplineBaustein::AddToSelection(int index) {
    if (index >= 0 && !IsPointSelected(index)) {
        m_Selected.Add(UINT(index));
    }
}

bool CHelplineBaustein::IsPointSelected(int index) const {
    for (INT_PTR i = 0; i < m_Selected.GetSize(); ++i) {
        if (int(m_Selected[i]) == index) {
            return true;
        }
    }
    return false;
}

bool CHelplineBaustein::IsWholeMove() const {
    return !(m_bCircle != 0 && (m_nKreisGriff == kGriffStart || m_nKreisGriff == kGriffEnde));
}

void CHelplineBaustein::SetCurrentPointKind(const CHelplineEditor& editor, WORD kind) {
    if (!IsPolyline() || editor.m_nCurrentPoint < 0 || editor.m_nCurrentPoint >= GetPointCount()) {
        return;
    }
    m_Points.ElementAt(editor.m_nCurrentPoint).kind = kind;
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
}

void CHelplineBaustein::SetCornerPoint(int index, bool corner) {
    if (!IsPolyline()) {
        return;
    }
    if (index == -1) {
        index = GetPointCount() - 1;
    }
    if (index < 0 || index >= GetPointCount()) {
        return;
    }
    WORD& kind = m_Points.ElementAt(index).kind;
    kind = corner ? WORD(kind | kArtEcke) : WORD(kind & ~kArtEcke);
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
}

void CHelplineBaustein::SetClosedFlag(bool closed) {
    if (!IsPolyline()) {
        return;
    }
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        WORD& kind = m_Points.ElementAt(i).kind;
        kind = closed ? WORD(kind | kArtGeschlossen) : WORD(kind & ~kArtGeschlossen);
    }
    RecalcExtents();
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
}

void CHelplineBaustein::ChangeSelectedPoints(CHelplineEditor& editor, int change) {
    if (!IsPolyline()) {
        return;
    }
    for (INT_PTR i = 0; i < m_Selected.GetSize(); ++i) {
        const int index = int(m_Selected[i]);
        if (index >= GetPointCount()) {
            continue;
        }
        WORD& kind = m_Points.ElementAt(index).kind;
        switch (change) {
            case kArtGerade:
                kind = WORD((kind & ~kArtKurve) | kArtGerade);
                break;
            case kArtKurve:
                kind = WORD((kind & ~kArtGerade) | kArtKurve);
                break;
            case kArtEcke:
            case kArtGeschlossen:
                kind ^= WORD(change);
                break;
            default:
                break;
        }
        if (index == editor.m_nCurrentPoint) {
            editor.m_wKind = kind;
        }
    }
    RecalcExtents();
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
}

void CHelplineBaustein::ClosePolyline() {
    if (!IsPolyline() || m_Points.GetSize() == 0) {
        return;
    }
    m_Points.ElementAt(m_Points.GetSize() - 1).kind = kArtSchluss;
    CSFloatVect first = m_Points.GetAt(0);
    first.kind |= kArtEcke;
    m_Points.Add(first);
    for (int i = 0; i < m_Points.GetSize(); ++i) {
        m_Points.ElementAt(i).kind |= kArtGeschlossen;
    }
    SetHelplinesChanged(true);
    CRect unused;
    InvalidateAttachedTexts(unused);
}
