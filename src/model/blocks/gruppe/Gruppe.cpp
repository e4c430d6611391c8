// The group block: its own operations, storage and the block operations it
// answers by forwarding to its children.

#include "model/blocks/gruppe/Gruppe.h"

#include "model/DesignInfo.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/core/Archive.h"
#include "platform/core/WordArrays.h"

// A group owns a list of child blocks and behaves like a single block by passing each call on to
// them. Yes-or-no questions are answered by combining the children's answers, and changes are made
// child by child or handed to the list as a whole. Since a child may itself be a group, the same
// virtual calls carry an operation down through the whole tree. Many of the changing operations
// mark the group modified once the children are done. Storage and copying take the base part first
// and the children after it.
IMPLEMENT_SERIAL(CGruppe, CBaustein, 1)

namespace {

// Written after the base part of each group and read back only from designs whose file version is
// not 0.
constexpr WORD kGruppeVersion = 1;

// Visibility answers a group combines; other values are passed over.
constexpr int kVerborgen = 0;
constexpr int kSichtbar = 1;
// Only a group's combination produces this value here: some children are hidden and others shown,
// or a nested group is itself mixed.
constexpr int kGemischt = 2;

template <class Frage>
bool Irgendein(const CBausteinList& children, Frage frage) {
    // Stops at the first child that answers true, so later children are not asked. An empty list
    // gives false.
    for (POSITION pos = children.GetHeadPosition(); pos != nullptr;) {
        if (frage(children.GetNextBaustein(pos))) {
            return true;
        }
    }
    return false;
}

template <class Frage>
bool Alle(const CBausteinList& children, Frage frage) {
    // True as long as no child answers false, which makes it true for an empty list. An empty
    // group is therefore blank, but not a picture.
    return !Irgendein(children, [&](CBaustein* c) { return !frage(c); });
}

template <class Tat>
void Jedes(const CBausteinList& children, Tat tat) {
    for (POSITION pos = children.GetHeadPosition(); pos != nullptr;) {
        // The position has already moved on when the action runs, so the action may work on the
        // current child without disturbing the walk.
        tat(children.GetNextBaustein(pos));
    }
}

}  // namespace

CGruppe::CGruppe() = default;

CGruppe::~CGruppe() {
    // The children belong to the group and are deleted with it; a block that must live on has to
    // be unlinked first.
    m_Children.DeleteAll();
}

// ---- own operations --------------------------------------------------------

void CGruppe::CopyFrom(const CGruppe& source) {
    // The children are copied through Clone, and this group does not take over the source's id.
    CopyChildrenFrom(source, false);
}

void CGruppe::CopyChildrenFrom(const CGruppe& source, bool keepIds) {
    // Without this test the DeleteAll below would empty the very list that is to be copied.
    if (&source == this) {
        return;
    }
    CBaustein::CopyFrom(source);
    m_Children.DeleteAll();
    Jedes(source.m_Children, [&](CBaustein* child) {
        // Each child makes its own copy through a virtual call, so nested groups are copied in
        // full depth.
        m_Children.AddTail(keepIds ? child->CloneWithId() : child->Clone());
    });
    if (keepIds) {
        // Set explicitly after the base copy, and only for copies that are to keep their ids.
        SetId(source.GetId());
    }
}

CBaustein* CGruppe::GetFirstBaustein() const {
    return m_Children.IsEmpty() ? nullptr : static_cast<CBaustein*>(m_Children.GetHead());
}

// Unlinks the child without deleting it; the caller then owns it. Of A, B, C, removing B answers
// A, and removing A answers B. The answer is null when the child is not in this list, and also
// when it was the only one.
CBaustein* CGruppe::RemoveChild(CBaustein* child) {
    POSITION pos = m_Children.Find(child);
    if (pos == nullptr) {
        return nullptr;
    }
    // Both neighbours are looked up before RemoveAt, because the position cannot be used after it.
    POSITION before = pos;
    m_Children.GetPrev(before);
    POSITION after = pos;
    m_Children.GetNext(after);
    CBaustein* neighbour = before != nullptr  ? m_Children.GetBaustein(before)
                           : after != nullptr ? m_Children.GetBaustein(after)
                                              : nullptr;
    m_Children.RemoveAt(pos);
    return neighbour;
}

