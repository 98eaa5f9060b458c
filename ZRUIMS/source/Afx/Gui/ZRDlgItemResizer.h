// ZRDlgItemResizer: lays out child windows of a parent by anchoring their edges to the
// parent's sides, measured from the layout they had when they were registered.
#pragma once

#include "CRect.h"
#include "CSize.h"
#include "ZRUIMSExport.h"

#include <memory>
#include <vector>

class CWnd;

// Flags of zr::ItemResizerFlags: 0x01 left edge kept, 0x02 distance to the right side kept
// (both: stretches), 0x04 top kept, 0x08 distance to the bottom kept, 0x10 hidden while it
// would not lie wholly inside the parent's client area. Property sheets and pages use it; the
// flags are not those of ZRResizingDialog.
class ZRUIMS_API ZRDlgItemResizer
{
public:
    ZRDlgItemResizer();
    virtual ~ZRDlgItemResizer();
    ZRDlgItemResizer(const ZRDlgItemResizer&) = delete;
    ZRDlgItemResizer& operator=(const ZRDlgItemResizer&) = delete;

    // Registers the control with its present rectangle; flags 0 are ignored. The first control
    // sets the initial size to its parent's client size when none is known yet.
    void Add(CWnd* control, UINT flags);
    // The same for the parent's control of that id; nothing when there is none.
    void Add(CWnd* parent, int controlId, UINT flags);
    void SetInitialSize(int cx, int cy);
    void SetInitialSize(const CSize& size) { SetInitialSize(size.cx, size.cy); }
    CSize GetInitialSize() const { return CSize(m_nInitialWidth, m_nInitialHeight); }
    // Lays the controls out for the parent's present client size (nothing while the initial
    // size is unknown or the parent is minimised); controls that are gone are skipped.
    void Resize(CWnd* parent);
    // Forgets every control; the initial size stays.
    void Purge();
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        UINT flags;
        HWND hWnd;
        CRect initial;
    };

    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_nInitialWidth = 0;
    int m_nInitialHeight = 0;
};
