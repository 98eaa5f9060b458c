// ZRObject, the root class of every scene object: a node of the object tree of a model that
// refers to a shared geometry entity and copies the geometry on its way before an edit.
#pragma once

#include "ZRCube.h"
#include "ZREditInfo.h"
#include "ZREntity.h"
#include "ZRGeometryExport.h"
#include "ZRModmat.h"
#include "ZRObserver.h"
#include "ZRString.h"

#include <map>

class CBitmap;
class CString;
class ZRAngle;
class ZRBaseDocument;
class ZRBaseNode;
class ZRColor;
class ZRDisplayInterface;
class ZRGeoBase;
class ZRGeoEntity;
class ZRGroupNode;
class ZRHandleNode;
class ZRMPolyline;
class ZRModel;
class ZRPlane;
class ZRPoint3D;
class ZRProperty;
class ZRPropertyColl;
class ZRRect;
class ZRSelectList;
class ZRVariable;
class ZRViewInfo;
enum BOOLEANOP : int;
enum ZREdgeFlags : int;
typedef short CONTAINMENT;

// The object holds the tree links, its geometry entity (counted), its root, its model, its
// handle node and a cache of its extents. Children live in an intrusive list through their
// sibling links; when a child's entity is not shared it is the member of this object's group
// geometry in the same position. Every operation below that a plug-in may need to adapt is
// virtual; plug-in classes override them and usually call the base version.
class ZRGEOMETRY_API ZRObject : public ZREntity, public ZRObserverSubject
{
    DECLARE_SERIAL(ZRObject)

public:
    // Object flag of a hidden object.
    static constexpr unsigned short FlagHidden = 8;
    // Boolean answers written to the caller's code: the object vanished, nothing changed.
    static constexpr int BooleanEmpty = 3810;
    static constexpr int BooleanUnchanged = 3812;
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

    // Appends an object selection node for this object to the model's selection, cleared first
    // with clearFirst; false without model.
    bool Select(bool clearFirst);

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

    // Placement (ZRObjectPlacement.cpp). T is the own placement (the entity's matrix), W the
    // product of the ancestors' own placements from the parent up to the root.
    // T, or the identity without a matrix.
    const ZRModmat& GetTransform() const;
    bool IsTransformed() const;
    // Makes the geometry on the way unique, then sets T; with update Update(false).
    void SetTransform(const ZRModmat& m, bool update);
    // Multiplies m on the right by each ancestor's own placement, parent first.
    void GetMdlWldMat(ZRModmat& m) const;
    // W.
    ZRModmat GetAncestorChain() const;
    // T x W, the placement in model coordinates.
    ZRModmat GetTotalTransform() const;
    ZRPoint3D GetLocation() const;
    // Replaces the translation of T (geometry on the way made unique first).
    virtual void SetLocation(const ZRPoint3D& p, bool update);
    // The entity's insert point, placed by T x W when world.
    ZRPoint3D GetInsertPoint(bool world) const;
    void SetInsertPoint(const ZRPoint3D& p);
    // The stored "RotationPnt" / "ScalePnt" of the standard attributes, else the insert point.
    ZRPoint3D GetRotationPoint(bool world) const;
    ZRPoint3D GetScalePoint(bool world) const;
    // Stores the point (given in world coordinates when world); a point equal to the insert
    // point deletes the property.
    void SetRotationPoint(ZRPoint3D p, bool world);
    void SetScalePoint(ZRPoint3D p, bool world);
    // A placement with a scale factor that is not 1 here or below.
    bool HasLocalScales() const;
    // Moves the scales (and mirroring) of the placements of this subtree into the geometry.
    void RemoveLocalScales(bool makeUnique);

