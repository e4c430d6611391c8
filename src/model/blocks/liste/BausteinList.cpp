// The block list: structure, lookup, navigation and the forwarding of block
// operations to every element.

#include "model/blocks/liste/BausteinList.h"

#include "geometry/TypedObList.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "platform/core/ArchiveCount.h"
#include "platform/core/Exceptions.h"
#include "platform/core/WordArrays.h"

#include <unordered_set>

// Stores blocks as raw pointers and reads, edits, searches and queries them through position
// walks. Queries and forwarded operations mostly run through two helpers: Irgendeiner stops at the
// first true answer, while Jeder visits every element. Insertion, replacement, removal and lookup
// by id also reach into groups, whose children are again a block list, so one call can work at any
// depth. Loading nests in the same way, and all nested loads on a thread share one session that
// detects a block read twice. Unlinking and deleting are separate steps: apart from DeleteAll and
// groups emptied by RemoveBlock, a block taken out is left to the caller.
IMPLEMENT_SERIAL(CBausteinList, CObList, 1)

namespace {

// The shortest object record of a block: a back-reference tag.
constexpr ULONGLONG kKleinsterBlockSatz = 2;

CGruppe* AlsGruppe(CBaustein* block) {
    return dynamic_cast<CGruppe*>(block);
}

// "Any": the first nonzero answer gives true.
template <class Frage>
bool Irgendeiner(const CBausteinList& list, Frage frage) {
    // The position already stands on the following element when the question runs. Elements behind
    // the first true answer are not asked at all, which InsertAtParent needs, since its question
    // inserts the block as a side effect.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        if (frage(list.GetNextBaustein(pos))) {
            return true;
        }
    }
    return false;
}

// "Each": every element, answers ignored.
template <class Tat>
void Jeder(const CBausteinList& list, Tat tat) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        tat(list.GetNextBaustein(pos));
    }
}

}  // namespace

// A null block gives false, because dynamic_cast of null yields null.
bool IsDatenBaustein(const CBaustein* block) {
    return dynamic_cast<const CDatenBaustein*>(block) != nullptr;
}

// The data-block test also turns away null, so GetTyp is reached only with a real block. The text
// must be exactly one blank; an empty text or two blanks do not count.
bool IsSpaceLetter(const CBaustein* block) {
    if (!IsDatenBaustein(block)) {
        return false;
    }
    const short typ = block->GetTyp();
    if (typ != kTypBuchstabe && typ != kTypLeerzeichen) {
        return false;
    }
    CString text;
    block->GetText(text);
    return text == " ";
}

bool IsLetterOrFrame(const CBaustein* block) {
    if (block == nullptr) {
        return false;
    }
    const short typ = block->GetTyp();
    return typ == kTypBuchstabe || typ == kTypRahmen || typ == kTypLeerzeichen;
}

bool IsTextBlock(const CBaustein* block) {
    if (block == nullptr) {
        return false;
    }
    const short typ = block->GetTyp();
    return typ == kTypTextLeer || typ == kTypTextAufLinie || typ == kTypText;
}

// Letters and frames take part whatever their connection switch says, but they must still be data
// blocks. Null fails the cast and gives false.
bool TakesPart(const CBaustein* block) {
    const auto* data = dynamic_cast<const CDatenBaustein*>(block);
    return data != nullptr && (data->IsConnectionEnabled() != 0 || IsLetterOrFrame(data));
}

// ---- storage ---------------------------------------------------------------

namespace {

// What the outermost list or group being loaded on this thread has read:
// every block, the depth of the groups whose children are being read, and
// the group whose record has just been read completely.
struct LadeSitzung {
    std::unordered_set<const CBaustein*> gelesen;
    // Counts the open frames of both kinds, lists and groups. The session is cleared only when
    // this returns to 0, so a nested load keeps what the outer one has read.
    int offen = 0;
    // Counts groups only and is compared with kMaxGruppenTiefe; plain lists do not add to it.
    int gruppen = 0;
    const CBaustein* frisch = nullptr;
};
// One session per thread: nested loads on a thread see each other's blocks, while loads running on
// different threads do not mix.
thread_local LadeSitzung g_Sitzung;

// Opens the session with the outermost load and closes it with it, also
// when reading raises, so that no stale pointer outlives it.
class SitzungsRahmen {
public:
    SitzungsRahmen() { ++g_Sitzung.offen; }
    ~SitzungsRahmen() {
        if (--g_Sitzung.offen == 0) {
            g_Sitzung.gelesen.clear();
            g_Sitzung.frisch = nullptr;
        }
    }
    SitzungsRahmen(const SitzungsRahmen&) = delete;
    SitzungsRahmen& operator=(const SitzungsRahmen&) = delete;
};

}  // namespace

