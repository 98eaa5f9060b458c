// ZRLayer, a named layer of a model that owns a list of root objects.
#pragma once

#include "ZREntity.h"
#include "ZRGeometryExport.h"
#include "ZRString.h"

class ZRDisplayInterface;
class ZRModel;
class ZRModmat;
class ZRObject;

// Its parent is its model. Objects are linked through their sibling links; the layer deletes
// them when it goes.
class ZRGEOMETRY_API ZRLayer : public ZREntity
{
    DECLARE_SERIAL(ZRLayer)

public:
    ZRLayer();
    explicit ZRLayer(ZREntity* parent);
    // A layer of `model` with that name; still to be entered with ZRModel::AddLayer.
    ZRLayer(ZRModel* model, const char* name);
    // The source's objects duplicated in order; the name is not copied.
    ZRLayer(ZREntity* parent, const ZRLayer* source);
    ~ZRLayer() override;
    ZRLayer(const ZRLayer&) = delete;
    ZRLayer& operator=(const ZRLayer&) = delete;

    const ZRString& Name() const { return m_strName; }
    // Stores the name; answers the previous one.
    ZRString SetName(const char* name);
    ZRObject* FirstObj() const { return m_pFirst; }
    ZRObject* LastObj() const { return m_pLast; }
    unsigned CountObj() const { return m_nCount; }
    // The first root object of exactly that name.
    ZRObject* FindObj(const ZRString& name) const;
    // Deletes every object, first to last.
    void DelChildren();
    ZRModel* Model() const;

    // The child becomes a root object; an entity of its own moves into the model's entity
    // layer. False for a child still linked elsewhere.
    bool Insert(ZREntity* child, ZREntity* before, bool update) override;
    bool Remove(ZREntity* child, bool update) override;
    using ZREntity::Duplicate;
    virtual ZREntity* Duplicate(ZREntity* parent, bool deep) const;
    virtual void Update() {}
    // Generates every object, first to last, into `display` placed by `m`, with a progress
    // bar of one step per object.
    virtual void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m);

private:
    ZRString m_strName;
    ZRObject* m_pFirst = nullptr;
    ZRObject* m_pLast = nullptr;
    unsigned m_nCount = 0;
};
