// The help-line editor's line operations: create, add, delete, cut,
// duplicate, group, split, connect, convert and clean drawing lines. Each is
// the Do of one drawing-element command.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineFormen.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Profile.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/ZeichenlinienZustand.h"

namespace {

// The id array is optional in the commands, hence the null test. The id is read from the block, so
// this has to run before a delete.
void Merke(CDWordArray* ids, const CBaustein* block) {
    if (ids != nullptr && block != nullptr) {
        ids->Add(DWORD(block->GetId()));
    }
}

// Called once an operation is sure to go ahead, so a refused one leaves the caller's array as it
// was.
void Leere(CDWordArray* ids) {
    if (ids != nullptr) {
        ids->RemoveAll();
    }
}

// The bits are tested in a fixed order: with several set, the rectangle wins over the polygon and
// the polygon over the ellipse. With none of them set the result is a plain line.
CHelplineBaustein* NeueForm(WORD kind) {
    if ((kind & kArtRechteck) != 0) {
        return new CHelplineRectBS();
    }
    if ((kind & kArtPolygon) != 0) {
        return new CHelplineSymPolygonBS();
    }
    if ((kind & kArtEllipse) != 0) {
        return new CHelplineEllipseBS();
    }
    return new CHelplineBaustein();
}

// False for null and for groups, so callers may use the pointer once this has returned true.
bool IstKreisOderForm(const CBaustein* block) {
    const CHelplineBaustein* line = AlsHelpline(block);
    return line != nullptr && !line->IsPolyline();
}

// The clean-up of every polyline of a group, nested groups included.
void SaeubereGruppe(CGruppe& group, WORD options, WORD distance) {
    for (POSITION pos = group.GetChildren().GetHeadPosition(); pos != nullptr;) {
        CBaustein* child = group.GetChildren().GetNextBaustein(pos);
        if (CHelplineBaustein* line = AlsHelpline(child); line != nullptr && line->IsPolyline()) {
            line->KoordinatenSaeubern(options, distance);
        } else if (CGruppe* inner = AlsGruppe(child)) {
            SaeubereGruppe(*inner, options, distance);
        }
    }
}

// True only if each member is an empty line. A nested group counts as content even when it has no
// members itself; a group without any members is empty.
bool GruppeLeer(CGruppe& group) {
    for (POSITION pos = group.GetChildren().GetHeadPosition(); pos != nullptr;) {
        CBaustein* child = group.GetChildren().GetNextBaustein(pos);
        const CHelplineBaustein* line = AlsHelpline(child);
        if (line == nullptr || !line->IsEmpty()) {
            return false;
        }
    }
    return true;
}

// The coordinates are widened to double before subtracting, so the difference is not rounded to
// float. Points (0, 0) and (3, 4) are 5 apart.
double Abstand(const CSFloatVect& a, const CSFloatVect& b) {
    return std::hypot(double(a.x) - double(b.x), double(a.y) - double(b.y));
}

}  // namespace

// ---- create and add ---------------------------------------------------------

CHelplineBaustein* CHelplineEditor::CreateLine(const CFloatVect& point) {
    // The new block goes into the drawing, gets its origin and first point, and then becomes
    // current. Returns null without a view or a drawing list.
    CObList* zeichnung = Zeichnung();
    if (zeichnung == nullptr) {
        return nullptr;
    }
    CHelplineBaustein* line = NeueForm(m_wKind);
    zeichnung->AddTail(line);
    // Concerns the previous line, so it has to happen before SetCurrent replaces m_pCurrent.
    if (m_pCurrent != nullptr && GetHelplinesChanged()) {
        m_pCurrent->ResetTransform();
    }
    line->SetOrigin(point);
    line->AddPoint(*this, point);
    line->SetLineColor(m_NewLineColor);
    SetCurrent(line);
    // Set after SetCurrent, which puts the action to kZeichenAusgewaehlt.
    g_nAktion = kZeichenPunkt;
    m_pEditView->ShowGummiband(true);
    SetModified(true);
    return line;
}

