// ZROptionsFileDialog: a file dialog with an options button beside Cancel that opens larger.
#pragma once

#include "ZRFileDialog.h"

// The button's caption is string resource 3590; pressing it calls OnOptions, which derived
// dialogs implement (an option pane ...). The native chooser lays out its own controls, so the
// button joins its row of custom controls.
class ZRUIMS_API ZROptionsFileDialog : public ZRFileDialog
{
public:
    static constexpr UINT kOptionsButton = 3590;

    // An open dialog with OFN_HIDEREADONLY and OFN_OVERWRITEPROMPT and no key.
    ZROptionsFileDialog();
    ZROptionsFileDialog(BOOL bOpenFileDialog, LPCTSTR directoryKey, LPCTSTR title,
                        LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                        DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    void OnOptionsBtn();

protected:
    virtual void OnOptions() {}
    void OnCustomize(wxFileDialogCustomize& customizer) override;
    void OnFirstResize() override;
    // Would place the button left of Cancel and narrow the file name and type boxes
    // (zr::PlaceOptionsButton); the native chooser lays out its controls itself, so nothing
    // is moved.
    void ReSize(bool first);
};
