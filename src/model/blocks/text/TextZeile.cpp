// The text line: letters in order, their navigation with and without the
// attached second parts, extents, and the insertion and removal of letters
// with the shift that keeps the following letters in place.

#include <cmath>

#include "geometry/GeoMath.h"
#include "model/DesignInfo.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/core/Archive.h"

// Keeps one line of lettering as an ordered child list in which an attached second part stands
// directly behind its main letter. Navigation, counting and text treat such a pair as one letter,
// while fonts, moves and extents go over both parts. Insertion and removal shift the following
// letters by differences of placement points but do not refresh the extents; AppendLine does so
// itself through RecalcLineExtents. The cell rectangle is held relative to the rounded origin, and
// an empty one makes GetCellRect compute it anew.
IMPLEMENT_SERIAL(CZeile, CGruppe, 1)

namespace {

constexpr WORD kZeileVersion = 1;

CFloatVect Gerundet(const CFloatVect& p) {
    return CFloatVect(RoundToInt(p.x), RoundToInt(p.y));
}

// Null for a null pointer as well as for a child that is no letter, so callers can pass on the
// result of a lookup unchecked.
CBuchstabe* AlsBuchstabe(CBaustein* block) {
    return dynamic_cast<CBuchstabe*>(block);
}

}  // namespace

// A null block gives false; GetLastLetter and GetAttachedAfter rely on this at the end of the list
// and on an empty line.
bool IsAttachedLetter(const CBaustein* block) {
    const auto* letter = dynamic_cast<const CBuchstabe*>(block);
    return letter != nullptr && letter->IsPartner();
}

CZeile::CZeile() {
    m_CellRect.SetRectEmpty();
}

CZeile::~CZeile() = default;

void CZeile::CopyFrom(const CZeile& source) {
    CGruppe::CopyFrom(source);
    m_CellRect = source.m_CellRect;
}

// The cell rectangle is not written. A newly constructed line therefore has an empty one after
// loading, and GetCellRect computes it on first use.
void CZeile::Serialize(CArchive& ar) {
    CGruppe::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kZeileVersion;
    } else if (GetDesignFileVersion(ar) != 0) {
        // The value is not evaluated, but the word must be consumed or whatever follows in the
        // archive would be read two bytes too early. Design file version 0 has no such word.
        WORD version = 0;
        ar >> version;  // one form only
    }
}

CBaustein* CZeile::Clone() const {
    auto* copy = new CZeile;
    copy->CopyFrom(*this);
    return copy;
}

// Unlike Clone, this does not go through CopyFrom: the children come over by CopyChildrenFrom and
// the cell rectangle has to be copied by hand. A new member of the line needs adding here and in
// CopyFrom.
CBaustein* CZeile::CloneWithId() const {
    auto* copy = new CZeile;
    copy->CopyChildrenFrom(*this, true);
    copy->m_CellRect = m_CellRect;
    return copy;
}

void CZeile::GetText(CString& text) const {
    text.Empty();
    for (CBaustein* c = GetNextLetter(nullptr, true); c != nullptr; c = GetNextLetter(c, true)) {
        // Still needed although the walk skips: GetNextLetter returns the first child unfiltered
        // and steps over one attached part at most.
        if (IsAttachedLetter(c)) {
            continue;
        }
        // Each letter's text is fetched into its own string, since GetText may replace its
        // argument, as this method does with the one it gets.
        CString own;
        c->GetText(own);
        text += own;
    }
}

int CZeile::GetLetterCount() const {
    int n = 0;
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        if (!IsAttachedLetter(GetChildren().GetNextBaustein(pos))) {
            ++n;
        }
    }
    return n;
}

// An empty line counts as blank too, because the loop finds nothing to contradict it.
bool CZeile::IsBlank() const {
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        if (GetChildren().GetNextBaustein(pos)->GetTyp() != kTypLeerzeichen) {
            return false;
        }
    }
    return true;
}

