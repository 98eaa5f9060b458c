// ZRGeoEntity: standard attributes with their forwarding accessors, identifiers, handles,
// material and property collections.
#include "ZRGeoEntity.h"

#include "GMath.h"
#include "GeoSceneLink.h"
#include "ZRHandleCollection.h"
#include "ZRMaterial.h"
#include "ZRPropertyColl.h"
#include "ZRStdAttribs.h"

void ZRGeoEntity::SetStdAttribs(ZRStdAttribs* attribs)
{
    if (!attribs)
        attribs = &sDefStdAttribs;
    if (attribs == m_pStdAttribs)
        return;
    attribs->AddRef();
    if (m_pStdAttribs && m_pStdAttribs->Release() <= 0 && m_pStdAttribs != &sDefStdAttribs)
        delete m_pStdAttribs;
    m_pStdAttribs = attribs;
}

void ZRGeoEntity::DuplicateStdAttribs()
{
    // The process-wide default is copied even when this entity is its only holder: writing
    // through it would change every later entity.
    if (m_pStdAttribs->RefCount() > 1 || m_pStdAttribs == &sDefStdAttribs)
        SetStdAttribs(new ZRStdAttribs(*m_pStdAttribs));
}

const ZRString& ZRGeoEntity::Name() const
{
    return m_pStdAttribs->Name();
}

void ZRGeoEntity::SetName(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetName(v);
}

const ZRString& ZRGeoEntity::DeclText() const
{
    return m_pStdAttribs->DeclText();
}

void ZRGeoEntity::SetDeclText(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetDeclText(v);
}

const ZRString& ZRGeoEntity::ExplText() const
{
    return m_pStdAttribs->ExplText();
}

void ZRGeoEntity::SetExplText(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetExplText(v);
}

const ZRString& ZRGeoEntity::DllName() const
{
    return m_pStdAttribs->DllName();
}

void ZRGeoEntity::SetDllName(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetDllName(v);
}

const ZRString& ZRGeoEntity::ClassName() const
{
    return m_pStdAttribs->ClassName();
}

void ZRGeoEntity::SetClassName(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetClassName(v);
}

const ZRString& ZRGeoEntity::CatalogName() const
{
    return m_pStdAttribs->CatalogName();
}

void ZRGeoEntity::SetCatalogName(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetCatalogName(v);
}

const ZRString& ZRGeoEntity::CatalogFileName() const
{
    return m_pStdAttribs->CatalogFileName();
}

void ZRGeoEntity::SetCatalogFileName(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetCatalogFileName(v);
}

const ZRString& ZRGeoEntity::IconFileName() const
{
    return m_pStdAttribs->IconFileName();
}

void ZRGeoEntity::SetIconFileName(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetIconFileName(v);
}

const ZRString& ZRGeoEntity::HelpFileName() const
{
    return m_pStdAttribs->HelpFileName();
}

void ZRGeoEntity::SetHelpFileName(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetHelpFileName(v);
}

const ZRString& ZRGeoEntity::Key() const
{
    return m_pStdAttribs->Key();
}

void ZRGeoEntity::SetKey(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetKey(v);
}

const ZRString& ZRGeoEntity::FamilyName() const
{
    return m_pStdAttribs->FamilyName();
}

void ZRGeoEntity::SetFamilyName(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetFamilyName(v);
}

const ZRString& ZRGeoEntity::FamilyIndexName() const
{
    return m_pStdAttribs->FamilyIndexName();
}

void ZRGeoEntity::SetFamilyIndexName(const ZRString& v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetFamilyIndexName(v);
}

const ZRCube& ZRGeoEntity::ExtentsOriginal() const
{
    return m_pStdAttribs->ExtentsOriginal();
}

void ZRGeoEntity::SetExtentsOriginal(const ZRCube& box)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetExtentsOriginal(box);
}

ZRString ZRGeoEntity::FamilyGroup() const
{
    return m_pStdAttribs->FamilyGroup();
}

void ZRGeoEntity::SetFamilyGroup(ZRString v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetFamilyGroup(v);
}

ZRString ZRGeoEntity::ManufacturerName() const
{
    return m_pStdAttribs->ManufacturerName();
}

void ZRGeoEntity::SetManufacturerName(ZRString v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetManufacturerName(v);
}

ZRString ZRGeoEntity::ArticleNo() const
{
    return m_pStdAttribs->ArticleNo();
}

void ZRGeoEntity::SetArticleNo(ZRString v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetArticleNo(v);
}

ZRString ZRGeoEntity::CountFlags() const
{
    return m_pStdAttribs->CountFlags();
}

void ZRGeoEntity::SetCountFlags(ZRString v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetCountFlags(v);
}

ZRString ZRGeoEntity::Layer() const
{
    return m_pStdAttribs->Layer();
}

void ZRGeoEntity::SetLayer(ZRString v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetLayer(v);
}

ZRColor ZRGeoEntity::GetLineColor() const
{
    return m_pStdAttribs->LineColor();
}

void ZRGeoEntity::SetLineColor(ZRColor v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetLineColor(v);
}

float ZRGeoEntity::GetLineWidth() const
{
    return m_pStdAttribs->LineWidth();
}

void ZRGeoEntity::SetLineWidth(float v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetLineWidth(v);
}

