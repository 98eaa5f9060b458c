// The seam through which geometry nodes reach scene objects, the model and the display calls
// that other parts of the system provide (transform nodes, display layers, handle drawing).
#pragma once

#include "ZRGeometryExport.h"

class ZRBaseEdge;
class ZRBaseFace;
class ZRBaseNode;
class ZRCube;
class ZRBaseReferencedNode;
class ZRColor;
class ZRDisplayInterface;
class ZREntity;
class ZRGeoEntity;
class ZRHandleNode;
class ZRMaterial;
class ZRModel;
class ZRModmat;
class ZRObject;
class ZRPoint2D;
class ZRPoint3D;
class ZRString;
class ZRViewInfo;

namespace zr
{

// One process-wide link; tests install fakes. The base answers the object side from this
// library's scene objects and the display side from the display interface (transform nodes,
// layers, materials, handle size); drawing the handle squares and boxes takes GL, which model
// code does not include, so the base draws nothing there and a window-side link does it.
class ZRGEOMETRY_API GeoSceneLink
{
public:
    virtual ~GeoSceneLink();

    // The link in use; a do-nothing link while none is installed.
    static GeoSceneLink& Get();
    // Installs `link` (null restores the do-nothing link) and answers the previous one.
    static GeoSceneLink* Install(GeoSceneLink* link);

    // Display: a transform node that shows `shape` placed by `m` for `object`, registered
    // under `layer`; the caller inserts it into the object's display group.
    virtual ZRBaseNode* CreateTransform(ZRDisplayInterface& display, ZRObject* object,
                                        const ZRModmat& m, double offset,
                                        ZRBaseReferencedNode* shape, ZRMaterial* material,
                                        const ZRColor& colour, const char* layer);
    // Display: files `node` in the named display layer.
    virtual void AddToLayer(ZRDisplayInterface& display, ZRBaseNode* node, const char* layer);
    // The material of that name from the display interface of `model`, with one reference for
    // the caller; null when there is none (or no model).
    virtual ZRMaterial* GetMaterial(ZRModel* model, const ZRString& name);
    // The handle size of the display in pixels.
    virtual int HandleSize();
    // Draws `count` squares, four view corners each, in the handle colour.
    virtual void DrawHandleSquares(ZRViewInfo* view, const ZRPoint2D* corners, unsigned count,
                                   const ZRColor& colour);
    // Draws the box of half size `s` around `point` (four sides as one strip, then bottom and
    // top) in the colour of a lone handle.
    virtual void DrawHandleBox(ZRViewInfo* view, const ZRPoint3D& point, double s,
                               const ZRColor& colour);
    // Fills the square of half side `half` (view units) around the view point in black with
    // alpha 0.3, blended over the picture.
    virtual void DrawInsertPointSquare(ZRViewInfo* view, const ZRPoint2D& centre, double half);
    // Selection highlights, each under the model-view matrix times `m`: the box's twelve edges
    // in the colour (line width 2 when thick); the edges as lines in the colour with line
    // width 2; the faces translucent (alpha 0.3) in the colour.
    virtual void DrawSelectionBox(ZRViewInfo* view, const ZRModmat& m, const ZRCube& box,
                                  const ZRColor& colour, bool thick);
    virtual void DrawSelectedEdges(ZRViewInfo* view, const ZRModmat& m, ZRBaseEdge* const* edges,
                                   unsigned count, const ZRColor& colour);
    virtual void DrawSelectedFaces(ZRViewInfo* view, const ZRModmat& m, ZRBaseFace* const* faces,
                                   unsigned count, const ZRColor& colour);

    // Objects: the colour an object is drawn in, the material of its entity, its display
    // group (where transform nodes go) and its handle node.
    virtual ZRColor ObjectColor(ZRObject* object);
    virtual ZRMaterial* ObjectMaterial(ZRObject* object);
    virtual void InsertIntoObjectGroup(ZRObject* object, ZRBaseNode* node);
    virtual void SetObjectHandleNode(ZRObject* object, ZRHandleNode* node);
    // Objects: the child objects of an object in order, its entity and its own drawing.
    virtual ZRObject* FirstChildObject(ZRObject* object);
    virtual ZRObject* NextSiblingObject(ZRObject* object);
    virtual ZRGeoEntity* ObjectEntity(ZRObject* object);
    virtual void GenerateObject(ZRObject* object, ZRDisplayInterface& display, const char* layer,
                                const ZRModmat& m, double offset, bool force);
    // Objects (the base makes them through ZRDll): creates the object named by the entity's
    // standard attributes, gives it `model`, inserts it under `parent` (the model's current layer
    // when null) and makes `entity` its entity; null when no object can be made.
    virtual ZRObject* CreateObject(ZRGeoEntity* entity, ZRModel* model, ZREntity* parent);
    // Objects: the object as the tree node it is (objects are entities).
    virtual ZREntity* AsEntity(ZRObject* object);
    // Objects: the object's Update(false) after its geometry created its children.
    virtual void UpdateObject(ZRObject* object);
};

} // namespace zr
