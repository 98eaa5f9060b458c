// ZRHandleObject, a scene object that is one named reference point of another object, which
// the object editor makes editable this way.
#pragma once

#include "ZRAnnotationExport.h"
#include "ZRObject.h"

class CBitmap;
class ZRDisplayInterface;
class ZRModel;
class ZRModmat;
class ZRPlane;
class ZRPropertyColl;

// The handle's position is the object's location and its name the object's name. The
// default-handle flag marks the handle that stands for the owner's insertion point; it is set
// by the owner after construction and is not stored.
class ZRANNOTATION_API ZRHandleObject : public ZRObject
{
    DECLARE_SERIAL(ZRHandleObject)

public:
    static constexpr const char* CollectionName = "ZRHandleObject";
    static constexpr const char* LibraryName = "ZRAnnotation.dll";
    // The default name of a handle, and the icon of the class.
    static constexpr unsigned DefaultNameResource = 3764;
    static constexpr unsigned IconResource = 1342;

    ZRHandleObject();
    explicit ZRHandleObject(ZREntity* parent);
    // A new handle of the model under parent (the model's current layer when null), named by
    // the default name whatever name is given; the caller names it afterwards.
    ZRHandleObject(ZRModel* model, ZREntity* parent, ZRGeoEntity* geo, const char* name);
    // A copy of the other's ZRObject part; the copy is never the default handle.
    ZRHandleObject(ZREntity* parent, const ZRHandleObject* other);
    ~ZRHandleObject() override;
    ZRHandleObject(const ZRHandleObject&) = delete;
    ZRHandleObject& operator=(const ZRHandleObject&) = delete;

    // The default name (string 3764), or an empty text when no module has it.
    static ZRString DefaultName();

    bool IsDefHandle() const { return m_bDefHandle; }
    // Sets the flag and colours the display group as an insertion handle or a plain handle.
    void SetDefHandle(bool defHandle);
    // The name is empty or is the default name exactly (case counts).
    bool HasDefaultName() const;

    int GetSize() const override;
    using ZRObject::Duplicate;
    // A handle under parent (this object's parent entity when null): a copy of the ZRObject
    // part with copy, else a fresh handle.
    ZREntity* Duplicate(ZREntity* parent, bool copy) const override;
    // ZRObject's, then "ObjectVersion" 0 in the collection "ZRHandleObject".
    void SaveProperties() override;
    // ZRObject's, then the collection's "ObjectVersion" (no keys to migrate).
    void ReadProperties() override;
    // The box of the location alone.
    const ZRCube& CalcExtents() override;
    // The location reflected in the plane, on a copy (with its own geometry entity) with
    // copy; null when the edit is refused, leaving no copy behind.
    ZRObject* Mirror(const ZRPlane& plane, bool copy, ZRObject* copyParent,
                     bool planeLocal) override;
    // Takes the default name and answers 2: the caller places the handle interactively.
    ZRObjectAction InteractiveCreate(ZRModel* model, int mode) override;
    // 6 (refused) for the commands that make no sense for a point, 5 for all others.
    ZRObjectAction GetMenuStatus(unsigned command) override;
    // Bitmap 1342 and the default name; flag false.
    bool GetIntelligenceIcon(CBitmap& bitmap, ZRString& text, bool& flag, bool large) override;
    // Two handle nodes at the location placed by matrix, one in the default layer and one in
    // the handle layer, keyed to this object.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& matrix,
                  double offset, bool force) override;

    // The class keeps no keys of its own; both hooks do nothing.
    virtual void LocalSave(ZRPropertyColl& coll);
    virtual void LocalRead(const ZRPropertyColl& coll, int version);

protected:
    int _GetSize() const override;

private:
    void Init();

    bool m_bDefHandle = false;
};
