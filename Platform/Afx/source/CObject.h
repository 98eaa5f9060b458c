// The framework's root class CObject, its run-time class records and the macros that declare them.
//
// Every class declared with DECLARE_DYNAMIC, DECLARE_DYNCREATE or DECLARE_SERIAL has one
// CRuntimeClass record, defined by the matching IMPLEMENT_ macro. The IMPLEMENT_ macro also
// registers the record when its module (the program or a shared library) is loaded, and takes
// it out again when the module is unloaded; see AfxClassRegistry.h for how the records are kept
// per module and found by name.
#pragma once

#include "AfxTypes.h"
#include "PlatformAfxExport.h"

class CArchive;
class CDumpContext;
class CObject;

// Schema bit of a class whose stored objects carry their own schema number, so that objects
// written with an older schema can still be read ("versionable schema").
#define VERSIONABLE_SCHEMA (0x80000000u)

// The run-time description of a class: its name, size, schema, how to create an object of it
// and its base class.
struct PLATFORM_AFX_API CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                  // 0xFFFF for classes that are not serialisable
    CObject* (*m_pfnCreateObject)(); // null when objects cannot be created by name
    CRuntimeClass* m_pBaseClass;     // null for CObject

    // A new object of the class, owned by the caller; null when the class cannot create objects.
    CObject* CreateObject();
    // True when this class is pBaseClass or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    // The registered class with exactly this name (case counts): the program's own classes are
    // searched first, then those of the loaded libraries in load order. Null when none.
    static CRuntimeClass* FromName(LPCSTR lpszClassName);
};

class PLATFORM_AFX_API CObject
{
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    static CRuntimeClass classCObject;
    static CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

namespace zr
{
// Enters a run-time class in the register of its module for the lifetime of this object. The
// IMPLEMENT_ macros define one per class at namespace scope, so a class is registered while
// its module's static objects are constructed and removed when they are destroyed.
class PLATFORM_AFX_API ClassRegistration
{
public:
    explicit ClassRegistration(CRuntimeClass* pClass);
    ~ClassRegistration();
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    CRuntimeClass* m_pClass;
};
} // namespace zr

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static CRuntimeClass class##class_name;                                                        \
    static CRuntimeClass* GetThisClass();                                                          \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                              \
    DECLARE_DYNAMIC(class_name)                                                                    \
    static CObject* CreateObject();

// Serialisable classes; the archive's extraction operator is declared with the archive.
#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                       \
    CRuntimeClass class_name::class##class_name = {#class_name, int(sizeof(class_name)),           \
                                                   (wSchema), (pfnNew),                            \
                                                   &base_class_name::class##base_class_name};      \
    CRuntimeClass* class_name::GetThisClass()                                                      \
    {                                                                                              \
        return &class_name::class##class_name;                                                     \
    }                                                                                              \
    CRuntimeClass* class_name::GetRuntimeClass() const                                             \
    {                                                                                              \
        return &class_name::class##class_name;                                                     \
    }                                                                                              \
    static const ::zr::ClassRegistration zrClassRegistration_##class_name(                         \
        &class_name::class##class_name);

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFFu, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                           \
    CObject* class_name::CreateObject()                                                            \
    {                                                                                              \
        return new class_name;                                                                     \
    }                                                                                              \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFFu, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                     \
    CObject* class_name::CreateObject()                                                            \
    {                                                                                              \
        return new class_name;                                                                     \
    }                                                                                              \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, &class_name::CreateObject)