    // Extents. The world box as cached (cached) or the entity's own extents.
    const ZRCube& Extents(bool cached = true) const;
    virtual bool ExtentsGeo(ZRCube& box) const;
    virtual bool ExtentsPCS(ZRCube& box) const;
    // The eight corners of ExtentsGeo; false without geometry.
    bool Extents(ZRPoint3D corners[8], bool, bool) const;
    // The projection by T x W x m of the geometry box (fromGeometry), else of the cache by m.
    bool Extents2D(ZRRect& r, const ZRModmat& m, bool fromGeometry) const;
    // The box of the geometry placed by T x W.
    virtual const ZRCube& CalcExtents();
    // Brings the entity and the extents up to date; with `deep` the children first.
    virtual void Update(bool deep);
    CONTAINMENT Contain(const ZRObject* other) const;
    CONTAINMENT Contain(const ZRCube& box, bool deep) const;
    CONTAINMENT Contain(const ZRRect& r, const ZRModmat& m, bool deep) const;
    // +1 / -1 when the world box lies wholly on that side of the plane, else 0 (children asked
    // with deep).
    int Contain(const ZRPlane& plane, bool deep) const;
    virtual double GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool flag);
    virtual double GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool flag);

    // Transforms. `count` array copies are made for the null entries of `copies` (see XForm).
    // No copy-on-write happens here: callers make the object's geometry unique first.
    virtual bool XForm(const ZRModmat& m, bool local, int count, ZRObject** copies, bool update);
    virtual bool Translate(const ZRPoint3D& d, bool local, int count, ZRObject** copies,
                           bool update);
    virtual bool Translate(double dx, double dy, double dz, bool local, int count,
                           ZRObject** copies, bool update);
    // A rotation about `axis`, through `centre` when given.
    virtual bool Rotate(const ZRAngle& angle, const ZRPoint3D& axis, const ZRPoint3D* centre,
                        bool local, int count, ZRObject** copies, bool update);
    // The rotation of the three angles about the frame's origin; the point is not used.
    virtual bool Rotate(double ax, double ay, double az, const ZRPoint3D* centre, bool local,
                        int count, ZRObject** copies, bool update);
    // Scales about the centre (the origin when null), along the object's own axes with
    // ownAxes; the scale ends in the geometry, not in the placement.
    virtual bool Scale(const ZRPoint3D& factors, const ZRPoint3D* centre, bool ownAxes,
                       bool update);
    virtual bool Scale(double sx, double sy, double sz, const ZRPoint3D* centre, bool ownAxes,
                       bool update);
    // Preview matrices for a display node; true, and nothing done for a null `out`.
    virtual bool TranslateNode(const ZRPoint3D& d, ZRBaseNode* node, bool local, int,
                               ZRModmat* out) const;
    virtual bool TranslateNode(double dx, double dy, double dz, ZRBaseNode* node, bool local, int,
                               ZRModmat* out) const;
    virtual bool RotateNode(ZRAngle angle, const ZRPoint3D& axis, ZRBaseNode* node,
                            const ZRPoint3D* centre, bool local, int, ZRModmat* out) const;
    virtual bool RotateNode(double ax, double ay, double az, ZRBaseNode* node,
                            const ZRPoint3D* centre, bool local, int, ZRModmat* out) const;
    virtual bool ScaleNode(const ZRPoint3D& factors, ZRBaseNode* node, const ZRPoint3D* centre,
                           bool local, ZRModmat* out) const;
    virtual bool ScaleNode(double sx, double sy, double sz, ZRBaseNode* node,
                           const ZRPoint3D* centre, bool local, ZRModmat* out) const;

    // Geometry operations (ZRObjectOperations.cpp).
    // The parts on the positive (first) and negative (second) side of the plane as new objects
    // in front of this one; side 0 keeps both, -1 only the positive, 1 only the negative part.
    virtual bool Split(const ZRPlane& plane, int side, ZRObject*& first, ZRObject*& second,
                       bool planeLocal);
    virtual bool SplitJoint(const ZRPlane& plane, ZRObject*& first, ZRObject*& second,
                            const ZRString& material, const ZRColor& colour, int side, bool& merge,
                            bool planeLocal, bool keepBoth);
    virtual bool SplitJointHelper(const ZRPlane& plane, ZRObject*& first, ZRObject*& second,
                                  const ZRString& material, const ZRColor& colour, int side,
                                  bool& merge, bool keepBoth);
    // One child object per shell of a body of several shells.
    bool SplitMultipleShelsIntoObjects();
    // code 3810: this object vanished (the caller deletes it); 3812: nothing changed.
    virtual bool Boolean(ZRObject* tool, BOOLEANOP op, int& code);
    virtual bool Boolean(ZRSelectList& tools, BOOLEANOP op, int& code);
    // The mirrored copy (in copyParent or this object's parent) or this object; null when the
    // copy is refused.
    virtual ZRObject* Mirror(const ZRPlane& plane, bool makeCopy, ZRObject* copyParent,
                             bool planeLocal);
    virtual ZRObject* Stretch(const ZRPlane& plane, double distance, bool planeLocal, bool boxTest);
    virtual bool Stretch(unsigned short axis, double position, double distance, bool);
    // The base cuts with the tool object only; the path, depth and direction are for derived
    // classes.
    virtual bool Saw(const ZRMPolyline& path, double depth, const ZRPoint3D& direction, bool flag,
                     ZRObject* tool, BOOLEANOP op, int& code);
    virtual bool SawJoint(const ZRMPolyline& path, double depth, const ZRPoint3D& direction,
                          bool flag, ZRObject* tool, BOOLEANOP op, int& code, bool& done,
                          const ZRString& material, const ZRColor& colour, ZRObject* first,
                          ZRObject* second);
    virtual bool SawJointHelper(const ZRMPolyline& path, double depth, const ZRPoint3D& direction,
                                bool flag, ZRObject* tool, BOOLEANOP op, int& code, bool& done,
                                const ZRString& material, const ZRColor& colour, ZRObject* first,
                                ZRObject* second);
    void SetEdgeFlag(unsigned key, ZREdgeFlags flag);
    void SetEdgeFlag(const ZRPoint3D& a, const ZRPoint3D& b, ZREdgeFlags flag, double tolerance,
                     bool firstOnly);
    void SetEdgeFlag(const ZRPlane& plane, ZREdgeFlags flag);
    void SetEdgeFlag(const ZRAngle& angle, ZREdgeFlags flag);
    virtual bool FilletEdges(double radius, double deviation, int segments, unsigned* keys,
                             int count, int mode);
    virtual bool ChamferEdges(double d1, double d2, unsigned* keys, int count, bool wholeFace);

    // The edit protocol (ZRObjectProtocol.cpp). PreEdit records (with record) and makes the
    // geometry on the way unique; the notifications climb to the root or reach every
    // descendant. A false answer refuses the edit; the base never refuses.
    virtual bool PreEdit(ZREditInfo& info, bool record);
    virtual bool PreNotifyParent(ZREditInfo& info, ZRObject* from);
    virtual bool PreNotifyChild(ZREditInfo& info, ZRObject* from);
    virtual bool PostNotifyParent(ZREditInfo& info, ZRObject* from);
    virtual bool PostNotifyChild(ZREditInfo& info, ZRObject* from);
    // Records the root of this object in the model's undo manager (see ZRUndoManager).
    virtual void SaveState(ZRUndoAction action, bool newState, const char* label,
                           const char* command);

    // Intelligence and application hooks.
    virtual ZRObjectAction InteractiveCreate(ZRModel* model, int mode);
    virtual ZRObjectAction DragCreate(ZRModel* model);
    virtual ZRObjectAction EditIntelligence();
    virtual ZRObjectAction RunIntelligence();
    virtual bool IsMultipleIntelligence() const;
    virtual ZRObjectAction RunMultipleIntelligence(ZRSelectList& selection);
    // The AND of the children's answers (every child asked).
    virtual bool UpdateIntelligence(bool flag, int mode);
    virtual void OpenInEditor(ZRBaseDocument* document);
    virtual void CloseInEditor(ZRBaseDocument* document);
    virtual bool RunScript(const ZRString& script, ZRString& result);
    virtual void PrepareForBOM();
    virtual bool GetMessageString(CString& text, int id) const;
    virtual void GetTranslation(std::map<ZRString, ZRString>& translation);
    virtual void SetTranslation(const std::map<ZRString, ZRString>& translation);
    virtual bool DXFExportPreparationRequired();
    virtual void DXFExportBegin();
    virtual void DXFExportEnd();
    // An empty group geometry when there is none, then EditIntelligence.
    virtual void CreateIntelligence();
    virtual bool CheckIntelligence();
    virtual ZRObjectAction GetMenuStatus(unsigned command);
    virtual bool GetIntelligenceIcon(CBitmap& bitmap, ZRString& text, bool& flag, bool large);
    virtual bool GotoCatalog();
    // The object is of a plug-in class (its class name is not "ZRObject").
    bool IsIntelligent() const;

    // Persistence: parameters live in the entity's property collection of the class name.
    virtual void SaveProperties();
    virtual void ReadProperties();
    // Files below version 5 stored scales in placements.
    virtual void MakeCompatible(unsigned version);
    virtual void PreSaveObject(bool flag);
    virtual void PostSaveObject(bool flag);
    virtual void SetSaveGeoEntity();
    using ZREntity::Serialize;
    // The entity record, then each child's.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    // Class change, replacement and copying. The object given is deleted; use the answer.
    static ZRObject* ChangeObjectClass(ZRObject* obj, const ZRString& className,
                                       const ZRString& dllName, bool dropVirtual);
    static ZRObject* MakeDumb(ZRObject* obj, bool recursive, bool dropVirtual);
    // Puts `other` (or what its DoReplace answers) in the place of `obj`.
    static bool Replace(ZRObject* obj, ZRObject*& other);
    virtual bool CanReplace(ZRObject* partner, bool asReplaced);
    virtual ZRObject* DoReplace(ZRObject* replaced, bool& keepPlacement);
    // A copy of this object in another model, with its geometry, material and shared
    // geometry copied; null for a null target.
    ZRObject* CopyToModel(ZRModel* target, bool resetPlacement);

    // Display (ZRObjectDisplay.cpp).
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
    // A translucent square at the insert point of an object with handles big enough on screen.
    virtual void DrawInsertPoint(ZRViewInfo* view);
    void FadeOutAnimated(ZRViewInfo* view, double duration, bool recursive);
    void FadeInAnimated(ZRViewInfo* view, double duration, bool recursive);
    double GetPolygonOffset() const;
    void SetPolygonOffset(double offset);
    // The sum of the ancestors' polygon offsets (0 for a root).
    double GetParentPolygonOffset() const;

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
    // The entity's colour; white without entity.
    ZRColor Color() const;
    // Writes the colour into the entity and the display group node; each child that accepts
    // the edit (operation 42) takes it too.
    void SetColor(const ZRColor& colour);
    // Gives the entity the material name and use-material flag and sets its material up; with
    // s_bUseMaterialAsArtNo on, a body object also takes its article number and manufacturer
    // from the material's catalogue entry, the article number else from the name (the text
    // before the last '/', of that the text before the last '*'). Each child that accepts the
    // edit (operation 43) follows.
    void SetMaterialName(const ZRString& name, bool useMaterial);
    // Copies carry no identifier of their source: "UUID" leaves this subtree's attributes.
    void VerifyUniqueUUIDs();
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
    // Stores a point in the standard attributes (made the entity's own first).
    void SetStdPointProperty(const char* name, const ZRPoint3D& p);

