/*
 * Answers two kinds of question about run-time classes. Lookups by name go through a mutex-guarded
 * list of descriptors, which CClassRegistration objects fill on construction and shrink on
 * destruction. Kind tests never touch that list: they start at the descriptor the virtual
 * GetRuntimeClass returns and follow its base links up to CObject.
 */
#include "platform/core/Object.h"

#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

namespace {

struct ClassRegistry {
    std::mutex mutex;
    std::vector<const CRuntimeClass*> classes;  // in registration order
};

// Built on first use, so that registrations made during static initialisation
// of any deliverable find it; never destroyed, so that registrations ending
// during static destruction find it too.
ClassRegistry& Registry() {
    static ClassRegistry* registry = new ClassRegistry;
    return *registry;
}

}  // namespace

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsSameClass(const CRuntimeClass* other) const {
    // Identical descriptors skip the string comparison; a null `other` matches nothing.
    return other == this ||
           (other != nullptr && std::strcmp(m_lpszClassName, other->m_lpszClassName) == 0);
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass) {
        if (cls->IsSameClass(base)) {
            return true;
        }
    }
    return false;
}

void CRuntimeClass::Register(const CRuntimeClass* cls) {
    ClassRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    // Duplicates are kept, and appending is what lets the backward searches below meet the newest
    // registration first.
    registry.classes.push_back(cls);
}

void CRuntimeClass::Unregister(const CRuntimeClass* cls) {
    ClassRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    auto& classes = registry.classes;
    for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
        if (*it == cls) {
            // A reverse iterator's base() lies one past its element, hence the next(): with three
            // classes and a match at rbegin(), base() is index 3 and next(it).base() is index 2,
            // the match itself.
            classes.erase(std::next(it).base());
            return;
        }
    }
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
    if (className == nullptr) {
        return nullptr;
    }
    ClassRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    const auto& classes = registry.classes;
    for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
        if (std::strcmp((*it)->m_lpszClassName, className) == 0) {
            return *it;
        }
    }
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(const char* className) {
    // FromName has released the registry's mutex by the time it returns, so a constructor run
    // below may itself use the registry without deadlocking.
    const CRuntimeClass* cls = FromName(className);
    return cls != nullptr ? cls->CreateObject() : nullptr;
}

CClassRegistration::CClassRegistration(const CRuntimeClass* cls) : m_pClass(cls) {
    CRuntimeClass::Register(cls);
}

CClassRegistration::~CClassRegistration() {
    CRuntimeClass::Unregister(m_pClass);
}

// The null base ends the walk in IsDerivedFrom.
const CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), NO_SCHEMA, nullptr,
                                             nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const {
    return cls != nullptr && GetRuntimeClass()->IsDerivedFrom(cls);
}

bool CObject::IsSerializable() const {
    return GetRuntimeClass()->m_wSchema != NO_SCHEMA;
}