bool CHelplineEditor::AddPoint(const CFloatVect& point) {
    // Shapes and completed circles take no further points; the caller sees false and nothing has
    // changed.
    if (m_pCurrent == nullptr || m_pCurrent->IsShape() || m_pCurrent->IsValidCircle()) {
        return false;
    }
    m_pCurrent->AddPoint(*this, point);
    SetModified(true);
    return true;
}

bool CHelplineEditor::AddStroke(const CSFloatVectArray& points) {
    if (m_pCurrent == nullptr || m_pCurrent->IsShape() || m_pCurrent->IsValidCircle()) {
        return false;
    }
    // The line is given a copy, so whatever it does with the points does not reach the caller's
    // array.
    CSFloatVectArray copy;
    copy.Copy(points);
    m_pCurrent->AddStroke(*this, copy);
    SetModified(true);
    return true;
}

// ---- delete and cut -------------------------------------------------------------

bool CHelplineEditor::CanDelete() const {
    if (m_pCurrent == nullptr && m_pGroup == nullptr) {
        return false;
    }
    if (m_nInputMode != 0) {
        // In insert mode the selection is empty, so only the current line's attachments matter.
        return m_pCurrent == nullptr || !m_pCurrent->HasAttached();
    }
    if (m_pCurrent != nullptr) {
        // One line with something attached blocks the deletion of the whole selection, not just
        // its own.
        for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
            if (static_cast<CBaustein*>(m_Selection.GetNext(pos))->HasAttached()) {
                return false;
            }
        }
        return true;
    }
    // With no current line the first test guarantees a group here.
    return !m_pGroup->HasAttached();
}

// In insert mode it removes the current line's points, or the line itself if no point can be
// deleted. Otherwise the selected lines and then the group are handled. The ids report which
// blocks were touched.
bool CHelplineEditor::DeleteSelection(CDWordArray* ids) {
    if (!CanDelete()) {
        return false;
    }
    Leere(ids);
    // Repainted before anything is deleted, while the blocks can still tell their area.
    InvalidateSelection(true);
    if (m_nInputMode != 0 && m_pCurrent != nullptr) {
        Merke(ids, m_pCurrent);
        if (m_pCurrent->HasDeletablePoints()) {
            m_pCurrent->DeletePoints(*this);
        } else {
            // The members are cleared before the delete, so that no pointer to the dead line
            // remains in them.
            CHelplineBaustein* line = m_pCurrent;
            m_pCurrent = nullptr;
            m_pInput = nullptr;
            RemoveAndDelete(line);
        }
        SetModified(true);
        return true;
    }
    if (m_pCurrent != nullptr) {
        DeletePointsOrLines(ids);
    }
    if (m_pGroup != nullptr) {
        Merke(ids, m_pGroup);
        // A last hit inside the group would die with it.
        if (m_pLastHit != nullptr && m_pGroup->FindContaining(m_pLastHit) != nullptr) {
            m_pLastHit = nullptr;
        }
        CGruppe* group = m_pGroup;
        m_pGroup = nullptr;
        RemoveAndDelete(group);
        g_nAktion = kZeichenKeine;
    }
    SetModified(true);
    return true;
}

