// ZRPickFaceProc: the tool that picks one face, or several with Shift, of the scene's objects.
#pragma once

#include "ZRActionExport.h"
#include "ZRPickFaceInfo.h"
#include "ZRProcInputBase.h"
#include "ZRSelectionEnumerator.h"

#include <vector>

class ZRModel;

// The picked faces are shown through the model's own selection while the tool runs: a plain
// click starts a new set, a Shift-click (with multiple picks) adds a face or takes a picked
// one away. After Execute the faces are the records of GetFaces, in the order of the selection,
// and the model's selection is empty again.
class ZRACTION_API ZRPickFaceProc : public ZRProcInputBase, public ZRBaseSelFactory
{
public:
    // Prompt, tool bar and caption of the tool; the control of the multiple picks.
    static constexpr UINT PromptId = 3613;
    static constexpr UINT ToolBarId = 2871;
    static constexpr UINT CaptionId = 32848;
    static constexpr UINT MultipleControlId = 2549;

    ZRPickFaceProc(ZRModel* model, bool multiple);
    // Frees the records.
    ~ZRPickFaceProc() override;

    // The tool bar's OK and Cancel buttons, the multiple-pick control hidden unless multiple
    // picks are allowed, the model's selection emptied; 1.
    int Initialize() override;
    // The modal run in face selection; the picked faces become the records.
    bool Execute() override;
    // The redraw commands 32890 and 32891 are disabled while the tool runs.
    bool GetMenuStatus(UINT command) override;
    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;

    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool all) override;
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool all) override;
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool all) override;
    // Toggles the face in the object's node of the model's selection, or starts a node.
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool all) override;

    const std::vector<ZRPickFaceInfo*>& GetFaces() const { return m_arrFaces; }

protected:
    ZRModel* m_pModel;
    bool m_bMultiple;
    std::vector<ZRPickFaceInfo*> m_arrFaces;
};
