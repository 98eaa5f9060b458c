// The highlight of the objects under consideration in the active document's views.
#include "ObjectSelectHighlight.h"

#include "ZRAppWindowHooks.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRDisplayInterface.h"
#include "ZRSelectList.h"

namespace zr::action
{
void DrawHighlightInViews(ZRSelectList& list, ZRDisplayInterface* display)
{
    AfxZRUpdateAllViews(true);
    ZRBaseApplication* app = ZRApp();
    ZRBaseDocument* doc = app != nullptr ? app->ActiveDoc() : nullptr;
    if (doc == nullptr || display == nullptr)
        return;
    for (ZRBaseView* view : {doc->PlanView(), doc->FrontView(), doc->AxonoView(), doc->PerspView()})
        if (view != nullptr && view->ViewInfo() != nullptr)
            display->GLRenderSelection(view->ViewInfo(), &list, nullptr);
}
} // namespace zr::action
