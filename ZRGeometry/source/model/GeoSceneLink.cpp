// The do-nothing scene link and the process-wide slot of the installed one.
#include "GeoSceneLink.h"

#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRDll.h"
#include "ZRGeoEntity.h"
#include "ZRLogManager.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRStdAttribs.h"

namespace zr
{
namespace
{
GeoSceneLink s_idle;
GeoSceneLink* s_link = nullptr;
} // namespace

GeoSceneLink::~GeoSceneLink() = default;

GeoSceneLink& GeoSceneLink::Get()
{
    return s_link ? *s_link : s_idle;
}

GeoSceneLink* GeoSceneLink::Install(GeoSceneLink* link)
{
    GeoSceneLink* previous = s_link;
    s_link = link;
    return previous;
}

ZRBaseNode* GeoSceneLink::CreateTransform(ZRDisplayInterface& display, ZRObject* object,
                                          const ZRModmat& m, double offset,
                                          ZRBaseReferencedNode* shape, ZRMaterial* material,
                                          const ZRColor& colour, const char* layer)
{
    // Picking reports the key, and finds the object again through the display's handle table.
    const unsigned key = object ? object->DisplayKey() : 0;
    return display.GLCreateTransform(key, m, offset, shape, material, colour, layer);
}

void GeoSceneLink::AddToLayer(ZRDisplayInterface& display, ZRBaseNode* node, const char* layer)
{
    display.GLAddToLayer(node, layer);
}

ZRMaterial* GeoSceneLink::GetMaterial(ZRModel* model, const ZRString& name)
{
    if (!model || name.IsEmpty())
        return nullptr;
    return model->DisplayInterface()->GetMaterial(name);
}

int GeoSceneLink::HandleSize()
{
    return ZRDisplayInterface::m_nHandleSize;
}

void GeoSceneLink::DrawHandleSquares(ZRViewInfo*, const ZRPoint2D*, unsigned, const ZRColor&) {}

void GeoSceneLink::DrawHandleBox(ZRViewInfo*, const ZRPoint3D&, double, const ZRColor&) {}

void GeoSceneLink::DrawInsertPointSquare(ZRViewInfo*, const ZRPoint2D&, double) {}

void GeoSceneLink::DrawSelectionBox(ZRViewInfo*, const ZRModmat&, const ZRCube&, const ZRColor&,
                                    bool)
{
}

void GeoSceneLink::DrawSelectedEdges(ZRViewInfo*, const ZRModmat&, ZRBaseEdge* const*, unsigned,
                                     const ZRColor&)
{
}

void GeoSceneLink::DrawSelectedFaces(ZRViewInfo*, const ZRModmat&, ZRBaseFace* const*, unsigned,
                                     const ZRColor&)
{
}

ZRColor GeoSceneLink::ObjectColor(ZRObject* object)
{
    return object && object->Geo() ? object->Geo()->Color() : ZRColor();
}

ZRMaterial* GeoSceneLink::ObjectMaterial(ZRObject* object)
{
    return object && object->Geo() ? object->Geo()->GetMaterialPtr() : nullptr;
}

void GeoSceneLink::InsertIntoObjectGroup(ZRObject* object, ZRBaseNode* node)
{
    if (object)
        object->AddDisplayNode(node);
}

void GeoSceneLink::SetObjectHandleNode(ZRObject* object, ZRHandleNode* node)
{
    if (object)
        object->SetHandleNode(node);
}

ZRObject* GeoSceneLink::FirstChildObject(ZRObject* object)
{
    return object ? object->FirstChild() : nullptr;
}

ZRObject* GeoSceneLink::NextSiblingObject(ZRObject* object)
{
    return object ? object->NextObj() : nullptr;
}

ZRGeoEntity* GeoSceneLink::ObjectEntity(ZRObject* object)
{
    return object ? object->Geo() : nullptr;
}

void GeoSceneLink::GenerateObject(ZRObject* object, ZRDisplayInterface& display, const char* layer,
                                  const ZRModmat& m, double offset, bool force)
{
    if (object)
        object->Generate(display, layer, m, offset, force);
}

ZRObject* GeoSceneLink::CreateObject(ZRGeoEntity* entity, ZRModel* model, ZREntity* parent)
{
    if (!entity)
        return nullptr;
    const ZRStdAttribs* attribs = entity->StdAttribs();
    // The names come from a file: only ZRDll may turn them into a library to load, and it
    // refuses (and logs) anything but a bare file name in the program's folder. A name that the
    // process already knows as a class of another kind is not made at all: its constructor
    // would run for nothing (a window class might need a running interface).
    const CRuntimeClass* known = CRuntimeClass::FromName(attribs->ClassName());
    CObject* made = nullptr;
    if (!known || known->IsDerivedFrom(RUNTIME_CLASS(ZRObject)))
        made = ZRDll::CreateObject(attribs->DllName(), attribs->ClassName(),
                                   RUNTIME_CLASS(ZRObject));
    else
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "\"%s\" is no scene object class; a plain object takes its place",
                          static_cast<const char*>(attribs->ClassName()));
    auto* object = made ? dynamic_cast<ZRObject*>(made) : nullptr;
    if (!object)
    {
        if (made)
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                              "\"%s\" is no scene object class; a plain object takes its place",
                              static_cast<const char*>(attribs->ClassName()));
        delete made;
        object = new ZRObject();
    }
    object->SetModel(model);
    if (!parent && model)
        parent = model->CurrentLayer();
    if (parent)
        parent->Insert(object, nullptr, true);
    object->SetZRGeo(entity);
    return object;
}

ZREntity* GeoSceneLink::AsEntity(ZRObject* object)
{
    return object;
}

void GeoSceneLink::UpdateObject(ZRObject* object)
{
    if (object)
        object->Update(false);
}

} // namespace zr
