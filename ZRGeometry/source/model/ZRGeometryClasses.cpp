// The library's classes registered for creation by name, in the order archives and class
// lists expect them.
//
// Each class's own macro registers it too, but static objects of different files start in
// link order; these registrations run first (a lower initialisation priority than any
// default static object of the library), so the library's class list has this order whatever
// the link order, and the later registrations of the same classes do nothing.
#include "Solid/ZREdge.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRPHDBase.h"
#include "Solid/ZRShel.h"
#include "Solid/ZRTexCoord.h"
#include "Solid/ZRVert.h"
#include "ZRExportFactory.h"
#include "ZRGeoArc.h"
#include "ZRGeoBase.h"
#include "ZRGeoCircle.h"
#include "ZRGeoEllipse.h"
#include "ZRGeoEntity.h"
#include "ZRGeoFactory.h"
#include "ZRGeoGroup.h"
#include "ZRGeoLayer.h"
#include "ZRGeoLine.h"
#include "ZRGeoPlanarSurface.h"
#include "ZRGeoPoint.h"
#include "ZRGeoSpline.h"
#include "ZRGeoSplineSurface.h"
#include "ZRHandleCollection.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRModelVersion.h"
#include "ZRObject.h"
#include "ZRStdAttribs.h"

namespace
{
#define ZR_REGISTER_FIRST(class_name)                                                              \
    const ::zr::ClassRegistration zrOrderedRegistration_##class_name                               \
        __attribute__((init_priority(200))) (RUNTIME_CLASS(class_name))

ZR_REGISTER_FIRST(ZRTexCoord);
ZR_REGISTER_FIRST(ZRLayer);
ZR_REGISTER_FIRST(ZRObject);
ZR_REGISTER_FIRST(ZRGeoBase);
ZR_REGISTER_FIRST(ZRGeoEntity);
ZR_REGISTER_FIRST(ZRStdAttribs);
ZR_REGISTER_FIRST(ZRHandleCollection);
ZR_REGISTER_FIRST(ZRGeoGroup);
ZR_REGISTER_FIRST(ZRGeoLayer);
ZR_REGISTER_FIRST(ZRModelVersion);
ZR_REGISTER_FIRST(ZRModel);
ZR_REGISTER_FIRST(ZRGeoArc);
ZR_REGISTER_FIRST(ZRGeoCircle);
ZR_REGISTER_FIRST(ZRGeoEllipse);
ZR_REGISTER_FIRST(ZRGeoLine);
ZR_REGISTER_FIRST(ZRGeoPlanarSurface);
ZR_REGISTER_FIRST(ZRGeoPoint);
ZR_REGISTER_FIRST(ZRGeoSpline);
ZR_REGISTER_FIRST(ZRGeoSplineSurface);
ZR_REGISTER_FIRST(ZREdge);
ZR_REGISTER_FIRST(ZRFace);
ZR_REGISTER_FIRST(ZRGeoBody);
ZR_REGISTER_FIRST(ZRHalf);
ZR_REGISTER_FIRST(ZRLoop);
ZR_REGISTER_FIRST(ZRPHDBase);
ZR_REGISTER_FIRST(ZRShel);
ZR_REGISTER_FIRST(ZRVert);
ZR_REGISTER_FIRST(ZRGeoFactory);
ZR_REGISTER_FIRST(ZRExportFactory);

#undef ZR_REGISTER_FIRST
} // namespace
