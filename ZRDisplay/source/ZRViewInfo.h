// The display state of one view: camera, view and screen areas, cached transforms, clip
// planes, construction plane and grid, background, its stored picture and its animations.
#pragma once

#include "MsgTypes.h"
#include "CRect.h"
#include "ZRAngle.h"
#include "ZRDisplayExport.h"
#include "ZRGLFont.h"
#include "ZRGLPBuffer.h"
#include "ZRGLToMovie.h"
#include "ZRLine3D.h"
#include "ZRMatrix3D.h"
#include "ZRModmat.h"
#include "ZRPictureFormat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint4D.h"
#include "ZRRect.h"
#include "ZRViewAreaAnimation.h"
#include "ZRViewBackground.h"

#include <cmath>
#include <list>
#include <memory>
#include <set>
#include <vector>

class CWnd;
class ZRAnimation;
class ZRArchive;
class ZRBitmap;
class ZRBaseNode;
class ZRBitmapDIB;
class CDC;
class CPrintInfo;
class ZRClipvol;
class ZRDisplayInterface;
class ZREnumerator;
class ZRIOStream;
class ZRNodeList;
class ZRString;

namespace zrdisplay
{
class ViewCanvasLink;
}
namespace zrgl
{
class ViewImage;
}

// Render modes of the display interface this class names.
typedef int RENDER_MODE;

// Coordinate systems: world (centimetres), view (the 2D plane of the view after the view
// matrix), screen (window pixels, y downwards) and construction plane ("Cst"). Points are row
// vectors (p' = p x M). A view made by the window constructor owns a share of the process's
// one GL context and draws into an image of its screen area that keeps the last frame.
class ZRDISPLAY_API ZRViewInfo
{
public:
    enum EViewType
    {
        VIEW_PLAN = 1,
        VIEW_FRONT = 2,
        VIEW_AXONO = 3,
        VIEW_PERSP = 4
    };
    enum EAntialiasingMode
    {
        ANTIALIAS_NONE = 0,
        ANTIALIAS_NOW = 1,
        ANTIALIAS_LATER = 2
    };
    enum EAnimationMode
    {
        ANIMATION_OFF = 0,
        ANIMATION_ADAPTIVE = 1,
        ANIMATION_ALWAYS = 2
    };
    enum EViewToWorldProjectionMode
    {
        PROJECT_VIEW_PLANE = 0,
        PROJECT_CPLANE = 1,
        PROJECT_CPLANE_THROUGH_POINT = 2
    };
    enum EScrollDirection
    {
        SCROLL_RIGHT = 0,
        SCROLL_LEFT = 1,
        SCROLL_UP = 2,
        SCROLL_DOWN = 3
    };

    // Pixel-format flags asked of a context.
    static constexpr unsigned PFD_DOUBLEBUFFER = 0x1;
    static constexpr unsigned PFD_DRAW_TO_WINDOW = 0x4;
    static constexpr unsigned PFD_DRAW_TO_BITMAP = 0x8;
    static constexpr unsigned PFD_SUPPORT_OPENGL = 0x20;
    static constexpr unsigned PFD_GENERIC_FORMAT = 0x40;
    // The message sent to the parent frame when the render mode changes.
    static constexpr unsigned WM_RENDERMODE_CHANGED = 0x41E;

    // The shared context, and the one made current by the last MakeCurrent (null after
    // MakeNotCurrent).
    static void* s_hRC;
    static void* s_hCurrentRC;
    static ZRGLFont s_cFont;
    static bool s_bFontCreated;
    static ZRGLFont* s_pCurrentFont;
    // Live views made by the window constructor.
    static int s_nNumViews;
    static EAnimationMode s_eAnimationMode;
    static double s_dMaxFrameTime;
    static double s_dGridSpacing;
    // The off-screen buffer every view renders its off-screen pictures into, and its largest
    // side (tests lower it to make tiles of small pictures).
    static ZRGLPBuffer s_cPBuffer;
    static int s_nPBufferMaxSide;

    // Member objects only: no context, not counted.
    ZRViewInfo();
    // The working constructor: counts the view, enters it in the display interface's map and
    // makes (or shares) the GL context; a window may be null for a view that only draws off
    // screen.
    ZRViewInfo(CWnd* wnd, ZRDisplayInterface* di, EViewType type, RENDER_MODE mode);
    ZRViewInfo(const ZRViewInfo&) = delete;
    ZRViewInfo& operator=(const ZRViewInfo&) = delete;
    virtual ~ZRViewInfo();

