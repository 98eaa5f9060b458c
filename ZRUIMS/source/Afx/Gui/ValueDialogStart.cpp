// The start shared by the value dialogs.
#include "ValueDialogStart.h"

#include "CWnd.h"
#include "ZRProcEdit.h"

ZRString zr::ValueDialogText(unsigned int id)
{
    return id == unsigned(-1) ? ZRString() : ZRString(id);
}

void zr::StartValueDialog(CWnd* dialog, const ZRString& title,
                          std::initializer_list<std::pair<int, const ZRString*>> labels)
{
    if (!title.IsEmpty())
        dialog->SetWindowText(title);
    for (const auto& [id, label] : labels)
    {
        if (label == nullptr || label->IsEmpty())
            continue;
        if (CWnd* control = dialog->GetDlgItem(id))
            control->SetWindowText(*label);
    }
}

bool zr::AttachLengthField(CWnd* dialog, int id)
{
    auto* edit = new ZRProcEdit(1, 1, 0);
    if (!edit->AttachToDlgItem(unsigned(id), dialog))
    {
        delete edit;
        return false;
    }
    return true;
}