void CGruppe::DeleteChildren() {
    m_Children.DeleteAll();
}

// Appends to what the array already holds, and adds no ids of groups.
int CGruppe::CollectLeafIds(CDWordArray& ids) const {
    Jedes(m_Children, [&](CBaustein* child) {
        if (auto* group = dynamic_cast<CGruppe*>(child)) {
            group->CollectLeafIds(ids);
        } else {
            ids.Add(DWORD(child->GetId()));
        }
    });
    return 1;
}

void CGruppe::CollectLeafList(CObList& list) const {
    // Cleared once, at the outermost level. The recursion runs through the helper because a nested
    // call of this method would clear the leaves gathered so far.
    list.RemoveAll();
    // Appends the leaves below one group, depth-first.
    struct Sammler {
        static void Sammle(const CBausteinList& children, CObList& out) {
            Jedes(children, [&](CBaustein* child) {
                if (child->IsGroup()) {
                    if (auto* group = dynamic_cast<CGruppe*>(child)) {
                        Sammle(group->GetChildren(), out);
                    }
                } else {
                    // The list receives plain pointers; the blocks still belong to their groups.
                    out.AddTail(child);
                }
            });
        }
    };
    Sammler::Sammle(m_Children, list);
}

void CGruppe::ResetTransformAll() {
    Jedes(m_Children, [](CBaustein* child) {
        if (auto* group = dynamic_cast<CGruppe*>(child)) {
            group->ResetTransformAll();
        } else {
            child->ResetTransform();
        }
    });
    // The group's own transform is reset last, after everything below it.
    ResetTransform();
}

void CGruppe::SetHelplineLineColor(int colour) {
    // Children that are neither groups nor help lines are passed over.
    Jedes(m_Children, [colour](CBaustein* child) {
        if (auto* group = dynamic_cast<CGruppe*>(child)) {
            group->SetHelplineLineColor(colour);
        } else if (auto* line = dynamic_cast<CHelplineBaustein*>(child)) {
            line->SetLineColor(COLORREF(colour));
        }
    });
}

int CGruppe::GetHelplineLineColor() const {
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        const CBaustein* child = m_Children.GetNextBaustein(pos);
        if (const auto* group = dynamic_cast<const CGruppe*>(child)) {
            // The first nested group or help line in list order decides, and later children are
            // not asked.
            return group->GetHelplineLineColor();
        }
        if (const auto* line = dynamic_cast<const CHelplineBaustein*>(child)) {
            return int(line->GetLineColor());
        }
    }
    // Stands for "no help line found". A COLORREF made from red, green and blue has a zero top
    // byte, so as an int it is not negative.
    return -1;
}

// ---- storage and copies ----------------------------------------------------

void CGruppe::Serialize(CArchive& ar) {
    // Reading must follow the order of writing: base part, version word, children.
    CBaustein::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kGruppeVersion;
    } else if (GetDesignFileVersion(ar) != 0) {
        // Designs of file version 0 hold no version word here. Reading one would take two bytes
        // from the child list and shift everything after it.
        WORD version = 0;
        ar >> version;  // not used: every group record has one form
    }
    if (ar.IsStoring()) {
        m_Children.Serialize(ar);
        return;
    }
    // Has to be a named local: it lives until the method returns and so spans the loading of all
    // the children.
    CGruppenLadeRahmen rahmen(this);
    m_Children.Serialize(ar);
}

CBaustein* CGruppe::Clone() const {
    auto* copy = new CGruppe;
    copy->CopyFrom(*this);
    return copy;
}