double ZRGeoEntity::AutoBitmapXAngle() const
{
    return m_pStdAttribs->AutoBitmapXAngle();
}

void ZRGeoEntity::SetAutoBitmapXAngle(double v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetAutoBitmapXAngle(v);
}

double ZRGeoEntity::AutoBitmapZAngle() const
{
    return m_pStdAttribs->AutoBitmapZAngle();
}

void ZRGeoEntity::SetAutoBitmapZAngle(double v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetAutoBitmapZAngle(v);
}

int ZRGeoEntity::AutoBitmapMode() const
{
    return m_pStdAttribs->AutoBitmapMode();
}

void ZRGeoEntity::SetAutoBitmapMode(int v)
{
    DuplicateStdAttribs();
    m_pStdAttribs->SetAutoBitmapMode(v);
}

bool ZRGeoEntity::GenUUID()
{
    DuplicateStdAttribs();
    return m_pStdAttribs->GenUUID();
}

bool ZRGeoEntity::HasUUID() const
{
    return m_pStdAttribs->HasUUID();
}

void ZRGeoEntity::ClearUUID()
{
    DuplicateStdAttribs();
    m_pStdAttribs->ClearUUID();
}

GUID ZRGeoEntity::GetUUID(bool create)
{
    if (create && !HasUUID())
        GenUUID();
    return m_pStdAttribs->GetUUID();
}

void ZRGeoEntity::SetHandleCollection(ZRHandleCollection* handles)
{
    if (handles == m_pHandles)
        return;
    if (handles)
        handles->AddRef();
    if (m_pHandles && m_pHandles->Release() <= 0)
        delete m_pHandles;
    m_pHandles = handles;
}

void ZRGeoEntity::DuplicateHandleCollection()
{
    if (!m_pHandles)
        SetHandleCollection(new ZRHandleCollection());
    else if (m_pHandles->RefCount() > 1)
        SetHandleCollection(new ZRHandleCollection(m_pHandles));
}

void ZRGeoEntity::AddHandle(const ZRPoint3D& p, const char* name)
{
    DuplicateHandleCollection();
    m_pHandles->AddHandle(p, name);
}

void ZRGeoEntity::AddHandleCollection(ZRHandleCollection* handles)
{
    if (!handles)
        return;
    DuplicateHandleCollection();
    m_pHandles->AddHandleCollection(handles);
}

const ZRPoint3D& ZRGeoEntity::GetHandle(int index) const
{
    if (!m_pHandles)
        return GMath::Origin;
    return m_pHandles->GetHandle(index);
}

const ZRPoint3D& ZRGeoEntity::GetHandle(const ZRString& name) const
{
    if (!m_pHandles)
        return GMath::Origin;
    return m_pHandles->GetHandle(name);
}

void ZRGeoEntity::SetHandle(int index, const ZRPoint3D& p)
{
    // An index out of range would still make the collection private for nothing.
    if (!m_pHandles || index < 0 || index >= m_pHandles->HandleCount())
        return;
    DuplicateHandleCollection();
    m_pHandles->SetHandle(index, p);
}

void ZRGeoEntity::SetHandle(const ZRString& name, const ZRPoint3D& p)
{
    DuplicateHandleCollection();
    m_pHandles->SetHandle(name, p);
}

void ZRGeoEntity::SetMaterialName(const ZRString& name)
{
    m_strMaterialName = name;
    SetupMaterial();
}

ZRMaterial* ZRGeoEntity::Material()
{
    if (!m_pMaterial)
        SetupMaterial();
    return m_pMaterial;
}

void ZRGeoEntity::SetupMaterial()
{
    if (!m_bUseMaterial)
        return;
    DropMaterial();
    m_pMaterial = zr::GeoSceneLink::Get().GetMaterial(m_pModel, m_strMaterialName);
    if (!m_pMaterial)
        return;
    m_cColor = m_pMaterial->GetTextureColor();
    m_cColor.a = float(m_pMaterial->GetTransparency());
}

void ZRGeoEntity::DropMaterial()
{
    if (m_pMaterial)
        m_pMaterial->Release();
    m_pMaterial = nullptr;
}

void ZRGeoEntity::InitTextureCoords()
{
    if (!m_bUseMaterial || !m_pMaterial)
        return;
    // Solids add the condition that their shells carry texture coordinates; the other kinds
    // of geometry have none to check.
    SetFlag(FlagTextureCoords, m_pMaterial->IsTextureMaterial());
}

ZRPropertyColl* ZRGeoEntity::AddPropCollection(const ZRString& name)
{
    if (ZRPropertyColl* found = FindPropCollection(name))
        return found;
    auto* coll = new ZRPropertyColl(static_cast<const char*>(name));
    m_cPropColls.push_back(coll);
    return coll;
}

ZRPropertyColl* ZRGeoEntity::FindPropCollection(const ZRString& name) const
{
    for (ZRPropertyColl* coll : m_cPropColls)
        if (coll && coll->Name().CompareNoCase(name) == 0)
            return coll;
    return nullptr;
}

bool ZRGeoEntity::DeletePropertyCollection(const ZRString& name)
{
    for (auto it = m_cPropColls.begin(); it != m_cPropColls.end(); ++it)
        if (*it && (*it)->Name().CompareNoCase(name) == 0)
        {
            delete *it;
            m_cPropColls.erase(it);
            return true;
        }
    return false;
}