// Needs a current line. In point mode polylines lose points and all other lines are left alone;
// otherwise the selected lines are deleted whole.
bool CHelplineEditor::DeletePointsOrLines(CDWordArray* ids) {
    bool pointMode = m_pCurrent->IsPolyline();
    // One selected polyline with selected points is enough to switch to point mode, even if the
    // current line is a circle or a shape.
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr && !pointMode;) {
        auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
        pointMode = line->IsPolyline() && line->GetSelectedCount() > 0;
    }
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on first, so this line can be taken out of the list below.
        auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
        bool stays = false;
        if (pointMode) {
            if (!line->IsPolyline()) {
                continue;
            }
            const int before = line->GetPointCount();
            line->DeletePoints(*this);
            // A line needs two points to survive: of 5 points, losing 2 leaves 3 and the line
            // stays; of 3 points, losing 2 leaves 1 and the line is deleted.
            stays = line->GetPointCount() >= 2;
            // A line that lost no point is no change: undo leaves it alone.
            if (stays && line->GetPointCount() == before) {
                continue;
            }
        }
        Merke(ids, line);
        if (stays) {
            continue;
        }
        // Selection, current line, input line and last hit all let go of the line before it is
        // deleted.
        Deselect(line);
        if (m_pCurrent == line) {
            m_pCurrent = nullptr;
        }
        if (m_pInput == line) {
            m_pInput = nullptr;
        }
        if (m_pLastHit == line) {
            m_pLastHit = nullptr;
        }
        RemoveAndDelete(line);
    }
    // The current line was among the deleted ones: the first remaining line takes over, or the
    // editor ends up with nothing selected.
    if (m_pCurrent == nullptr) {
        if (!m_Selection.IsEmpty()) {
            MakeCurrent(static_cast<CHelplineBaustein*>(m_Selection.GetHead()));
            g_nAktion = kZeichenAusgewaehlt;
        } else {
            m_pInput = nullptr;
            m_nCurrentPoint = 0;
            g_nAktion = kZeichenKeine;
        }
    }
    return true;
}

// Moves the blocks themselves into the clipboard list instead of copying them, so they are taken
// out of the drawing and not deleted. The conditions are those of deleting.
bool CHelplineEditor::Cut() {
    if (!CanDelete()) {
        return false;
    }
    // The previous clipboard content has to go before the new blocks are added.
    LeereZeichnungsAblage();
    CObList& ablage = GetZeichnungsAblage();
    CObList* zeichnung = Zeichnung();
    if (m_pCurrent != nullptr) {
        CObList lines;
        // Collects the lines for either mode: the current one alone in insert mode, the selection
        // otherwise. A group in the list is skipped below.
        GetSelection(&lines);
        for (POSITION pos = lines.GetHeadPosition(); pos != nullptr;) {
            CHelplineBaustein* line = AlsHelpline(static_cast<CBaustein*>(lines.GetNext(pos)));
            if (line == nullptr) {
                continue;
            }
            line->ClearSelection();
            if (zeichnung != nullptr) {
                line->RemoveFromList(*zeichnung);
            }
            ablage.AddTail(line);
        }
        m_Selection.RemoveAll();
        m_pCurrent = nullptr;
        m_pInput = nullptr;
        g_nAktion = kZeichenKeine;
    } else {
        ablage.AddTail(m_pGroup);
        if (zeichnung != nullptr) {
            m_pGroup->RemoveFromList(*zeichnung);
        }
        // Repaints the group and drops the pointer; the group lives on in the clipboard list.
        ClearGroup();
    }
    m_pLastHit = nullptr;
    SetModified(true);
    UpdateViews(5, nullptr);
    return true;
}

// ---- duplicate -----------------------------------------------------------------