// The line and its children share one reference point. RecalcLineExtents and GetLettersRect add
// the line's point to the letters' rectangles, so a child with a different one would be measured
// in the wrong place.
CFloatVect CZeile::SetRefPoint(const CFloatVect& point) {
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        GetChildren().GetNextBaustein(pos)->SetRefPoint(point);
    }
    return CGruppe::SetRefPoint(point);
}

bool CZeile::Calculate(CEingabeKontext* /*context*/) {
    // The letters are calculated by the design's calculation pass.
    return false;
}

int CZeile::Draw(CDC* dc, CDarstellungsKontext* context) {
    return GetChildren().Draw(dc, context);
}

CTransform2D CZeile::SetTransform(double scaleX, double scaleY, double angle, double slant) {
    const CFloatVect before = Gerundet(m_Origin);
    // The cell is made absolute with the old origin and relative again with the new one, because
    // the base call in between may move the origin. The rectangle itself is not scaled or turned;
    // RecalcLineExtents derives it anew from the letters.
    m_CellRect.OffsetRect(int(before.x), int(before.y));
    const CTransform2D change = CGruppe::SetTransform(scaleX, scaleY, angle, slant);
    const CFloatVect after = Gerundet(m_Origin);
    m_CellRect.OffsetRect(-int(after.x), -int(after.y));
    return change;
}

// ---- letters ---------------------------------------------------------------

CBaustein* CZeile::GetNextLetter(const CBaustein* letter, bool skip) const {
    const CBausteinList& list = GetChildren();
    if (letter == nullptr) {
        return list.IsEmpty() ? nullptr : list.GetBaustein(list.GetHeadPosition());
    }
    POSITION pos = list.Find(const_cast<CBaustein*>(letter));
    if (pos == nullptr) {
        return nullptr;
    }
    // Moves pos from the letter itself to its successor; the returned letter is not needed.
    list.GetNextBaustein(pos);
    if (pos == nullptr) {
        return nullptr;
    }
    CBaustein* next = list.GetNextBaustein(pos);
    if (skip && IsAttachedLetter(next)) {
        return pos == nullptr ? nullptr : list.GetBaustein(pos);
    }
    return next;
}

// Mirror of GetNextLetter. Null gives the last child even if it is an attached part, so a backward
// walk over main letters should start from GetLastLetter(true).
CBaustein* CZeile::GetPrevLetter(const CBaustein* letter, bool skip) const {
    const CBausteinList& list = GetChildren();
    if (letter == nullptr) {
        return GetLastChild();
    }
    POSITION pos = list.Find(const_cast<CBaustein*>(letter));
    if (pos == nullptr) {
        return nullptr;
    }
    list.GetPrevBaustein(pos);
    if (pos == nullptr) {
        return nullptr;
    }
    CBaustein* prev = list.GetPrevBaustein(pos);
    if (skip && IsAttachedLetter(prev)) {
        return pos == nullptr ? nullptr : list.GetBaustein(pos);
    }
    return prev;
}

CBaustein* CZeile::GetLastLetter(bool skip) const {
    CBaustein* last = GetLastChild();
    if (skip && IsAttachedLetter(last)) {
        return GetPrevLetter(last, false);
    }
    return last;
}

CBaustein* CZeile::GetLastChild() const {
    const CBausteinList& list = GetChildren();
    return list.IsEmpty() ? nullptr : list.GetBaustein(list.GetTailPosition());
}

CBaustein* CZeile::GetAttachedAfter(const CBaustein* letter) const {
    if (letter == nullptr) {
        return nullptr;
    }
    CBaustein* next = GetNextLetter(letter, false);
    return IsAttachedLetter(next) ? next : nullptr;
}

// Numbers count from 1 and null gives 0, the place before the first letter. An attached part does
// not raise the count and so shares its main letter's number: in A, A', B the results are 1, 1 and
// 2. A letter of another line gives -1.
int CZeile::GetLetterIndex(const CBaustein* letter) const {
    if (letter == nullptr) {
        return 0;
    }
    int n = 0;
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        CBaustein* c = GetChildren().GetNextBaustein(pos);
        if (!IsAttachedLetter(c)) {
            ++n;
        }
        if (c == letter) {
            return n;
        }
    }
    return -1;
}

