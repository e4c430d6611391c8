// The data block's start and end points, the walk of the punch editor over
// its objects and stitches, and the object-list operations of the document
// commands.

#include "model/blocks/DatenBaustein.h"

// Overwrites whatever the caller had in the point. The end point gets the same (0, 0), so the
// distance between the two is 0.
void CDatenBaustein::GetStartPoint(CFloatVect& point) const {
    point = CFloatVect(0, 0);
}

void CDatenBaustein::GetEndPoint(CFloatVect& point) const {
    point = CFloatVect(0, 0);
}

void CDatenBaustein::InitDrawContext(CDarstellungsKontext*) const {}

int CDatenBaustein::SelectNextObject(CEingabeKontext*, BOOL) {
    return 0;
}

int CDatenBaustein::SelectPreviousObject(CEingabeKontext*, BOOL) {
    return 0;
}

int CDatenBaustein::SelectFirstObject(CEingabeKontext*) {
    return 0;
}

int CDatenBaustein::SelectLastObject(CEingabeKontext*) {
    return 0;
}

int CDatenBaustein::FindNextFunction(CEingabeKontext*) {
    return 0;
}

int CDatenBaustein::FindPreviousFunction(CEingabeKontext*) {
    return 0;
}

// The number is passed by reference and keeps its value, so a caller can go on using it after a
// result of 0.
int CDatenBaustein::GotoStitchNumber(CEingabeKontext*, int&) {
    return 0;
}

int CDatenBaustein::RemoveEmptyCurrentObject(CEingabeKontext*) {
    return 0;
}

int CDatenBaustein::FindStitchInRect(CEingabeKontext*, const CRect&, BOOL) {
    return 0;
}

int CDatenBaustein::FindStitchInRectWrapped(CEingabeKontext*, const CRect&, BOOL, BOOL) {
    return 0;
}

BOOL CDatenBaustein::ApplyToObject(COutlineObject*, int) {
    return FALSE;
}

// Null means that no new object came into being, so the caller has nothing to insert or free.
CDataObject* CDatenBaustein::SplitCurrentRawStitches(CEingabeKontext*) {
    return nullptr;
}

int CDatenBaustein::JoinRawStitches(CEingabeKontext*) {
    return 0;
}

int CDatenBaustein::InsertObjectAtCurrent(CEingabeKontext*, CDataObject*) {
    return 0;
}

int CDatenBaustein::DetachObject(CDataObject*) {
    return 0;
}

// The three split methods give null when no second block was made; the result must be tested
// before it is put into a list.
CDatenBaustein* CDatenBaustein::SplitOffFrom(CDataObject*) {
    return nullptr;
}

CDatenBaustein* CDatenBaustein::SplitOffAfter(CDataObject*) {
    return nullptr;
}

CDatenBaustein* CDatenBaustein::SplitAtCurrent(CEingabeKontext*) {
    return nullptr;
}

void CDatenBaustein::AppendBlock(CDatenBaustein*) {}

// The point is both input and output; with the result 0 it keeps the coordinates passed in.
int CDatenBaustein::SnapToComplexFill(CFloatVect&) {
    return 0;
}

// This query and the two trailing ones below give fixed answers, so a call of the matching setter
// does not change what they report.
int CDatenBaustein::GetLeadingNeedleChange() const {
    return 0;
}

void CDatenBaustein::SetLeadingNeedleChange(int) {}

BOOL CDatenBaustein::HasTrailingStop() const {
    return FALSE;
}

void CDatenBaustein::SetTrailingStop(BOOL) {}

BOOL CDatenBaustein::HasTrailingMark5() const {
    return FALSE;
}

void CDatenBaustein::SetTrailingMark5(BOOL) {}

// FALSE reports that the end of the block was not changed, whichever value was asked for;
// SetMarkAtEnd answers alike.
BOOL CDatenBaustein::SetStopAtEnd(BOOL) {
    return FALSE;
}

BOOL CDatenBaustein::SetMarkAtEnd(BOOL) {
    return FALSE;
}