    // Takes type, render mode, camera, areas, matrices, clip and construction planes and the
    // background of other; keeps window, context, off-screen, print, movie and animation
    // state. The picture becomes dirty.
    void CopyAttributes(const ZRViewInfo* other);
    // The view record in the archive's direction; layouts switch at file version 80.
    void Serialize(ZRArchive& archive, ZRIOStream& stream);

    // --- Simple state
    bool IsPlan() const { return m_eViewType == VIEW_PLAN; }
    bool IsFront() const { return m_eViewType == VIEW_FRONT; }
    bool IsAxono() const { return m_eViewType == VIEW_AXONO; }
    bool IsPersp() const { return m_eViewType == VIEW_PERSP; }
    EViewType GetViewType() const { return m_eViewType; }
    RENDER_MODE GetRenderMode() const { return m_eRenderMode; }
    void StoreRenderMode() { m_eStoredRenderMode = m_eRenderMode; }
    // A new mode makes the picture dirty and tells the parent frame (message 0x41E); the
    // current mode again changes nothing.
    void SetRenderMode(RENDER_MODE mode);
    // The saved mode becomes current as with SetRenderMode when it differs; the saved mode is
    // -1 afterwards.
    void RestoreRenderMode();
    // The display interface's renderer of the current mode; null without one.
    ZREnumerator* GetRenderer() const;
    RENDER_MODE GetStoredRenderMode() const { return m_eStoredRenderMode; }
    const ZRRect& GetViewArea() const { return m_cViewArea; }
    void GetViewArea(ZRRect& r) const { r = m_cViewArea; }
    const ZRRect& GetScreenArea() const { return m_cScreenArea; }
    void GetScreenArea(ZRRect& r) const { r = m_cScreenArea; }
    const ZRRect& GetScissorArea() const { return m_cScissorArea; }
    void GetScissorArea(ZRRect& r) const { r = m_cScissorArea; }
    const ZRRect& GetTotalViewArea() const { return m_cTotalViewArea; }
    const ZRRect& GetTotalScreenArea() const { return m_cTotalScreenArea; }
    void EnableScissor(bool on) { m_bScissor = on; }
    bool IsScissorEnabled() const { return m_bScissor; }
    // A clipped zoom: the view shows only the part of its area given as the clip rectangle
    // (view units); the view's zoom commands set and clear it.
    bool IsClipped() const { return m_bClipped; }
    void SetClipped(bool clipped) { m_bClipped = clipped; }
    const ZRRect& GetClipRect() const { return m_cClipRect; }
    void SetClipRect(const ZRRect& r) { m_cClipRect = r; }
    // While collecting, every overlay offered to the view adds its view-type bits (0x1E000) to
    // the collected mask, whether it is drawn or not; switching collecting on empties the mask.
    bool IsCollectingOverlayTypes() const { return m_bCollectOverlayTypes; }
    void SetCollectingOverlayTypes(bool on)
    {
        m_bCollectOverlayTypes = on;
        if (on)
            m_nCollectedOverlayTypes = 0;
    }
    unsigned GetCollectedOverlayTypes() const { return m_nCollectedOverlayTypes; }
    void AddCollectedOverlayTypes(unsigned bits) { m_nCollectedOverlayTypes |= bits; }
    double GetNear() const { return m_dNear; }
    double GetFar() const { return m_dFar; }
    void SetViewBackground(const ZRViewBackground& b) { m_cBackground.Set(b); }
    const ZRViewBackground& GetViewBackground() const { return m_cBackground; }
    bool IsBmpDirty() const { return m_bBmpDirty; }
    // The fallback flag is taken only together with a dirty picture.
    void SetBmpDirtyFlag(bool dirty, bool fallback)
    {
        m_bBmpDirty = dirty;
        if (dirty)
            m_bSlowRendererFallback = fallback;
    }
    bool IsSlowRendererFallback() const { return m_bSlowRendererFallback; }
    bool IsSoftwareEmulated() const { return m_bSoftwareEmulation; }
    bool IsHardwareAccelerated() const { return !m_bSoftwareEmulation; }
    int GetColorBits() const { return m_nColorBits; }
    void SetViewID(long id) { m_nViewID = id; }
    long GetViewID() const { return m_nViewID; }
    bool IsClipPlanesEnabled() const { return m_bClipPlanesEnabled; }
    unsigned GetClipPlaneCount() const { return static_cast<unsigned>(m_vClipPlanes.size()); }
    void ResetMultipleFramesRecord()
    {
        m_bMultipleFramesInProgress = false;
        m_nMultipleFrame = 0;
    }
    void StartMultipleFramesRecord()
    {
        ++m_nMultipleFrame;
        m_bMultipleFramesInProgress = true;
    }
    void EndMultipleFramesRecord() { m_bMultipleFramesInProgress = false; }
    bool IsMultipleFramesInProgress() const { return m_bMultipleFramesInProgress; }
    int GetMultipleFrame() const { return m_nMultipleFrame; }
    void ResetLastError() { m_dwLastError = 0; }
    unsigned GetLastError() const { return m_dwLastError; }
    void SetLastError(unsigned bits) { m_dwLastError |= bits; }
    bool IsArtisticPassepartoutEnabled() const { return m_bArtisticPassepartout; }
    void SetArtisticPassepartout(bool on) { m_bArtisticPassepartout = on; }
    void EnableCPlane(bool on) { m_bCPlaneEnabled = on; }
    bool IsCPlaneEnabled() const { return m_bCPlaneEnabled; }
    const ZRPoint2D& GetGridOrigin() const { return m_cGridOrigin; }
    double GetGridSpacing() const { return s_dGridSpacing; }
    const ZRAngle& GetGridAngle() const { return m_cGridAngle; }
    const ZRPoint3D& GetPerspEyePoint() const { return m_cEyePoint; }
    const ZRPoint3D& GetPerspTargetPoint() const { return m_cTargetPoint; }
    const ZRPoint3D& GetUpVector() const { return m_cUpVector; }
    const double* GetGLViewMatrix() const { return m_adGLViewMatrix; }
    CWnd* GetWnd() const { return m_pWnd; }
    ZRDisplayInterface* GetDisplayInterface() const { return m_pDisplayInterface; }
    bool IsRenderToPBuffer() const { return m_bRenderToPBuffer; }
    // The rectangle (view units) onto which vector output maps the view's normalised device
    // square; while it is unset, the whole view area stands for it.
    const ZRRect& GetReferenceWindow() const
    {
        return m_cReferenceWindow.IsSet() ? m_cReferenceWindow : m_cTotalViewArea;
    }
    void SetReferenceWindow(const ZRRect& r) { m_cReferenceWindow = r; }
    // Whether renderers that keep a result across frames drop it at the start of a frame
    // (when the view, the scene or the lights changed, or the view draws off screen) and at
    // the end of every frame.
    bool IsDiscardResultAtStart() const { return m_bDiscardResultAtStart; }
    void SetDiscardResultAtStart(bool on) { m_bDiscardResultAtStart = on; }
    bool IsDiscardResultAtEnd() const { return m_bDiscardResultAtEnd; }
    void SetDiscardResultAtEnd(bool on) { m_bDiscardResultAtEnd = on; }
    // The view-axis coordinate of p under the cached world-to-view matrix (not refreshed),
    // less the view matrix's translation along that axis.
    double GetViewXformedPnt(const ZRPoint3D& p) const;

