// ZRObject: handles, line attributes and properties reached through the geometry entity.
#include "ZRObject.h"

#include "GMath.h"
#include "Solid/ZRGeoBody.h"
#include "ZRColor.h"
#include "ZRGeoEntity.h"
#include "ZRGroupNode.h"
#include "ZRMaterial.h"
#include "ZRPropertyColl.h"
#include "ZRStdAttribs.h"

const ZRPoint3D& ZRObject::GetHandle(int index) const
{
    return m_pGeo ? m_pGeo->GetHandle(index) : GMath::Origin;
}

const ZRPoint3D& ZRObject::GetHandle(const ZRString& name) const
{
    return m_pGeo ? m_pGeo->GetHandle(name) : GMath::Origin;
}

void ZRObject::AddHandle(const ZRPoint3D& p, const char* name)
{
    if (m_pGeo)
        m_pGeo->AddHandle(p, name);
}

void ZRObject::SetHandle(int index, const ZRPoint3D& p)
{
    if (m_pGeo)
        m_pGeo->SetHandle(index, p);
}

void ZRObject::SetHandle(const ZRString& name, const ZRPoint3D& p)
{
    if (m_pGeo)
        m_pGeo->SetHandle(name, p);
}

namespace
{
// The article number a material name stands for when its catalogue entry gives none.
ZRString ArticleFromMaterialName(const ZRString& name)
{
    ZRString article = name;
    if (int slash = article.ReverseFind('/'); slash >= 0)
        article = article.Left(slash);
    if (int star = article.ReverseFind('*'); star >= 0)
        article = article.Left(star);
    return article;
}
} // namespace

void ZRObject::SetMaterialName(const ZRString& name, bool useMaterial)
{
    if (m_pGeo)
    {
        m_pGeo->SetUseMaterial(useMaterial);
        m_pGeo->SetMaterialName(name);
        ZRGeoBase* geometry = m_pGeo->RefGeo();
        if (s_bUseMaterialAsArtNo && geometry && geometry->IsKindOf(RUNTIME_CLASS(ZRGeoBody)))
        {
            ZRString article;
            ZRString manufacturer;
            if (ZRMaterial* material = m_pGeo->Material())
            {
                article = material->GetInfoAsString("PARArticleNo");
                manufacturer = material->GetInfoAsString("PARManufacturer");
            }
            if (article.IsEmpty())
                article = ArticleFromMaterialName(name);
            m_pGeo->SetArticleNo(article);
            m_pGeo->SetManufacturerName(manufacturer);
        }
    }
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
    {
        ZREditInfo info(43, ZRUNDO_CHANGED);
        if (child->PreEdit(info, false))
            child->SetMaterialName(name, useMaterial);
    }
}

ZRColor ZRObject::Color() const
{
    return m_pGeo ? m_pGeo->Color() : ZRColor();
}

void ZRObject::SetColor(const ZRColor& colour)
{
    if (m_pGeo)
        m_pGeo->SetColor(colour);
    m_pDisplayNode->SetColor(colour);
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
    {
        ZREditInfo info(42, ZRUNDO_CHANGED);
        if (child->PreEdit(info, false))
            child->SetColor(colour);
    }
}

void ZRObject::VerifyUniqueUUIDs()
{
    for (ZRObject* child = m_pFirst; child; child = child->NextObj())
        child->VerifyUniqueUUIDs();
    if (!m_pGeo || !m_pGeo->HasUUID())
        return;
    // The geometry on the way is made unique, so that the source keeps its identifier.
    if (IsRoot() || !Parent())
        ReplaceEntityByCopy();
    else
    {
        Parent()->DuplicateSuperTree();
        Parent()->DuplicateSubTree(1);
    }
    m_pGeo->ClearUUID();
}

void ZRObject::SetStdPointProperty(const char* name, const ZRPoint3D& p)
{
    if (ZRPropertyColl* attribs = Collection("Standard", true))
        attribs->Add(name, p);
}

ZRColor ZRObject::GetLineColor(bool* uniform, bool recursive) const
{
    if (uniform)
        *uniform = true;
    if (!recursive || !m_pFirst)
        return m_pGeo ? m_pGeo->GetLineColor() : ZRColorValues::m_Foreground;
    const ZRColor first = m_pFirst->GetLineColor(nullptr, true);
    for (ZRObject* child = m_pFirst->NextObj(); child && uniform; child = child->NextObj())
        if (!(child->GetLineColor(nullptr, true) == first))
        {
            *uniform = false;
            break;
        }
    return first;
}

float ZRObject::GetLineWidth(bool* uniform, bool recursive) const
{
    if (uniform)
        *uniform = true;
    if (!recursive || !m_pFirst)
        return m_pGeo ? m_pGeo->GetLineWidth() : 1.0f;
    const float first = m_pFirst->GetLineWidth(nullptr, true);
    for (ZRObject* child = m_pFirst->NextObj(); child && uniform; child = child->NextObj())
        if (child->GetLineWidth(nullptr, true) != first)
        {
            *uniform = false;
            break;
        }
    return first;
}

ZRPropertyColl* ZRObject::Collection(const ZRString& name, bool forWriting) const
{
    if (!m_pGeo)
        return nullptr;
    if (name.IsEmpty() || name.CompareNoCase("Standard") == 0)
    {
        if (forWriting)
            m_pGeo->DuplicateStdAttribs();
        return m_pGeo->StdAttribs();
    }
    return m_pGeo->FindPropCollection(name);
}

bool ZRObject::GetProperty(const ZRString& collection, const char* name, ZRProperty& value) const
{
    ZRPropertyColl* coll = Collection(collection, false);
    return coll && coll->Get(name, value);
}

bool ZRObject::HasProperty(const ZRString& collection, const char* name) const
{
    ZRPropertyColl* coll = Collection(collection, false);
    if (!coll)
        return false;
    if (!name || !*name)
        return true;
    return coll->HasProperty(name);
}

bool ZRObject::DeleteProperty(const ZRString& collection, const char* name)
{
    if (!Collection(collection, false))
        return false;
    if (!name || !*name)
        return true;
    return Collection(collection, true)->Delete(name);
}
