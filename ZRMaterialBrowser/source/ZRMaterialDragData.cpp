// The payload of a material drag.
#include "ZRMaterialDragData.h"

ZRMaterialDragData::~ZRMaterialDragData() = default;