protected:
    int _GetSize() const override;
    // The preview matrix of the node variants, built upon `out`.
    virtual void XForm(const ZRModmat& m, ZRModmat& out, bool local) const;
    virtual bool BooleanHelper(ZRObject* tool, BOOLEANOP op, int& code);
    virtual bool SplitHelper(const ZRPlane& plane, int side, ZRObject*& first, ZRObject*& second);
    virtual bool MirrorHelper(const ZRPlane& plane);
    virtual bool StretchHelper(const ZRPlane& plane, ZRPoint3D displacement, bool boxTest);
    // Points the entities in `target` at copies made for it; shared geometry stays shared.
    void CopyToModelHelper(ZRGeoEntity* entity, ZRModel* target,
                           std::map<ZRGeoBase*, ZRGeoBase*>& copies);

private:
    void ReplaceEntityByCopy();
    // Points the children's entities at the members of the group geometry, in order.
    void RepointChildren();
    void Init(const ZRObject* other);
    void Unlink(ZRObject* child);
    ZRPropertyColl* Collection(const ZRString& name, bool forWriting) const;
    // A result part of Split: an empty object of this class beside this one, with a group
    // copy (without members) of this object's geometry when it has children.
    ZRObject* MakeSplitPart();
    // The placement point stored under `name`, else the insert point.
    ZRPoint3D StoredPoint(const char* name, bool world) const;
    void SetStoredPoint(const char* name, ZRPoint3D p, bool world);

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
