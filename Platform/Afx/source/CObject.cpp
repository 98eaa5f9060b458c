// CObject's default members and the run-time class operations.
#include "CObject.h"

#include "AfxClassRegistry.h"

#include <cstring>

CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), 0xFFFFu, nullptr, nullptr};

CRuntimeClass* CObject::GetThisClass()
{
    return &CObject::classCObject;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &CObject::classCObject;
}

CObject::~CObject() = default;

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext&) const {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* CRuntimeClass::CreateObject()
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    if (!pBaseClass)
        return FALSE;
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    {
        if (c == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (!lpszClassName)
        return nullptr;
    zr::ClassListLock lock;
    if (CRuntimeClass* found = zr::FindClassByName(zr::ProgramClasses(), lpszClassName))
        return found;
    for (const zr::ClassModule& library : zr::LibraryClassModules())
    {
        if (CRuntimeClass* found = zr::FindClassByName(library.classes, lpszClassName))
            return found;
    }
    return nullptr;
}
