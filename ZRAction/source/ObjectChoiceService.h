// ObjectChoiceService: the dialogs through which the selection tools let the user choose among
// objects, as one replaceable service.
#pragma once

#include "CPoint.h"
#include "ZRActionExport.h"

#include <vector>

class ZRDisplayInterface;
class ZRObject;
class ZRSelectList;

namespace zr::action
{
// The base runs the object choice dialogs of this library (window code); programs without
// windows and tests install a service of their own. The tree form is chosen by the caller
// (the setting "UseSubgroupPickTree").
class ZRACTION_API ObjectChoiceService
{
public:
    virtual ~ObjectChoiceService();

    // The subgroup choice at the screen point on a list that holds the one picked object:
    // the tree dialog replaces it by the objects chosen (none when cancelled), the list dialog
    // by the ancestor chosen.
    virtual void ChooseSubgroup(bool tree, const CPoint& screen, ZRSelectList* list,
                                ZRDisplayInterface* display, bool ignoreUserGroup);
    // The object choice among the candidates at the screen point: the object chosen, null
    // when the user cancelled.
    virtual ZRObject* ChooseObject(bool tree, const CPoint& screen, ZRDisplayInterface* display,
                                   unsigned captionId, const std::vector<ZRObject*>& candidates);

    // The service in use: the installed one, else the dialogs.
    static ObjectChoiceService& Get();
    // Installs a service (null: the dialogs again) and returns the previous one; not owned.
    static ObjectChoiceService* Install(ObjectChoiceService* service);
};

// Whether the choice dialogs take the tree form: "UseSubgroupPickTree" below
// "Velmora\Settings\Interaction", true (and written back) when missing.
ZRACTION_API bool UseSubgroupPickTree();
} // namespace zr::action
