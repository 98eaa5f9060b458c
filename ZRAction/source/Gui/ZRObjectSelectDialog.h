// ZRObjectSelectDialog: the object choice in list form, which opens at a screen point, follows
// the mouse and highlights the object under it.
#pragma once

#include "ZRActionExport.h"
#include "CBCGPDialog.h"
#include "CImageList.h"
#include "CPoint.h"
#include "ZRObjectSelectListBox.h"

#include <vector>

class ZRDisplayInterface;
class ZRObject;

// Template 2763 with the list 1676. The dialog holds the mouse while it is open: hovering
// chooses, releasing the button ends it; the chosen object is read afterwards.
class ZRACTION_API ZRObjectSelectDialog : public CBCGPDialog
{
public:
    static constexpr UINT TemplateId = 2763;
    static constexpr UINT ListId = 1676;
    static constexpr UINT ObjectBitmapId = 1395;

    // captionId -1: the layout's title stays.
    ZRObjectSelectDialog(const CPoint& screen, ZRDisplayInterface* display, UINT captionId);
    ~ZRObjectSelectDialog() override;

    // Appends a candidate; true.
    virtual bool AddObject(ZRObject* object);
    // The object preselected when the dialog opens.
    virtual void SelectObject(ZRObject* object);
    ZRObject* GetSelectedObject() const { return m_cListBox.m_pChosen; }
    // Runs the dialog; the mouse is free again when it returns.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    // Ends the dialog with the result; the list's selected object becomes the choice.
    void Finish(int result);

    ZRObjectSelectListBox& GetListBox() { return m_cListBox; }
    const std::vector<ZRObject*>& GetCandidates() const { return m_arrCandidates; }

protected:
    void OnOK() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_nScreenX;
    int m_nScreenY;
    ZRObjectSelectListBox m_cListBox;
    CImageList m_cImageList;
    std::vector<ZRObject*> m_arrCandidates;
    UINT m_nCaptionId;
    ZRDisplayInterface* m_pDisplay;
};

// The subgroup choice in list form: the picked object or one of its ancestors (those reached
// through user groups only, or every ancestor with the ignore-user-group flag). It runs in its
// constructor on a list holding exactly one node, which then stands for the chosen object;
// any other list is left as it is.
class ZRACTION_API ZRSubgroupSelectDialog : public ZRObjectSelectDialog
{
public:
    ZRSubgroupSelectDialog(const CPoint& screen, ZRSelectList* list, ZRDisplayInterface* display,
                           bool ignoreUsergroup);
    ~ZRSubgroupSelectDialog() override;

protected:
    // Adds the chain of ancestors down to the object as candidates; false when the chain is
    // cut by a parent that is not a user group.
    bool InitObject(ZRObject* object);

    bool m_bIgnoreUsergroup;
};
