// The plan polyline with a closed flag.
#include "ZRPolyLine2D.h"

ZRPolyLine2D::~ZRPolyLine2D() = default;