// The depth test must come before any counter changes, because a constructor that throws gets no
// destructor call to undo them. With 64 groups open, the next one is refused. Registering the
// group before its children are read is what lets a child record that refers back to it be
// recognised.
CGruppenLadeRahmen::CGruppenLadeRahmen(const CBaustein* group) : m_pGroup(group) {
    if (g_Sitzung.gruppen >= kMaxGruppenTiefe) {
        throw CArchiveException(CArchiveException::badIndex);
    }
    ++g_Sitzung.offen;
    ++g_Sitzung.gruppen;
    g_Sitzung.gelesen.insert(group);
}

// Leaves the group in frisch for the list that is reading its record. With group A holding group
// B, B's frame ends first and A's inner list accepts B; then A's frame overwrites frisch with A
// for the outer list.
CGruppenLadeRahmen::~CGruppenLadeRahmen() {
    --g_Sitzung.gruppen;
    g_Sitzung.frisch = m_pGroup;
    if (--g_Sitzung.offen == 0) {
        g_Sitzung.gelesen.clear();
        g_Sitzung.frisch = nullptr;
    }
}

void CBausteinList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD_PTR(GetCount()));
        for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
            ar.WriteObject(GetNextBaustein(pos));
        }
        return;
    }
    SitzungsRahmen rahmen;
    // The object lists of all blocks read share one ownership: an object
    // that two blocks held would be deleted by both.
    CListLoadSitzung objekte(ar);
    const DWORD_PTR count = ar.ReadCount();
    EnsureCountFits(ar, count, kKleinsterBlockSatz);
    for (DWORD_PTR i = 0; i < count; ++i) {
        // Must be reset before every record. If group A is followed by a back-reference to A,
        // ReadObject returns A without reading its children again; with the old value still in
        // place, the repeat would pass as a freshly read group.
        g_Sitzung.frisch = nullptr;
        auto* block = static_cast<CBaustein*>(ar.ReadObject(RUNTIME_CLASS(CBaustein)));
        // A group just read registered itself while its children were read;
        // any block met again is a back-reference that its owners would
        // delete twice, or a group that would hold itself.
        const bool frischeGruppe = block != nullptr && block == g_Sitzung.frisch;
        // A fresh group skips the insert, which would fail because its frame has already entered
        // it. For every other block a failed insert means it was met before. On refusal the blocks
        // appended so far stay linked in the list.
        if (block == nullptr || (!frischeGruppe && !g_Sitzung.gelesen.insert(block).second)) {
            throw CArchiveException(CArchiveException::badIndex);
        }
        AddTail(block);
    }
}

// The cast is unchecked and relies on the list holding nothing but blocks; loading keeps to this
// by asking ReadObject for the CBaustein class. Callers here test the position for null first.
CBaustein* CBausteinList::GetBaustein(POSITION pos) const {
    return static_cast<CBaustein*>(CObList::GetAt(pos));
}

CBaustein* CBausteinList::GetNextBaustein(POSITION& pos) const {
    return static_cast<CBaustein*>(GetNext(pos));
}

CBaustein* CBausteinList::GetPrevBaustein(POSITION& pos) const {
    return static_cast<CBaustein*>(GetPrev(pos));
}

// ---- lifetime and structure ------------------------------------------------

int CBausteinList::DeleteAll() {
    if (IsEmpty()) {
        return 0;
    }
    while (!IsEmpty()) {
        // The block is unlinked before it is deleted, so this list holds no pointer to it while
        // its destructor runs. Other lists holding the same block are not updated and must not use
        // it afterwards.
        delete static_cast<CBaustein*>(RemoveHead());
    }
    return 1;
}

