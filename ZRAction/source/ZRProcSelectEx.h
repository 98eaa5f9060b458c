// ZRProcSelectEx: the selection tool of a click or a rubber band on the plain input tool, with
// its own pulsing selection rectangle.
#pragma once

#include "ESelectionType.h"
#include "SelectionRules.h"
#include "ZRActionExport.h"
#include "ZRProcInputBase.h"
#include "ZRSelectList.h"
#include "ZRSelectionEnumerator.h"

class ZRDrawSelect;

// As ZRProcSelect, with these differences: the press keeps only the hit drawn on top, a drag of
// more than 10 pixels is a rectangle, and a tool without a current view ignores the mouse.
class ZRACTION_API ZRProcSelectEx : public ZRProcInputBase, public ZRBaseSelFactory
{
public:
    // The tool display 2866 is set up (hidden) here.
    ZRProcSelectEx(bool rubberBand, bool subgroupDialog, int count, UINT* ids);
    // Empties the ignore list and deletes a rubber band still shown.
    ~ZRProcSelectEx() override;

    ZRSelectList& GetSelList() { return m_cSelList; }
    void SetSelectionType(ESelectionType type) { m_eSelectionType = type; }
    ESelectionType SelectionType() const { return m_eSelectionType; }
    void SetIgnoreUsergroupFlag(bool ignore) { m_bIgnoreUsergroup = ignore; }
    void SetIgnoreSelectFlag(bool ignore) { m_bIgnoreSelect = ignore; }
    void AddIgnoreObject(ZRObject* object);
    void AddIgnoreObjects(ZRSelectList& list);
    void ResetIgnoreObjects();

    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventMouseMove(const ZREventMouseMove& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;

    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool rect) override;
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool rect) override;
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool rect) override;
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool rect) override;

    // The rubber band while the button is held after a press; null otherwise.
    ZRDrawSelect* GetRubberBand() const { return m_pDrawSelect; }

protected:
    // The subgroup choice at the point (client pixels of the tool's view window); nothing
    // without a current view.
    void ShowSubgroupDlg(CPoint point);
    // A view information and a view window.
    bool HasCurrentView() const { return m_pViewInfo != nullptr && m_pView != nullptr; }
    // What the pick callbacks apply the rules with.
    zr::action::PickRules Rules();
    // Removes and deletes the rubber band.
    void DeleteRubberBand();

    ZRSelectList m_cSelList;
    ZRSelectList m_cIgnoreList;
    ZRDrawSelect* m_pDrawSelect = nullptr;
    ESelectionType m_eSelectionType = eSelectTopLevel;
    bool m_bIgnoreUsergroup = false;
    bool m_bIgnoreSelect = false;
    bool m_bSubgroupDialog;
    bool m_bSubgroupDialogShown = false;
    // The index of the tool's lists while a pick of the tool runs.
    zr::action::PickIndex* m_pPickIndex = nullptr;
    bool m_bRubberBand;
};
