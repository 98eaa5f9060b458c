// ZRGeoEntity, the geometry node a scene object owns: one placed instance of shared geometry
// with its material, colour, standard attributes, handles and property collections.
#pragma once

#include "OleTypes.h"
#include "ZRColor.h"
#include "ZRGeoBase.h"
#include "ZRGeometryExport.h"
#include "ZRPoint3D.h"

#include <list>

class ZRHandleCollection;
class ZRMaterial;
class ZRPropertyColl;
class ZRStdAttribs;

typedef std::list<ZRPropertyColl*> ZRPropCollList;

// The shape is the referenced geometry, which any number of entities share through the
// geometry's reference count. Standard attributes and handles are shared too and copied
// before they are written (copy on write); the material is held with one reference. No
// placement matrix is kept for the identity.
class ZRGEOMETRY_API ZRGeoEntity : public ZRGeoBase
{
    DECLARE_SERIAL(ZRGeoEntity)

public:
    // The process-wide default record "Object" (class "ZRObject", no library) that every
    // entity starts with; it is never deleted and never written through an entity.
    static ZRStdAttribs sDefStdAttribs;

    ZRGeoEntity();
    explicit ZRGeoEntity(ZREntity* parent);
    // Shares `geometry`, placed by a translation to `location` (a matrix also for the origin).
    ZRGeoEntity(ZRGeoBase* parent, ZRGeoBase* geometry, ZRPoint3D location);
    // The copy: geometry, attributes, handles and material shared; placement, offset, colour,
    // insert point copied; property collections duplicated.
    ZRGeoEntity(ZREntity* parent, const ZRGeoEntity* other);
    ~ZRGeoEntity() override;

    // Shares the other's geometry and nothing else.
    ZRGeoEntity& operator=(const ZRGeoEntity& other);
    // Makes `geometry` the referenced geometry.
    ZRGeoEntity& operator=(ZRGeoBase* geometry);
    // Everything but shape, placement and insert point.
    void CopyAttribs(const ZRGeoEntity* other);

