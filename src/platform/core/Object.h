#pragma once
// Run-time classes and the root object of the class library the system's code
// is written against: class names, serialisation schemas, dynamic creation by
// name and kind tests.

#include "platform/core/Types.h"

class CArchive;
class CObject;

// A schema with this bit set accepts every stored schema; the object reads the
// stored one through CArchive::GetObjectSchema.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;
// The schema of classes that cannot be serialised.
constexpr UINT NO_SCHEMA = 0xFFFFu;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;  // NO_SCHEMA for classes that are not serialisable
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class, or nullptr when it has no dynamic creation.
    CObject* CreateObject() const;
    // True when this class is `base` or derives from it. Classes compare by
    // name, because the same class may be compiled into several deliverables.
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    bool IsSameClass(const CRuntimeClass* other) const;

    // The process-wide registry of classes that have dynamic creation.
    // Several deliverables may register a class of the same name; lookups
    // return the most recent registration that is still live.
    static void Register(const CRuntimeClass* cls);
    static void Unregister(const CRuntimeClass* cls);
    static const CRuntimeClass* FromName(const char* className);
    static CObject* CreateObject(const char* className);
};

// Registers a class for its lifetime; one per class with dynamic creation,
// defined by the IMPLEMENT_ macros at namespace scope.
struct CClassRegistration {
    explicit CClassRegistration(const CRuntimeClass* cls);
    ~CClassRegistration();
    CClassRegistration(const CClassRegistration&) = delete;
    CClassRegistration& operator=(const CClassRegistration&) = delete;
    const CRuntimeClass* m_pClass;
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const;
    bool IsSerializable() const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)               \
public:                                           \
    static const CRuntimeClass class##class_name; \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name)  \
    friend CArchive& operator>>(CArchive& ar, class_name*& object);

#define QUILLET_IMPLEMENT_RUNTIMECLASS(class_name, base_class, schema, create)                  \
    const CRuntimeClass class_name::class##class_name = {                                       \
        #class_name, int(sizeof(class_name)), UINT(schema), create, RUNTIME_CLASS(base_class)}; \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                  \
        return RUNTIME_CLASS(class_name);                                                       \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class) \
    QUILLET_IMPLEMENT_RUNTIMECLASS(class_name, base_class, NO_SCHEMA, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class)                                             \
    CObject* class_name::CreateObject() {                                                       \
        return new class_name;                                                                  \
    }                                                                                           \
    QUILLET_IMPLEMENT_RUNTIMECLASS(class_name, base_class, NO_SCHEMA, class_name::CreateObject) \
    static const CClassRegistration s_registration##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_SERIAL(class_name, base_class, schema)                                     \
    CObject* class_name::CreateObject() {                                                    \
        return new class_name;                                                               \
    }                                                                                        \
    QUILLET_IMPLEMENT_RUNTIMECLASS(class_name, base_class, schema, class_name::CreateObject) \
    static const CClassRegistration s_registration##class_name(RUNTIME_CLASS(class_name));   \
    CArchive& operator>>(CArchive& ar, class_name*& object) {                                \
        object = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));         \
        return ar;                                                                           \
    }
