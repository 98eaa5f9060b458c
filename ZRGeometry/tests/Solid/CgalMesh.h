// Conversion of tiled solid bodies into CGAL surface meshes, the independent reference of the
// solid tests (test code only).
#pragma once

#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Surface_mesh.h>

#include <unordered_map>
#include <vector>

namespace solidtest
{
using CgalKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CgalMesh = CGAL::Surface_mesh<CgalKernel::Point_3>;

// One mesh of all shells of a copy of body tiled into triangles; false when a face is not a
// single triangle or CGAL refuses a face (non-manifold input).
inline bool ToCgalMesh(const ZRGeoBody& body, CgalMesh& mesh)
{
    ZRGeoBody copy(nullptr, &body);
    copy.Tile(true);
    std::unordered_map<const ZRVert*, CgalMesh::Vertex_index> index;
    for (ZRShel* s = copy.shels.first; s; s = s->next)
        for (ZRVert* v = s->verts.first; v; v = v->next)
            index[v] = mesh.add_vertex(CgalKernel::Point_3(v->point.x, v->point.y, v->point.z));
    for (ZRShel* s = copy.shels.first; s; s = s->next)
        for (ZRFace* f = s->faces.first; f; f = f->next)
        {
            if (f->loops.count != 1)
                return false;
            std::vector<CgalMesh::Vertex_index> ring;
            for (ZRHalf* h : f->loops.first->Halves())
                ring.push_back(index.at(h->vert));
            if (ring.size() != 3 || mesh.add_face(ring) == CgalMesh::null_face())
                return false;
        }
    return true;
}
} // namespace solidtest
