// ZRDrawBase: the base of overlays drawn over the views, with the view flags and the managed
// flag by which their holders (tools, documents) list, draw and delete them.
//
// An overlay keeps a line and a fill colour, its arrow, gap and text sizes (pixels, and the
// same in view units once Show has run), its coordinate mode and the view types it is shown
// in. Show sets up one drawing pass in one view and calls Draw; derived overlays draw from
// Draw with the primitives below, which issue immediate-mode GL in the current coordinate
// mode. The primitives are implemented with the window code (Gui/ZRDrawBaseDraw.cpp): they
// touch GL and run only inside a view's repaint.
#pragma once

#include "ZRColor.h"
#include "ZRUIMSExport.h"

#include <list>

class CString;
class ZRBaseView;
class ZRCube;
class ZRLine2D;
class ZRLine3D;
class ZRModmat;
class ZRPoint2D;
class ZRPoint3D;
class ZRRect;
class ZRString;
class ZRAngle;
class ZRViewInfo;

// An overlay. Its view flags hold the view types it is shown in (0x2000 perspective, 0x4000
// axonometric, 0x8000 front, 0x10000 plan) and 0x20000 for "only its holder's active view".
class ZRUIMS_API ZRDrawBase
{
public:
    enum ECoordinateMode
    {
        COORDINATES_VIEW = 0,
        COORDINATES_WORLD = 1
    };
    enum EArrowType
    {
        ARROW_NONE = 0,
        ARROW_OPEN = 1,
        ARROW_FILLED = 2
    };
    enum ELengthDimensionType
    {
        LENGTH_PLAIN = 0,
        LENGTH_OFFSET = 1,
        LENGTH_HANDLES = 2,
        LENGTH_EXTENSION = 3
    };
    enum EAlignmentModeHorizontal
    {
        ALIGN_START = 0,
        ALIGN_CENTRE = 1,
        ALIGN_END = 2
    };
    enum EAlignmentModeVertical
    {
        ALIGN_BASE = 0,
        ALIGN_HALF = 1,
        ALIGN_FULL = 2
    };

    ZRDrawBase() = default;
    ZRDrawBase(const ZRDrawBase&) = default;
    ZRDrawBase& operator=(const ZRDrawBase&) = default;
    virtual ~ZRDrawBase();

