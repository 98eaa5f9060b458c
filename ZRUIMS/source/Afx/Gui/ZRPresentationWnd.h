// ZRPresentationWnd: the borderless pop-up frame that shows one full view for presentations.
#pragma once

#include "CFrameWnd.h"
#include "ZRUIMSExport.h"

class CCreateContext;
class ZRBaseView;
struct CRuntimeClass;

// A frame held by value in the scene's frame: a borderless top-level window owned by the parent,
// with one view of the class given to the constructor.
class ZRUIMS_API ZRPresentationWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(ZRPresentationWnd)

public:
    explicit ZRPresentationWnd(CRuntimeClass* pViewClass);
    ~ZRPresentationWnd() override;

    // Makes the hidden 1 x 1 pop-up at the origin with its view; nonzero on success.
    int Create(CWnd* pParentWnd, CREATESTRUCT* lpcs, CCreateContext* pContext);
    // The view of the context's class (id AFX_IDW_PANE_FIRST, with a border), updated at once;
    // without a context or class nothing is made (success).
    BOOL OnCreateClient(CCreateContext* pContext) override;

    ZRBaseView* GetView() const { return m_pView; }
    void SetView(ZRBaseView* pView) { m_pView = pView; }

protected:
    // The owner holds the window by value: nothing is deleted.
    void PostNcDestroy() override;

    CRuntimeClass* m_pViewClass;
    ZRBaseView* m_pView = nullptr;
};
