// ZRTreeObjectSelectDialog and ZRTreeSubgroupSelectDialog: the object choice and the subgroup
// choice in tree form, opened at a screen point and kept on the screen.
#pragma once

#include "ZRActionExport.h"
#include "CBCGPDialog.h"
#include "CImageList.h"
#include "CPoint.h"
#include "ZRObjectSelectTree.h"

#include <vector>

class ZRDisplayInterface;
class ZRObject;
class ZRSelectList;

// Template 2764: the tree takes the place of control 2183 and grows with the dialog; OK (1),
// the run-intelligence button (2184) and Cancel (2) below it.
namespace zr::action
{
constexpr UINT kTreeDialogTemplate = 2764;
constexpr UINT kTreePlaceholder = 2183;
constexpr UINT kRunIntelligenceButton = 2184;
constexpr UINT kObjectBitmap = 1395;
constexpr UINT kToolbarStrip = 1323;
constexpr int kRunIntelligenceIcon = 86;
constexpr UINT kRunIntelligenceCommand = 32830;
} // namespace zr::action

// The candidates as one level of the tree, single selection; OK takes the selected object.
class ZRACTION_API ZRTreeObjectSelectDialog : public CBCGPDialog
{
public:
    ZRTreeObjectSelectDialog(const CPoint& screen, ZRDisplayInterface* display, UINT captionId);
    ~ZRTreeObjectSelectDialog() override;

    // Appends a candidate; true.
    bool AddObject(ZRObject* object);
    // The tree's only preselection.
    virtual void SelectObject(ZRObject* object);
    // The first object of the tree's last drawn selection, or null.
    ZRObject* GetSelectedObject() const;
    BOOL OnInitDialog() override;

    ZRObjectSelectTree& GetTree() { return m_cTree; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_nScreenX;
    int m_nScreenY;
    ZRObjectSelectTree m_cTree;
    CImageList m_cImageList;
    std::vector<ZRObject*> m_arrCandidates;
    UINT m_nCaptionId;
};

// The object tree of the picked object's top-level object (the objects reached through user
// groups, or all with show-all; virtual objects left out), multiple selection. It runs in its
// constructor on a list holding exactly one node: OK replaces the list by the objects chosen,
// Cancel empties it. The run-intelligence button ends it with OK and has the main window run
// the intelligence of the new selection.
class ZRACTION_API ZRTreeSubgroupSelectDialog : public CBCGPDialog
{
public:
    ZRTreeSubgroupSelectDialog(const CPoint& screen, ZRSelectList* list,
                               ZRDisplayInterface* display, bool showAll);
    ~ZRTreeSubgroupSelectDialog() override;

    void SetRootObject(ZRObject* object) { m_pRootObject = object; }
    virtual void SelectObject(ZRObject* object);
    BOOL OnInitDialog() override;

    ZRObjectSelectTree& GetTree() { return m_cTree; }
    bool IsRunIntelligencePressed() const { return m_bRunIntelligence; }

protected:
    // Inserts the object under the item and, with show-all or for a user group, its children.
    void InitObject(ZRObject* object, HTREEITEM parent);
    // Whether the current selection has an intelligence to run.
    bool CheckIntelligence();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_nScreenX;
    int m_nScreenY;
    ZRObjectSelectTree m_cTree;
    CImageList m_cImageList;
    ZRObject* m_pRootObject = nullptr;
    bool m_bShowAll;
    bool m_bRunIntelligence = false;
};