    // --- Camera
    void SetView(const ZRPoint3D& p, double dNear, double dFar);
    void SetView(const ZRPoint3D& p, const ZRAngle& a1, const ZRAngle& a2, double dNear,
                 double dFar);
    // Looks from eye at target with up as the upward direction.
    void SetView(const ZRPoint3D& eye, const ZRPoint3D& target, const ZRPoint3D& up, double dNear,
                 double dFar);
    const ZRModmat& GetViewMatrix() const { return m_cViewMatrix; }
    void GetViewMatrix(ZRModmat& m) const { m = m_cViewMatrix; }

    // --- View area; with bAnimate the change glides through the view's area animation.
    void SetViewArea(const ZRRect& r, bool bAnimate);
    // Shifts the area by minus d.
    void ViewAreaPan(const ZRPoint2D& d, bool bAnimate);
    // r widened or heightened to the screen's aspect ratio.
    void ViewAreaFit(const ZRRect& r, bool bAnimate);
    // r fitted to the screen's aspect keeping its width (perspective) or its height (others).
    void ViewAreaFitHorizontal(const ZRRect& r, bool bAnimate);
    // The area scaled by 1/f about its centre, kept within the perspective limit.
    void ViewAreaScale(double f, bool bAnimate);
    // Moves the area by f times its width (directions 0, 1) or height (2, 3).
    void ViewAreaScroll(double f, int dir, bool bAnimate);
    // Perspective views: the area of the opening angle at the near plane, also the largest.
    void SetPerspectiveViewArea(const ZRAngle& fov);
    void LimitToPerspectiveMaxViewArea(ZRRect& r) const;
    const ZRRect& GetPerspMaxViewArea() const { return m_cPerspMaxViewArea; }

    // --- Screen area; re-creates the picture store at the new size.
    void SetScreenArea(const ZRRect& r);
    // SetScreenArea with the client rectangle of the view's window; nothing without a window.
    void SetScreenAreaToClientRect();
    void InitGLViewport();