CBaustein* CZeile::GetLetterAt(int n) const {
    if (n < 1 || IsEmpty()) {
        return nullptr;
    }
    int i = 0;
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        CBaustein* c = GetChildren().GetNextBaustein(pos);
        if (!IsAttachedLetter(c) && ++i == n) {
            return c;
        }
    }
    // A number past the end yields the last main letter instead of null: with three letters, 7
    // returns the third.
    return GetLastLetter(true);
}

void CZeile::SetOwner(CBaustein* owner) {
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        if (CBuchstabe* letter = AlsBuchstabe(GetChildren().GetNextBaustein(pos))) {
            letter->SetOwner(owner);
        }
    }
}

bool CZeile::HasLetterWith(bool askAlways) const {
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        CBuchstabe* letter = AlsBuchstabe(GetChildren().GetNextBaustein(pos));
        // The walk ends at the first letter that answers true, so the letters behind it are not
        // asked.
        if (letter != nullptr && letter->ConfirmOverwriteEdits(askAlways)) {
            return true;
        }
    }
    return false;
}

// An empty result means either that the line has no letters or that their fonts differ.
void CZeile::GetCommonFontName(CString& name) const {
    name.Empty();
    bool first = true;
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        CBuchstabe* letter = AlsBuchstabe(GetChildren().GetNextBaustein(pos));
        if (letter == nullptr) {
            continue;
        }
        if (first) {
            name = letter->GetFontName();
            first = false;
        } else if (name != letter->GetFontName()) {
            name.Empty();
            return;
        }
    }
}

bool CZeile::ApplyFont(const CSchrift& font) {
    bool changed = false;
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        if (CBuchstabe* letter = AlsBuchstabe(GetChildren().GetNextBaustein(pos))) {
            // SetFont stands left of the || on purpose: the other way round, the first change
            // would short-circuit the call for all later letters.
            changed = letter->SetFont(font) != 0 || changed;
        }
    }
    return changed;
}

void CZeile::RemoveForeignChildren(CBausteinList* stitchOrder) {
    CBausteinList& list = GetChildren();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        // The position is kept before pos advances, so that removing this entry leaves the walk on
        // a valid one.
        const POSITION here = pos;
        CBaustein* c = list.GetNextBaustein(pos);
        if (AlsBuchstabe(c) != nullptr) {
            continue;
        }
        list.RemoveAt(here);
        // The stitch order refers to the same object, so its entry has to go before the delete or
        // it would dangle.
        if (stitchOrder != nullptr) {
            stitchOrder->RemoveBlock(c);
        }
        delete c;
    }
}

// ---- extents and contents --------------------------------------------------

void CZeile::RecalcLineExtents() {
    const CFloatVect origin = Gerundet(m_Origin);
    CRect box;
    box.SetRectEmpty();
    CRect cell;
    cell.SetRectEmpty();
    bool any = false;
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        CBuchstabe* letter = AlsBuchstabe(GetChildren().GetNextBaustein(pos));
        // Blanks add nothing to box or cell; a line made up of them ends with zero rectangles.
        if (letter == nullptr || letter->GetTyp() == kTypLeerzeichen) {
            continue;
        }
        CRect r;
        letter->GetBoundRect(r);
        const CFloatVect o = Gerundet(letter->GetOrigin());
        // Letter boxes are relative to each letter's origin and are made absolute for the union.
        // Later the line's origin is taken off: a box from -10 to 10 at letter origin 100 becomes
        // 90 to 110, and with line origin 50 it is stored as 40 to 60.
        r.OffsetRect(int(o.x), int(o.y));
        const CRect c = letter->GetLineRect();
        if (!any) {
            box = r;
            cell = c;
            any = true;
        } else {
            box.UnionRect(box, r);
            cell.UnionRect(cell, c);
        }
    }
    if (any) {
        box.OffsetRect(-int(origin.x), -int(origin.y));
    } else {
        box = CRect(0, 0, 0, 0);
        cell = CRect(0, 0, 0, 0);
    }
    SetBox(CFloatVect(box.left, box.top), CFloatVect(box.right, box.bottom));
    const CFloatVect ref = Gerundet(m_RefPoint);
    // The line rectangles of the letters are relative to the reference point. The cell becomes
    // absolute here, gives the four frame corners, which are then transformed about the reference
    // point, and is finally stored untransformed relative to the origin.
    cell.OffsetRect(int(ref.x), int(ref.y));
    CTransformFrame frame;
    frame.P[0] = CFloatVect(cell.left, cell.top);
    frame.P[1] = CFloatVect(cell.right, cell.top);
    frame.P[2] = CFloatVect(cell.right, cell.bottom);
    frame.P[3] = CFloatVect(cell.left, cell.bottom);
    frame.R = m_RefPoint;
    CTransform2D m;
    GetTransform(m);
    frame.Transform(&m);
    for (int i = 0; i < 4; ++i) {
        m_Frame[i] = frame.P[i];
    }
    cell.OffsetRect(-int(origin.x), -int(origin.y));
    m_CellRect = cell;
}

