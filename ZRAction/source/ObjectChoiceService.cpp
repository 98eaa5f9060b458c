// The slot of the object choice service and the tree-form setting; the dialogs themselves are
// run by Gui/ObjectChoiceDialogs.cpp.
#include "ObjectChoiceService.h"

#include "RegistryInfo.h"

namespace zr::action
{
namespace
{
ObjectChoiceService s_dialogs;
ObjectChoiceService* s_installed = nullptr;
} // namespace

ObjectChoiceService::~ObjectChoiceService() = default;

ObjectChoiceService& ObjectChoiceService::Get()
{
    return s_installed != nullptr ? *s_installed : s_dialogs;
}

ObjectChoiceService* ObjectChoiceService::Install(ObjectChoiceService* service)
{
    ObjectChoiceService* previous = s_installed;
    s_installed = service;
    return previous;
}

bool UseSubgroupPickTree()
{
    bool tree = true;
    RegistryInfo().GetValue("Velmora\\Settings\\Interaction", "UseSubgroupPickTree", tree, true,
                            true);
    return tree;
}
} // namespace zr::action
