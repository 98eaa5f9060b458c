// ZRProcSelect: the selection tool of a click or a rubber band on the point-drag tool.
#pragma once

#include "ESelectionType.h"
#include "SelectionRules.h"
#include "ZRActionExport.h"
#include "ZRPoint2D.h"
#include "ZRProcPointDrag.h"
#include "ZRRect.h"
#include "ZRSelectList.h"
#include "ZRSelectionEnumerator.h"

class ZRDisplayInterface;

// The press picks at the cursor; a release after a drag picks the rectangle instead (dragged
// to the right: the objects wholly inside; to the left: every object touched). The tool ends
// confirmed with the first release; callers read GetSelList afterwards. With selection type 2
// and the subgroup dialog on, a press on a sub-object asks for the subgroup at once and ends
// the tool.
class ZRACTION_API ZRProcSelect : public ZRProcPointDrag, public ZRBaseSelFactory
{
public:
    // The display interface is not used (the tool picks in the view of the event); drag turns
    // the rubber band on; count and ids are the prompts.
    ZRProcSelect(ZRDisplayInterface* display, bool drag, int count, UINT* ids, bool subgroupDialog);
    // Empties the ignore list; the selection list deletes its nodes.
    ~ZRProcSelect() override;

    ZRSelectList& GetSelList() { return m_cSelList; }
    void InitSelectionMode(ESelectionType type) { m_eSelectionType = type; }
    ESelectionType SelectionMode() const { return m_eSelectionType; }
    void SetIgnoreUsergroupFlag(bool ignore) { m_bIgnoreUsergroup = ignore; }
    void SetIgnoreSelectFlag(bool ignore) { m_bIgnoreSelect = ignore; }
    void AddIgnoreObject(ZRObject* object);
    void AddIgnoreObjects(ZRSelectList& list);
    void ResetIgnoreObjects();

    // The tool display 2866 (created hidden); 1.
    int Initialize() override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;

    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool rect) override;
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool rect) override;
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool rect) override;
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool rect) override;

    // The pick rectangle in window pixels: the press and the latest button point (the empty
    // box before the first press).
    const ZRRect& GetPickRect() const { return m_cPickRect; }

protected:
    // The subgroup choice at the point (client pixels of the active view's window).
    void ShowSubgroupDlg(CPoint point);

    ZRSelectList m_cSelList;
    ZRSelectList m_cIgnoreList;
    ESelectionType m_eSelectionType = eSelectTopLevel;
    ZRRect m_cPickRect;
    bool m_bIgnoreUsergroup = false;
    bool m_bIgnoreSelect = false;
    bool m_bSubgroupDialog;
    bool m_bSubgroupDialogShown = false;
    // The index of the tool's lists while a pick of the tool runs.
    zr::action::PickIndex* m_pPickIndex = nullptr;

private:
    ZRViewInfo* PickView() const;
    // What the pick callbacks apply the rules with.
    zr::action::PickRules Rules();
};
