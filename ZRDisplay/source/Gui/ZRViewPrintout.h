// Printing a view through the toolkit's print framework: one page whose device context is the
// printer's, set up, drawn and restored through the view's print protocol.
#pragma once

#include "ZRDisplayExport.h"

#include <wx/print.h>

#include <memory>

class CDC;
class ZRViewInfo;

namespace zrdisplay
{

// The view is printed on one page at scale view units per centimetre of paper (0: fitted to
// the page); the page's printable pixels are the print rectangle. The view must outlive the
// printout.
class ZRDISPLAY_API ViewPrintout : public wxPrintout
{
public:
    ViewPrintout(ZRViewInfo* view, double scale, const wxString& title = wxT("View"));
    ~ViewPrintout() override;

    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;
    bool OnPrintPage(int page) override;
    // Gives the view its screen and view areas back.
    void OnEndPrinting() override;

private:
    ZRViewInfo* m_pView;
    double m_dScale;
    // The printer's DC as the view reaches it; lives as long as the job.
    std::unique_ptr<CDC> m_pDC;
    bool m_bBegun = false;
};

} // namespace zrdisplay
