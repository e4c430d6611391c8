#include "platform/core/StringList.h"

#include "platform/core/NodeListArchive.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CStringList::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    // The shortest stored string is its 1-byte length.
    SerializeNodeListElements(*this, ar, 1);
}
