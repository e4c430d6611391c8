// The base behaviour of the building-block interface where the base has
// nothing of its own to do: derived blocks override what concerns them
// (stitch objects for data blocks, children for groups, help-line shapes).

#include "model/blocks/Baustein.h"
#include "platform/core/ObList.h"

// Bit 0 alone decides: a stored 3 reads as 1 and a stored 2 as 0.
int CBaustein::GetVisible() const {
    return m_bVisible & 1;
}

// The value is stored unmasked and the previous raw value comes back, not GetVisible's 0 or 1. A
// caller can therefore change the state for a while and restore each bit by passing the result in
// again.
int CBaustein::SetVisible(int visible) {
    const int previous = m_bVisible;
    m_bVisible = visible;
    return previous;
}

// The string is emptied rather than left alone, so text from an earlier query cannot be taken for
// this block's.
void CBaustein::GetText(CString& text) const {
    text.Empty();
}

int CBaustein::GetLetterCount() const {
    return 0;
}

bool CBaustein::IsBlank() const {
    return false;
}

void CBaustein::RoundCoordinates() {}

// Asks each member through RemoveBaustein whether it is this block or has given it up, and stops
// at the first that says yes. This block is unlinked but not deleted, so it must still be freed
// elsewhere; false means that no member held it and the list is unchanged.
bool CBaustein::RemoveFromList(CObList& list) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on to the following node, so the node under test has to be kept for
        // RemoveAt.
        const POSITION here = pos;
        // The list stores general objects; an entry that is not a block casts to null and is
        // passed over.
        auto* member = dynamic_cast<CBaustein*>(list.GetNext(pos));
        if (member != nullptr && member->RemoveBaustein(this)) {
            // A member other than this block is a group emptied by the removal.
            if (member != this) {
                delete member;
            }
            // The list holds plain pointers, so this frees the node alone and may follow the
            // deletion of the member.
            list.RemoveAt(here);
            return true;
        }
    }
    return false;
}

// True tells RemoveFromList to drop the entry that was asked. An override that answers true for a
// block other than itself is deleted there, so it must do so only when nothing is left in it.
bool CBaustein::RemoveBaustein(CBaustein* block) {
    return block == this;
}

// A block without children is its own leaf. It goes to the tail, so the list keeps the order of
// the calls, and it holds a pointer to the block, not a copy.
void CBaustein::CollectLeaves(CObList& list) {
    list.AddTail(this);
}

void CBaustein::RecalcExtents() {}

void CBaustein::CollectDataBlocks(CObList&) {}

// False from this method and the two below means that the block was not taken in, so it stays with
// the caller.
bool CBaustein::InsertAtParent(int, CBaustein*) {
    return false;
}

bool CBaustein::InsertBefore(CBaustein*, CBaustein*) {
    return false;
}

bool CBaustein::InsertAfter(CBaustein*, CBaustein*) {
    return false;
}

// Compares identity, not content; a null argument gives null, since it never equals this.
CBaustein* CBaustein::FindContaining(CBaustein* block) {
    return block == this ? this : nullptr;
}

bool CBaustein::TestLetterFlags() const {
    return false;
}

// The base keeps no edit state: a value passed to the setter is dropped and the next query still
// gives 0. The coordinate state behaves alike.
short CBaustein::GetStitchEditState(CEingabeKontext*) const {
    return 0;
}

void CBaustein::SetStitchEditState(short) {}

short CBaustein::GetCoordEditState(CEingabeKontext*) const {
    return 0;
}

void CBaustein::SetCoordEditState(short) {}

// With no calculation of its own the base counts as calculated in any context, while Calculate
// answers false.
bool CBaustein::IsCalculated(CEingabeKontext*) const {
    return true;
}

short CBaustein::GetTyp() const {
    return kTypNormal;
}

bool CBaustein::TestLetterBit5() const {
    return false;
}

bool CBaustein::IsGroup() const {
    return false;
}

bool CBaustein::IsPicture() const {
    return false;
}

bool CBaustein::IsHelpline() const {
    return false;
}

bool CBaustein::IsCircle() const {
    return false;
}

bool CBaustein::HasAttached() const {
    return false;
}

bool CBaustein::IsPolylineHelpline() const {
    return false;
}

bool CBaustein::IsClosedHelpline() const {
    return false;
}

int CBaustein::IsInRect(CRect) const {
    return 0;
}

bool CBaustein::IsFreeHelpline() const {
    return false;
}

void CBaustein::ConvertToPolyline() {}

// Null stands for no copy, so the result has to be tested before use.
CBaustein* CBaustein::CreatePolylineCopy() const {
    return nullptr;
}

void CBaustein::OffsetLine(float) {}

void CBaustein::Scale(double, const CFloatVect*) {}

void CBaustein::DrawInWindow(CWnd*, const CFloatVect&) {}

void CBaustein::DrawHelpline(CDC*, COLORREF, int, int) {}

int CBaustein::CountCalcErrors() const {
    return 0;
}

void CBaustein::ClearCalcErrors() {}

bool CBaustein::Calculate(CEingabeKontext*) {
    return false;
}

bool CBaustein::HasStitchObjects() const {
    return false;
}

int CBaustein::ConvertToStitches() {
    return 0;
}

int CBaustein::AppendStitches(CSFloatVectArray&) {
    return 0;
}

void CBaustein::CollectMakroNames(CStringList&) const {}

void CBaustein::RenameMakros(const CStringList&) {}

void CBaustein::CollectSchabloneNames(CStringList&) const {}

void CBaustein::RenameSchablonen(const CStringList&) {}

int CBaustein::NotifyChildren() {
    return 0;
}

int CBaustein::NotifyChildrenWithArg(int) {
    return 0;
}

int CBaustein::RemoveStitchesInRange(int, int) {
    return 0;
}

int CBaustein::StripObjects() {
    return 0;
}

int CBaustein::UniteChildBoxes(int, int, int) {
    return 0;
}

int CBaustein::ProcessRawStitches(int, int, int) {
    return 0;
}

int CBaustein::ApplyParameters(CParaSatz*) {
    return 0;
}

int CBaustein::Reverse() {
    return 0;
}

int CBaustein::KoordinatenProzessor() {
    return 0;
}

// The parameter is a reference to exactly five values; an array of another size or a bare pointer
// does not compile.
int CBaustein::DistanzAnpassung(const int32_t (&)[5]) {
    return 0;
}

int CBaustein::PlattstichKorrektur(int, int, int) {
    return 0;
}

void CBaustein::EditWithContext(CVuqView*, CObList*, CEingabeKontext*, int) {}

void CBaustein::ForwardEditEvent(CEingabeKontext*, BYTE, BYTE, BYTE) {}

void CBaustein::JoinNext(CVuqView*) {}

// Replaces the content of the set instead of adding to it, so needles gathered from several blocks
// need a separate set for each query.
void CBaustein::GetNeedleSet(CNeedleSet& needles) const {
    needles.Clear();
}

int CBaustein::CountStichdaten(CEingabeKontext*, CDataObject*) {
    return 0;
}

bool CBaustein::HasMittelLinienMarke() const {
    return false;
}

void CBaustein::ClearMittelLinienMarken() {}

void CBaustein::CleanupKonturen(WORD, WORD, WORD) {}

int CBaustein::Draw(CDC*, CDarstellungsKontext*) {
    return 0;
}
