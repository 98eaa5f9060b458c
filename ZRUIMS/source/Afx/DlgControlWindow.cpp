// The defaults of a dialog control's window: operations its kind does not have do nothing.
#include "DlgControlWindow.h"

#include "GdiFonts.h"

zr::DlgControlWindow::~DlgControlWindow() = default;

zr::DlgControlWindow::Number zr::DlgControlWindow::GetNumber(LONG&)
{
    return Number::Empty;
}

zr::DlgControlWindow::Number zr::DlgControlWindow::GetNumber(double&)
{
    return Number::Empty;
}

void zr::DlgControlWindow::SetNumber(LONG) {}

void zr::DlgControlWindow::SetNumber(double) {}

COLORREF zr::DlgControlWindow::GetColor()
{
    return COLORREF(-1);
}

void zr::DlgControlWindow::SetColor(COLORREF) {}

void zr::DlgControlWindow::AddItem(const ZRString&) {}

bool zr::DlgControlWindow::GetSelectedItemText(ZRString&)
{
    return false;
}

bool zr::DlgControlWindow::SelectItem(const ZRString&)
{
    return false;
}

void zr::DlgControlWindow::ClearSelection() {}

void zr::DlgControlWindow::SetImage(HBITMAP bitmap)
{
    if (bitmap != nullptr)
        DeleteObject(bitmap);
}

void zr::DlgControlWindow::SetReadOnly(bool) {}

void zr::DlgControlWindow::SetThreeState(bool) {}

void zr::DlgControlWindow::SetToolTip(const ZRString&) {}
