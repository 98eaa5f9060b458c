// The library's object classes registered for creation by name, in the order project files
// and class lists expect them.
//
// Each class's own macro registers it too, but static objects of different files start in
// link order; these registrations run first, so the library's class list has this order
// whatever the link order, and the later registrations of the same classes do nothing.
#include "ZRAnnotationObject.h"
#include "ZRCameraObject.h"
#include "ZRFrontObject.h"
#include "ZRHandleObject.h"
#include "ZRMBaseWallObject.h"
#include "ZRWorkSpaceObject.h"

namespace
{
#define ZR_REGISTER_FIRST(class_name)                                                              \
    const ::zr::ClassRegistration zrOrderedRegistration_##class_name                               \
        __attribute__((init_priority(200))) (RUNTIME_CLASS(class_name))

ZR_REGISTER_FIRST(ZRAnnotationObject);
ZR_REGISTER_FIRST(ZRMBaseWallObject);
ZR_REGISTER_FIRST(ZRCameraObject);
ZR_REGISTER_FIRST(ZRFrontObject);
ZR_REGISTER_FIRST(ZRWorkSpaceObject);
ZR_REGISTER_FIRST(ZRHandleObject);

#undef ZR_REGISTER_FIRST
} // namespace
