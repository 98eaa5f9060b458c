// ZRObject, the root class of every scene object: a node of the object tree of a model that
// refers to a shared geometry entity and copies the geometry on its way before an edit.
#pragma once

#include "ZRCube.h"
#include "ZREntity.h"
#include "ZRGeometryExport.h"
#include "ZRModmat.h"
#include "ZRObserver.h"
#include "ZRString.h"

class ZRBaseNode;
class ZRDisplayInterface;
class ZRGeoBase;
class ZRGroupNode;
class ZRGeoEntity;
class ZRHandleNode;
class ZRAngle;
class ZRColor;
class ZRSelectList;
class ZRViewInfo;
class ZRModel;
class ZRPoint3D;
class ZRProperty;
class ZRPropertyColl;

// The object holds the tree links, its geometry entity (counted), its root, its model, its
// handle node and a cache of its extents. Children live in an intrusive list through their
// sibling links; when a child's entity is not shared it is the member of this object's group
// geometry in the same position.
class ZRGEOMETRY_API ZRObject : public ZREntity, public ZRObserverSubject
{
    DECLARE_SERIAL(ZRObject)

public:
    // Object flag of a hidden object.
    static constexpr unsigned short FlagHidden = 8;
    // The material name gives the article number of body objects without article data.
    static bool s_bUseMaterialAsArtNo;

    // No entity, no model, its own root, no children.
    ZRObject();
    // As above, taken in by `parent` first.
    explicit ZRObject(ZREntity* parent);
    // The copy of Duplicate(parent, true): shares the other's entity and, child for child, the
    // member geometries of its group.
    ZRObject(ZREntity* parent, const ZRObject* other);
    // The form plug-in objects use: `geo`, or a deep copy of the model's template entity; put
    // under `parent` (the model's current layer when null); named when `name` is given.
    ZRObject(ZRModel* model, ZREntity* parent, ZRGeoEntity* geo, const char* name, bool update);
    ~ZRObject() override;
    ZRObject(const ZRObject&) = delete;

    // Shares the other object's entity.
    ZRObject& operator=(const ZRObject& other);
    ZRObject& operator=(ZRGeoEntity* geo);
    void SetZRGeo(ZRGeoEntity* geo);
    ZRGeoEntity* Geo() const { return m_pGeo; }

    // Null for a root object (whose entity parent is a layer).
    ZRObject* Parent() const;
    ZRObject* Root() const { return m_pRoot; }
    bool IsRoot() const { return m_pRoot == this; }
    ZRModel* Model() const { return m_pModel; }
    // Sets the model; an object without an entity shares the model's template entity.
    void SetModel(ZRModel* model);
    // Makes `root` the root of this object and its descendants, and its model theirs.
    void SetRoot(ZRObject* root);
    ZRHandleNode* HandleNode() const { return m_pHandleNode; }
    void SetHandleNode(ZRHandleNode* node) { m_pHandleNode = node; }
    // The group node that gathers the object's display nodes; every object has one.
    ZRGroupNode* DisplayNode() const { return m_pDisplayNode; }
    // Inserts `node` into the display group node.
    void AddDisplayNode(ZRBaseNode* node);
    // The 32-bit key this object's display nodes carry: its name in the display's handle
    // table (an address does not fit).
    unsigned DisplayKey() const;

    ZRObject* FirstChild() const { return m_pFirst; }
    ZRObject* LastChild() const { return m_pLast; }
    unsigned CountChild() const { return m_nCount; }
    ZRObject* NextObj() const { return static_cast<ZRObject*>(next); }
    ZRObject* PrevObj() const { return static_cast<ZRObject*>(prev); }

    // Links `child` in front of `before` (at the end for null); false for a child that is still
    // linked into a sibling list, or whose entity the group geometry refuses.
    bool Insert(ZREntity* child, ZREntity* before, bool update) override;
    bool Remove(ZREntity* child, bool update) override;
    using ZREntity::Duplicate;
    // A copy (deep) or a plain object of the same class under `parent` (this one's when null).
    virtual ZREntity* Duplicate(ZREntity* parent, bool deep) const;
    virtual ZRGeoBase* FindGeo(const ZRString& name, bool flag) const;
    // The first child, depth first, of that name among those the skip flags let through.
    virtual ZRObject* FindObj(const ZRString& name, bool recursive, bool ignoreCase,
                              bool skipVirtual, bool skipHidden, bool skipPureVirtual) const;
    // The box of the entity's extents placed by the ancestors' placements.
    virtual const ZRCube& CalcExtents();
    // Brings the entity and the extents up to date; with `recursive` the children first.
    virtual void Update(bool recursive);

