// ZRToolRibbonButton: a ribbon button with the program's rules for the quick-access toolbar
// and the customisation's list of commands.
#pragma once

#include "CBCGPRibbonButton.h"
#include "ZRUIMSExport.h"

// The framework's standard commands stay off the quick-access toolbar: the recent files
// (57616 to 57631), the system commands (61440 to 61935), the OLE verbs (57872 to 57887) and
// every id from 65280 (the window list); 0 and -1 too. The customisation's list leaves out
// only 0, -1 and the recent files of them.
class ZRUIMS_API ZRToolRibbonButton : public CBCGPRibbonButton
{
    DECLARE_DYNCREATE(ZRToolRibbonButton)

public:
    ZRToolRibbonButton();
    ZRToolRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1,
                       int nLargeImageIndex = -1, BOOL bAlwaysShowDescription = FALSE);
    ~ZRToolRibbonButton() override;

    BOOL CanBeAddedToQAT() const override;
    int AddToListBox(CBCGPRibbonCommandsListBox* pWndListBox, BOOL bDeep) override;

    // Whether the id is one of the framework's standard commands named above.
    static bool IsStandardCommand(UINT id);
};
