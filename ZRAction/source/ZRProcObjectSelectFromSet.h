// ZRProcObjectSelectFromSet: the tool that picks an object of a set the caller allows.
#pragma once

#include "ZRActionExport.h"
#include "ZRProcInputBase.h"
#include "ZRSelectionEnumerator.h"

#include <set>

class ZRObject;

// A press picks objects; the deepest object on the way from a hit up to its top-level object
// that is in the set is selected (a later hit of the same pick replaces it). The tool ends
// confirmed at the release after a selecting press; a press that selects nothing shows the
// no-hit message. The caller keeps the set alive while the tool runs.
class ZRACTION_API ZRProcObjectSelectFromSet : public ZRProcInputBase, public ZRBaseSelFactory
{
public:
    ZRProcObjectSelectFromSet(std::set<ZRObject*>& objects, UINT msgId, UINT noHitMsgId);
    ~ZRProcObjectSelectFromSet() override;

    ZRObject* GetSelectedObject() const { return m_pSelected; }

    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;

    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool all) override;
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool all) override;
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool all) override;
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool all) override;

protected:
    ZRObject* m_pSelected = nullptr;
    UINT m_nNoHitMsgId;
    std::set<ZRObject*>& m_objects;
};
