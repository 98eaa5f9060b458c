// ZRGeoBase, the common base of every geometry node: stream name, model, cached extents, shared
// display node, and the protocol through which geometry is moved, cut, combined and drawn.
#pragma once

#include "ZRCube.h"
#include "ZREntity.h"
#include "ZRGeometryExport.h"
#include "ZRString.h"

class ZRAngle;
class ZRBaseNode;
class ZRBaseReferencedNode;
class ZRDisplayInterface;
class ZRModel;
class ZRModmat;
class ZRObject;
class ZRPlane;
class ZRPoint3D;

// Boolean operation: 0 addition, 1 intersection, 2 subtraction.
enum BOOLEANOP : int;
// One bit position of the 32 attribute bits of a solid's edge.
enum ZREdgeFlags : int;

// Every geometric operation of the base refuses (false, null or nothing); each kind of geometry
// overrides what it supports, so callers always test the answer. Matrices handed to Split,
// Boolean, Mirror, Stretch, SetEdgeFlag and Generate place the node's own coordinates in the
// caller's frame.
class ZRGEOMETRY_API ZRGeoBase : public ZREntity
{
    DECLARE_SERIAL(ZRGeoBase)

public:
    // Flag bits of the entity flag word that geometry uses.
    enum GeoFlag : unsigned short
    {
        FlagDirty = 1,
        FlagSaveGeoEntity = 2,
        FlagTransparent = 9,
        FlagGroupNotEditable = 10,
        FlagSolidSpecific = 12,
        FlagNotSelectable = 14,
        FlagNotDragable = 15,
        FlagAutoBitmap = 16,
        FlagVirtual = 18,
        FlagPureVirtual = 19,
        FlagNotExtending = 20,
        FlagGenerated = 21,
        FlagGroupNotExplodable = 28,
        FlagNoCollisionDetect = 29,
        FlagTextureCoords = 30
    };

    // No parent, no model, empty stream name, the empty extents box and no display node.
    ZRGeoBase();
    // As above, registered with `parent`; the model is the parent's when the parent is a
    // geometry node.
    explicit ZRGeoBase(ZREntity* parent);
    // A copy under `parent`: version and flags (marked dirty), the model, the generated bit and
    // one more reference to the display node; the stream name stays empty.
    ZRGeoBase(ZREntity* parent, const ZRGeoBase* other);
    // Releases the display node (deleting it with the last reference); leaves the parent.
    ~ZRGeoBase() override;

    ZRGeoBase(const ZRGeoBase&) = delete;
    ZRGeoBase& operator=(const ZRGeoBase&) = delete;

    void InitModel(ZRModel* model) { m_pModel = model; }
    ZRModel* Model() const { return m_pModel; }
    const ZRString& StreamName() const { return m_strStreamName; }
    void SetStreamName(const ZRString& name) { m_strStreamName = name; }
    // The cached box; never recomputed here.
    const ZRCube& Extents() const { return m_cExtents; }
    ZRBaseReferencedNode* GetDisplayNode() { return m_pDisplayNode; }
    // Siblings in the parent group.
    ZRGeoBase* NextGeo() const;
    ZRGeoBase* PrevGeo() const;

    void SetGenerated(bool on) { m_flags.set(FlagGenerated, on); }
    bool IsGenerated() const { return m_flags.test(FlagGenerated); }
    void SetTransparent(bool on) { m_flags.set(FlagTransparent, on); }
    bool IsTransparent() const { return m_flags.test(FlagTransparent); }
    void SetGroupNotEditable(bool on) { m_flags.set(FlagGroupNotEditable, on); }
    bool IsGroupNotEditable() const { return m_flags.test(FlagGroupNotEditable); }
    void SetGroupNotExplodable(bool on) { m_flags.set(FlagGroupNotExplodable, on); }
    bool IsGroupNotExplodable() const { return m_flags.test(FlagGroupNotExplodable); }

    using ZREntity::Serialize;
    // The entity header and one reserved word.
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;
    int GetSize() const override;

