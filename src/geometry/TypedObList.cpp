#include "geometry/TypedObList.h"

#include <unordered_set>

#include "platform/core/ArchiveCount.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

// The shortest object reference is its 2-byte tag.
constexpr ULONGLONG kMinReferenceBytes = 2;

}  // namespace

// The bookkeeping shared by the nested loads of one archive.
struct CListLoad::CScope {
    const CArchive* archive = nullptr;
    CScope* outer = nullptr;
    std::unordered_set<const CObject*> owned;
    std::vector<std::unique_ptr<CObject>> retired;
};

thread_local CListLoad::CScope* CListLoad::s_pCurrent = nullptr;

CListLoad::CListLoad(CObList& list, CArchive& ar, void (*destroy)(CObject*))
    : m_list(list), m_ar(ar), m_destroy(destroy), m_nCountBefore(list.GetCount()) {
    if (s_pCurrent != nullptr && s_pCurrent->archive == &ar) {
        m_pScope = s_pCurrent;
        return;
    }
    m_pOwnScope = std::make_unique<CScope>();
    m_pOwnScope->archive = &ar;
    m_pOwnScope->outer = s_pCurrent;
    m_pScope = m_pOwnScope.get();
    s_pCurrent = m_pScope;
}

CListLoad::~CListLoad() {
    if (!m_committed) {
        while (m_list.GetCount() > m_nCountBefore) {
            CObject* element = m_list.RemoveTail();
            m_pScope->owned.erase(element);
            m_destroy(element);
        }
    }
    if (m_pOwnScope) {
        s_pCurrent = m_pOwnScope->outer;
    }
}

CListLoadSitzung::CListLoadSitzung(CArchive& ar) {
    if (CListLoad::s_pCurrent != nullptr && CListLoad::s_pCurrent->archive == &ar) {
        return;
    }
    m_pOwnScope = std::make_unique<CListLoad::CScope>();
    m_pOwnScope->archive = &ar;
    m_pOwnScope->outer = CListLoad::s_pCurrent;
    CListLoad::s_pCurrent = m_pOwnScope.get();
}

CListLoadSitzung::~CListLoadSitzung() {
    if (m_pOwnScope) {
        CListLoad::s_pCurrent = m_pOwnScope->outer;
    }
}

void CListLoad::Throw(int cause) const {
    throw CArchiveException(CArchiveException::Cause(cause), m_ar.GetFile()->GetFilePath());
}

void CListLoad::ReadElements(const CRuntimeClass* requested, bool (*accepts)(const CObject*)) {
    const DWORD_PTR count = m_ar.ReadCount();
    EnsureCountFits(m_ar, count, kMinReferenceBytes);
    for (DWORD_PTR i = 0; i < count; ++i) {
        CObject* element = m_ar.ReadObject(requested);
        if (element == nullptr) {
            Throw(CArchiveException::badClass);
        }
        // An object not yet owned is taken as one the archive has just made.
        const bool isNew = m_pScope->owned.insert(element).second;
        if (accepts != nullptr && !accepts(element)) {
            if (isNew) {
                m_pScope->owned.erase(element);
                delete element;
            }
            Throw(CArchiveException::badClass);
        }
        if (!isNew) {
            Throw(CArchiveException::badIndex);
        }
        try {
            m_list.AddTail(element);
        } catch (...) {
            m_pScope->owned.erase(element);
            m_destroy(element);
            throw;
        }
    }
}

void CListLoad::Retire(CObject* element) {
    m_pScope->retired.emplace_back(element);
}
