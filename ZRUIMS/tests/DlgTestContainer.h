// Test helper: a dialog container without windows. Controls are placed by the run-time dialog's
// layout and get recording windows; the tests play the user by setting what the windows hold.
#pragma once

#include "DlgControlContainerCore.h"
#include "DlgControlWindow.h"
#include "ZRDlgVisualProperty.h"
#include "ZRDynDialogLayout.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace zr::test
{
class FakeDlgWindow : public DlgControlWindow
{
public:
    explicit FakeDlgWindow(Driver driver) : m_driver(driver) {}

    Driver GetDriver() const override { return m_driver; }
    Number GetNumber(LONG& value) override
    {
        double real = 0.0;
        const Number state = GetNumber(real);
        value = LONG(real);
        return state;
    }
    Number GetNumber(double& value) override
    {
        if (m_text.empty())
            return Number::Empty;
        char* end = nullptr;
        value = std::strtod(m_text.c_str(), &end);
        return *end == '\0' ? Number::Value : Number::Invalid;
    }
    void SetNumber(LONG value) override { m_text = std::to_string(value); }
    void SetNumber(double value) override { m_text = std::to_string(value); }
    COLORREF GetColor() override { return m_color; }
    void SetColor(COLORREF color) override { m_color = color; }
    ZRString GetText() override
    {
        return m_selected >= 0 ? ZRString(m_items[std::size_t(m_selected)].c_str())
                               : ZRString(m_text.c_str());
    }
    void SetText(const ZRString& text) override
    {
        m_selected = -1;
        m_text = text.GetString();
    }
    void AddItem(const ZRString& label) override { m_items.emplace_back(label.GetString()); }
    bool GetSelectedItemText(ZRString& text) override
    {
        if (m_selected < 0)
            return false;
        text = m_items[std::size_t(m_selected)].c_str();
        return true;
    }
    bool SelectItem(const ZRString& label) override
    {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i] == label.GetString())
            {
                m_selected = int(i);
                return true;
            }
        return false;
    }
    void ClearSelection() override
    {
        m_selected = -1;
        m_text.clear();
    }
    void SetToolTip(const ZRString& text) override { m_tooltip = text.GetString(); }
    void SetReadOnly(bool readOnly) override { m_readOnly = readOnly; }
    void Focus() override { ++m_focused; }
    void Enable(bool enable) override { m_enabled = enable; }
    void Show(bool show) override { m_shown = show; }

    Driver m_driver;
    std::string m_text;
    std::vector<std::string> m_items;
    int m_selected = -1;
    COLORREF m_color = COLORREF(-1);
    std::string m_tooltip;
    bool m_readOnly = false;
    int m_focused = 0;
    bool m_enabled = true;
    bool m_shown = true;
};

class DlgTestContainer : public DlgControlContainerCore
{
public:
    explicit DlgTestContainer(ZRPropertyColl* properties, bool luaMode = false,
                              ZRPropertyColl* globals = nullptr, bool readOnly = false)
        : DlgControlContainerCore(properties, readOnly, luaMode, ZRString(), ZRString(), globals,
                                  nullptr)
    {
    }

    UINT AddDlgControl(LPCTSTR className, LPCTSTR caption, DWORD style, DWORD exStyle,
                       const RECT* rect, bool column, void* dataMember, UINT id) override
    {
        return m_layout.Add(className, -1, caption, style, exStyle, rect, column, dataMember, id,
                            false);
    }
    UINT AddSubclassedDlgControl(LPCTSTR className, LPCTSTR caption, DWORD style, DWORD exStyle,
                                 const RECT* rect, bool column, void* dataMember, UINT id) override
    {
        return m_layout.Add(className, -1, caption, style, exStyle, rect, column, dataMember, id,
                            true);
    }
    void* CreateControlObject(ZRDlgVisualProperty&) override { return nullptr; }
    std::unique_ptr<DlgControlWindow> MakeControlWindow(ZRDlgVisualProperty& property) override
    {
        using Driver = DlgControlWindow::Driver;
        Driver driver = Driver::Plain;
        if (property.m_nKind == ZRDlgVisualProperty::eEdit &&
            (property.m_type == ZRVT_LONG || property.m_type == ZRVT_DOUBLE))
            driver = Driver::NumericEdit;
        else if (property.m_nKind == ZRDlgVisualProperty::eColorButton)
            driver = Driver::ColorButton;
        else if (property.m_nKind == ZRDlgVisualProperty::eButton ||
                 property.m_nKind == ZRDlgVisualProperty::ePictureButton)
            driver = Driver::PackButton;
        return std::make_unique<FakeDlgWindow>(driver);
    }

    // The visual property of a PROPERTYNAME (null when none) and its window.
    ZRDlgVisualProperty* Property(const char* name) const
    {
        for (ZRDlgVisualProperty* property : GetVisualProperties())
            if (property->m_strPropertyName == name)
                return property;
        return nullptr;
    }
    FakeDlgWindow& Window(const char* name) const
    {
        return static_cast<FakeDlgWindow&>(*Property(name)->GetControlWnd());
    }
    // The placed rectangle of the control with that id.
    CRect Placed(UINT id) const
    {
        for (const auto& item : m_layout.GetItems())
            if (item->m_nID == id)
                return item->m_rect;
        return CRect(-1, -1, -1, -1);
    }

    ZRDynDialogLayout m_layout;
};
} // namespace zr::test
