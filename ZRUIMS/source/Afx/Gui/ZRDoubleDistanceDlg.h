// ZRDoubleDistanceDlg: the dialog that asks for two lengths and an option (chamfering edges).
#pragma once

#include "CDialog.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

class CButton;

// Template 2767: the numeric fields 2689 and 2699 with their labels 2270 and 2271, the option
// check box 1468, OK (1) and Help (1755). Both lengths must be positive; otherwise the dialog
// stays open.
class ZRUIMS_API ZRDoubleDistanceDlg : public CDialog
{
public:
    static constexpr UINT kTemplate = 2767;
    static constexpr unsigned long kHelpContext = 65563;

    ZRDoubleDistanceDlg();
    ZRDoubleDistanceDlg(double first, double second, const char* title, const char* firstLabel,
                        const char* secondLabel, CWnd* pParent = nullptr);
    ~ZRDoubleDistanceDlg() override;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;

    ZRString m_strTitle;
    ZRString m_strFirstLabel;
    ZRString m_strSecondLabel;
    // The option check box while the dialog runs.
    CButton* m_pOptionCheck = nullptr;
    // Set by the caller: the option can be chosen, and whether it starts checked.
    bool m_bOptionEnabled = false;
    int m_nOptionCheckedAtStart = 0;
    // The result.
    bool m_bOptionChecked = false;
    // Centimetres.
    double m_dFirst = 0.0;
    double m_dSecond = 0.0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnHelp();

    DECLARE_MESSAGE_MAP()
};