CRect CZeile::GetCellRect() {
    if (m_CellRect.IsRectEmpty()) {
        RecalcLineExtents();
    }
    CRect r = m_CellRect;
    const CFloatVect o = Gerundet(m_Origin);
    r.OffsetRect(int(o.x), int(o.y));
    return r;
}

// Unlike the line's box, this includes blanks, and it is computed from the letters on each call.
// Without letters the result is a zero rectangle that is not shifted to the reference point.
CRect CZeile::GetLettersRect() const {
    CRect all;
    all.SetRectEmpty();
    bool any = false;
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        CBuchstabe* letter = AlsBuchstabe(GetChildren().GetNextBaustein(pos));
        if (letter == nullptr) {
            continue;
        }
        CRect r;
        letter->GetFrameRect(r);
        if (!any) {
            all = r;
            any = true;
        } else {
            all.UnionRect(all, r);
        }
    }
    if (!any) {
        return CRect(0, 0, 0, 0);
    }
    const CFloatVect ref = Gerundet(m_RefPoint);
    all.OffsetRect(int(ref.x), int(ref.y));
    return all;
}

void CZeile::MoveContents(const CFloatVect& offset) {
    for (POSITION pos = GetChildren().GetHeadPosition(); pos != nullptr;) {
        if (CBuchstabe* letter = AlsBuchstabe(GetChildren().GetNextBaustein(pos))) {
            letter->MoveFrameBy(offset);
        }
    }
    for (CFloatVect& corner : m_Frame) {
        corner += offset;
    }
    // The cell rectangle needs no change, being relative to the origin that moves here.
    m_Origin += offset;
}

// ---- insertion and removal -------------------------------------------------

CFloatVect CZeile::InsertLetter(CBuchstabe* after, CBuchstabe* letter, CBuchstabe* attached) {
    if (letter == nullptr) {
        return CFloatVect(0, 0);
    }
    CBausteinList& list = GetChildren();
    // Must be read before the insertion, which may make the new letter the first child.
    CBuchstabe* oldFirst = AlsBuchstabe(IsEmpty() ? nullptr : GetFirstBaustein());
    POSITION at = nullptr;
    if (after != nullptr) {
        at = list.Find(after);
        // Inserting directly behind after would split it from its attached part, since a pair is
        // recognised by adjacency alone.
        if (CBaustein* a = GetAttachedAfter(after)) {
            at = list.Find(a);
        }
    }
    POSITION placed = at != nullptr ? list.CObList::InsertAfter(at, letter) : list.AddHead(letter);
    const bool first = at == nullptr;
    if (attached != nullptr) {
        placed = list.CObList::InsertAfter(placed, attached);
    }
    letter->SetRefPoint(m_RefPoint);
    if (attached != nullptr) {
        attached->SetRefPoint(m_RefPoint);
    }
    // The new letter's own advance: with placement points at x 130 and 100, the followers move by
    // 30.
    CFloatVect s = letter->GetPlacementPoint(false) - letter->GetPlacementPointAlt(first);
    if (first && oldFirst != nullptr) {
        // The former first letter now stands inside the line, so the difference between its two
        // alternative points is added.
        s += oldFirst->GetPlacementPointAlt(true) - oldFirst->GetPlacementPointAlt(false);
    }
    POSITION pos = placed;
    list.GetNextBaustein(pos);
    if (pos == nullptr) {
        // With nobody to shift, the end allowance of the new letter replaces that of after: an
        // advance of 30 with allowances of 4 and 3 returns 31.
        CFloatVect r = s + letter->GetPlacementPoint(true) - letter->GetPlacementPoint(false);
        if (after != nullptr) {
            r -= after->GetPlacementPoint(true) - after->GetPlacementPoint(false);
        }
        return r;
    }
    while (pos != nullptr) {
        if (CBuchstabe* follower = AlsBuchstabe(list.GetNextBaustein(pos))) {
            follower->MoveFrameBy(s);
        }
    }
    return s;
}

