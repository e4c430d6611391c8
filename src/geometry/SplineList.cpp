#include "geometry/SplineList.h"

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

IMPLEMENT_DYNAMIC(CSplineList, CObList)
IMPLEMENT_SERIAL(CSplineArray, CPtrArray, 1)

CSplineList::~CSplineList() {
    RemoveAll(true);
}

void CSplineList::RemoveAll(bool deleteCurves) {
    while (!IsEmpty()) {
        CSpline* curve = RemoveTail();
        if (deleteCurves) {
            delete curve;
        }
    }
}

void CSplineList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
        return;
    }
    // No element is read at all: an object the archive handed out might be
    // owned by something else, and none of them could be kept.
    if (ar.ReadCount() != 0) {
        throw CArchiveException(CArchiveException::badClass, ar.GetFile()->GetFilePath());
    }
}

void CSplineArray::Serialize(CArchive&) {}