CBaustein* CGruppe::CloneWithId() const {
    auto* copy = new CGruppe;
    // Nested groups come through here as well, so the whole tree keeps its ids.
    copy->CopyChildrenFrom(*this, true);
    return copy;
}

void CGruppe::CollectIds(CDWordArray& ids) const {
    // The group's own id is not added here.
    Jedes(m_Children, [&](CBaustein* child) { child->CollectIds(ids); });
}

void CGruppe::SetParent(int parentId, int index) {
    CBaustein::SetParent(parentId, index);
    // The children get this group's id as their parent, not the parentId passed in, which belongs
    // to the level above.
    m_Children.SetParent(GetId());
}

// ---- visibility and texts --------------------------------------------------

int CGruppe::GetVisible() const {
    // With no children to combine, the flag stored in the base class answers.
    if (m_Children.IsEmpty()) {
        return CBaustein::GetVisible();
    }
    bool anyHidden = false;
    bool anyShown = false;
    bool mixed = false;
    Jedes(m_Children, [&](CBaustein* child) {
        switch (child->GetVisible()) {
        case kVerborgen:
            anyHidden = true;
            break;
        case kSichtbar:
            anyShown = true;
            break;
        case kGemischt:
            mixed = true;
            break;
        default:
            break;
        }
    });
    // One hidden and one shown child give 2, and so does a single nested group that answers 2.
    // Hidden children alone give 0, shown ones alone give 1.
    if (mixed || (anyHidden && anyShown)) {
        return kGemischt;
    }
    if (anyHidden) {
        return kVerborgen;
    }
    // If every child gave some other value, the group falls back on its own flag.
    return anyShown ? kSichtbar : CBaustein::GetVisible();
}

int CGruppe::SetVisible(int visible) {
    // Read before the children change, since it is worked out from them. The answer can be 2 for a
    // group that was partly hidden.
    const int before = GetVisible();
    Jedes(m_Children, [&](CBaustein* child) { child->SetVisible(visible); });
    // The group's own flag is kept in step, because it answers once the group has no children
    // left.
    CBaustein::SetVisible(visible);
    return before;
}

int CGruppe::HitTestHandle(const CFloatVect& point) const {
    const int code = CBaustein::HitTestHandle(point);
    // For a group on a line or one with a circle in it, a hit on any handle is reported as a hit
    // inside. A miss stays a miss.
    if (code != kHandleNone && (GetTyp() == kTypGruppeAufLinie || IsCircle())) {
        return kHandleInside;
    }
    return code;
}

void CGruppe::GetText(CString& text) const {
    text.Empty();
    Jedes(m_Children, [&](CBaustein* child) {
        CString own;
        child->GetText(own);
        // The texts follow each other in list order without a separator: "AB" and "CD" give
        // "ABCD".
        text += own;
    });
}

int CGruppe::GetLetterCount() const {
    int sum = 0;
    Jedes(m_Children, [&](CBaustein* child) { sum += child->GetLetterCount(); });
    return sum;
}

bool CGruppe::IsBlank() const {
    return Alle(m_Children, [](CBaustein* c) { return c->IsBlank(); });
}

// ---- structure -------------------------------------------------------------

bool CGruppe::RemoveFromList(CObList& list) {
    if (CBaustein::RemoveFromList(list)) {
        return true;
    }
    Jedes(m_Children, [&](CBaustein* child) { child->RemoveFromList(list); });
    return false;
}

bool CGruppe::RemoveBaustein(CBaustein* block) {
    if (CBaustein::RemoveBaustein(block)) {
        return true;
    }
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CBaustein* child = m_Children.GetNextBaustein(pos);
        // True from a child means that it must leave this list, either because it is the block
        // itself or because it is a sub-group that has just become empty.
        if (child->RemoveBaustein(block)) {
            m_Children.RemoveAt(here);
            // Not the block itself: an emptied sub-group.
            if (child != block) {
                // Deleted only after it has been unlinked. The block that was asked for is not
                // deleted in this method.
                delete child;
            }
            // Passes the rule up one level. If G holds only S and S holds only X, removing X
            // empties S, G deletes S and answers true, so G's own parent drops G too. False can
            // also mean that the block was removed and others remain.
            return m_Children.IsEmpty();
        }
    }
    return false;
}