bool CHelplineEditor::Duplicate(CDWordArray* ids) {
    // Copies each selected block, shifted by the profile's offset, and makes the copies current.
    // Needs a view with a drawing list.
    CObList* zeichnung = Zeichnung();
    if ((m_pCurrent == nullptr && m_pGroup == nullptr) || zeichnung == nullptr) {
        return false;
    }
    Leere(ids);
    InvalidateSelection(true);
    // Only the low 16 bits of the profile value count, read as signed: 65526 becomes -10. Missing
    // entries give 0, which puts the copy exactly on its source.
    const CFloatVect offset(
        float(int16_t(uint16_t(GetProfileInt("Einstellungen", "VerschiebungX", 0)))),
        float(int16_t(uint16_t(GetProfileInt("Einstellungen", "VerschiebungY", 0)))));
    CObList sources;
    // Walks a separate list, because SetCurrent appends the copies to m_Selection; walking that
    // one would reach the copies and duplicate them again.
    GetSelection(&sources);
    for (POSITION pos = sources.GetHeadPosition(); pos != nullptr;) {
        CBaustein* copy = static_cast<CBaustein*>(sources.GetNext(pos))->Clone();
        copy->ClearMoved();
        copy->MoveBy(offset);
        zeichnung->AddTail(copy);
        // A group copy is entered directly and the lines are dropped, since the two are not
        // selected together.
        if (AlsGruppe(copy) != nullptr) {
            m_Selection.RemoveAll();
            m_pCurrent = nullptr;
            m_pGroup = AlsGruppe(copy);
            g_nAktion = kZeichenAusgewaehlt;
        } else {
            SetCurrent(copy);
        }
        Merke(ids, copy);
    }
    SetModified(true);
    UpdateViews(5, nullptr);
    return true;
}

// A parallel copy exists only for polylines, so a single circle or shape in the selection refuses
// the whole operation. A group must pass as a polyline as a whole.
bool CHelplineEditor::CanDuplicateOffset() const {
    if (m_nInputMode != 0 || (m_pCurrent == nullptr && m_pGroup == nullptr)) {
        return false;
    }
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        if (!static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos))->IsPolyline()) {
            return false;
        }
    }
    return m_pGroup == nullptr || m_pGroup->IsPolylineHelpline();
}

bool CHelplineEditor::DuplicateOffset(float distance, CDWordArray* ids) {
    CObList* zeichnung = Zeichnung();
    // The sign of the distance is free and only its size is limited: -3 is accepted, -0.5 is
    // refused.
    if (!CanDuplicateOffset() || std::fabs(distance) < kMinParallel || zeichnung == nullptr) {
        return false;
    }
    Leere(ids);
    InvalidateSelection(true);
    if (m_pCurrent != nullptr) {
        // The copies are gathered here first, because selecting them during the walk would change
        // the list being walked.
        CObList clones;
        for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
            CBaustein* clone = static_cast<CBaustein*>(m_Selection.GetNext(pos))->Clone();
            clone->OffsetLine(distance);
            zeichnung->AddTail(clone);
            clones.AddTail(clone);
            Merke(ids, clone);
        }
        Clear();
        // The copies replace their sources as the selection, and the last one becomes current.
        SelectList(&clones, false);
    } else {
        CBaustein* clone = m_pGroup->Clone();
        clone->OffsetLine(distance);
        // SetCurrent replaces m_pGroup by the copy; the source group stays in the drawing
        // unselected.
        SetCurrent(clone);
        zeichnung->AddTail(clone);
        Merke(ids, clone);
    }
    InvalidateSelection(true);
    SetModified(true);
    return true;
}

// ---- group and ungroup ----------------------------------------------------------

bool CHelplineEditor::CanGroup() const {
    // Takes at least two lines, none of them with anything attached.
    if (m_Selection.GetCount() < 2) {
        return false;
    }
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        if (static_cast<CBaustein*>(m_Selection.GetNext(pos))->HasAttached()) {
            return false;
        }
    }
    return true;
}