// Parent id 0 means this list itself. Any other id is offered to the elements in turn until one
// takes the block; false means none did, and the block is still unlinked.
bool CBausteinList::InsertAtParent(int parentId, CBaustein* block) {
    if (parentId != 0) {
        return Irgendeiner(*this, [&](CBaustein* e) { return e->InsertAtParent(parentId, block); });
    }
    // In a list of three, index 1 puts the block before the second element, while 3 or -1 finds no
    // position and appends it.
    const int index = block->GetIndexInParent();
    const POSITION pos = FindIndex(index);  // null outside 0 .. count - 1
    if (pos != nullptr) {
        CObList::InsertBefore(pos, block);
    } else {
        AddTail(block);
    }
    return true;
}

int CBausteinList::InsertBefore(CBaustein* reference, CBaustein* block) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        // Kept because GetNextBaustein moves pos on, and the insertion needs the position of the
        // element just fetched.
        const POSITION here = pos;
        CBaustein* e = GetNextBaustein(pos);
        if (e == reference) {
            // The qualification is needed: the two-block InsertBefore of this class hides the base
            // form that takes a position.
            CObList::InsertBefore(here, block);
            return 1;
        }
        if (e->InsertBefore(reference, block)) {
            return 1;
        }
    }
    return 0;
}

int CBausteinList::InsertAfter(CBaustein* reference, CBaustein* block) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CBaustein* e = GetNextBaustein(pos);
        if (e == reference) {
            CObList::InsertAfter(here, block);
            return 1;
        }
        if (e->InsertAfter(reference, block)) {
            return 1;
        }
    }
    return 0;
}

// Gives callers the base's position form, which the InsertBefore of this class hides. Nested
// groups are not involved.
POSITION CBausteinList::InsertBeforePos(POSITION pos, CBaustein* block) {
    return CObList::InsertBefore(pos, block);
}

// The new block takes over the exact position of the old one, here or in a group at any depth. The
// old block is only unlinked and stays with the caller; false means nothing was changed.
bool CBausteinList::Replace(CBaustein* oldBlock, CBaustein* newBlock) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CBaustein* e = GetNextBaustein(pos);
        if (e == oldBlock) {
            SetAt(here, newBlock);
            return true;
        }
        CGruppe* group = AlsGruppe(e);
        if (group != nullptr && group->GetChildren().Replace(oldBlock, newBlock)) {
            return true;
        }
    }
    return false;
}

bool CBausteinList::RemoveBlock(CBaustein* block) {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CBaustein* e = GetNextBaustein(pos);
        if (e == block) {
            // If the block is itself a group, it leaves with its children still inside.
            RemoveAt(here);
            return true;
        }
        CGruppe* group = AlsGruppe(e);
        if (group != nullptr && group->GetChildren().RemoveBlock(block)) {
            // The test runs again at each level on the way out, so empty groups collapse upwards.
            // If group A holds only group B and B holds only the block, B is deleted by the inner
            // call and then A here. The group is unlinked before its deletion, and the walk ends
            // at once.
            if (group->IsEmpty()) {
                RemoveAt(here);
                delete group;
            }
            return true;
        }
    }
    return false;
}

void CBausteinList::SetParent(int parentId) {
    int index = 0;
    Jeder(*this, [&](CBaustein* e) { e->SetParent(parentId, index++); });
}

// Numbers run from 0 over the data blocks standing directly in this list. Other elements use up no
// number: data, group, data gives 0 and 1, and the group's children are not numbered here.
void CBausteinList::NumberDataBlocks() {
    short number = 0;
    Jeder(*this, [&](CBaustein* e) {
        if (auto* data = dynamic_cast<CDatenBaustein*>(e)) {
            data->SetNumber(number++);
        }
    });
}

// Fills one slot after another from start. Whenever vor(current, later) holds, the later element
// is moved in front of the slot and becomes the new current. With "greater than", 3 1 2 becomes 1
// 3 2 in the first pass and 1 2 3 in the second. A null start sorts nothing and returns false. The
// predicate must be strict, or equal elements would swap places.
template <class Vor>
bool CBausteinList::SortiereAb(POSITION start, Vor vor) {
    bool moved = false;
    for (POSITION at = start; at != nullptr;) {
        CBaustein* current = GetBaustein(at);
        POSITION scan = at;
        GetNext(scan);
        while (scan != nullptr) {
            // scan has moved past this element before it is removed, so the removal does not break
            // the walk.
            const POSITION here = scan;
            CBaustein* later = GetNextBaustein(scan);
            if (vor(current, later)) {
                RemoveAt(here);
                // The slot must follow the inserted element; otherwise the next element moved
                // would land behind this one instead of in front of it.
                at = CObList::InsertBefore(at, later);
                current = later;
                moved = true;
            }
        }
        GetNext(at);
    }
    return moved;
}