    // True when the holder deletes the overlay as it removes it; the base: false.
    virtual bool IsManaged() const { return false; }
    virtual bool GetMessageString(CString& text, int id);
    // One drawing pass in the view: GL state, sizes, view coordinates, Draw, state restored.
    virtual bool Show(ZRViewInfo* vi);
    // The overlay's drawing; the base draws nothing.
    virtual void Draw(ZRViewInfo* vi);
    virtual void Init(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint);
    // A relative move.
    virtual void Update(double dx, double dy, double dz);
    virtual void Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint);

    // --- Settings
    void SetLineColor(const ZRColor& c) { m_cLineColor = c; }
    void SetFillColor(const ZRColor& c) { m_cFillColor = c; }
    void SetColor(const ZRColor& line, const ZRColor& fill)
    {
        m_cLineColor = line;
        m_cFillColor = fill;
    }
    void SetColor(const ZRColor& c) { SetColor(c, c); }
    const ZRColor& GetLineColor() const { return m_cLineColor; }
    const ZRColor& GetFillColor() const { return m_cFillColor; }

    // Replaces the four view-type bits (0x1E000) with bits; other flags stay.
    void SetDrawAllowedViews(unsigned int bits)
    {
        m_nViewFlags = (m_nViewFlags & ~0x1E000u) | bits;
    }
    unsigned int GetDrawAllowedViews() const { return m_nViewFlags & 0x1E000u; }
    // Whether any of the bits is set in the view flags.
    bool IsDrawViewAllowed(unsigned int bits) const { return (m_nViewFlags & bits) != 0; }
    // Whether the overlay is shown in the view by its type; 0x20000 allows any view, a null
    // view none.
    bool IsDrawViewAllowed(ZRBaseView* view) const;
    unsigned int GetViewFlags() const { return m_nViewFlags; }

    // Switches between view coordinates (identity model-view matrix pushed, blending on,
    // depth test and culling off) and world coordinates (the view matrix popped back).
    void SetCoordinateMode(ECoordinateMode mode);
    ECoordinateMode GetCoordinateMode() const { return m_eCoordinateMode; }
    void SetSegments(int n) { m_nSegments = n > 0 ? n : 1; }
    int GetSegments() const { return m_nSegments; }

    double GetArrowSize() const { return m_dArrowSize; }
    double GetArrowSizeView() const { return m_dArrowSizeView; }
    double GetGapSize() const { return m_dGapSize; }
    double GetGapSizeView() const { return m_dGapSizeView; }
    double GetTextSize() const { return m_dTextSize; }
    double GetTextSizeView() const { return m_dTextSizeView; }

    // --- Drawing primitives (a GL context must be current; call from Draw)
    void DrawHandle(const ZRPoint2D& p, double s);
    void DrawLine(const ZRLine2D& l);
    void DrawLine(const ZRPoint2D& p1, const ZRPoint2D& p2);
    void DrawLine(const ZRLine3D& l);
    void DrawLine(const ZRPoint3D& p1, const ZRPoint3D& p2);
    void DrawInfiniteLine(ZRViewInfo* vi, const ZRLine2D& l);
    void DrawInfiniteLine(ZRViewInfo* vi, const ZRPoint2D& p1, const ZRPoint2D& p2);
    void DrawArc(const ZRPoint2D& c, double r);
    void DrawFilledArc(const ZRPoint2D& c, double r);
    void DrawArc(const ZRPoint2D& c, double r, const ZRPoint2D& p1, const ZRPoint2D& p2);
    void DrawFilledArc(const ZRPoint2D& c, double r, const ZRPoint2D& p1, const ZRPoint2D& p2);
    void DrawArc(const ZRModmat& m, double r, const ZRAngle& from, const ZRAngle& to);
    void DrawRect(const ZRRect& r);
    void DrawFilledRect(const ZRRect& r);
    void DrawQuad(const ZRPoint2D& p1, const ZRPoint2D& p2, const ZRPoint2D& p3,
                  const ZRPoint2D& p4);
    void DrawFilledQuad(const ZRPoint2D& p1, const ZRPoint2D& p2, const ZRPoint2D& p3,
                        const ZRPoint2D& p4);
    void DrawRectRing(const ZRRect& r, double w);
    void DrawFilledRectRing(const ZRRect& r, double w);
    void DrawTriangle(const ZRPoint2D& p1, const ZRPoint2D& p2, const ZRPoint2D& p3);
    void DrawFilledTriangle(const ZRPoint2D& p1, const ZRPoint2D& p2, const ZRPoint2D& p3);
    void DrawTriangle(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3);
    void DrawFilledTriangle(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3);
    void DrawCube(const ZRCube& c);
    void DrawCube(const ZRPoint3D& min, const ZRPoint3D& max);
    void DrawLineArrow(const ZRLine2D& l, EArrowType start, EArrowType end);
    void DrawLineArrow(const ZRPoint2D& p1, const ZRPoint2D& p2, EArrowType start, EArrowType end);
    void DrawArcArrow(const ZRPoint2D& c, double r, const ZRPoint2D& p1, const ZRPoint2D& p2,
                      EArrowType start, EArrowType end);
    void DrawChoiceArrow(ZRViewInfo* vi, const ZRPoint2D& origin, const ZRPoint2D& direction,
                         double sizePixels);
    void DrawLengthDimension(ZRViewInfo* vi, const ZRPoint2D& p1, const ZRPoint2D& p2,
                             ELengthDimensionType type, double pixels, const ZRString& text,
                             bool textAtStart);
    void DrawAngleDimension(ZRViewInfo* vi, const ZRPoint2D& c, const ZRPoint2D& p1,
                            const ZRPoint2D& p2, double radiusPixels, const ZRString& text);
    void DrawRadiusDimension(ZRViewInfo* vi, const ZRPoint2D& c, const ZRPoint2D& p,
                             const ZRString& text);
    // Eight faint passes, each shifted by under half a pixel, the same shifts every frame.
    void DrawTextA(ZRViewInfo* vi, const ZRString& text, const ZRPoint2D& p1, const ZRPoint2D& p2,
                   double heightPixels, EAlignmentModeHorizontal horizontal,
                   EAlignmentModeVertical vertical);
    void DrawBitmap(const ZRRect& r, unsigned int texture, bool white);

protected:
    ZRColor m_cFillColor;
    ZRColor m_cLineColor;
    double m_dArrowSize = 10.0;
    double m_dArrowSizeView = 0.0;
    double m_dGapSize = 5.0;
    double m_dGapSizeView = 0.0;
    double m_dTextSize = 10.0;
    double m_dTextSizeView = 0.0;
    ECoordinateMode m_eCoordinateMode = COORDINATES_VIEW;
    int m_nSegments = 36;
    unsigned int m_nViewFlags = 0;
};

// An overlay that the user drags: it takes left-button presses, moves and releases.
class ZRUIMS_API ZRModifierBase : public ZRDrawBase
{
public:
    bool IsPressed() const { return m_bPressed; }
    void SetPressed(bool b) { m_bPressed = b; }
    bool IsMouseOver() const { return m_bMouseOver; }
    void SetMouseOver(bool b) { m_bMouseOver = b; }

    // True when the press is taken; the base takes none and clears pressed.
    virtual bool OnMouseLBDown(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint);
    virtual void OnMouseMove(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint);
    // The base clears pressed.
    virtual void OnMouseLBUp(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint);

protected:
    bool m_bPressed = false;
    bool m_bMouseOver = false;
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
