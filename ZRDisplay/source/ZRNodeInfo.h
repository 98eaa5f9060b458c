// The plain records that describe a node, a face, an edge and a facet vertex while they are
// built.
#pragma once

#include "ZRColor.h"
#include "ZRPoint3D.h"

class ZRPoint2D;

struct ZRNodeInfo
{
    ZRNodeInfo() = default;
    explicit ZRNodeInfo(unsigned key) : m_nKey(key) {}

    unsigned m_nKey = 0xFFFFFFFFu;
    int m_nStippleFactor = 0;
    unsigned short m_nStipplePattern = 0;
    float m_fLineWidth = 1.0f;
    ZRColor m_cColor;
};

struct ZRFaceInfo
{
    ZRFaceInfo() = default;
    // A null normal gives the zero vector.
    ZRFaceInfo(unsigned key, unsigned info, const ZRPoint3D* normal)
        : m_nKey(key), m_nInfo(info), m_cNormal(normal ? *normal : ZRPoint3D())
    {
    }

    unsigned m_nKey = 0xFFFFFFFFu;
    // Kept with the face unchanged.
    unsigned m_nInfo = 0xFFFFFFFFu;
    // Face normal; also the normal given to the tessellator.
    ZRPoint3D m_cNormal;
};

// Attribute bits: 1 invisible, 2 profile (drawn only as a silhouette), 4 edge-on-edge.
struct ZREdgeInfo
{
    ZREdgeInfo() = default;
    ZREdgeInfo(unsigned key, unsigned vert1, unsigned vert2, unsigned face1, unsigned face2,
               int attribs)
        : m_nKey(key), m_nVert1(vert1), m_nVert2(vert2), m_nFace1(face1), m_nFace2(face2),
          m_nAttribs(attribs)
    {
    }

    unsigned m_nKey = 0xFFFFFFFFu;
    unsigned m_nVert1 = 0xFFFFFFFFu;
    unsigned m_nVert2 = 0xFFFFFFFFu;
    unsigned m_nFace1 = 0xFFFFFFFFu;
    unsigned m_nFace2 = 0xFFFFFFFFu;
    int m_nAttribs = 0;
};

// Optional data of one vertex of a face: appended to the node's pools when not null.
struct ZRFacetVertInfo
{
    ZRFacetVertInfo() = default;
    ZRFacetVertInfo(const ZRPoint2D* texCoord, const ZRPoint3D* normal)
        : m_pTexCoord(texCoord), m_pNormal(normal)
    {
    }

    const ZRPoint2D* m_pTexCoord = nullptr;
    const ZRPoint3D* m_pNormal = nullptr;
};