// Elements before startIndex keep their places, and an index outside the list leaves everything
// unsorted.
void CBausteinList::SortDataBlocks(int startIndex) {
    if (GetCount() < 2) {
        return;
    }
    // Unsigned 16-bit numbers put unnumbered blocks (-1) last.
    SortiereAb(FindIndex(startIndex), [](CBaustein* c, CBaustein* e) {
        auto* a = dynamic_cast<CDatenBaustein*>(c);
        auto* b = dynamic_cast<CDatenBaustein*>(e);
        // A pair with a non-data block on either side never triggers a move, but a data block can
        // still pass over one. For 5, group, 3 the result is 3, 5, group; with the group first, it
        // stays first.
        return a != nullptr && b != nullptr && WORD(a->GetNumber()) > WORD(b->GetNumber());
    });
}

// The sign works opposite to the usual sort callback: a negative answer brings the later element
// forward. A compare that returns a - b therefore sorts in descending order: for 1 and 3 it gives
// -2, and 3 moves ahead.
bool CBausteinList::Sort(int (*compare)(CBaustein* a, CBaustein* b)) {
    if (GetCount() < 2) {
        return false;
    }
    return SortiereAb(GetHeadPosition(),
                      [compare](CBaustein* c, CBaustein* e) { return compare(c, e) < 0; });
}

// ---- lookup and navigation -------------------------------------------------

void CBausteinList::GetIds(CDWordArray* ids) const {
    // Earlier contents of the array are dropped. Only the ids of direct elements follow, in list
    // order, without those inside groups.
    ids->RemoveAll();
    Jeder(*this, [&](CBaustein* e) { ids->Add(DWORD(e->GetId())); });
}

// Id 0 stands for "no block" in all the id lookups here, so a block with id 0 cannot be found
// through them. GetIdAt matches this by answering 0 for a null position.
POSITION CBausteinList::FindPosById(int id) const {
    if (id == 0) {
        return nullptr;
    }
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        if (GetNextBaustein(pos)->GetId() == id) {
            return here;
        }
    }
    return nullptr;
}

int CBausteinList::GetIdAt(POSITION pos) const {
    return pos == nullptr ? 0 : GetBaustein(pos)->GetId();
}

