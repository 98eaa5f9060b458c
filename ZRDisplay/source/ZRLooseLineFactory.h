// The factory of loose-line nodes and their edges (they have no faces), filing into a named
// layer.
#pragma once

#include "ZRBaseFactory.h"
#include "ZRString.h"

class ZRDISPLAY_API ZRLooseLineFactory : public ZRBaseFactory
{
public:
    // "DefaultLayer" for a null name.
    explicit ZRLooseLineFactory(const char* layer = nullptr);

    void SetLayer(const char* name) override;
    ZRBaseGeoNode* CreateNode(ZRNodeInfo* info) override;
    // Null: loose lines have no faces.
    ZRBaseFace* CreateFace(ZRBaseGeoNode* node, ZRFaceInfo* info) override;
    ZRBaseEdge* CreateEdge(ZRBaseGeoNode* node, ZREdgeInfo* info) override;
    // "LooseLineList".
    const char* TargetList() override;
    const char* TargetLayer() override;

private:
    ZRString m_strLayer;
};
