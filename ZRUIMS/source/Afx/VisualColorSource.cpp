// The system colours as the default visual-manager colours, and the installed source.
#include "VisualColorSource.h"

#include <atomic>

namespace
{
std::atomic<const zr::VisualColorSource*> g_installed{nullptr};
} // namespace

zr::VisualColorSource::~VisualColorSource() = default;

COLORREF zr::VisualColorSource::GetControlBackground() const
{
    return GetSysColor(COLOR_WINDOW);
}

COLORREF zr::VisualColorSource::GetInactiveSelection() const
{
    return GetSysColor(COLOR_BTNFACE);
}

COLORREF zr::VisualColorSource::GetHeaderFace() const
{
    return GetSysColor(COLOR_BTNFACE);
}

COLORREF zr::VisualColorSource::GetLineColor() const
{
    return GetSysColor(COLOR_BTNSHADOW);
}

const zr::VisualColorSource& zr::VisualColorSource::Current()
{
    static const VisualColorSource system;
    const VisualColorSource* source = g_installed.load();
    return source != nullptr ? *source : system;
}

const zr::VisualColorSource* zr::VisualColorSource::Install(const VisualColorSource* source)
{
    return g_installed.exchange(source);
}