    double CalcSizeScreen2View(double s) const;
    double CalcSizeView2Screen(double v) const;

    // --- Point transforms
    void XFormPointScreen2View(const ZRPoint2D& s, ZRPoint2D& v) const;
    ZRPoint2D XFormPointScreen2View(const ZRPoint2D& s) const;
    void XFormPointView2Screen(const ZRPoint2D& v, ZRPoint2D& s) const;
    ZRPoint2D XFormPointView2Screen(const ZRPoint2D& v) const;
    void XFormPointWorld2View(const ZRPoint3D& p, ZRPoint2D& v);
    ZRPoint2D XFormPointWorld2View(const ZRPoint3D& p);
    void XFormPointWorld2Screen(const ZRPoint3D& p, ZRPoint2D& s);
    ZRPoint2D XFormPointWorld2Screen(const ZRPoint3D& p);
    // out is read in mode 2 (the plane is moved through it).
    void XFormPointView2World(const ZRPoint2D& v, ZRPoint3D& out, EViewToWorldProjectionMode mode);
    ZRPoint3D XFormPointView2World(const ZRPoint2D& v, EViewToWorldProjectionMode mode);
    void XFormPointView2World(const ZRPoint2D& v, ZRPoint3D& out, const ZRPlane& plane);
    void XFormPointScreen2World(const ZRPoint2D& s, ZRPoint3D& out,
                                EViewToWorldProjectionMode mode);
    ZRPoint3D XFormPointScreen2World(const ZRPoint2D& s, EViewToWorldProjectionMode mode);
    void XFormPointView2Cst(const ZRPoint2D& v, ZRPoint3D& c);
    void XFormPointCst2View(const ZRPoint3D& c, ZRPoint2D& v);
    void XFormPointWorld2Cst(const ZRPoint3D& p, ZRPoint3D& c) const;
    void XFormPointCst2World(const ZRPoint3D& c, ZRPoint3D& p) const;

    // --- Cached matrices
    void CalcMatWorld2View();
    void CalcMatView2World();
    void CalcMatCstWld();
    void CalcMatWldCst();
    void CalcMatCstViw();
    void CalcMatViwCst();
    const ZRModmat& GetMatWorld2View()
    {
        if (!m_bMatWorld2View)
            CalcMatWorld2View();
        return m_cMatWorld2View;
    }
    const ZRModmat& GetMatView2World()
    {
        if (!m_bMatView2World)
            CalcMatView2World();
        return m_cMatView2World;
    }
    const ZRModmat& GetMatWldCst();
    const ZRModmat& GetMatCstWld();
    const ZRModmat& GetMatCstViw();
    const ZRModmat& GetMatViwCst();

    // --- View directions
    // The line from the near to the far plane through the view point (needs the context).
    ZRLine3D GetViewRay(const ZRPoint2D& v);
    // The view's z axis in world coordinates.
    ZRPoint3D GetViewVector();
    void GetViewNormals(ZRPoint3D& x, ZRPoint3D& y, ZRPoint3D& z);
    // For each view axis the axis of basis (default: see the source) that lies closest.
    void GetBestViewNormalCorrelation(ZRPoint3D& x, ZRPoint3D& y, ZRPoint3D& z,
                                      const ZRMatrix3D* basis);

    // --- Construction plane
    void SetCPlane(const ZRPlane& plane, bool bEnable);
    void SetCPlaneMat(const ZRModmat& m, bool bEnable);
    bool GetCPlane(ZRPlane& out) const;
    ZRModmat GetCPlaneMat();

    // --- Grid
    void SetGridParameter(const ZRPoint2D& origin, double spacing, const ZRAngle& angle);
    void SetGridOrigin(const ZRPoint2D& origin);
    void SetGridSpacing(double spacing);
    void SetGridAngle(const ZRAngle& angle);
    void GetGridParameter(ZRPoint2D& origin, double& spacing, ZRAngle& angle) const;

    // --- GL set-up (a context must be current)
    void InitGLProjectionMatrix(double dDepthOffset);
    void InitGLViewMatrix();
    void SetScissorArea(const ZRRect& glRect, const ZRRect& viewRect);
    void ApplyScissorArea();

    // --- Clip planes
    // Copies n planes when given; a perspective view keeps its near plane last.
    void SetClipPlanes(const ZRPoint4D* planes, unsigned n);
    void EnableClipPlanes();
    void DisableClipPlanes();
    void ReEnableClipPlanes();
    void GetClipVol(ZRClipvol& vol) const;
    // Plane i, or (0, 0, 0, 1) past the last.
    ZRPoint4D GetClipPlane(unsigned i) const;

