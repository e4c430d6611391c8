// The data block's data: construction, copying, destruction, storage, the
// number and the two connection limits of the program settings.

#include "model/blocks/DatenBaustein.h"

// Registers the class with schema number 1, so that an archive can create a block by its class
// name through the default constructor. Stored data carries this number, and changing it affects
// the reading of existing files.
IMPLEMENT_SERIAL(CDatenBaustein, CBaustein, 1)

CDatenBaustein::CDatenBaustein() = default;

CDatenBaustein::CDatenBaustein(CDataObject*, const CFloatVect&) {}

// The list is emptied through DeleteAll while the block still exists; pointers to its objects must
// not be used afterwards.
CDatenBaustein::~CDatenBaustein() {
    m_Objects.DeleteAll();
}

void CDatenBaustein::CopyFrom(const CDatenBaustein& source) {
    CBaustein::CopyFrom(source);
}

void CDatenBaustein::Serialize(CArchive& ar) {
    CBaustein::Serialize(ar);
}

// Returns a new block on the heap that the caller has to delete. It is filled by CopyFrom, so what
// a clone carries is decided there.
CBaustein* CDatenBaustein::Clone() const {
    auto* copy = new CDatenBaustein;
    copy->CopyFrom(*this);
    return copy;
}

int CDatenBaustein::GetFirstNeedle() const {
    return 0;
}

int CDatenBaustein::GetLastNeedle() const {
    return 0;
}

bool CDatenBaustein::SetNumber(short) {
    return false;
}

int CDatenBaustein::GetTieOffLimit() const {
    return 0;
}

int CDatenBaustein::GetTrimLimit() const {
    return 0;
}

CDataObject* CDatenBaustein::GetFirstObject() const {
    return nullptr;
}

WORD CDatenBaustein::PackFlags() const {
    return 0;
}

void CDatenBaustein::UnpackFlags(WORD) {}

int GetTieOffLimitSetting() {
    return 0;
}

void SetTieOffLimit(int) {}

int GetTrimLimitSetting() {
    return 0;
}

void SetTrimLimit(int) {}