// Moves the selected lines from the drawing into a new group, which then becomes the current one.
// Returns null if grouping is refused.
CGruppe* CHelplineEditor::Group() {
    CObList* zeichnung = Zeichnung();
    if (!CanGroup() || zeichnung == nullptr) {
        return nullptr;
    }
    // Done before the loop empties the selection, which says what to repaint.
    InvalidateSelection(false);
    auto* group = new CGruppe();
    zeichnung->AddTail(group);
    // The group takes over the reference point of the current line, read before the lines change
    // hands.
    const CFloatVect ref = m_pCurrent != nullptr ? m_pCurrent->GetRefPoint() : CFloatVect();
    while (!m_Selection.IsEmpty()) {
        auto* line = static_cast<CHelplineBaustein*>(m_Selection.RemoveHead());
        line->ClearSelection();
        group->GetChildren().AddTail(line);
        // A line leaves the drawing in the same step in which it enters the group, so it does not
        // stay in both lists.
        if (POSITION at = zeichnung->Find(line)) {
            zeichnung->RemoveAt(at);
        }
    }
    group->SetRefPoint(ref);
    // The extents depend on the members, so they are computed once all of them are in.
    group->RecalcExtents();
    group->ResetTransform();
    Clear();
    // Set after Clear, which would reset it. Clear may still use m_pCurrent, as that line lives on
    // in the group.
    m_pGroup = group;
    g_nAktion = kZeichenAusgewaehlt;
    SetModified(true);
    UpdateViews(5, nullptr);
    return group;
}

// Puts the members back into the drawing in their order and deletes the empty group. Lines become
// selected, the last one current; nested groups return to the drawing as they are, without being
// selected.
bool CHelplineEditor::Ungroup(CDWordArray* ids) {
    CObList* zeichnung = Zeichnung();
    if (m_pGroup == nullptr || zeichnung == nullptr) {
        return false;
    }
    Leere(ids);
    CGruppe* group = m_pGroup;
    while (!group->GetChildren().IsEmpty()) {
        // Taken out of the group before the group is deleted, so that the members outlive it.
        auto* member = static_cast<CBaustein*>(group->GetChildren().RemoveHead());
        zeichnung->AddTail(member);
        Merke(ids, member);
        if (CHelplineBaustein* line = AlsHelpline(member)) {
            m_pCurrent = line;
            m_Selection.AddTail(line);
            Repaint(line, true);
        }
    }
    if (m_pCurrent != nullptr) {
        m_pInput = m_pCurrent;
        m_nCurrentPoint = 0;
    }
    if (POSITION at = zeichnung->Find(group)) {
        zeichnung->RemoveAt(at);
    }
    // After the loop the members are in the drawing list, so finding the last hit there covers a
    // former member as well as the group itself.
    if (m_pLastHit == group || (m_pLastHit != nullptr && zeichnung->Find(m_pLastHit) != nullptr)) {
        m_pLastHit = nullptr;
    }
    delete group;
    m_pGroup = nullptr;
    SetModified(true);
    UpdateViews(5, nullptr);
    return true;
}

// ---- split and connect -------------------------------------------------------------

bool CHelplineEditor::CanSplit() const {
    // Only an inner point can split a line: with 5 points the indices 1 to 3 are allowed, 0 and 4
    // are the ends.
    return m_pCurrent != nullptr && m_pCurrent->IsPolyline() && m_nCurrentPoint != 0 &&
           m_nCurrentPoint < m_pCurrent->GetPointCount() - 1 && m_nCurrentPoint > 0;
}

CHelplineBaustein* CHelplineEditor::Split() {
    CObList* zeichnung = Zeichnung();
    if (!CanSplit() || zeichnung == nullptr) {
        return nullptr;
    }
    CHelplineBaustein* part = m_pCurrent->SplitAt(m_nCurrentPoint);
    if (part == nullptr) {
        return nullptr;
    }
    // The split-off part joins the drawing but not the selection; the current line stays current,
    // with its point index back at 0.
    zeichnung->AddTail(part);
    m_nCurrentPoint = 0;
    SetModified(true);
    UpdateViews(5, nullptr);
    return part;
}