    // Overrides of the geometry protocol.
    using ZRGeoBase::Serialize;
    // The entity record: placement, attributes, material, colour, handles, insert point, the
    // geometry (in the record, in a stream of its own or none) and the property collections.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;
    void SetDirty(bool dirty) override;
    using ZRGeoBase::Duplicate;
    ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const override;
    ZRGeoBase* FindGeo(const ZRString& name, bool flag) const override;
    ZRObject* CreateZRObject(ZRModel* model, ZREntity* parent) override;
    bool IsUserGroup() const override;
    const ZRCube& CalcExtents() override;
    void ResetStreamName() override;
    // New placement = placement x m; true.
    bool XForm(const ZRModmat& m, bool flag) override;
    bool Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
               const ZRModmat& m) override;
    bool Boolean(ZRGeoBase* other, BOOLEANOP op, int& result, const ZRModmat& own,
                 const ZRModmat& others) override;
    bool Mirror(const ZRPlane& plane, ZRModmat& m, int flag) override;
    bool Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m) override;
    // Nothing for a virtual entity; else the geometry's display node (built when not up to
    // date or forced) placed by a transform node in the object's display group, and the
    // handle node.
    void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m, double offset,
                  ZRObject* object, bool force) override;

    // Operations of the entity itself.
    virtual bool IsVirtual() const;
    virtual bool IsPureVirtual() const;
    virtual bool IsNotExtending() const;
    virtual bool IsNotDragable() const;
    virtual bool IsNotSelectable() const;
    virtual bool IsRenderFlag(unsigned short bit);
    virtual bool IsNoCollisionDetect() const;
    // The geometry's extents (a zero box without geometry) scaled by the placement's scale.
    virtual void ExtentsPCS(ZRCube& box);
    // Placement change with copies: `count` 0 moves this entity; else empty slots of `copies`
    // get deep duplicates and copy k gets m applied k+1 times. With keepScale, m acts between
    // the placement's scale and the rest of it.
    virtual bool XForm(const ZRModmat& m, bool keepScale, int count, ZRGeoEntity** copies,
                       bool flag);
    virtual bool Translate(const ZRPoint3D& delta, bool keepScale, int count, ZRGeoEntity** copies,
                           bool flag);
    virtual bool Translate(double dx, double dy, double dz, bool keepScale, int count,
                           ZRGeoEntity** copies, bool flag);
    virtual bool Rotate(ZRAngle angle, const ZRPoint3D& axis, ZRPoint3D* centre, bool keepScale,
                        int count, ZRGeoEntity** copies, bool flag);
    // About the origin; the centre is not used.
    virtual bool Rotate(double ax, double ay, double az, ZRPoint3D* centre, bool keepScale,
                        int count, ZRGeoEntity** copies, bool flag);
    virtual bool Scale(const ZRPoint3D& factors, ZRPoint3D* centre, bool keepScale, bool flag);
    virtual bool Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool keepScale,
                       bool flag);

    // Flags.
    void SetVirtual(bool on) { m_flags.set(FlagVirtual, on); }
    void SetPureVirtual(bool on) { m_flags.set(FlagPureVirtual, on); }
    void SetNotExtending(bool on) { m_flags.set(FlagNotExtending, on); }
    void SetNotDragable(bool on) { m_flags.set(FlagNotDragable, on); }
    void SetNotSelectable(bool on) { m_flags.set(FlagNotSelectable, on); }
    void SetNoCollisionDetect(bool on) { m_flags.set(FlagNoCollisionDetect, on); }
    // Any bit by number; 32 or more throws std::out_of_range.
    void SetRenderFlag(unsigned short bit, bool on) { SetFlag(bit, on); }
    void SetAutoBitmap(bool on) { m_flags.set(FlagAutoBitmap, on); }
    bool IsAutoBitmap() const { return m_flags.test(FlagAutoBitmap); }

    // Placement.
    bool IsTransformed() const { return m_pPlacement != nullptr; }
    // The matrix, or the identity.
    ZRModmat Transformation() const;
    const ZRModmat& GetTransform() const;
    // The identity removes the matrix; then Update.
    void SetTransform(const ZRModmat& m);
    // Replaces only the translation row (a translation matrix when there is none); no Update.
    void SetLocation(const ZRPoint3D& p);
    ZRPoint3D GetLocation() const;
    // The placement as scale part and the rest (without scaling) and its translation; false
    // without a matrix.
    bool GetXFormComponent(ZRModmat& scale, ZRModmat& rest, ZRPoint3D& location) const;
    const ZRPoint3D& GetInsertPoint() const { return m_cInsertPoint; }
    void SetInsertPoint(const ZRPoint3D& p) { m_cInsertPoint = p; }
    double GetPolygonOffset() const { return m_dPolygonOffset; }
    void SetPolygonOffset(double offset) { m_dPolygonOffset = offset; }

    ZRGeoBase* RefGeo() const { return m_pRefGeo; }
    // Writes the referenced geometry into the stream "\Geometries\" + its stream name (a new
    // unique name when it has none or when another geometry of this save took its name) when
    // it is dirty or has no stream yet, and enters it in the model's geometry map.
    void StoreRefGeo(ZRArchive& archive);
    // The geometry of the stream "\Geometries\" + name, from the model's geometry map or read
    // from the stream, becomes the referenced geometry and is returned. A stream that cannot be
    // opened or read leaves what was read (nothing, null). A stream reached again while it is
    // read raises CArchiveException badIndex.
    ZRGeoBase* LoadRefGeo(ZRArchive& archive, const ZRString& name);

    // Material.
    const ZRString& MaterialName() const { return m_strMaterialName; }
    // Sets the name, then SetupMaterial.
    void SetMaterialName(const ZRString& name);
    // Runs SetupMaterial when no material is held; null without use-material.
    ZRMaterial* Material();
    ZRMaterial* GetMaterialPtr() const { return m_pMaterial; }
    // Stores the pointer as it is: the caller hands over one reference; the old one is kept.
    void SetMaterialPtr(ZRMaterial* material) { m_pMaterial = material; }
    // With use-material: the named material from the model's display, its texture colour and
    // transparency as the colour.
    void SetupMaterial();
    void DropMaterial();
    // Flag 30: a texture material is in use.
    void InitTextureCoords();
    const ZRColor& Color() const { return m_cColor; }
    void SetColor(ZRColor colour) { m_cColor = colour; }
    bool IsUseMaterial() const { return m_bUseMaterial; }
    void SetUseMaterial(bool on) { m_bUseMaterial = on; }

    // Standard attributes.
    ZRStdAttribs* StdAttribs() const { return m_pStdAttribs; }
    // Shares `attribs` (null gives the default record).
    void SetStdAttribs(ZRStdAttribs* attribs);
    // Replaces a shared record by a private copy.
    void DuplicateStdAttribs();

    // Forwarding accessors: getters read the shared record, setters make it private first.
    const ZRString& Name() const;
    void SetName(const ZRString& v);
    const ZRString& DeclText() const;
    void SetDeclText(const ZRString& v);
    const ZRString& ExplText() const;
    void SetExplText(const ZRString& v);
    const ZRString& DllName() const;
    void SetDllName(const ZRString& v);
    const ZRString& ClassName() const;
    void SetClassName(const ZRString& v);
    const ZRString& CatalogName() const;
    void SetCatalogName(const ZRString& v);
    const ZRString& CatalogFileName() const;
    void SetCatalogFileName(const ZRString& v);
    const ZRString& IconFileName() const;
    void SetIconFileName(const ZRString& v);
    const ZRString& HelpFileName() const;
    void SetHelpFileName(const ZRString& v);
    const ZRString& Key() const;
    void SetKey(const ZRString& v);
    const ZRString& FamilyName() const;
    void SetFamilyName(const ZRString& v);
    const ZRString& FamilyIndexName() const;
    void SetFamilyIndexName(const ZRString& v);
    const ZRCube& ExtentsOriginal() const;
    void SetExtentsOriginal(const ZRCube& box);
    ZRString FamilyGroup() const;
    void SetFamilyGroup(ZRString v);
    ZRString ManufacturerName() const;
    void SetManufacturerName(ZRString v);
    ZRString ArticleNo() const;
    void SetArticleNo(ZRString v);
    ZRString CountFlags() const;
    void SetCountFlags(ZRString v);
    ZRString Layer() const;
    void SetLayer(ZRString v);
    ZRColor GetLineColor() const;
    void SetLineColor(ZRColor v);
    float GetLineWidth() const;
    void SetLineWidth(float v);
    double AutoBitmapXAngle() const;
    void SetAutoBitmapXAngle(double v);
    double AutoBitmapZAngle() const;
    void SetAutoBitmapZAngle(double v);
    int AutoBitmapMode() const;
    void SetAutoBitmapMode(int v);

    // A new time-based identifier in private attributes; false when none can be made.
    bool GenUUID();
    bool HasUUID() const;
    void ClearUUID();
    // The stored identifier (all zero when none), made first when `create` and none is stored.
    GUID GetUUID(bool create);

    // Handles.
    ZRHandleCollection* GetHandleCollection() const { return m_pHandles; }
    void SetHandleCollection(ZRHandleCollection* handles);
    // An empty collection when there is none; a private copy of a shared one.
    void DuplicateHandleCollection();
    void AddHandle(const ZRPoint3D& p, const char* name);
    // Ignored for null.
    void AddHandleCollection(ZRHandleCollection* handles);
    // The origin without a collection or for an index out of range.
    const ZRPoint3D& GetHandle(int index) const;
    const ZRPoint3D& GetHandle(const ZRString& name) const;
    // Nothing for an index out of range.
    void SetHandle(int index, const ZRPoint3D& p);
    void SetHandle(const ZRString& name, const ZRPoint3D& p);

    // Property collections.
    ZRPropCollList& PropCollectionList() { return m_cPropColls; }
    const ZRPropCollList& GetPropCollectionList() const { return m_cPropColls; }
    // The found collection, or a new empty one appended.
    ZRPropertyColl* AddPropCollection(const ZRString& name);
    // The first one of that name, case ignored; null.
    ZRPropertyColl* FindPropCollection(const ZRString& name) const;
    bool DeletePropertyCollection(const ZRString& name);

    // A solid of several shells becomes a group of one member entity (with one body) per shell;
    // with `object`, one child object per member is made under it. A group hands the call to
    // each member without object. False without geometry or for a solid of one shell.
    bool SplitMultipleShelsIntoObjects(ZRObject* object);

protected:
    int _GetSize() const override;

private:
    // Stores `m`, or removes the matrix for the identity.
    void StoreTransform(const ZRModmat& m);
    void SetRefGeo(ZRGeoBase* geometry);
    void DeletePropColls();

    ZRGeoBase* m_pRefGeo = nullptr;
    ZRModmat* m_pPlacement = nullptr;
    double m_dPolygonOffset = 0.0;
    ZRString m_strMaterialName;
    ZRMaterial* m_pMaterial = nullptr;
    ZRColor m_cColor;
    bool m_bUseMaterial = false;
    ZRStdAttribs* m_pStdAttribs = nullptr;
    ZRPropCollList m_cPropColls;
    ZRHandleCollection* m_pHandles = nullptr;
    ZRPoint3D m_cInsertPoint;
};
