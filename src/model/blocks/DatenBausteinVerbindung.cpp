// The connection objects of a data block: the tie-in at its head, the
// tie-off or connecting stitch at its end and the tie stitches around the
// thread cuts of letters and frames.

#include "geometry/SFloatVectArray.h"
#include "model/StichObject.h"
#include "model/blocks/DatenBaustein.h"

void CDatenBaustein::SetConnectionsEnabled(bool enabled) {
    m_bConnection = enabled ? 1 : 0;
}

int CDatenBaustein::UpdateConnectionObjects(bool) {
    return 0;
}

int CDatenBaustein::ConnectTo(int, CFloatVect, CDataList*) {
    return 0;
}

bool CDatenBaustein::GetEndRuns(int, CFloatVect&, CFloatVect&, CFloatVect&) {
    return false;
}

CStichObject* CDatenBaustein::MakeTieIn() {
    return nullptr;
}

int CDatenBaustein::RemoveTieIn() {
    return 0;
}

void CDatenBaustein::DropConnectStitch(int, CFloatVect) {}

int CDatenBaustein::BuildTieOff(CDataList*) {
    return 0;
}

int CDatenBaustein::RemoveTieOff(CDataList*) {
    return 0;
}

int CDatenBaustein::AppendConnectStitch(CFloatVect) {
    return 0;
}

void CDatenBaustein::AppendConnectionObject(const CSFloatVectArray&) {}

void CDatenBaustein::TieThreadCuts() {}
