// The do-nothing scene link and the process-wide slot of the installed one.
#include "GeoSceneLink.h"

#include "ZRColor.h"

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

ZRBaseNode* GeoSceneLink::CreateTransform(ZRDisplayInterface&, ZRObject*, const ZRModmat&, double,
                                          ZRBaseReferencedNode*, ZRMaterial*, const ZRColor&,
                                          const char*)
{
    return nullptr;
}

void GeoSceneLink::AddToLayer(ZRDisplayInterface&, ZRBaseNode*, const char*) {}

ZRMaterial* GeoSceneLink::GetMaterial(ZRModel*, const ZRString&)
{
    return nullptr;
}

int GeoSceneLink::HandleSize()
{
    // The display's default handle size in pixels.
    return 5;
}

void GeoSceneLink::DrawHandleSquares(ZRViewInfo*, const ZRPoint2D*, unsigned, const ZRColor&) {}

void GeoSceneLink::DrawHandleBox(ZRViewInfo*, const ZRPoint3D&, double, const ZRColor&) {}

ZRColor GeoSceneLink::ObjectColor(ZRObject*)
{
    return ZRColor();
}

ZRMaterial* GeoSceneLink::ObjectMaterial(ZRObject*)
{
    return nullptr;
}

void GeoSceneLink::InsertIntoObjectGroup(ZRObject*, ZRBaseNode*) {}

void GeoSceneLink::SetObjectHandleNode(ZRObject*, ZRHandleNode*) {}

ZRObject* GeoSceneLink::FirstChildObject(ZRObject*)
{
    return nullptr;
}

ZRObject* GeoSceneLink::NextSiblingObject(ZRObject*)
{
    return nullptr;
}

ZRGeoEntity* GeoSceneLink::ObjectEntity(ZRObject*)
{
    return nullptr;
}

void GeoSceneLink::GenerateObject(ZRObject*, ZRDisplayInterface&, const char*, const ZRModmat&,
                                  double, bool)
{
}

ZRObject* GeoSceneLink::CreateObject(ZRGeoEntity*, ZRModel*, ZREntity*)
{
    return nullptr;
}

ZREntity* GeoSceneLink::AsEntity(ZRObject*)
{
    return nullptr;
}

void GeoSceneLink::UpdateObject(ZRObject*) {}

} // namespace zr