// Two cases pass: exactly two open polylines, or one polyline of at least two points whose first
// and last points are both selected. Three or more lines are refused.
bool CHelplineEditor::CanConnect() const {
    if (m_nInputMode != 0 || m_Selection.IsEmpty()) {
        return false;
    }
    if (m_Selection.GetCount() == 2) {
        auto* a = static_cast<CHelplineBaustein*>(m_Selection.GetHead());
        auto* b = static_cast<CHelplineBaustein*>(m_Selection.GetTail());
        return a->IsPolyline() && b->IsPolyline() && a->IsOpenPolyline() && b->IsOpenPolyline();
    }
    return m_Selection.GetCount() == 1 && m_pCurrent != nullptr &&
           m_Selection.GetHead() == m_pCurrent && m_pCurrent->IsPolyline() &&
           m_pCurrent->GetPointCount() > 1 && m_pCurrent->IsFirstPointSelected() &&
           m_pCurrent->IsLastPointSelected();
}

bool CHelplineEditor::Connect() {
    if (!CanConnect()) {
        return false;
    }
    // A single line is joined to itself, that is, closed.
    if (m_Selection.GetCount() == 1) {
        m_pCurrent->ClosePolyline();
        Repaint(m_pCurrent, false);
        SetModified(true);
        UpdateViews(5, nullptr);
        return true;
    }
    return ConnectTwo();
}

// Turns the lines so that the end of a meets the start of b, which is the order ConnectTwo needs
// to append b to a.
void CHelplineEditor::OrientForConnect(CHelplineBaustein* a, CHelplineBaustein* b) {
    const bool aFirst = a->IsFirstPointSelected();
    const bool aLast = a->IsLastPointSelected();
    const bool bFirst = b->IsFirstPointSelected();
    const bool bLast = b->IsLastPointSelected();
    // With exactly one end selected on each line, the user's choice decides and distances do not
    // matter: a selected start of a or a selected end of b means that line is reversed.
    if ((aFirst != aLast) && (bFirst != bLast)) {
        if (aFirst) {
            a->Reverse();
        }
        if (bLast) {
            b->Reverse();
        }
        return;
    }
    CSFloatVect as;
    CSFloatVect ae;
    CSFloatVect bs;
    CSFloatVect be;
    a->GetPoint(as, 0);
    a->GetPoint(ae, -1);
    b->GetPoint(bs, 0);
    b->GetPoint(be, -1);
    // The four possible joints: d1 start to start, d2 start of a to end of b, d3 end of a to start
    // of b, d4 end to end.
    const double d1 = Abstand(as, bs);
    const double d2 = Abstand(as, be);
    const double d3 = Abstand(ae, bs);
    const double d4 = Abstand(ae, be);
    bool reverseA = false;
    bool reverseB = false;
    // The shortest joint wins: d1 reverses a, d2 both, d3 none, d4 b. With a from (0, 0) to (10,
    // 0) and b from (30, 0) to (12, 0) the distances are 30, 12, 20 and 2, so b is reversed and
    // the joint runs from 10 to 12. If d3 and d4 tie for shortest, b is reversed.
    if (d1 < d2) {
        if (d1 < d3) {
            (d1 < d4 ? reverseA : reverseB) = true;
        } else {
            reverseB = !(d3 < d4);
        }
    } else if (d2 < d3) {
        if (d2 < d4) {
            reverseA = true;
            reverseB = true;
        } else {
            reverseB = true;
        }
    } else {
        reverseB = !(d3 < d4);
    }
    if (reverseA) {
        a->Reverse();
    }
    if (reverseB) {
        b->Reverse();
    }
}

