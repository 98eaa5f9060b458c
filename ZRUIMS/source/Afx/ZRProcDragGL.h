// ZRProcDragGL: the base of every rubber band, the figure drawn straight into a view with a
// self-inverting colour operation while a tool takes input, and its drawing state.
#pragma once

#include "ZRColor.h"
#include "ZRUIMSExport.h"

#include <cstdint>

class ZRAngle;
class ZRDisplayInterface;
class ZRPoint2D;
class ZRPoint3D;
class ZRString;
class ZRViewInfo;

// The drawing state of a band.
enum DRAG_STATUS : int32_t
{
    // Not started or ended: every drawing operation does nothing.
    DRAG_IDLE = 0,
    // Started on a view; no image of the band is on the screen.
    DRAG_BEGUN = 1,
    // An image is on the screen and is removed before the next one is drawn.
    DRAG_DRAWN = 2
};

// A rubber band. It draws into the view's picture with the logic operation GL_EQUIV, so that
// drawing the same figure a second time gives every pixel back: moving the band draws the old
// figure again (which removes it) and then the new one, and the scene is never redrawn.
// Derived bands say what the figure is (Display) and how the cursor changes it (Update,
// UpdateTF); this class owns the drawing protocol.
//
// Calling order: DrawBeg (view) and Init (first point) when input starts; Draw on every
// cursor move; after a redraw of the view DrawBeg again (the old image went with the redraw);
// DrawEnd at the end. Points are view coordinates (the view plane in scene units); the band
// turns them into world points through its view, projected onto the construction plane.
//
// Each drawing operation makes one pass: the display interface's render-selection bracket on
// the band's view (logic operation on, with the stencil flag every pixel inverted at most once
// per figure), the band colour ZRColorValues::m_Drag_deprecated, the view's clip planes off,
// the operation's work, then the bracket closed, which presents the picture. When the bracket
// cannot be opened (no GL state, no context) the pass draws nothing.
class ZRUIMS_API ZRProcDragGL
{
public:
    // The display interface is the document's; the band does not own it.
    ZRProcDragGL(ZRDisplayInterface* display, bool stencil);
    ZRProcDragGL(const ZRProcDragGL&) = default;
    ZRProcDragGL& operator=(const ZRProcDragGL&) = default;
    virtual ~ZRProcDragGL();

    // Starts the figure at a point; the base does nothing.
    virtual void Init(const ZRPoint2D& point);
    // State DRAG_BEGUN on the view; draws nothing. From DRAG_DRAWN an image still on the
    // screen is then not removed by the next Draw (callers do this after a redraw).
    virtual void DrawBeg(ZRViewInfo* view);
    // Moves the band by an offset (view units): removes the old image when one is drawn,
    // updates the figure and draws it; state DRAG_DRAWN. False without drawing while idle,
    // else the result of Update.
    virtual bool Draw(ZRViewInfo* view, double dx, double dy, double dz);
    // The same for a new cursor point.
    virtual bool Draw(ZRViewInfo* view, const ZRPoint2D& point);
    // The same with UpdateTF, leaving the state as it was.
    virtual bool DrawTF(ZRViewInfo* view, const ZRPoint2D& point);
    // Removes the image (one more drawing of the figure) and ends the band (DRAG_IDLE). Both
    // DrawEnd and Erase draw in the band's own view, not the one passed; idle they do nothing.
    virtual void DrawEnd(ZRViewInfo* view);
    // Removes the image and keeps the state.
    virtual void Erase(ZRViewInfo* view);
    // Draws the figure once in the current pass; the base draws nothing. It must draw exactly
    // the figure of the last drawing until Update changes it, extra parts included.
    virtual void Display();
    // Change the figure; the base changes nothing and answers false.
    virtual bool Update(double dx, double dy, double dz);
    virtual bool Update(const ZRPoint2D& point);
    virtual bool UpdateTF(const ZRPoint2D& point);

    DRAG_STATUS Status() const { return m_eStatus; }
    ZRViewInfo* GetView() const { return m_pView; }
    ZRDisplayInterface* GetDisplay() const { return m_pDisplay; }
    bool IsStencil() const { return m_bStencil; }

protected:
    // One drawing pass on the band's view: true when it could be opened; then ClosePass must
    // follow.
    bool OpenPass();
    void ClosePass();
    // Lets every pixel be inverted once more (stencil bands, between removal and drawing).
    void ClearStencil();
    // Whether the drawing operations below can draw: a view and a current GL context.
    bool CanDraw() const;
    // The world point of a view point, on the view's construction plane.
    ZRPoint3D World(const ZRPoint2D& view) const;

    // Drawing operations for Display, in the band's view, the current colour and width 1;
    // factor and pattern are GL's line stipple (1 and 0xFFFF: solid). Nothing is drawn without
    // a view or a current context.
    // One segment between two view points; nothing for a segment of no length.
    void DrawLineViw(const ZRPoint2D& a, const ZRPoint2D& b, int factor, unsigned short pattern);
    // A closed solid loop through the first count - 1 points (the last repeats the first).
    void DrawLineViw(const ZRPoint2D* points, int count);
    // The same through origin + offsets[i].
    void DrawLineViw(const ZRPoint2D& origin, const ZRPoint2D* offsets, int count);
    // A solid segment between two pixel offsets (y upwards) from the origin's screen position;
    // it keeps its size on the screen whatever the zoom.
    void DrawLineScr(const ZRPoint2D& origin, const ZRPoint2D& a, const ZRPoint2D& b);
    // A solid closed loop through the first count - 1 pixel offsets from the origin.
    void DrawLineScr(const ZRPoint2D& origin, const ZRPoint2D* offsets, int count);
    // Text in the scene, height scene units high, at the position's world point, lying in the
    // screen plane and turned by the angle about the viewing direction.
    void DrawTextViw(const ZRString& text, const ZRPoint2D& position, double height,
                     const ZRAngle& angle);
    // Its extent (scene units); false without a font or a context.
    bool GetTextExtentViw(const ZRString& text, ZRPoint3D& min, ZRPoint3D& max, double height);
    // Screen text height pixels high at the position's screen point, turned by the angle.
    void DrawTextScr(const ZRString& text, const ZRPoint2D& position, double height,
                     const ZRAngle& angle);
    // Its extent in world units; false without a font or a context.
    bool GetTextExtentScr(const ZRString& text, ZRPoint3D& min, ZRPoint3D& max, double height);
    // The current drawing colour; bands draw parts in their own colours and put the band
    // colour back.
    void SetUserColor(const ZRColor& colour);
    ZRColor GetUserColor() const;

    DRAG_STATUS m_eStatus = DRAG_IDLE;
    ZRViewInfo* m_pView = nullptr;
    bool m_bStencil;
    ZRDisplayInterface* m_pDisplay;

private:
    // The common frame of Draw and DrawTF: the update named by kind.
    bool DrawPass(ZRViewInfo* view, int kind, const ZRPoint2D* point, double dx, double dy,
                  double dz);

    bool m_bSavedClipPlanes = true;
};
