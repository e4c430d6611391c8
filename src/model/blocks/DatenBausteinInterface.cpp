// The data block's answers to the block interface: geometry and extents,
// edit states and calculation, conversion and stitch processing, the end
// functions and the operations the block lists call while they build the
// design's stitch data.

#include "geometry/SFloatVectArray.h"
#include "model/blocks/DatenBaustein.h"

// The base makes the move, and its verdict goes back to the caller unchanged.
bool CDatenBaustein::MoveBy(const CFloatVect& offset) {
    return CBaustein::MoveBy(offset);
}

void CDatenBaustein::ResetTransform() {
    CBaustein::ResetTransform();
}

void CDatenBaustein::RoundCoordinates() {}

void CDatenBaustein::RecalcExtents() {}

// The factors and angles go to the base in the same order, and the transform it returns is handed
// on by value.
CTransform2D CDatenBaustein::SetTransform(double scaleX, double scaleY, double angle,
                                          double slant) {
    return CBaustein::SetTransform(scaleX, scaleY, angle, slant);
}

// The data block itself is the leaf: the base appends this block, so its objects do not appear in
// the list.
void CDatenBaustein::CollectLeaves(CObList& list) {
    CBaustein::CollectLeaves(list);
}

void CDatenBaustein::CollectDataBlocks(CObList&) {}

// The context is not read, so the answer is the same for any context, even null. The coordinate
// state below works alike.
short CDatenBaustein::GetStitchEditState(CEingabeKontext*) const {
    return 0;
}

void CDatenBaustein::SetStitchEditState(short) {}

short CDatenBaustein::GetCoordEditState(CEingabeKontext*) const {
    return 0;
}

void CDatenBaustein::SetCoordEditState(short) {}

// Answers without looking at the context, so the result does not depend on an earlier call of
// Calculate.
bool CDatenBaustein::IsCalculated(CEingabeKontext*) const {
    return true;
}

int CDatenBaustein::CountCalcErrors() const {
    return 0;
}

void CDatenBaustein::ClearCalcErrors() {}

bool CDatenBaustein::Calculate(CEingabeKontext*) {
    return false;
}

bool CDatenBaustein::HasStitchObjects() const {
    return false;
}

int CDatenBaustein::ConvertToStitches() {
    return 0;
}

int CDatenBaustein::NotifyChildren() {
    return 0;
}

int CDatenBaustein::NotifyChildrenWithArg(int) {
    return 0;
}

int CDatenBaustein::RemoveStitchesInRange(int, int) {
    return 0;
}

int CDatenBaustein::StripObjects() {
    return 0;
}

int CDatenBaustein::UniteChildBoxes(int, int, int) {
    return 0;
}

int CDatenBaustein::ProcessRawStitches(int, int, int) {
    return 0;
}

int CDatenBaustein::Reverse() {
    return 0;
}

void CDatenBaustein::EditWithContext(CVuqView*, CObList*, CEingabeKontext*, int) {}

void CDatenBaustein::ForwardEditEvent(CEingabeKontext*, BYTE, BYTE, BYTE) {}

void CDatenBaustein::JoinNext(CVuqView*) {}

// The base clears the set first, so needles from an earlier query do not survive the call.
void CDatenBaustein::GetNeedleSet(CNeedleSet& needles) const {
    CBaustein::GetNeedleSet(needles);
}

// Agrees with ClearMittelLinienMarken: no mark is reported before or after that call.
bool CDatenBaustein::HasMittelLinienMarke() const {
    return false;
}

void CDatenBaustein::ClearMittelLinienMarken() {}

void CDatenBaustein::CleanupKonturen(WORD, WORD, WORD) {}

int CDatenBaustein::UpdateEndFunctions(int) {
    return 0;
}

// False means no exchange took place; neither pointer is kept or freed, so both objects stay with
// their present owners.
bool CDatenBaustein::ReplaceObject(CDataObject*, CDataObject*) {
    return false;
}

int CDatenBaustein::AdvanceState(CEingabeKontext*) {
    return 0;
}

// The machine state is passed by reference but stays as the caller had it, which false reports.
bool CDatenBaustein::ApplyFunctionsToState(CMaschinenZustand&) {
    return false;
}

void CDatenBaustein::ReplayNeedleStatus(CEingabeKontext*) {}

bool CDatenBaustein::CollectFunctionMarks(CEingabeKontext*, CNadelStopListe*) {
    return false;
}

int CDatenBaustein::InsertStateFunctions(CMaschinenZustand&) {
    return 0;
}

int CDatenBaustein::SetBlockFunction(const BlockFunktionsAnfrage&) {
    return 0;
}

// The stitch array is passed by reference and comes back with the same points in the same order.
void CDatenBaustein::ProcessStitchList(CSFloatVectArray&, int, int, int) {}

void CDatenBaustein::ResetSubdivisionCount() {}
