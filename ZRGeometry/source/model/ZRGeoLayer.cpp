// ZRGeoLayer: construction, the filtered record of the model's entity layer and the check of
// shared children before a layer goes.
#include "ZRGeoLayer.h"

#include "ZRArchive.h"

IMPLEMENT_SERIAL(ZRGeoLayer, ZRGeoGroup, VERSIONABLE_SCHEMA | 1)

ZRGeoLayer::ZRGeoLayer() = default;

ZRGeoLayer::ZRGeoLayer(ZREntity* parent) : ZRGeoGroup(parent) {}

ZRGeoLayer::ZRGeoLayer(ZREntity* parent, const ZRGeoLayer* other) : ZRGeoGroup(parent, other) {}

ZRGeoLayer::ZRGeoLayer(ZRModel* model, const ZRString&)
{
    // The model is no geometry node; the layer only knows it as its model.
    InitModel(model);
}

ZRGeoBase* ZRGeoLayer::Duplicate(ZREntity* parent, bool deep) const
{
    if (!parent)
        parent = m_pParent;
    return deep ? new ZRGeoLayer(parent, this) : new ZRGeoLayer(parent);
}

bool ZRGeoLayer::HasSharedChildren() const
{
    for (ZRGeoBase* child = FirstGeo(); child; child = child->NextGeo())
        if (child->RefCount() > 0)
            return true;
    return false;
}

void ZRGeoLayer::SerializeFilter(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsStoring())
        StoreRecord(archive, stream, true);
    else
        Serialize(archive, stream);
}
