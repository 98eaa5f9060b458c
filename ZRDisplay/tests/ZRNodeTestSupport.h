// Helpers of the display tests: solid nodes built through the node-building protocol.
#pragma once

#include "ZRPoint3D.h"

#include <memory>
#include <vector>

class ZRSolidNode;

namespace zrdisplaytest
{

using Loop = std::vector<ZRPoint3D>;

// A solid node with one face made of the loops (each loop's points appended as vertices) and
// the given normal.
std::unique_ptr<ZRSolidNode> BuildFaceNode(const std::vector<Loop>& loops, const ZRPoint3D& normal);

} // namespace zrdisplaytest
