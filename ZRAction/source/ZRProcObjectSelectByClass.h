// ZRProcObjectSelectByClass: the tool that picks an object of a class named by text on one of
// its faces, with the picked point on that face.
#pragma once

#include "ZRActionExport.h"
#include "ZRPoint3D.h"
#include "ZRProcInputBase.h"
#include "ZRSelectionEnumerator.h"
#include "ZRString.h"

class ZRFaceSelectNode;
class ZRObject;

// A press picks faces; the first object on the way from the hit up to its top-level object
// whose run-time class name equals the class name (case counts) is selected. Outside
// perspective views the picked point is where the view line through the cursor meets the
// face's plane. The tool ends confirmed at the release after a selecting press; a press that
// selects nothing shows the no-hit message.
class ZRACTION_API ZRProcObjectSelectByClass : public ZRProcInputBase, public ZRBaseSelFactory
{
public:
    ZRProcObjectSelectByClass(const ZRString& className, UINT msgId, UINT noHitMsgId);
    ~ZRProcObjectSelectByClass() override;

    ZRObject* GetSelectedObject() const { return m_pSelected; }
    ZRPoint3D GetSelectedPoint() const { return m_ptSelected; }
    ZRBaseFace* GetSelectedFace() const { return m_pFace; }

    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;

    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool all) override;
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool all) override;
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool all) override;
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool all) override;

protected:
    ZRObject* m_pSelected = nullptr;
    ZRBaseFace* m_pFace = nullptr;
    ZRFaceSelectNode* m_pFaceNode = nullptr;
    ZRPoint3D m_ptSelected;
    UINT m_nNoHitMsgId;
    ZRString m_strClassName;
};
