// ZRPrimitiveObject, the scene object of a parametric primitive solid of one of the seventeen
// types, with the table of each type's creator and group.
#pragma once

#include "PrimitiveTypes.h"
#include "ZRObject.h"
#include "ZRPoint3D.h"
#include "ZRPrimitiveExport.h"

#include <memory>

class ZRCube;
class ZRModel;
class ZRPlane;
class ZRPrimitiveCreatorBase;
class ZRPropertyColl;

// Keeps its primitive group and one owned creator (null until a type is given); the creator
// holds the dimensions and builds the solid. Below the object sit one handle carrier with the
// creator's handle points, shifted so that the current handle lies at the object's origin, and
// below it the body object. A copy has its own creator of the same type with the same values.
class ZRPRIMITIVE_API ZRPrimitiveObject : public ZRObject
{
    DECLARE_SERIAL(ZRPrimitiveObject)

public:
    // The collection on the geometry entity that holds the object's keys.
    static constexpr const char* CollectionName = "ZRPrimitiveObject";
    static constexpr const char* LibraryName = "ZRPrimitive.dll";

    // Group 0, no creator.
    ZRPrimitiveObject();
    explicit ZRPrimitiveObject(ZREntity* parent);
    // The source's ZRObject part and group, and a new creator of its type that takes the
    // source creator's values; none when the source has none.
    ZRPrimitiveObject(ZREntity* parent, const ZRPrimitiveObject* source);
    // A new object of the model under parent (the model's current layer when null).
    ZRPrimitiveObject(ZRModel* model, ZREntity* parent);
    ~ZRPrimitiveObject() override;
    ZRPrimitiveObject(const ZRPrimitiveObject&) = delete;
    ZRPrimitiveObject& operator=(const ZRPrimitiveObject&) = delete;

    // A fresh creator of the type with its defaults and the type's group; 0 removes the
    // creator and sets group 0; a value outside 0 to 17 changes nothing.
    void InitCreator(EPrimitiveType type);
    // Builds the object's geometry from its creator for the first time. False, with the tree
    // unchanged, without a creator, when the object has children already (with a level 2 log
    // line) or when the creator builds nothing.
    bool CreatePrimitive();
    // Rebuilds the geometry after the creator's values changed; with redraw the root is
    // updated and displayed and the views redrawn. False, with the tree unchanged, without a
    // creator or when the creator builds nothing.
    bool UpdatePrimitive(bool redraw);
    EPrimitiveType GetPrimitiveType() const;
    EPrimitiveGroup GetPrimitiveGroup() const { return m_ePrimitiveGroup; }
    ZRPrimitiveCreatorBase* GetPrimitiveCreator() const { return m_pCreator.get(); }

    // The type's group (0 for none and for values outside the types).
    static EPrimitiveGroup GroupOfType(EPrimitiveType type);
    // A fresh creator of the type with its defaults; null for none and values outside.
    static std::unique_ptr<ZRPrimitiveCreatorBase> NewCreator(EPrimitiveType type);

    // Every corner of the box on or in front of the plane moved by distance along the plane's
    // normal; the box becomes the bounds of the corners.
    static void StretchBbox(ZRCube& box, const ZRPlane& plane, double distance);
    // The move that keeps p at the same relative place when the box oldBox becomes newBox.
    static ZRPoint3D CalculateStretchTranslation(ZRPoint3D p, const ZRCube& oldBox,
                                                 const ZRCube& newBox);

    int GetSize() const override;
    using ZRObject::Duplicate;
    // deep: a copy (with its own creator); else an empty primitive object, under parent (this
    // object's parent entity when null).
    ZREntity* Duplicate(ZREntity* parent, bool deep) const override;
    // ZRObject's, then "ObjectVersion" 0 and LocalSave in the collection "ZRPrimitiveObject".
    void SaveProperties() override;
    // ZRObject's, then the collection's keys through LocalRead; nothing more without it.
    void ReadProperties() override;
    // With a creator: "PrimitiveGroup", "PrimitiveType", then the creator's keys.
    virtual void LocalSave(ZRPropertyColl& coll) const;
    // "PrimitiveGroup" and "PrimitiveType" (0 when missing), InitCreator, then the creator's
    // keys.
    virtual void LocalRead(const ZRPropertyColl& coll, int version);

    using ZRObject::Scale;
    // Rebuilds the primitive at the scaled size of its local box instead of distorting it;
    // false without a creator.
    bool Scale(double sx, double sy, double sz, const ZRPoint3D* centre, bool ownAxes,
               bool update) override;
    // Takes the other object's local box and material; null without a creator or other.
    ZRObject* DoReplace(ZRObject* other, bool& keepPlacement) override;
    // 3 (made a plain object first) for the Boolean, cut, mirror and saw commands; 5 else.
    ZRObjectAction GetMenuStatus(unsigned command) override;
    // The 16 × 16 bitmap of the primitive; flag false. False when the bitmap is not found.
    bool GetIntelligenceIcon(CBitmap& bitmap, ZRString& text, bool& flag, bool large) override;

    // The bitmap of the primitive in the resource chain.
    static constexpr unsigned IconResource = 12817;

protected:
    int _GetSize() const override;
    // Stretches by re-sizing the creator to the stretched box.
    bool StretchHelper(const ZRPlane& plane, ZRPoint3D offset, bool boxTest) override;
    // Removes and deletes every child; false when there is none.
    bool RemoveChildren();
    // As RemoveChildren; each child's first child's standard attributes go to target first.
    bool RemoveChildrenAndCopyAttributes(ZRObject* target);
    // The material of the first leaf below the object, else the object's own.
    ZRString GetMaterial() const;

private:
    // The shared steps of building and rebuilding.
    bool BuildPrimitive(bool first, bool redraw);
    bool RemoveChildrenHelper(ZRObject* target);

    EPrimitiveGroup m_ePrimitiveGroup = PRIMITIVE_GROUP_NONE;
    std::unique_ptr<ZRPrimitiveCreatorBase> m_pCreator;
};
