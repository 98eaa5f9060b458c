// The factory interface through which the display interface makes geometry nodes, their faces
// and their edges while a scene object describes itself.
#pragma once

#include "ZRDisplayExport.h"

class ZRBaseEdge;
class ZRBaseFace;
class ZRBaseGeoNode;
struct ZREdgeInfo;
struct ZRFaceInfo;
struct ZRNodeInfo;

// The order of the virtual functions is kept: factories of other libraries override them.
class ZRDISPLAY_API ZRBaseFactory
{
public:
    virtual ~ZRBaseFactory() = default;
    virtual void SetLayer(const char*) {}
    virtual ZRBaseGeoNode* CreateNode(ZRNodeInfo* info) = 0;
    virtual ZRBaseFace* CreateFace(ZRBaseGeoNode* node, ZRFaceInfo* info) = 0;
    virtual ZRBaseEdge* CreateEdge(ZRBaseGeoNode* node, ZREdgeInfo* info) = 0;
    // The name of the list kind the nodes belong to.
    virtual const char* TargetList() = 0;
    // The layer into which new nodes are filed.
    virtual const char* TargetLayer() = 0;
};