    // --- Context
    // Shares the process's context, making it when there is none; false when none can be
    // made.
    bool CreateRenderingContext();
    // Whether the context offers RGBA, depth >= 24 and stencil >= 8 for the flags; 1 when it
    // does, 0 otherwise.
    int FindBestPixelFormat(unsigned flags);
    bool ApplyPixelFormat(unsigned flags);
    // The software target: a DIB of the screen area's size.
    bool CreateSoftwareGLDib();
    // Makes the context current with this view's picture store bound, then deletes the
    // display lists and textures queued meanwhile. False while a ray pass runs: a view that
    // the pass's message dispatch asks to draw would take the context from the renderer that
    // waits for the pass.
    bool MakeCurrent();
    void MakeNotCurrent();
    // Shows the picture store in the window; nothing without a window or off screen.
    void SwapBuffer();
    // The picture store's pixels (RGBA, bottom row first); empty without one.
    bool ReadPicture(std::vector<unsigned char>& rgba, int& width, int& height);
    // The window that shows the picture (null: none); the view does not own it.
    void SetCanvasLink(zrdisplay::ViewCanvasLink* link) { m_pCanvasLink = link; }
    zrdisplay::ViewCanvasLink* GetCanvasLink() const { return m_pCanvasLink; }
    // The picture store (null until the first MakeCurrent).
    zrgl::ViewImage* GetImage() const { return m_pImage; }
    // Whether this view counted itself among the live views.
    bool IsCounted() const { return m_bCounted; }

    // --- Rendering (the caller has made the view's context current)
    // Renders the layer (null: the default) in the view's render mode: in tiles while
    // rendering off screen, otherwise into the view's picture. Mode 0 plain, 1 antialiased
    // now, 2 plain now and antialiased later by the view's timer.
    void Render(const char* layer, EAntialiasingMode mode);
    // The view's window timer (id: the view) that antialiases the picture after 2000 ms;
    // neither is touched while the animation timer runs.
    void SetAntialiasTimer();
    void KillAntialiasTimer();
    static void AntialiasingTimerProc(HWND hWnd, UINT message, UINT_PTR id, DWORD time);
    // Renders the antialiased picture once when the window is shown, the picture unchanged
    // since and the context can be had; then asks for a repaint.
    void OnAntialiasTimer();
    // Called with the view information after it made a new picture of its own accord (the
    // antialias pass), so that the window side can let running tools draw over it again. One
    // per process; null (the default) calls nothing.
    using NewPictureHook = void (*)(ZRViewInfo*);
    static void SetNewPictureHook(NewPictureHook hook) { s_pfnNewPicture = hook; }
    static NewPictureHook s_pfnNewPicture;
    // The stored picture: a texture of the screen area's size (made when tex is 0).
    bool CreateBackupTexture(unsigned& tex);
    // Copies the rendered picture into the stored picture / draws the stored picture again.
    void StoreBackGroundBmp();
    void LoadBackGroundBmp();
    void DrawBackground(ZREnumerator* renderer, const ZRPoint2D& offset);
    // Asks the window to repaint (erasing) and records which other views to redraw after it;
    // UpdateWindow repaints at once. Nothing while the animation timer runs.
    void Invalidate(bool redrawSlaves, unsigned mask);
    void UpdateWindow(bool redrawSlaves, unsigned mask);
    // Redraws the other views named by the recorded mask, once.
    void DrawSlaveViews();
    // Draws a node or a list with the renderer of mode over the current picture (highlights);
    // nothing while the display interface's selection mode is 0.
    void RenderNodeList(RENDER_MODE mode, ZRBaseNode* node, ZRModmat* m);
    void RenderNodeList(RENDER_MODE mode, ZRNodeList* list, ZRModmat* m);
    // The same set-up and tear-down split, to draw through the display interface in between.
    void BeginRender(RENDER_MODE mode);
    void EndRender();
    unsigned GetBackupTexture() const { return m_nBackupTexture; }

    // --- Off screen
    bool CreatePBuffer();
    void DeletePBuffer();
    // Switches off-screen mode: on, later renders go in tiles into target (owned by the
    // caller; null: a bitmap of the view's own). False in software emulation.
    bool SetRenderToPBuffer(bool on, ZRBitmap* target, CWnd* previewWnd);
    // The picture as a bitmap, resized to width x height when both are above 0; false when
    // nothing was written.
    bool WriteToBitmap(ZRBitmap* out, int width, int height);
    bool WriteToBitmap(ZRBitmapDIB* out, int width, int height);
    // The picture as a file (an empty name: the clipboard) or into a stream; false when
    // nothing was written.
    bool WriteToFile(const ZRString& file, int width, int height, EPictureFileFormat format);
    bool WriteToFile(ZRIOStream& stream, int width, int height, EPictureFileFormat format);
    ZRBitmap* GetPBufferBitmap() const { return m_pPBufferBitmap; }

