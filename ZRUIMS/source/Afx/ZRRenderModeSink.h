// zr::RenderModeSink: a control that render-mode lists are built into (combo box or menu).
#pragma once

#include "GuiTypes.h"
#include "ZRUIMSExport.h"

class CComboBox;
class CMenu;
class ZRString;

namespace zr
{
// Receives the items of a render-mode list in order: a mode's label with its command, and the
// separators between groups. A combo box shows its labels without "&"; a menu keeps them.
class ZRUIMS_API RenderModeSink
{
public:
    virtual ~RenderModeSink() = default;
    // Whether labels lose every "&" before they are added.
    virtual bool StripsAmpersands() const = 0;
    virtual void AddMode(const ZRString& label, UINT command) = 0;
    virtual void AddSeparator() = 0;
};

// Items of a combo box: the label with the command as item data; a separator is the item of
// 32 hyphens with data -1.
class ZRUIMS_API ComboBoxModeSink : public RenderModeSink
{
public:
    explicit ComboBoxModeSink(CComboBox& combo) : m_combo(combo) {}
    bool StripsAmpersands() const override { return true; }
    void AddMode(const ZRString& label, UINT command) override;
    void AddSeparator() override;

    // The text of a separator item.
    static const char* const kSeparatorText;

private:
    CComboBox& m_combo;
};

// Entries of a menu: the label as a string entry with the command as its id, separators as
// menu separators.
class ZRUIMS_API MenuModeSink : public RenderModeSink
{
public:
    explicit MenuModeSink(CMenu& menu) : m_menu(menu) {}
    bool StripsAmpersands() const override { return false; }
    void AddMode(const ZRString& label, UINT command) override;
    void AddSeparator() override;

private:
    CMenu& m_menu;
};
} // namespace zr
