// The combo-box and menu targets of render-mode lists.
#include "ZRRenderModeSink.h"

#include "CComboBox.h"
#include "CMenu.h"
#include "ZRString.h"

const char* const zr::ComboBoxModeSink::kSeparatorText = "--------------------------------";

void zr::ComboBoxModeSink::AddMode(const ZRString& label, UINT command)
{
    const int index = m_combo.AddString(label);
    if (index >= 0)
        m_combo.SetItemData(index, DWORD_PTR(command));
}

void zr::ComboBoxModeSink::AddSeparator()
{
    const int index = m_combo.AddString(kSeparatorText);
    if (index >= 0)
        m_combo.SetItemData(index, DWORD_PTR(-1));
}

void zr::MenuModeSink::AddMode(const ZRString& label, UINT command)
{
    m_menu.AppendMenu(MF_STRING, command, label);
}

void zr::MenuModeSink::AddSeparator()
{
    m_menu.AppendMenu(MF_SEPARATOR);
}