    // --- Printing: a page set-up, then a picture per page, then the view restored.
    void BeginPrint(CDC* dc, double scale, const CRect& printRect, bool keepPicture);
    bool Print(CDC* dc, CPrintInfo* info);
    void PrintPreview();
    void EndPrint(bool keepPicture);
    // The printer's pixels per centimetre across and down (from its pixel and millimetre
    // sizes); 0 when the DC tells neither.
    static void GetPrinterPixelsPerCm(CDC* dc, double& kx, double& ky);

    // --- Movies
    bool GetAVISaveOptions(CWnd* parent);
    ZRString GetAVISaveCompressorDescription();
    // Starts recording frames of the screen area's size, both sides rounded down to multiples
    // of 4.
    bool StartRecord(const char* file, DWORD frameRate, DWORD compressor);
    bool EndRecord();
    ZRGLToMovie& GetMovie() { return m_cMovie; }

    // --- Animations
    bool FindAnimation(ZRAnimation* a) const { return m_setAnimations.count(a) != 0; }
    // Records how long the last frame took and updates the median of the last seven.
    void AddFrameTime(double ms);
    double GetLastFrameTime() const { return m_dLastFrameTime; }
    double GetMedianFrameTime() const { return m_dMedianFrameTime; }
    bool IsAnimationTimer() const { return m_bAnimationTimer; }
    size_t GetAnimationCount() const { return m_setAnimations.size(); }
    ZRViewAreaAnimation& GetViewAreaAnimation() { return m_cViewAreaAnimation; }
    // The interval of the next animation step from the median frame time.
    int GetAnimationInterval() const;
    bool IsRedrawSlaveViews() const { return m_bRedrawSlaveViews; }
    unsigned GetSlaveViewMask() const { return m_nSlaveViewMask; }
    // How often the window was asked to repaint.
    unsigned GetInvalidateCount() const { return m_nInvalidateCount; }

    // The window's timer callback; the timer id is the view.
    static void AnimationTimerProc(HWND hWnd, UINT message, UINT_PTR id, DWORD time);

protected:
    friend class ZRAnimation;
    friend class ZRAnimationFadeInOut;
    friend class ZRAnimationHideUnhideObject;
    friend class ZRViewAreaAnimation;

    void StartAnimation(ZRAnimation* a);
    void StopAnimation(ZRAnimation* a);
    void ClearAnimation();
    void OnAnimationTimer();
    // Asks the view's window to repaint (erasing); a view without a window asks its canvas.
    void InvalidateWindow();
    void KillViewTimer();
    bool SetViewTimer(unsigned interval);
    // The number of bands of width band, overlapping by overlap on inner edges, that cover
    // total; defined for band > 2 * overlap.
    static int GetNoBands(int total, int band, int overlap);

