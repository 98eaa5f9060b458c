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

// A closed box solid between min and max: six faces with outward normals (their loops
// counter-clockwise seen from outside) and the twelve edges of the box, vertices 0 to 7 with
// bit 0 choosing max.x, bit 1 max.y and bit 2 max.z.
std::unique_ptr<ZRSolidNode> BuildBoxNode(const ZRPoint3D& min, const ZRPoint3D& max);

} // namespace zrdisplaytest
