// ZRNameDialog: asks the user for a name, with a title and a prompt chosen by the caller.
#pragma once

#include "CDialog.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// Template 2818: the name in the edit 2090, the prompt in the static text 2091. An empty title
// or prompt keeps the template's text.
class ZRUIMS_API ZRNameDialog : public CDialog
{
    DECLARE_DYNAMIC(ZRNameDialog)

public:
    static constexpr UINT kTemplate = 2818;

    explicit ZRNameDialog(const ZRString& title = ZRString(), const ZRString& prompt = ZRString(),
                          CWnd* pParentWnd = nullptr);
    // Title and prompt from string resources.
    ZRNameDialog(UINT titleId, UINT promptId, CWnd* pParentWnd = nullptr);
    ~ZRNameDialog() override;

    BOOL OnInitDialog() override;
    ZRString GetName() const { return m_strName; }
    // The name shown when the dialog opens.
    void SetName(const ZRString& name) { m_strName = name; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    ZRString m_strTitle;
    ZRString m_strPrompt;
    ZRString m_strName;
};