    void RenderView(const char* layer, EAntialiasingMode mode);
    void RenderMode(const char* layer, EAntialiasingMode aaMode);
    // False when the progress was cancelled (the previous picture is shown again).
    bool RenderModeAntialiased(const char* layer, EAntialiasingMode aaMode, bool showProgress);
    void RenderPBuffer(const char* layer, EAntialiasingMode aaMode);
    // Tells the parent frame that the render mode changed.
    void NotifyRenderModeChanged();
    // The highlight set-up shared by RenderNodeList and BeginRender; the renderer or null.
    ZREnumerator* BeginHighlight(RENDER_MODE mode);
    void EndHighlight(ZREnumerator* renderer);
    // Redraws the preview window at once.
    void RedrawPreview();

private:
    // (x, y, z, 1) x m divided by its w.
    static ZRPoint3D ProjectView2World(const ZRModmat& m, double x, double y, double z)
    {
        const double* r0 = m.RowPtr(0);
        const double* r1 = m.RowPtr(1);
        const double* r2 = m.RowPtr(2);
        const double* r3 = m.RowPtr(3);
        // One division: w is exactly 1 for the parallel views, where this changes nothing.
        const double f = 1.0 / (x * r0[3] + y * r1[3] + z * r2[3] + r3[3]);
        return ZRPoint3D((x * r0[0] + y * r1[0] + z * r2[0] + r3[0]) * f,
                         (x * r0[1] + y * r1[1] + z * r2[1] + r3[1]) * f,
                         (x * r0[2] + y * r1[2] + z * r2[2] + r3[2]) * f);
    }
    // Applies a new area at once or through the area animation.
    void ApplyViewArea(const ZRRect& r, bool bAnimate);
    void RefreshCst();
    void AfterSetView();
    void SerializeOld(ZRArchive& archive, ZRIOStream& stream);
    void SerializeCurrent(ZRArchive& archive, ZRIOStream& stream);
    // Reads the clip-plane count and the planes, refusing counts the stream cannot hold.
    void ReadClipPlanes(ZRIOStream& stream);
    void ReleasePicture();
    void DeleteSharedContext();

public:
    CWnd* m_pWnd = nullptr;
    ZRBitmapDIB* m_pSoftwareDib = nullptr;
    ZRDisplayInterface* m_pDisplayInterface = nullptr;
    // The view's picture store: its screen area's frame, kept between repaints.
    zrgl::ViewImage* m_pImage = nullptr;
    EViewType m_eViewType = VIEW_PLAN;
    RENDER_MODE m_eRenderMode = 4;
    RENDER_MODE m_eStoredRenderMode = -1;
    bool m_bSoftwareEmulation = false;
    int m_nColorBits = 24;
    long m_nViewID = 0;
    ZRRect m_cViewArea;
    ZRRect m_cTotalViewArea;
    ZRRect m_cScreenArea{0.0, 0.0, 1.0, 1.0};
    ZRRect m_cTotalScreenArea{0.0, 0.0, 1.0, 1.0};
    ZRRect m_cScissorArea;
    ZRRect m_cScissorRect;
    bool m_bScissor = false;
    bool m_bClipped = false;
    ZRRect m_cClipRect;
    bool m_bCollectOverlayTypes = false;
    unsigned m_nCollectedOverlayTypes = 0;
    double m_dNear = -5000.0;
    double m_dFar = 5000.0;
    ZRPoint3D m_cEyePoint;
    ZRPoint3D m_cTargetPoint;
    ZRPoint3D m_cUpVector;
    ZRRect m_cPerspMaxViewArea;
    ZRModmat m_cViewMatrix;
    double m_adGLViewMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool m_bClipPlanesEnabled = false;
    bool m_bClipPlanesRestore = false;
    std::vector<ZRPoint4D> m_vClipPlanes;
    ZRModmat m_cMatWorld2View;
    bool m_bMatWorld2View = false;
    ZRModmat m_cMatView2World;
    bool m_bMatView2World = false;
    ZRModmat m_cMatWldCst;
    bool m_bMatWldCst = false;
    ZRModmat m_cMatCstWld;
    bool m_bMatCstWld = false;
    ZRModmat m_cMatCstViw;
    bool m_bMatCstViw = false;
    ZRModmat m_cMatViwCst;
    bool m_bMatViwCst = false;
    ZRPlane m_cCPlane;
    ZRModmat m_cCPlaneMat;
    bool m_bCPlaneEnabled = false;
    bool m_bBmpDirty = true;
    bool m_bSlowRendererFallback = false;
    ZRViewBackground m_cBackground;
    double m_dJitterX = 0.0;
    double m_dJitterY = 0.0;
    // The stored picture: a texture of the screen area, and its size.
    unsigned m_nBackupTexture = 0;
    int m_nBackupWidth = 0;
    int m_nBackupHeight = 0;
    ZRGLToMovie m_cMovie;
    bool m_bMultipleFramesInProgress = false;
    int m_nMultipleFrame = 0;
    bool m_bArtisticPassepartout = true;
    ZRRect m_cPrintViewArea;
    ZRRect m_cPrintScreenArea;
    ZRRect m_cPrintScissorRect;
    ZRRect m_cPrintScissorArea;
    bool m_bPrintScissor = false;
    int m_nPrintWidth = 0;
    int m_nPrintHeight = 0;
    int m_nPrintX = 0;
    int m_nPrintY = 0;
    bool m_bPrintPictureReady = false;
    CDC* m_pPrintDC = nullptr;
    ZRBitmap* m_pPrintBitmap = nullptr;
    bool m_bRenderToPBuffer = false;
    ZRBitmap* m_pPBufferBitmap = nullptr;
    bool m_bOwnsPBufferBitmap = true;
    bool m_bFirstTile = true;
    bool m_bLastTile = true;
    unsigned m_dwLastError = 0;
    CWnd* m_pPreviewWnd = nullptr;
    double m_dLastFrameTime = 0.0;
    double m_dMedianFrameTime = 0.0;
    std::list<double> m_lFrameTimes;
    bool m_bAnimationTimer = false;
    std::set<ZRAnimation*> m_setAnimations;
    ZRViewAreaAnimation m_cViewAreaAnimation{this};
    bool m_bRedrawSlaveViews = false;
    unsigned m_nSlaveViewMask = 0;
    ZRPoint2D m_cGridOrigin;
    ZRAngle m_cGridAngle;
    ZRRect m_cReferenceWindow;
    bool m_bDiscardResultAtStart = true;
    bool m_bDiscardResultAtEnd = false;

private:
    // Counted in s_nNumViews by the window constructor (only such views count down).
    bool m_bCounted = false;
    unsigned m_nInvalidateCount = 0;
    // The window side of a view shown in a canvas; null otherwise.
    zrdisplay::ViewCanvasLink* m_pCanvasLink = nullptr;
};