    using ZREntity::Duplicate;
    // A new node of the same class under `parent` (this node's parent when null): a copy when
    // `deep`, else a fresh empty node.
    virtual ZRGeoBase* Duplicate(ZREntity* parent, bool deep) const;
    virtual ZRGeoBase* FindGeo(const ZRString& name, bool flag) const;
    // Scene objects for this geometry; the base makes none.
    virtual ZRObject* CreateZRObject(ZRModel* model, ZREntity* parent);
    virtual bool IsUserGroup() const;
    // Recomputes and stores the extents where a kind knows how; the base returns the cache.
    virtual const ZRCube& CalcExtents();
    // Refreshes the node after a change; the base recomputes the extents.
    virtual void Update();
    virtual bool IsVirtual();
    virtual bool IsPureVirtual();
    virtual bool IsNotExtending();
    virtual void ResetStreamName();
    virtual bool XForm(const ZRModmat& m, bool flag);
    virtual bool Translate(const ZRPoint3D& delta, bool keepScale, int count, ZRGeoBase** copies,
                           bool flag);
    virtual bool Translate(double dx, double dy, double dz, bool keepScale, int count,
                           ZRGeoBase** copies, bool flag);
    virtual bool Rotate(ZRAngle angle, const ZRPoint3D& axis, ZRPoint3D* centre, bool keepScale,
                        int count, ZRGeoBase** copies, bool flag);
    virtual bool Rotate(double ax, double ay, double az, ZRPoint3D* centre, bool keepScale,
                        int count, ZRGeoBase** copies, bool flag);
    virtual bool Scale(const ZRPoint3D& factors, ZRPoint3D* centre, bool flag);
    virtual bool Scale(double sx, double sy, double sz, ZRPoint3D* centre, bool flag);
    // The parts on the two sides of the plane as new nodes; callers set both outputs to null
    // first (kinds differ in what they leave in an output that gets nothing).
    virtual bool Split(const ZRPlane& plane, ZRGeoBase*& first, ZRGeoBase*& second, int side,
                       const ZRModmat& m);
    // `result` 3810: the node became empty and is to be deleted.
    virtual bool Boolean(ZRGeoBase* other, BOOLEANOP op, int& result, const ZRModmat& own,
                         const ZRModmat& others);
    virtual bool Mirror(const ZRPlane& plane, ZRModmat& m, int flag);
    virtual bool Stretch(const ZRPlane& plane, const ZRPoint3D& delta, ZRModmat& m);
    virtual void SetEdgeFlag(const ZRAngle& angle, ZREdgeFlags bit);
    virtual void SetEdgeFlag(const ZRPlane& plane, const ZRModmat& m, ZREdgeFlags bit);
    virtual void SetEdgeFlag(const ZRPoint3D& from, const ZRPoint3D& to, const ZRModmat& m,
                             ZREdgeFlags bit, double tolerance, bool choice);
    virtual void SetEdgeFlag(unsigned key, ZREdgeFlags bit);
    virtual bool FilletEdges(double radius, double a, int b, unsigned* keys, int count, int c);
    virtual bool ChamferEdges(double a, double b, unsigned* keys, int count, bool flag);
    // Builds the display geometry into `layer`; `force` rebuilds what is up to date.
    virtual void Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m,
                          double offset, ZRObject* object, bool force);
    virtual void SetKey(ZRBaseNode* node);

protected:
    // XForm with a scaling about centre (the origin when null); kinds that scale by
    // transforming their points answer Scale with it.
    bool ScaleByXForm(double sx, double sy, double sz, ZRPoint3D* centre, bool flag);
    int _GetSize() const override;
    // Sets the parent and lets it take this node in.
    void JoinParent(ZREntity* parent);
    // Replaces the display node: one reference taken on the new one, the old one released.
    void SetDisplayNode(ZRBaseReferencedNode* node);

    ZRString m_strStreamName;
    ZRModel* m_pModel = nullptr;
    ZRCube m_cExtents;
    ZRBaseReferencedNode* m_pDisplayNode = nullptr;
};