void CGruppe::CollectLeaves(CObList& list) {
    Jedes(m_Children, [&](CBaustein* child) { child->CollectLeaves(list); });
}

void CGruppe::CollectDataBlocks(CObList& list) {
    m_Children.CollectDataBlocks(&list);
}

bool CGruppe::InsertAtParent(int parentId, CBaustein* block) {
    // The group's own id is translated to 0 for its list; any other id goes on unchanged, to be
    // looked up further down.
    if (parentId == GetId()) {
        return m_Children.InsertAtParent(0, block);
    }
    return m_Children.InsertAtParent(parentId, block);
}

bool CGruppe::InsertBefore(CBaustein* reference, CBaustein* block) {
    return m_Children.InsertBefore(reference, block) != 0;
}

bool CGruppe::InsertAfter(CBaustein* reference, CBaustein* block) {
    return m_Children.InsertAfter(reference, block) != 0;
}

CBaustein* CGruppe::FindContaining(CBaustein* block) {
    // A group does not contain itself.
    if (block == this) {
        return nullptr;
    }
    // Answers this group for a block at any depth. If X lies in S and S in G, asking G gives G,
    // not S.
    return Irgendein(m_Children,
                     [&](CBaustein* c) { return c == block || c->FindContaining(block) != nullptr; })
               ? this
               : nullptr;
}

// ---- queries ---------------------------------------------------------------

bool CGruppe::TestLetterFlags() const {
    // The base class is asked only if no child answers true.
    return Irgendein(m_Children, [](CBaustein* c) { return c->TestLetterFlags(); }) ||
           CBaustein::TestLetterFlags();
}

short CGruppe::GetStitchEditState(CEingabeKontext*) const {
    return m_Children.GetStitchEditState() ? 1 : 0;
}

void CGruppe::SetStitchEditState(short state) {
    m_Children.SetStitchEditState(state);
}

short CGruppe::GetCoordEditState(CEingabeKontext*) const {
    return m_Children.GetCoordEditState() ? 1 : 0;
}

void CGruppe::SetCoordEditState(short state) {
    m_Children.SetCoordEditState(state);
}

bool CGruppe::IsCalculated(CEingabeKontext*) const {
    return m_Children.IsCalculated();
}

short CGruppe::GetTyp() const {
    bool nonzero = false;
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        const short typ = m_Children.GetNextBaustein(pos)->GetTyp();
        // A child on a line decides for the whole group at once, whatever the others are.
        if (typ == kTypTextAufLinie || typ == kTypGruppeAufLinie) {
            return kTypGruppeAufLinie;
        }
        nonzero = nonzero || typ != kTypNormal;
    }
    // Any child that is not kTypNormal makes this a text group. An empty group is kTypNormal.
    return nonzero ? kTypGruppeText : kTypNormal;
}

bool CGruppe::TestLetterBit5() const {
    return Irgendein(m_Children, [](CBaustein* c) { return c->TestLetterBit5(); });
}

bool CGruppe::IsGroup() const {
    return true;
}

bool CGruppe::IsPicture() const {
    return Irgendein(m_Children, [](CBaustein* c) { return c->IsPicture(); });
}

bool CGruppe::IsHelpline() const {
    return Irgendein(m_Children, [](CBaustein* c) { return c->IsHelpline(); });
}

bool CGruppe::IsCircle() const {
    return Irgendein(m_Children, [](CBaustein* c) { return c->IsCircle(); });
}

bool CGruppe::HasAttached() const {
    return Irgendein(m_Children, [](CBaustein* c) { return c->HasAttached(); });
}

