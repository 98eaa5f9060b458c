// ZRAnnotationObject, the base of the scene objects that annotate a scene without geometry of
// their own: cameras, fronts and work spaces.
#pragma once

#include "ZRAnnotationExport.h"
#include "ZRObject.h"

class ZRModel;
class ZRPropertyColl;

// A scene object with a snapping flag (not stored) and three hooks for the derived classes:
// their own keys written into and read from their own property collection, and the animated
// move of the view they stand for.
class ZRANNOTATION_API ZRAnnotationObject : public ZRObject
{
    DECLARE_SERIAL(ZRAnnotationObject)

public:
    // Name of the collection every annotation writes with its "ObjectVersion".
    static constexpr const char* CollectionName = "ZRAnnotationObject";

    ZRAnnotationObject();
    explicit ZRAnnotationObject(ZREntity* parent);
    // A copy of the source's ZRObject part and flag under parent.
    ZRAnnotationObject(ZREntity* parent, const ZRAnnotationObject* source);
    // A new object of the model: under parent (the model's current layer when null), with geo
    // (a copy of the model's template entity when null), named when a name is given.
    ZRAnnotationObject(ZRModel* model, ZREntity* parent, ZRGeoEntity* geo, const char* name);
    ~ZRAnnotationObject() override;
    ZRAnnotationObject(const ZRAnnotationObject&) = delete;
    ZRAnnotationObject& operator=(const ZRAnnotationObject& other);

    bool IsSnapable() const { return m_bSnapable; }
    void SetSnapable(bool snapable) { m_bSnapable = snapable; }

    int GetSize() const override;
    using ZRObject::Duplicate;
    // A plain ZRAnnotationObject (derived classes override this) under parent, or under this
    // object's parent entity when null; a copy when copyData.
    ZREntity* Duplicate(ZREntity* parent, bool copyData) const override;
    // ZRObject's, then "ObjectVersion" 0 in the collection "ZRAnnotationObject".
    void SaveProperties() override;
    // ZRObject's, then the collection's "ObjectVersion" (not used: no keys to migrate).
    void ReadProperties() override;

    // The derived class's own keys; the base writes and reads none.
    virtual void LocalSave(ZRPropertyColl& coll);
    virtual void LocalRead(const ZRPropertyColl& coll, int version);
    // Moves the view the annotation stands for from `from` to this one; the base does nothing.
    virtual void Animate(ZRAnnotationObject* from);

protected:
    int _GetSize() const override;
    // The base's steps, then "ObjectVersion" 0 in the class's own collection, then LocalSave.
    void SaveOwnCollection(const char* name);
    // The base's steps, then LocalRead with the class's own collection and its version (0 when
    // missing); nothing when the collection is missing.
    void ReadOwnCollection(const char* name);

private:
    bool m_bSnapable = true;
};