// The point maps every tool calls for each pointer move and each drawn point: inline, so that
// loops over many points keep the area factors out of the loop.

inline void ZRViewInfo::XFormPointScreen2View(const ZRPoint2D& s, ZRPoint2D& v) const
{
    const ZRRect& sa = m_cScreenArea;
    const ZRRect& va = m_cViewArea;
    // x and y apart, each over its own extent: an area without height still maps x.
    v.x = (s.x - sa.min.x) / std::fabs(sa.max.x - sa.min.x) * std::fabs(va.max.x - va.min.x) +
          va.min.x;
    v.y = va.max.y -
          (s.y - sa.min.y) / std::fabs(sa.max.y - sa.min.y) * std::fabs(va.max.y - va.min.y);
}

inline void ZRViewInfo::XFormPointView2Screen(const ZRPoint2D& v, ZRPoint2D& s) const
{
    const ZRRect& sa = m_cScreenArea;
    const ZRRect& va = m_cViewArea;
    s.x = (v.x - va.min.x) / std::fabs(va.max.x - va.min.x) * std::fabs(sa.max.x - sa.min.x) +
          sa.min.x;
    s.y = sa.max.y -
          (v.y - va.min.y) / std::fabs(va.max.y - va.min.y) * std::fabs(sa.max.y - sa.min.y);
}

inline void ZRViewInfo::XFormPointWorld2View(const ZRPoint3D& p, ZRPoint2D& v)
{
    const ZRModmat& m = GetMatWorld2View();
    const double* r0 = m.RowPtr(0);
    const double* r1 = m.RowPtr(1);
    const double* r2 = m.RowPtr(2);
    const double* r3 = m.RowPtr(3);
    const double f = 1.0 / (p.x * r0[3] + p.y * r1[3] + p.z * r2[3] + r3[3]);
    v.x = (p.x * r0[0] + p.y * r1[0] + p.z * r2[0] + r3[0]) * f;
    v.y = (p.x * r0[1] + p.y * r1[1] + p.z * r2[1] + r3[1]) * f;
}

inline void ZRViewInfo::XFormPointWorld2Screen(const ZRPoint3D& p, ZRPoint2D& s)
{
    ZRPoint2D v(0.0, 0.0);
    XFormPointWorld2View(p, v);
    XFormPointView2Screen(v, s);
}

inline void ZRViewInfo::XFormPointScreen2World(const ZRPoint2D& s, ZRPoint3D& out,
                                               EViewToWorldProjectionMode mode)
{
    ZRPoint2D v(0.0, 0.0);
    XFormPointScreen2View(s, v);
    // The plain cases without a plane to meet; the others go the long way.
    if (IsPersp())
        out = ProjectView2World(GetMatView2World(), v.x, v.y, -m_dNear);
    else if (mode == PROJECT_VIEW_PLANE)
        out = ProjectView2World(GetMatView2World(), v.x, v.y, 0.0);
    else
        XFormPointView2World(v, out, mode); // mode 2 reads out
}

inline ZRPoint2D ZRViewInfo::XFormPointScreen2View(const ZRPoint2D& s) const
{
    ZRPoint2D v(0.0, 0.0);
    XFormPointScreen2View(s, v);
    return v;
}

inline ZRPoint2D ZRViewInfo::XFormPointView2Screen(const ZRPoint2D& v) const
{
    ZRPoint2D s(0.0, 0.0);
    XFormPointView2Screen(v, s);
    return s;
}

inline ZRPoint2D ZRViewInfo::XFormPointWorld2View(const ZRPoint3D& p)
{
    ZRPoint2D v(0.0, 0.0);
    XFormPointWorld2View(p, v);
    return v;
}

inline ZRPoint2D ZRViewInfo::XFormPointWorld2Screen(const ZRPoint3D& p)
{
    ZRPoint2D s(0.0, 0.0);
    XFormPointWorld2Screen(p, s);
    return s;
}

inline ZRPoint3D ZRViewInfo::XFormPointScreen2World(const ZRPoint2D& s,
                                                    EViewToWorldProjectionMode mode)
{
    ZRPoint3D out;
    XFormPointScreen2World(s, out, mode);
    return out;
}