bool CGruppe::IsPolylineHelpline() const {
    // Every child must agree, unlike IsHelpline, where one is enough. An empty group answers true
    // here.
    return Alle(m_Children, [](CBaustein* c) { return c->IsPolylineHelpline(); });
}

bool CGruppe::IsClosedHelpline() const {
    return Alle(m_Children, [](CBaustein* c) { return c->IsClosedHelpline(); });
}

int CGruppe::IsInRect(CRect rect) const {
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        // The first answer other than 0 is returned unchanged, so with several children in the
        // rectangle the list order decides.
        if (const int answer = m_Children.GetNextBaustein(pos)->IsInRect(rect)) {
            return answer;
        }
    }
    return 0;
}

bool CGruppe::IsFreeHelpline() const {
    // One attached child anywhere below is enough to make the whole group not free.
    return IsHelpline() && !HasAttached();
}

void CGruppe::ConvertToPolyline() {
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        // pos moves on before the child can be removed, so the walk stays valid.
        CBaustein* child = m_Children.GetNextBaustein(pos);
        if (child->IsFreeHelpline()) {
            child->ConvertToPolyline();
        } else if (CBaustein* copy = child->CreatePolylineCopy()) {
            RemoveChild(child);
            delete child;
            // The copy goes to the head, behind the walk, and is not visited again. This also
            // reverses the order of replaced children: A, B become B', A'.
            m_Children.AddHead(copy);
        }
    }
}

// ---- forwarding to every child ---------------------------------------------

void CGruppe::OffsetLine(float distance) {
    // The state is saved before the first offset only, so repeated offsets keep the original lines
    // for a later return.
    if (!IsStateSaved()) {
        SaveState();
    }
    Jedes(m_Children, [&](CBaustein* c) { c->OffsetLine(distance); });
}

void CGruppe::SaveState() {
    // A second call must not overwrite the state saved first.
    if (IsStateSaved()) {
        return;
    }
    CBaustein::SaveState();
    Jedes(m_Children, [](CBaustein* c) { c->SaveState(); });
}

void CGruppe::DiscardState() {
    if (!IsStateSaved()) {
        return;
    }
    CBaustein::DiscardState();
    Jedes(m_Children, [](CBaustein* c) { c->DiscardState(); });
}

void CGruppe::DrawInWindow(CWnd* window, const CFloatVect& point) {
    Jedes(m_Children, [&](CBaustein* c) { c->DrawInWindow(window, point); });
}

void CGruppe::DrawHelpline(CDC* dc, COLORREF colour, int width, int mode) {
    Jedes(m_Children, [&](CBaustein* c) {
        // Only 0 is skipped. A partly hidden sub-group answers 2, is called, and applies the same
        // test to its own children.
        if (c->GetVisible() != 0) {
            c->DrawHelpline(dc, colour, width, mode);
        }
    });
}

bool CGruppe::Calculate(CEingabeKontext* context) {
    // The children's results are dropped, so true does not mean that each of them succeeded.
    Jedes(m_Children, [&](CBaustein* c) { c->Calculate(context); });
    return true;
}

bool CGruppe::HasStitchObjects() const {
    return m_Children.HasStitchObjects();
}

int CGruppe::ConvertToStitches() {
    return m_Children.ConvertToStitches();
}

int CGruppe::AppendStitches(CSFloatVectArray& stitches) {
    return m_Children.AppendStitches(stitches);
}

void CGruppe::CollectMakroNames(CStringList& names) const {
    m_Children.CollectMakroNames(names);
}

void CGruppe::RenameMakros(const CStringList& renamings) {
    m_Children.RenameMakros(renamings);
}

void CGruppe::CollectSchabloneNames(CStringList& names) const {
    m_Children.CollectSchablonenNames(names);
}

void CGruppe::RenameSchablonen(const CStringList& renamings) {
    m_Children.RenameSchablonen(renamings);
}

