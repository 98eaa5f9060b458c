// zr::VisualColorSource: the colours that the UI pack's visual manager gives controls drawn in
// its visual style, replaceable by the pack's own visual manager.
#pragma once

#include "GdiObjects.h"
#include "ZRUIMSExport.h"

namespace zr
{
// The base answers with the system colours; the pack installs a source of its visual manager.
class ZRUIMS_API VisualColorSource
{
public:
    VisualColorSource() = default;
    virtual ~VisualColorSource();
    VisualColorSource(const VisualColorSource&) = delete;
    VisualColorSource& operator=(const VisualColorSource&) = delete;

    // The background of a control's window (lists and grids).
    virtual COLORREF GetControlBackground() const;
    // Selected rows of a control that has no focus (the pack's global colour data).
    virtual COLORREF GetInactiveSelection() const;
    // The face of a header band.
    virtual COLORREF GetHeaderFace() const;
    // The visual manager's line colour (separators, dividers).
    virtual COLORREF GetLineColor() const;

    // The source in use: the installed one, else the system colours.
    static const VisualColorSource& Current();
    // Installs a source (null: back to the system colours) and gives the one before; the
    // caller keeps it alive while it is installed.
    static const VisualColorSource* Install(const VisualColorSource* source);
};
} // namespace zr
