// Test helper: a dialog whose script runs inside its modal loop once it is initialised, with a
// guard that ends a dialog the script left open.
#pragma once

#include "CString.h"
#include "GuiTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zr::test
{
constexpr UINT kModalScriptMessage = WM_USER + 91;
constexpr UINT kModalGuardMessage = WM_USER + 92;

template <class Dialog> class ModalScript : public Dialog
{
public:
    using Dialog::Dialog;

    std::function<void(ModalScript&)> script;

    BOOL OnInitDialog() override
    {
        Dialog::OnInitDialog();
        this->PostMessage(kModalScriptMessage);
        return TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kModalScriptMessage)
        {
            if (script)
                script(*this);
            // A dialog the script left open ends here, and the test fails.
            this->PostMessage(kModalGuardMessage);
            return 0;
        }
        if (message == kModalGuardMessage)
        {
            ADD_FAILURE() << "the script left the dialog open";
            this->EndDialog(-2);
            return 0;
        }
        return Dialog::WindowProc(message, wParam, lParam);
    }

    // A command of a button (BN_CLICKED), as a click sends it.
    void Click(int id) { this->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    // Replaces the control's text by typing it (so that a field knows it was edited).
    void Type(int id, const char* text)
    {
        CWnd* control = this->GetDlgItem(id);
        ASSERT_NE(control, nullptr);
        control->SetWindowText("");
        for (const char* c = text; *c != '\0'; ++c)
            control->SendMessage(WM_CHAR, static_cast<unsigned char>(*c), MAKELPARAM(1, 0));
    }

    std::string Text(int id)
    {
        CWnd* control = this->GetDlgItem(id);
        CString text;
        if (control != nullptr)
            control->GetWindowText(text);
        return text.GetString();
    }

    bool Open() const { return this->m_pWxWindow != nullptr && this->IsModal(); }
};
} // namespace zr::test
