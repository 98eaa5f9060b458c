// The factory of solid nodes with their faces and edges, filing into a named layer.
#pragma once

#include "ZRBaseFactory.h"
#include "ZRString.h"

class ZRDISPLAY_API ZRSolidFactory : public ZRBaseFactory
{
public:
    // "DefaultLayer" for a null name.
    explicit ZRSolidFactory(const char* layer = nullptr);

    void SetLayer(const char* name) override;
    ZRBaseGeoNode* CreateNode(ZRNodeInfo* info) override;
    ZRBaseFace* CreateFace(ZRBaseGeoNode* node, ZRFaceInfo* info) override;
    ZRBaseEdge* CreateEdge(ZRBaseGeoNode* node, ZREdgeInfo* info) override;
    // "SolidList".
    const char* TargetList() override;
    const char* TargetLayer() override;

private:
    ZRString m_strLayer;
};
