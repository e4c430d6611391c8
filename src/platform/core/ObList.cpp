#include "platform/core/ObList.h"

#include "platform/core/NodeListArchive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    // The shortest object reference is its 2-byte tag.
    SerializeNodeListElements(*this, ar, 2);
}