// The first selected line survives and takes over the points of the second, which is deleted.
bool CHelplineEditor::ConnectTwo() {
    auto* a = static_cast<CHelplineBaustein*>(m_Selection.GetHead());
    auto* b = static_cast<CHelplineBaustein*>(m_Selection.GetTail());
    // Refused before either line is turned or changed.
    if (a->IsEmpty() || b->IsEmpty()) {
        return false;
    }
    OrientForConnect(a, b);
    // The joint becomes a corner on both sides. This follows the orientation step, since reversing
    // would move these points to the other ends.
    a->SetCornerPoint(-1, true);
    b->SetCornerPoint(0, true);
    // Taken before points are appended: with 4 points in a the joint is index 3, and it stays
    // there.
    const int junction = a->GetPointCount() - 1;
    CSFloatVect ae;
    CSFloatVect bs;
    a->GetPoint(ae, -1);
    b->GetPoint(bs, 0);
    // Ends at most 4.0 apart merge by skipping the first point of b. Lines of 4 and 3 points then
    // give 6 points; with a wider gap all 7 are kept and the gap becomes a segment.
    const int first = Abstand(ae, bs) <= kVerbindeNaehe ? 1 : 0;
    for (int i = first; i < b->GetPointCount(); ++i) {
        CSFloatVect p;
        b->GetPoint(p, i);
        a->AppendPoint(p);
    }
    // All points of b have been read by now; selection and last hit let go of it before the
    // delete.
    Deselect(b);
    if (m_pLastHit == b) {
        m_pLastHit = nullptr;
    }
    RemoveAndDelete(b);
    if (m_pLastHit == a) {
        m_pLastHit = nullptr;
    }
    // The current line may have been b, so the pointers are set to a in any case.
    m_pCurrent = a;
    m_pInput = a;
    m_nCurrentPoint = junction;
    a->ClearSelection();
    a->ResetTransform();
    Repaint(a, false);
    SetModified(true);
    UpdateViews(5, nullptr);
    return true;
}

// ---- convert and clean ----------------------------------------------------------

bool CHelplineEditor::CanConvertToLines() const {
    // A null current line fails the first test, so the call after it is not reached.
    if (IstKreisOderForm(m_pCurrent) && !m_pCurrent->HasAttached()) {
        return true;
    }
    if (m_nInputMode == 0) {
        for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
            auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
            // One convertible line is enough; ConvertToLines passes over the rest.
            if (!line->IsPolyline() && !line->HasAttached()) {
                return true;
            }
        }
    }
    return m_pGroup != nullptr && !m_pGroup->IsPolylineHelpline() && !m_pGroup->HasAttached();
}

// The two id arrays run in parallel: each converted block adds one entry to both, the old id and
// the new one at the same index. A block converted in place has the same id in both.
bool CHelplineEditor::ConvertToLines(CDWordArray* oldIds, CDWordArray* newIds) {
    CObList* zeichnung = Zeichnung();
    if (!CanConvertToLines() || zeichnung == nullptr) {
        return false;
    }
    Leere(oldIds);
    Leere(newIds);
    // A shape is replaced by a new polyline block; a circle converts in place.
    auto convert = [&](CHelplineBaustein* line) -> CHelplineBaustein* {
        // The old id must be read here, since a shape is deleted further down.
        Merke(oldIds, line);
        Repaint(line, false);
        if (!line->IsShape()) {
            line->ConvertToPolyline();
            Merke(newIds, line);
            return line;
        }
        auto* copy = static_cast<CHelplineBaustein*>(line->CreatePolylineCopy());
        line->RemoveFromList(*zeichnung);
        zeichnung->AddTail(copy);
        // Current, edited line and last hit follow the replacement.
        if (m_pInput == line) {
            m_pInput = copy;
        }
        if (m_pLastHit == line) {
            m_pLastHit = copy;
        }
        if (m_pCurrent == line) {
            m_pCurrent = copy;
        }
        m_nCurrentPoint = 0;
        delete line;
        Merke(newIds, copy);
        return copy;
    };
    if (m_nInputMode != 0 && m_pCurrent != nullptr) {
        CHelplineBaustein* shape = m_pCurrent;
        // Asked before the conversion, which already moves m_pInput to the replacement.
        const bool eingabe = m_pInput == shape;
        CHelplineBaustein* result = convert(shape);
        // A replaced shape's input ends with it.
        if (result != shape && eingabe) {
            m_pInput = nullptr;
        }
        m_pCurrent = result;
        m_nCurrentPoint = 0;
    } else {
        // Each replacing polyline goes to the head of the selection.
        for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
            // The saved position still leads to the old node after convert has deleted the line;
            // from then on the old pointer is only compared, not followed.
            const POSITION here = pos;
            auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
            if (line->IsPolyline() || line->HasAttached()) {
                continue;
            }
            CHelplineBaustein* result = convert(line);
            if (result != line) {
                m_Selection.RemoveAt(here);
                // The head lies behind the walk, so the replacement is not visited again.
                m_Selection.AddHead(result);
            }
        }
    }
    if (m_pGroup != nullptr && !m_pGroup->IsPolylineHelpline() && !m_pGroup->HasAttached()) {
        // The hit member is forgotten before the group converts its content.
        if (m_pLastHit != nullptr && !m_pLastHit->IsPolylineHelpline() &&
            m_pGroup->FindContaining(m_pLastHit) != nullptr) {
            m_pLastHit = nullptr;
        }
        // The group object stays the same, so its id goes into both arrays.
        m_pGroup->ConvertToPolyline();
        Merke(oldIds, m_pGroup);
        Merke(newIds, m_pGroup);
    }
    if (m_pCurrent != nullptr) {
        // The conversion changes the type of the line, so the kind shown for it is read again.
        m_wKind = m_pCurrent->GetPointKind(*this);
    }
    SetModified(true);
    return true;
}

