// The object choice service's own answers: the choice dialogs of this library.
#include "ObjectChoiceService.h"

#include "ZRObjectSelectDialog.h"
#include "ZRTreeObjectSelectDialog.h"

namespace zr::action
{
void ObjectChoiceService::ChooseSubgroup(bool tree, const CPoint& screen, ZRSelectList* list,
                                         ZRDisplayInterface* display, bool ignoreUserGroup)
{
    // Both dialogs run their whole choice in the constructor.
    if (tree)
        ZRTreeSubgroupSelectDialog(screen, list, display, ignoreUserGroup);
    else
        ZRSubgroupSelectDialog(screen, list, display, ignoreUserGroup);
}

ZRObject* ObjectChoiceService::ChooseObject(bool tree, const CPoint& screen,
                                            ZRDisplayInterface* display, unsigned captionId,
                                            const std::vector<ZRObject*>& candidates)
{
    if (tree)
    {
        ZRTreeObjectSelectDialog dialog(screen, display, captionId);
        for (ZRObject* object : candidates)
            dialog.AddObject(object);
        return dialog.DoModal() == IDOK ? dialog.GetSelectedObject() : nullptr;
    }
    ZRObjectSelectDialog dialog(screen, display, captionId);
    for (ZRObject* object : candidates)
        dialog.AddObject(object);
    dialog.DoModal();
    return dialog.GetSelectedObject();
}
} // namespace zr::action