    // Appends an object selection node for this object to the model's selection, cleared first
    // with clearFirst; false without model.
    bool Select(bool clearFirst);
    // Generates the object into its model's display interface, placed by its ancestors.
    virtual void Display(bool force);
    // Deletes the display nodes, then (unless virtual) lets the entity build them into the
    // display group node, placed by `m`, and sets the group's state from the object's.
    virtual void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m,
                          double offset, bool force);
    // Copies hidden, transparent, no-clip, render flags, line colour and width and the
    // not-extending state onto the display group node.
    void SetDisplayNodeAttributes();
    // Deletes every node of the display group and the handle node through `display`; with
    // `recursive` the descendants' too.
    void DeleteDisplayNode(ZRDisplayInterface& display, bool recursive);
    // Gives every display node this object's key and tells the geometry; then the children.
    virtual void SetKey();
    // The display group draws its edges or faces into the view; then each child.
    virtual void DrawEdge(ZRViewInfo* view);
    virtual void DrawFace(ZRViewInfo* view);
    // The handles of a shown object big enough on screen; then each child's.
    virtual void DrawHandles(ZRViewInfo* view);
    double GetPolygonOffset() const;
    void SetPolygonOffset(double offset);
    // The sum of the ancestors' polygon offsets (0 for a root).
    double GetParentPolygonOffset() const;

    // Copy on write: every object from the root down to this one owns its entity.
    bool DuplicateSuperTree();
    // Copy on write below: depth 1 this object and its direct children's re-pointing, 0 all.
    bool DuplicateSubTree(int depth);
    // Duplicate(null, true), every entity of the copy its own, without identifiers.
    ZRObject* Clone() const;

    bool IsGroup() const;
    bool IsUserGroup() const;
    void MakeUserGroup(bool user);
    // Bit 8, or the entity is virtual or pure virtual.
    bool IsHidden() const;
    const ZRString& GetName() const;
    void SetName(const ZRString& name);
    const ZRCube& Extents() const { return m_cExtents; }

    // The placement of this object in model coordinates: its own, then its ancestors'.
    ZRModmat GetMdlWldMat() const;
    ZRPoint3D GetLocation() const;
    // Replaces the translation of the own placement (geometry on the way made unique first).
    void SetLocation(const ZRPoint3D& p, bool update);
    // Applies `m` after the own placement (geometry on the way made unique first). Copies are
    // not made here: `count` must be 0.
    bool XForm(const ZRModmat& m, bool local, int count, ZRObject** copies, bool update);
    // A rotation about `axis`, through `centre` when given, applied with XForm.
    bool Rotate(const ZRAngle& angle, const ZRPoint3D& axis, const ZRPoint3D* centre, bool local,
                int count, ZRObject** copies, bool update);

    // This object becomes a group of the selected objects, turned to the view's horizontal
    // axis and placed at the first selected object.
    bool MakeGroup(ZRSelectList& selection, ZRViewInfo* view);
    bool MakeGroup(const ZRPoint3D& origin, const ZRPoint3D& axis, ZRAngle angle,
                   ZRObject** objects, int count);
    // Moves the objects into this group in front of `before`; without keepLocal each keeps its
    // place in the world.
    bool AddToGroup(ZRObject** objects, int count, bool keepLocal, ZRObject* before);
    bool AddToGroup(ZRObject* object, bool keepLocal, ZRObject* before);
    // The child goes to the model's current layer at its former world placement.
    bool RemoveFromGroup(ZRObject* child, bool update);
    // The children go to this object's parent, placed as before; pure-virtual ones (and
    // virtual ones with dropVirtual) are deleted, the others appended to the selection. A
    // childless object appends itself and answers false.
    bool ExplodeGroup(ZRSelectList& selection, bool dropVirtual);

    // Removes chains of one-child groups; a lone childless child is absorbed (its geometry,
    // placement, material and colour become this object's, every handle keeping its place).
    void CompactGroupTree();

    // Handles of the entity; the origin without a collection or for an index out of range.
    const ZRPoint3D& GetHandle(int index) const;
    const ZRPoint3D& GetHandle(const ZRString& name) const;
    void AddHandle(const ZRPoint3D& p, const char* name);
    // Ignored for an index out of range.
    void SetHandle(int index, const ZRPoint3D& p);
    void SetHandle(const ZRString& name, const ZRPoint3D& p);
    // Gives the entity the material name and use-material flag and sets its material up; with
    // s_bUseMaterialAsArtNo on, a body object also takes its article number and manufacturer
    // from the material's catalogue entry, the article number else from the name (the text
    // before the last '/', of that the text before the last '*'). Every child follows.
    void SetMaterialName(const ZRString& name, bool useMaterial);
    // The own value, or with `recursive` and children the first child's; *uniform turns false
    // at the first child that differs.
    ZRColor GetLineColor(bool* uniform, bool recursive) const;
    float GetLineWidth(bool* uniform, bool recursive) const;
    // An empty collection name or "Standard" in any case addresses the standard attributes.
    bool GetProperty(const ZRString& collection, const char* name, ZRProperty& value) const;
    // False without the collection; true with nothing done for an empty name.
    bool HasProperty(const ZRString& collection, const char* name) const;
    // As HasProperty; the standard attributes are made the entity's own first.
    bool DeleteProperty(const ZRString& collection, const char* name);
    // The placement of this object's own frame in model coordinates (ancestors' placements).
    ZRModmat GetAncestorChain() const;

protected:
    int _GetSize() const override;

private:
    void ReplaceEntityByCopy();
    // Points the children's entities at the members of the group geometry, in order.
    void RepointChildren();
    void Init(const ZRObject* other);
    void Unlink(ZRObject* child);
    ZRPropertyColl* Collection(const ZRString& name, bool forWriting) const;

    ZRGeoEntity* m_pGeo = nullptr;
    ZRObject* m_pRoot = nullptr;
    ZRModel* m_pModel = nullptr;
    ZRHandleNode* m_pHandleNode = nullptr;
    ZRGroupNode* m_pDisplayNode;
    ZRObject* m_pFirst = nullptr;
    ZRObject* m_pLast = nullptr;
    unsigned m_nCount = 0;
    ZRCube m_cExtents;
};