// Searches depth-first, testing a group's own id before its children. Without recurse only the
// direct elements are compared.
CBaustein* CBausteinList::FindById(int id, bool recurse) const {
    if (id == 0) {
        return nullptr;
    }
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CBaustein* e = GetNextBaustein(pos);
        if (e->GetId() == id) {
            return e;
        }
        CGruppe* group = recurse ? AlsGruppe(e) : nullptr;
        if (group != nullptr) {
            if (CBaustein* found = group->GetChildren().FindById(id, true)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Returns the direct element that has the id or contains it, not the inner block: for an id inside
// a group within group A, the answer is A.
CBaustein* CBausteinList::FindTopLevelById(int id) const {
    if (id == 0) {
        return nullptr;
    }
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CBaustein* e = GetNextBaustein(pos);
        CGruppe* group = AlsGruppe(e);
        if (e->GetId() == id ||
            (group != nullptr && group->GetChildren().FindById(id, true) != nullptr)) {
            return e;
        }
    }
    return nullptr;
}

CBaustein* CBausteinList::FindTopLevel(CBaustein* block) const {
    const int index = IndexOf(block);
    return index < 0 ? nullptr : GetAt(index);
}

// Gives the index of the direct element that is the block or reports containing it, and -1 when
// there is none. FindTopLevel relies on that -1 to answer null.
int CBausteinList::IndexOf(CBaustein* block) const {
    int index = 0;
    for (POSITION pos = GetHeadPosition(); pos != nullptr; ++index) {
        CBaustein* e = GetNextBaustein(pos);
        if (e == block || e->FindContaining(block) != nullptr) {
            return index;
        }
    }
    return -1;
}

CBaustein* CBausteinList::GetAt(int index) const {
    const POSITION pos = FindIndex(index);
    return pos == nullptr ? nullptr : GetBaustein(pos);
}

// Null has two meanings here: the block is the last one, or it is not a direct element. StepNext
// needs to tell them apart and therefore calls Find first.
CBaustein* CBausteinList::GetNextAfter(CBaustein* block) const {
    POSITION pos = Find(block);
    if (pos == nullptr) {
        return nullptr;
    }
    GetNext(pos);
    return pos == nullptr ? nullptr : GetBaustein(pos);
}

CBaustein* CBausteinList::GetPrevBefore(CBaustein* block) const {
    POSITION pos = Find(block);
    if (pos == nullptr) {
        return nullptr;
    }
    GetPrev(pos);
    return pos == nullptr ? nullptr : GetBaustein(pos);
}

// Answers 1 when block was set and 0 when it was left unchanged. A null block counts as standing
// before the head, but it reaches the head only with wrap. In a list of one element, wrapping
// yields the same block again with answer 1.
int CBausteinList::StepNext(CBaustein*& block, bool wrap) const {
    if (IsEmpty()) {
        return 0;
    }
    if (block != nullptr) {
        // A block that is not a direct element must not wrap, or the step would jump to the head
        // from an unrelated place.
        if (Find(block) == nullptr) {
            return 0;
        }
        if (CBaustein* next = GetNextAfter(block)) {
            block = next;
            return 1;
        }
    }
    if (!wrap) {
        return 0;
    }
    block = static_cast<CBaustein*>(GetHead());
    return 1;
}

// Mirror of StepNext: with wrap, a null block or the head leads to the tail.
int CBausteinList::StepPrev(CBaustein*& block, bool wrap) const {
    if (IsEmpty()) {
        return 0;
    }
    if (block != nullptr) {
        if (Find(block) == nullptr) {
            return 0;
        }
        if (CBaustein* prev = GetPrevBefore(block)) {
            block = prev;
            return 1;
        }
    }
    if (!wrap) {
        return 0;
    }
    block = static_cast<CBaustein*>(GetTail());
    return 1;
}

namespace {

// The depth-first text-block walk in one direction. `passed` tells whether
// the walk has gone past `after` (at once when there is none).
CBaustein* SucheTextBlock(const CBausteinList& list, CBaustein* after, bool forward) {
    bool passed = after == nullptr;
    POSITION pos = forward ? list.GetHeadPosition() : list.GetTailPosition();
    while (pos != nullptr) {
        CBaustein* e = forward ? list.GetNextBaustein(pos) : list.GetPrevBaustein(pos);
        CGruppe* group = dynamic_cast<CGruppe*>(e);
        if (!passed) {
            // If the starting block is a group, the walk goes on behind it and does not search its
            // children.
            if (e == after) {
                passed = true;
            } else if (group != nullptr) {
                CBaustein* found = SucheTextBlock(group->GetChildren(), after, forward);
                // The inner walk answers in three ways: after itself when it was passed but no
                // text block followed in the group, another block when one did, and null when
                // after is not in there. For T1, group(T2), T3 and after T2, the group returns T2,
                // the walk counts as passed, and T3 is found next.
                if (found == after) {
                    passed = true;
                } else if (found != nullptr) {
                    return found;
                }
            }
            continue;
        }
        if (IsTextBlock(e)) {
            return e;
        }
        if (group != nullptr) {
            // Null as the starting block makes the inner walk count as passed at once, so it
            // returns the first text block of the group or null.
            if (CBaustein* found = SucheTextBlock(group->GetChildren(), nullptr, forward)) {
                return found;
            }
        }
    }
    return passed ? after : nullptr;
}

}  // namespace

CBaustein* CBausteinList::FindNextTextBlock(CBaustein* after) const {
    return SucheTextBlock(*this, after, true);
}

CBaustein* CBausteinList::FindPrevTextBlock(CBaustein* before) const {
    return SucheTextBlock(*this, before, false);
}

// Walks from the tail, so of overlapping blocks the later one wins. A hit inside a group returns
// the group, not the child.
CBaustein* CBausteinList::HitTest(const CFloatVect& point, CNeedleSet needles) const {
    for (POSITION pos = GetTailPosition(); pos != nullptr;) {
        CBaustein* e = GetPrevBaustein(pos);
        if (e->HitTest(point, needles) != 0) {
            return e;
        }
    }
    return nullptr;
}

// ---- forwarding ------------------------------------------------------------

void CBausteinList::GetNeedleSet(CNeedleSet& needles) const {
    needles.Clear();
    Jeder(*this, [&](CBaustein* e) {
        // Each block fills a set of its own. A GetNeedleSet that clears its argument first, as
        // this one does, would otherwise wipe the needles gathered from earlier blocks. Needles
        // are numbered from 1.
        CNeedleSet own;
        e->GetNeedleSet(own);
        for (int nadel = 1; nadel <= CNeedleSet::kNadelAnzahl; ++nadel) {
            if (own.Contains(nadel)) {
                needles.Set(nadel, true);
            }
        }
    });
}

int CBausteinList::CountCalcErrors() const {
    int sum = 0;
    Jeder(*this, [&](CBaustein* e) { sum += e->CountCalcErrors(); });
    return sum;
}

void CBausteinList::ClearCalcErrors() {
    Jeder(*this, [](CBaustein* e) { e->ClearCalcErrors(); });
}

void CBausteinList::ClearMoved() {
    Jeder(*this, [](CBaustein* e) { e->ClearMoved(); });
}

void CBausteinList::RoundCoordinates() {
    Jeder(*this, [](CBaustein* e) { e->RoundCoordinates(); });
}

void CBausteinList::CollectDataBlocks(CObList* list) {
    // The target list is not emptied first, unlike the array in GetIds, so earlier contents are
    // the caller's concern.
    Jeder(*this, [&](CBaustein* e) { e->CollectDataBlocks(*list); });
}

bool CBausteinList::TestLetterFlags() const {
    return Irgendeiner(*this, [](CBaustein* e) { return e->TestLetterFlags(); });
}

// One block in the edit state is enough for true, whereas the setter passes its state to every
// block.
bool CBausteinList::GetStitchEditState() const {
    return Irgendeiner(*this, [](CBaustein* e) { return e->GetStitchEditState(nullptr) != 0; });
}

void CBausteinList::SetStitchEditState(short state) {
    Jeder(*this, [&](CBaustein* e) { e->SetStitchEditState(state); });
}

bool CBausteinList::GetCoordEditState() const {
    return Irgendeiner(*this, [](CBaustein* e) { return e->GetCoordEditState(nullptr) != 0; });
}

void CBausteinList::SetCoordEditState(short state) {
    Jeder(*this, [&](CBaustein* e) { e->SetCoordEditState(state); });
}

bool CBausteinList::IsCalculated() const {
    // "All calculated" is expressed as "none uncalculated". The walk stops at the first
    // uncalculated block, and an empty list counts as calculated.
    return !Irgendeiner(*this, [](CBaustein* e) { return !e->IsCalculated(nullptr); });
}

bool CBausteinList::HasStitchObjects() const {
    return Irgendeiner(*this, [](CBaustein* e) { return e->HasStitchObjects(); });
}

int CBausteinList::ConvertToStitches() {
    Jeder(*this, [](CBaustein* e) { e->ConvertToStitches(); });
    // The 1 carries no information about the blocks: their answers are ignored, and an empty list
    // gives 1 as well. AppendStitches does the same.
    return 1;
}

int CBausteinList::AppendStitches(CSFloatVectArray& stitches) {
    Jeder(*this, [&](CBaustein* e) { e->AppendStitches(stitches); });
    return 1;
}

// names is not cleared here; all blocks are handed the same list in turn.
void CBausteinList::CollectMakroNames(CStringList& names) const {
    Jeder(*this, [&](CBaustein* e) { e->CollectMakroNames(names); });
}

void CBausteinList::RenameMakros(const CStringList& renamings) {
    Jeder(*this, [&](CBaustein* e) { e->RenameMakros(renamings); });
}

void CBausteinList::CollectSchablonenNames(CStringList& names) const {
    Jeder(*this, [&](CBaustein* e) { e->CollectSchabloneNames(names); });
}

void CBausteinList::RenameSchablonen(const CStringList& renamings) {
    Jeder(*this, [&](CBaustein* e) { e->RenameSchablonen(renamings); });
}

bool CBausteinList::HasMittelLinienMarke() const {
    return Irgendeiner(*this, [](CBaustein* e) { return e->HasMittelLinienMarke(); });
}

void CBausteinList::MittellinieZuPaaren() {
    Jeder(*this, [](CBaustein* e) { e->ClearMittelLinienMarken(); });
}

void CBausteinList::KoordinatenSaeubern(WORD options, WORD minimumDistance, WORD stitchDistance) {
    Jeder(*this,
          [&](CBaustein* e) { e->CleanupKonturen(options, minimumDistance, stitchDistance); });
}
