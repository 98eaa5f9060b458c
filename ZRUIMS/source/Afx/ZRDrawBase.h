// ZRDrawBase: the base of overlays drawn over the views, with the view flags and the managed
// flag by which their holders (tools, documents) list, draw and delete them.
#pragma once

#include "ZRUIMSExport.h"

#include <list>

class ZRViewInfo;

// An overlay. Its view flags hold the view types it is shown in (0x2000 perspective, 0x4000
// axonometric, 0x8000 front, 0x10000 plan) and 0x20000 for "only its holder's active view".
class ZRUIMS_API ZRDrawBase
{
public:
    ZRDrawBase() = default;
    ZRDrawBase(const ZRDrawBase&) = default;
    ZRDrawBase& operator=(const ZRDrawBase&) = default;
    virtual ~ZRDrawBase();

    // True when the holder deletes the overlay as it removes it; the base: false.
    virtual bool IsManaged() const { return false; }
    // Draws the overlay into the view; the base draws nothing and answers true.
    virtual bool Show(ZRViewInfo* vi);

    // Replaces the four view-type bits (0x1E000) with bits; other flags stay.
    void SetDrawAllowedViews(unsigned int bits)
    {
        m_nViewFlags = (m_nViewFlags & ~0x1E000u) | bits;
    }
    unsigned int GetDrawAllowedViews() const { return m_nViewFlags & 0x1E000u; }
    // Whether any of the bits is set in the view flags.
    bool IsDrawViewAllowed(unsigned int bits) const { return (m_nViewFlags & bits) != 0; }
    unsigned int GetViewFlags() const { return m_nViewFlags; }

protected:
    unsigned int m_nViewFlags = 0;
};

namespace zr
{
// The overlay list of a holder (a tool or a document), kept the same way by both.
// Adds draw at the end, once: an overlay already listed moves to the end.
ZRUIMS_API void AddDrawObject(std::list<ZRDrawBase*>& list, ZRDrawBase* draw);
// Takes draw off the list; a managed overlay is deleted and draw cleared.
ZRUIMS_API void RemoveDrawObject(std::list<ZRDrawBase*>& list, ZRDrawBase*& draw);
ZRUIMS_API bool HasDrawObject(const std::list<ZRDrawBase*>& list, const ZRDrawBase* draw);
} // namespace zr
