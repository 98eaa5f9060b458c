// The material entry record: its counted reference and the observation of its material.
#include "ZRMaterialInfoEx.h"

#include "ZRMaterial.h"

ZRMaterialInfoEx::ZRMaterialInfoEx(ZRMaterial* material, const ZRColor& colour,
                                   const ZRString& listKey, const ZRString& materialName)
    : m_nState(material != nullptr ? 1 : 0), m_cColor(colour), m_strMaterialName(materialName),
      m_strListKey(listKey)
{
    SetMaterial(material);
}

ZRMaterialInfoEx::ZRMaterialInfoEx(const ZRMaterialInfoEx& other)
    : ZRObserver(other), m_nState(other.m_nState), m_cColor(other.m_cColor),
      m_strMaterialName(other.m_strMaterialName), m_strListKey(other.m_strListKey)
{
    SetMaterial(other.m_pMaterial);
}

ZRMaterialInfoEx& ZRMaterialInfoEx::operator=(const ZRMaterialInfoEx& other)
{
    if (this != &other)
    {
        m_nState = other.m_nState;
        m_cColor = other.m_cColor;
        m_strMaterialName = other.m_strMaterialName;
        m_strListKey = other.m_strListKey;
        SetMaterial(other.m_pMaterial);
    }
    return *this;
}

ZRMaterialInfoEx::~ZRMaterialInfoEx()
{
    SetMaterial(nullptr);
}

bool ZRMaterialInfoEx::OnNotifyObserver(EObserverCode code, ZRObserverSubject* subject)
{
    // The dying material is not released: its reference goes with it.
    if (code == OBSERVER_REMOVED && m_pMaterial != nullptr &&
        subject == static_cast<ZRObserverSubject*>(m_pMaterial))
        m_pMaterial = nullptr;
    return true;
}

void ZRMaterialInfoEx::SetMaterial(ZRMaterial* material)
{
    // The new reference first: when the record's own material holds its last reference here,
    // releasing first would free it before it is taken again.
    if (material != nullptr)
        material->AddRef();
    ZRMaterial* previous = m_pMaterial;
    m_pMaterial = material;
    if (previous != nullptr)
    {
        if (previous != material)
            previous->DetachObserver(this);
        previous->Release();
    }
    if (material != nullptr)
        material->AttachObserver(this);
}
