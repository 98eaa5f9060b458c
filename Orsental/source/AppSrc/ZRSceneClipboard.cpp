// ZRSceneClipboard: copies in and out of the clipboard's own model.
#include "ZRSceneClipboard.h"

#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRExtMaterialServer.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRPoint3D.h"

ZRSceneClipboard::ZRSceneClipboard() : m_pModel(std::make_unique<ZRModel>())
{
    m_pModel->Initialize(nullptr);
}

ZRSceneClipboard::~ZRSceneClipboard() = default;

std::vector<ZRObject*> ZRSceneClipboard::Objects() const
{
    std::vector<ZRObject*> objects;
    for (ZRModel::ObjectIterator it = m_pModel->EnumObjects(); *it; ++it)
        objects.push_back(*it);
    return objects;
}

bool ZRSceneClipboard::HasObjects() const
{
    return *m_pModel->EnumObjects() != nullptr;
}

void ZRSceneClipboard::Copy(const std::vector<ZRObject*>& objects, uint64_t sourceDocument)
{
    m_nSourceDocument = sourceDocument;
    m_pModel->DeleteAll();
    m_pModel->DisplayInterface()->GetMaterialServer().DeleteAllLoadedMaterials();
    m_pModel->Initialize(nullptr);
    for (ZRObject* object : objects)
    {
        ZRObject* copy = object ? object->CopyToModel(m_pModel.get(), false) : nullptr;
        if (copy && object->Parent() != nullptr)
            copy->SetTransform(object->GetTotalTransform(), true);
    }
}

std::vector<ZRObject*> ZRSceneClipboard::Paste(ZRModel& target, uint64_t targetDocument)
{
    const std::vector<ZRObject*> objects = Objects();
    ZRPoint3D offset;
    if (targetDocument == m_nSourceDocument)
    {
        ZRCube box;
        for (ZRObject* object : objects)
            box.Update(object->Extents());
        if (box.IsSet())
            offset.x = box.SizeX();
    }
    std::vector<ZRObject*> pasted;
    for (ZRObject* object : objects)
    {
        if (offset.x != 0.0)
            object->Translate(offset, false, 0, nullptr, true);
        if (ZRObject* copy = object->CopyToModel(&target, false))
            pasted.push_back(copy);
    }
    return pasted;
}
