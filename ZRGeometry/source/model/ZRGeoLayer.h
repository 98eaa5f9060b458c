// ZRGeoLayer, a geometry group that a model keeps as a container: the geometry layer of shared
// geometry read from a project file, and the entity layer of the default entity.
#pragma once

#include "ZRGeoGroup.h"
#include "ZRGeometryExport.h"

class ZRGEOMETRY_API ZRGeoLayer : public ZRGeoGroup
{
    DECLARE_SERIAL(ZRGeoLayer)

public:
    ZRGeoLayer();
    explicit ZRGeoLayer(ZREntity* parent);
    ZRGeoLayer(ZREntity* parent, const ZRGeoLayer* other);
    // A layer of `model` (its model pointer is set); the name is not kept.
    ZRGeoLayer(ZRModel* model, const ZRString& name);

    using ZRGeoGroup::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;

    // Writes only the children marked to be saved with the model (flag 2); reads as the group.
    void SerializeFilter(ZRArchive& archive, ZRIOStream& stream);

    // True while a child is still held by a reference (an entity shares it). Such a layer must
    // not be deleted yet: its destructor deletes the children whatever their counts.
    bool HasSharedChildren() const;
};
