// Dialog-bar combo boxes with item images.
#include "ZRProcComboCtrlEx.h"

#include "CString.h"
#include "ZREvent.h"

#include <algorithm>
#include <cstdlib>
#include <string>

BEGIN_MESSAGE_MAP(ZRProcComboCtrlEx, CComboBoxEx)
ZR_PROC_CONTROL_MESSAGES()
ON_CONTROL_REFLECT(CBN_SELENDOK, &ZRProcComboCtrlEx::OnSelEndOk)
END_MESSAGE_MAP()

ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcComboCtrlEx, CComboBoxEx)

ZRProcComboCtrlEx::ZRProcComboCtrlEx() : ZRProcComboCtrlEx(kNone, kNone, 1, 0, 1, 0) {}

ZRProcComboCtrlEx::ZRProcComboCtrlEx(UINT notifyCode, UINT nextCtrlId, int wantChar,
                                     int wantKey, int wantReturn, int)
    : ZRProcControlBase(this, notifyCode, nextCtrlId, wantChar, wantKey, 0, wantReturn, 1)
{
}

ZRProcComboCtrlEx::~ZRProcComboCtrlEx() = default;

int ZRProcComboCtrlEx::AddString(const ZRString& text, int image)
{
    std::string copy(static_cast<const char*>(text));
    COMBOBOXEXITEM item{};
    item.mask = CBEIF_TEXT;
    item.iItem = GetCount();
    item.pszText = copy.data();
    item.iImage = item.iSelectedImage = -1;
    if (image != -1)
    {
        item.mask |= CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iImage = image;
        item.iSelectedImage = image;
    }
    return InsertItem(&item);
}

bool ZRProcComboCtrlEx::AddStrings(UINT resourceId)
{
    CString resource;
    if (!resource.LoadString(resourceId))
        return false;
    const std::string text(resource.GetString());
    bool added = false;
    size_t start = 0;
    while (start <= text.size())
    {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string entry = text.substr(start, end - start);
        start = end + 1;
        if (entry.empty())
        {
            // Empty pieces between separators are skipped; the list ends with the text.
            if (end >= text.size())
                break;
            continue;
        }
        const size_t colon = entry.find(':');
        const std::string label = entry.substr(0, colon);
        if (label.empty())
            break;
        const int image =
            colon == std::string::npos ? -1 : std::atoi(entry.c_str() + colon + 1);
        if (AddString(ZRString(label.c_str()), image) >= 0)
            added = true;
        if (end >= text.size())
            break;
    }
    return added;
}

void ZRProcComboCtrlEx::OnSelEndOk()
{
    Post(new ZREventNotify(m_nNotifyCode, GetDlgCtrlID()));
}
