// The open or closed 3D polyline.
#include "ZRPolyline.h"

ZRPolyline::~ZRPolyline() = default;