int CGruppe::NotifyChildren() {
    // The children's answers are not used. This method and the similar ones below answer 0
    // whatever happened.
    Jedes(m_Children, [](CBaustein* c) { c->NotifyChildren(); });
    SetModified(1);
    return 0;
}

int CGruppe::NotifyChildrenWithArg(int value) {
    Jedes(m_Children, [&](CBaustein* c) { c->NotifyChildrenWithArg(value); });
    SetModified(1);
    return 0;
}

int CGruppe::RemoveStitchesInRange(int minimum, int maximum) {
    Jedes(m_Children, [&](CBaustein* c) { c->RemoveStitchesInRange(minimum, maximum); });
    SetModified(1);
    return 0;
}

int CGruppe::StripObjects() {
    for (POSITION pos = m_Children.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CBaustein* child = m_Children.GetNextBaustein(pos);
        // The answer 0 asks for the child's removal from the list. A nested group answers with its
        // GetCount, so the parent applies this test to it too.
        if (child->StripObjects() == 0) {
            m_Children.RemoveAt(here);
        }
    }
    SetModified(1);
    return GetCount();
}

int CGruppe::UniteChildBoxes(int a, int b, int c) {
    Jedes(m_Children, [&](CBaustein* child) { child->UniteChildBoxes(a, b, c); });
    // Comes after the loop, so the group's own box is united from the boxes the children have
    // after the change.
    UniteChildren(false, true);
    SetModified(1);
    return 0;
}

int CGruppe::ProcessRawStitches(int mode, int maximumLength, int minimumLength) {
    Jedes(m_Children,
          [&](CBaustein* c) { c->ProcessRawStitches(mode, maximumLength, minimumLength); });
    SetModified(1);
    return 0;
}

int CGruppe::ApplyParameters(CParaSatz* parameters) {
    Jedes(m_Children, [&](CBaustein* c) { c->ApplyParameters(parameters); });
    SetModified(1);
    return 0;
}

int CGruppe::Reverse() {
    Jedes(m_Children, [](CBaustein* c) { c->Reverse(); });
    SetModified(1);
    return 0;
}

int CGruppe::KoordinatenProzessor() {
    Jedes(m_Children, [](CBaustein* c) { c->KoordinatenProzessor(); });
    SetModified(1);
    return 0;
}

// The parameter is a reference to an array of exactly five values, so the compiler rejects a plain
// pointer or an array of another length.
int CGruppe::DistanzAnpassung(const int32_t (&werte)[5]) {
    Jedes(m_Children, [&](CBaustein* c) { c->DistanzAnpassung(werte); });
    SetModified(1);
    return 0;
}

int CGruppe::PlattstichKorrektur(int flags, int wert1, int wert2) {
    Jedes(m_Children, [&](CBaustein* c) { c->PlattstichKorrektur(flags, wert1, wert2); });
    // The correction can move stitches, so the box is united again after all children are done.
    UniteChildren(false, true);
    SetModified(1);
    return 0;
}

void CGruppe::JoinNext(CVuqView* view) {
    Jedes(m_Children, [&](CBaustein* c) { c->JoinNext(view); });
}

void CGruppe::GetNeedleSet(CNeedleSet& needles) const {
    m_Children.GetNeedleSet(needles);
}

int CGruppe::CountStichdaten(CEingabeKontext* stateHolder, CDataObject*) {
    // The object argument is not used; the list walks with a null block instead.
    return m_Children.WalkToBlock(stateHolder, nullptr, false);
}

bool CGruppe::HasMittelLinienMarke() const {
    return m_Children.HasMittelLinienMarke();
}

void CGruppe::ClearMittelLinienMarken() {
    m_Children.MittellinieZuPaaren();
}

void CGruppe::CleanupKonturen(WORD options, WORD minimumDistance, WORD stitchDistance) {
    m_Children.KoordinatenSaeubern(options, minimumDistance, stitchDistance);
}

int CGruppe::Draw(CDC* dc, CDarstellungsKontext* context) {
    return m_Children.Draw(dc, context);
}
