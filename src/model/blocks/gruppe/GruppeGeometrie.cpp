// The group block's geometry: moves, extents, scaling and the transform that
// turns every child about the group's reference point.

#include "geometry/GeoMath.h"
#include "model/blocks/gruppe/Gruppe.h"

namespace {

CPoint Gerundet(const CFloatVect& p) {
    return CPoint(RoundToInt(p.x), RoundToInt(p.y));
}

}  // namespace

// Works through MoveBy, so the children travel along by the same offset, and hands back the origin
// from before the move.
CFloatVect CGruppe::SetOrigin(const CFloatVect& origin) {
    const CFloatVect old = GetOrigin();
    MoveBy(origin - old);
    return old;
}

bool CGruppe::ClearMoved() {
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        m_Children.GetNextBaustein(pos)->ClearMoved();
    }
    return CBaustein::ClearMoved();
}

bool CGruppe::MoveBy(const CFloatVect& offset) {
    const bool moved = CBaustein::MoveBy(offset);
    if (moved) {
        // A group moved anew moves its children anew, even those moved
        // earlier in the same pass through another path.
        for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
            m_Children.GetNextBaustein(pos)->ClearMoved();
        }
    }
    // The offset goes to the children even when the base call reported no move; in that case their
    // moved marks have not been cleared here.
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        m_Children.GetNextBaustein(pos)->MoveBy(offset);
    }
    return moved;
}

// Children are recalculated first, so this query changes them although it is const. Without a
// counted child the result is 0,0,0,0.
void CGruppe::GetStitchRect(CFloatRect& rect) const {
    bool first = true;
    rect = CFloatRect(0, 0, 0, 0);
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        CBaustein* child = m_Children.GetNextBaustein(pos);
        if (child->GetTyp() == kTypLeerzeichen) {
            continue;
        }
        child->RecalcExtents();
        CFloatRect own;
        child->GetStitchRect(own);
        // The first rectangle is copied, not united, so that the zero start value does not pull
        // the union towards 0,0.
        rect = first ? own : rect.Union(own);
        first = false;
    }
}

void CGruppe::RecalcExtents() {
    UniteChildren(true, false);
}

void CGruppe::UniteChildren(bool recalculate, bool allKinds) {
    bool first = true;
    CRect unite;
    CFloatVect end;
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        CBaustein* child = m_Children.GetNextBaustein(pos);
        if (!allKinds && child->GetTyp() == kTypLeerzeichen) {
            continue;
        }
        CRect own;
        if (recalculate) {
            child->RecalcExtents();
        }
        if (!allKinds && child->IsCircle()) {
            child->GetHelplineRect(own);
        } else {
            child->GetBoundRect(own);
        }
        // The child's box is relative to its own origin; the shift brings the children into common
        // coordinates before they are united.
        own.OffsetRect(Gerundet(child->GetOrigin()));
        if (first) {
            unite = own;
        } else {
            unite.UnionRect(&unite, &own);
        }
        // Overwritten in each round, so the last counted child in list order supplies the group's
        // end point.
        end = child->GetOrigin() + child->GetEndPoint();
        first = false;
    }
    if (first) {
        return;
    }
    // Turns the union back into a box relative to the group: with its left side at 120 and an
    // origin x of 100.4, rounded to 100, the box starts at 20. The end point is taken from the
    // unrounded origin.
    const CPoint origin = Gerundet(GetOrigin());
    SetBox(CFloatVect(float(unite.left - origin.x), float(unite.top - origin.y)),
           CFloatVect(float(unite.right - origin.x), float(unite.bottom - origin.y)));
    SetEndPoint(end - GetOrigin());
}

void CGruppe::Scale(double factor, const CFloatVect* centre) {
    if (!IsStateSaved()) {
        SaveState();
    }
    // Drops the moved marks so that the MoveBy calls in the loop take effect on children moved
    // earlier.
    ClearMoved();
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        CBaustein* child = m_Children.GetNextBaustein(pos);
        child->Scale(factor, centre);
        // Without a centre children are scaled but not moved here, and a nested group has already
        // placed its own children in its Scale.
        if (centre == nullptr || dynamic_cast<CGruppe*>(child) != nullptr) {
            continue;
        }
        // The child's centre goes to c + f (s - c), s its saved origin.
        CFloatVect saved;
        child->GetSavedOrigin(saved);
        // With the centre at 100, a saved origin at 140 and factor 1.5 this is 40 * 0.5 = 20, so
        // the child's middle goes to 160, which is 100 + 1.5 * 40.
        const CFloatVect scaled = (saved - *centre) * float(factor - 1.0);
        CFloatVect middle;
        child->GetCenter(middle);
        child->MoveBy(saved + scaled - middle);
    }
    RecalcExtents();
    ResetTransform();
}

CTransform2D CGruppe::SetTransform(double scaleX, double scaleY, double angle, double slant) {
    CTransform2D old;
    GetTransform(old);
    CTransform2D neu;
    neu.Set(scaleX, scaleY, angle, slant);
    // The arguments are the new absolute values, while the children already carry the old ones; so
    // just the difference is passed on. Going from scale 150 to 300 without angle or slant hands
    // them a factor of 2.
    const CTransform2D change = CTransform2D::Multiply(old.Inverse(), neu);
    const CFloatVect r = GetRefPoint();
    auto umR = [&](const CTransform2D& m, const CFloatVect& p) { return m.Transform(p - r) + r; };
    for (CFloatVect& corner : m_Frame) {
        corner = umR(change, corner);
    }
    m_Origin = umR(change, m_Origin);
    m_dScaleX = scaleX;
    m_dScaleY = scaleY;
    m_dAngle = angle;
    m_dSlant = slant;
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        CBaustein* child = m_Children.GetNextBaustein(pos);
        // The child is turned about the group's reference point, so its own is swapped out for the
        // call and kept in q. Afterwards q is put back, turned by the change the child itself
        // reports.
        const CFloatVect q = child->SetRefPoint(r);
        CTransform2D own;
        child->GetTransform(own);
        const CTransform2D whole = CTransform2D::Multiply(own, change);
        double sx = 100.0;
        double sy = 100.0;
        double a = 0.0;
        double s = 0.0;
        whole.Decompose(sx, sy, a, s);
        const CTransform2D childChange = child->SetTransform(sx, sy, a, s);
        child->SetRefPoint(umR(childChange, q));
    }
    RecalcExtents();
    SetModified(1);
    return change;
}