// Outside insert mode one polyline in the selection is enough, or a group that is not a closed
// help line.
bool CHelplineEditor::CanClean() const {
    if (m_nInputMode != 0) {
        return m_pCurrent != nullptr && m_pCurrent->IsPolyline();
    }
    for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
        if (static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos))->IsPolyline()) {
            return true;
        }
    }
    return m_pGroup != nullptr && !m_pGroup->IsClosedHelpline();
}

// Cleans the current line in insert mode, otherwise the selected polylines and the group. Blocks
// left empty by this are deleted.
bool CHelplineEditor::Clean(WORD options, WORD distance, CDWordArray* ids) {
    if (!CanClean()) {
        return false;
    }
    Leere(ids);
    if (m_nInputMode != 0) {
        m_pCurrent->KoordinatenSaeubern(options, distance);
    } else {
        for (POSITION pos = m_Selection.GetHeadPosition(); pos != nullptr;) {
            auto* line = static_cast<CHelplineBaustein*>(m_Selection.GetNext(pos));
            if (!line->IsPolyline()) {
                continue;
            }
            line->KoordinatenSaeubern(options, distance);
            // Noted before the line may be deleted, so the ids also name lines that no longer
            // exist.
            Merke(ids, line);
            if (line->IsEmpty()) {
                // ForgetBaustein needs the live line and clears the editor's pointers to it, so it
                // comes before the delete. The walk goes on, because pos already points past this
                // node.
                ForgetBaustein(line);
                RemoveAndDelete(line);
            }
        }
        if (m_pGroup != nullptr && !m_pGroup->IsClosedHelpline()) {
            SaeubereGruppe(*m_pGroup, options, distance);
            Merke(ids, m_pGroup);
            if (GruppeLeer(*m_pGroup)) {
                // ForgetBaustein sets m_pGroup to null, so the pointer is kept here for the
                // delete.
                CGruppe* group = m_pGroup;
                ForgetBaustein(group);
                RemoveAndDelete(group);
            }
        }
    }
    if (m_pCurrent != nullptr && m_pCurrent->IsPolyline()) {
        const int last = m_pCurrent->GetPointCount() - 1;
        // Cleaning may have removed points: index 7 in a line now 5 points long becomes 4. For a
        // line without points last is -1, and the outer max gives 0.
        m_nCurrentPoint = std::max(0, std::min(m_nCurrentPoint, last));
        m_wKind = m_pCurrent->GetPointKind(*this);
    } else {
        m_nCurrentPoint = 0;
    }
    InvalidateSelection(false);
    SetModified(true);
    return true;
}