// Reverses InsertLetter with the opposite sign: what moved the followers by 30 now moves them by
// -30. The letter and its attached part are taken out of the list but not deleted; they stay with
// the caller.
CFloatVect CZeile::RemoveLetter(CBuchstabe* letter) {
    CBausteinList& list = GetChildren();
    POSITION pos = letter != nullptr ? list.Find(letter) : nullptr;
    if (pos == nullptr) {
        return CFloatVect(0, 0);
    }
    const bool first = pos == list.GetHeadPosition();
    CBaustein* attached = GetAttachedAfter(letter);
    POSITION next = pos;
    // The follower's position is found before anything is removed, beyond the attached part if
    // there is one, so it stays valid afterwards.
    list.GetNextBaustein(next);
    if (attached != nullptr) {
        list.GetNextBaustein(next);
        list.RemoveAt(list.Find(attached));
    }
    list.RemoveAt(pos);
    CBuchstabe* follower = next != nullptr ? AlsBuchstabe(list.GetBaustein(next)) : nullptr;
    CFloatVect s = letter->GetPlacementPointAlt(first) - letter->GetPlacementPoint(false);
    if (first && follower != nullptr) {
        s -= follower->GetPlacementPointAlt(true) - follower->GetPlacementPointAlt(false);
    }
    if (follower == nullptr) {
        CFloatVect r = s - (letter->GetPlacementPoint(true) - letter->GetPlacementPoint(false));
        // The letter is already out of the list, so this is the new last child, whose end
        // allowance now counts.
        if (auto* last = AlsBuchstabe(GetLastChild())) {
            r += last->GetPlacementPoint(true) - last->GetPlacementPoint(false);
        }
        return r;
    }
    // The follower joins a new neighbour: its connection starts afresh.
    follower->ConnectTo(0, CFloatVect(0, 0), nullptr);
    while (next != nullptr) {
        if (CBuchstabe* l = AlsBuchstabe(list.GetNextBaustein(next))) {
            l->MoveFrameBy(s);
        }
    }
    return s;
}

void CZeile::AppendLine(CZeile* other) {
    // Appending a line to itself would never finish, as each child taken from the head would
    // return at the tail.
    if (other == nullptr || other == this || other->IsEmpty()) {
        return;
    }
    CBuchstabe* last = AlsBuchstabe(GetLastChild());
    const CFloatVect from = last != nullptr ? last->GetPlacementPoint(false) : m_Origin;
    CBuchstabe* otherFirst = AlsBuchstabe(other->GetFirstBaustein());
    // Computed once before the loop, because moving the other line's first letter would change its
    // point. If this line ends at x 500 and that letter starts at 20, everything moves by 480.
    const CFloatVect offset =
        from - (otherFirst != nullptr ? otherFirst->GetPlacementPointAlt(false) : other->m_Origin);
    CBausteinList& theirs = other->GetChildren();
    while (!theirs.IsEmpty()) {
        // Ownership passes child by child; the other line remains as an empty object that the
        // caller still holds.
        auto* c = static_cast<CBaustein*>(theirs.RemoveHead());
        if (CBuchstabe* letter = AlsBuchstabe(c)) {
            letter->MoveFrameBy(offset);
        }
        c->SetRefPoint(m_RefPoint);
        GetChildren().AddTail(c);
    }
    RecalcLineExtents();
}
