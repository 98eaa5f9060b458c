// The file dialog with an options button.
#include "ZROptionsFileDialog.h"

#include "ZRString.h"

#include <wx/event.h>
#include <wx/filedlg.h>
#include <wx/filedlgcustomize.h>

ZROptionsFileDialog::ZROptionsFileDialog()
    : ZROptionsFileDialog(TRUE, nullptr, nullptr, nullptr, nullptr,
                          OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, nullptr)
{
}

ZROptionsFileDialog::ZROptionsFileDialog(BOOL bOpenFileDialog, LPCTSTR directoryKey,
                                         LPCTSTR title, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
                                         DWORD dwFlags, LPCTSTR lpszFilter, CWnd* pParentWnd)
    : ZRFileDialog(bOpenFileDialog, directoryKey, title, lpszDefExt, lpszFileName, dwFlags,
                   lpszFilter, pParentWnd, -1)
{
    SetInitialSize(600, 500);
}

void ZROptionsFileDialog::OnCustomize(wxFileDialogCustomize& customizer)
{
    ZRFileDialog::OnCustomize(customizer);
    const ZRString caption(kOptionsButton);
    wxFileDialogButton* button = customizer.AddButton(wxString::FromUTF8(caption.GetString()));
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOptionsBtn(); });
}

void ZROptionsFileDialog::OnOptionsBtn()
{
    OnOptions();
}

void ZROptionsFileDialog::OnFirstResize()
{
    ReSize(true);
}

void ZROptionsFileDialog::ReSize(bool)
{
    // The native chooser places its custom controls itself and has none of the controls the
    // button would be placed among; zr::PlaceOptionsButton holds the placement for a dialog
    // that has them.
}
