// The block base: construction, copying and cloning, serial ids, the saved
// state and the stored record.

#include "model/blocks/Baustein.h"

#include "model/DesignInfo.h"
#include "platform/core/Archive.h"
#include "platform/core/WordArrays.h"

// This schema number belongs to the archive's class information and is separate from the version
// word in the record.
IMPLEMENT_SERIAL(CBaustein, CObject, 1)

int g_nLastBausteinId = 0;

namespace {

CBitmap* s_appHandleBitmap = nullptr;

// The record's version: floats since 2, 16-bit points before.
constexpr WORD kBausteinVersion = 2;

void ReadFloatPoint(CArchive& ar, CFloatVect& p) {
    ar >> p.x >> p.y;
}

// Takes 4 bytes where the float form takes 8, so choosing the wrong reader would misplace
// everything that follows.
void ReadShortPoint(CArchive& ar, CFloatVect& p) {
    int16_t x = 0;
    int16_t y = 0;
    ar >> x >> y;
    p = CFloatVect(x, y);
}

}  // namespace

// Blocks that already exist keep the pointer they took; only blocks built afterwards get the new
// bitmap.
void SetAppHandleBitmap(CBitmap* bitmap) {
    s_appHandleBitmap = bitmap;
}

CBitmap* GetAppHandleBitmap() {
    return s_appHandleBitmap;
}

// Counts up before use, so the first id is 1 and 0 stays free for a missing block.
CBaustein::CBaustein() : m_pHandleBitmap(s_appHandleBitmap), m_nId(++g_nLastBausteinId) {}

CBaustein::~CBaustein() {
    delete m_pSavedState;
}

void CBaustein::CopyFrom(const CBaustein& source) {
    // Without this check a self-copy would lose its own saved state at the end.
    if (&source == this) {
        return;
    }
    m_BoxMin = source.m_BoxMin;
    m_BoxMax = source.m_BoxMax;
    m_Origin = source.m_Origin;
    m_EndPoint = source.m_EndPoint;
    m_dScaleX = source.m_dScaleX;
    m_dScaleY = source.m_dScaleY;
    m_dAngle = source.m_dAngle;
    m_dSlant = source.m_dSlant;
    for (int i = 0; i < 4; ++i) {
        m_Frame[i] = source.m_Frame[i];
    }
    m_RefPoint = source.m_RefPoint;
    m_nSelection = source.m_nSelection;
    m_nParentId = source.m_nParentId;
    m_nIndexInParent = source.m_nIndexInParent;
    DiscardState();
}

// Creates a plain CBaustein, so a derived class has to override this for its copies to keep their
// class.
CBaustein* CBaustein::Clone() const {
    auto* clone = new CBaustein;
    clone->CopyFrom(*this);
    return clone;
}

CBaustein* CBaustein::CloneWithId() const {
    CBaustein* clone = Clone();
    // The constructor has already used up an id: with the counter at 7 and a source id of 3, the
    // clone is first 8, then 3, and the next new block gets 9.
    SetId(clone, GetId());
    return clone;
}

CBaustein* CBaustein::Clone(const CBaustein* block) {
    return block == nullptr ? nullptr : block->Clone();
}

CBaustein* CBaustein::CloneWithId(const CBaustein* block) {
    return block == nullptr ? nullptr : block->CloneWithId();
}

void CBaustein::SetId(CBaustein* block, int id) {
    if (block != nullptr) {
        block->m_nId = id;
    }
}

void CBaustein::CollectIds(CDWordArray& ids) const {
    ids.Add(DWORD(m_nId));
}

void CBaustein::SetParent(int parentId, int index) {
    m_nParentId = parentId;
    m_nIndexInParent = index;
}

// Reuses an existing state object, so a second call replaces the saved origin.
void CBaustein::SaveState() {
    if (m_pSavedState == nullptr) {
        m_pSavedState = new BausteinSavedState;
    }
    m_pSavedState->m_bSaved = 1;
    m_pSavedState->m_Origin = m_Origin;
}

void CBaustein::DiscardState() {
    delete m_pSavedState;
    // Cleared so that the destructor does not delete the state a second time.
    m_pSavedState = nullptr;
}

BOOL CBaustein::IsStateSaved() const {
    return m_pSavedState == nullptr ? 0 : m_pSavedState->m_bSaved;
}

void CBaustein::GetSavedOrigin(CFloatVect& point) const {
    GetSavedOriginRaw(point);
}

// Gives (0, 0) when nothing is saved, which may also be a real origin; IsStateSaved tells the two
// apart.
void CBaustein::GetSavedOriginRaw(CFloatVect& point) const {
    point = m_pSavedState == nullptr ? CFloatVect(0, 0) : m_pSavedState->m_Origin;
}

void CBaustein::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreRecord(ar);
    } else {
        LoadRecord(ar);
    }
}

void CBaustein::StoreRecord(CArchive& ar) {
    // A frame collapsed onto corner 0 cannot be turned back into transform
    // values; stored designs always carry a sound frame.
    if (m_Frame[0] == m_Frame[1] || m_Frame[0] == m_Frame[2] || m_Frame[0] == m_Frame[3]) {
        // This changes the block itself, so storing can alter its transform in memory.
        ResetTransform();
    }
    // The size adds up as 2 for the version, 5 x 8 for the points, 4 x 8 for the corners and 4 x 8
    // for the doubles: 106 bytes.
    ar << kBausteinVersion;
    for (const CFloatVect* p : {&m_BoxMin, &m_BoxMax, &m_Origin, &m_EndPoint, &m_RefPoint}) {
        ar << p->x << p->y;
    }
    for (const CFloatVect& corner : m_Frame) {
        ar << corner.x << corner.y;
    }
    ar << m_dScaleX << m_dScaleY << m_dAngle << m_dSlant;
}

// Restores geometry only; id, parent, selection and visibility are not in the record and keep
// their present values.
void CBaustein::LoadRecord(CArchive& ar) {
    WORD version = 1;
    if (GetDesignFileVersion(ar) != 0) {
        ar >> version;
    }
    for (CFloatVect* p : {&m_BoxMin, &m_BoxMax, &m_Origin, &m_EndPoint, &m_RefPoint}) {
        if (version >= 2) {
            ReadFloatPoint(ar, *p);
        } else {
            ReadShortPoint(ar, *p);
        }
    }
    // The corners are floats in both versions, so a version 1 record has 20 + 32 + 32 = 84 bytes
    // besides any version word.
    for (CFloatVect& corner : m_Frame) {
        ReadFloatPoint(ar, corner);
    }
    ar >> m_dScaleX >> m_dScaleY >> m_dAngle >> m_dSlant;
}
