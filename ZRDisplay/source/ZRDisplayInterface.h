// The display interface of a document: its views by window, renderers by render mode and
// selectors by selection mode, the display layers with the node-building protocol, the
// process-wide display settings and the document's lighting and daylight values.
#pragma once

#include "ZRAngle.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRDisplayExport.h"
#include "ZRDispListMap.h"
#include "ZRExtMaterialServer.h"
#include "ZRGLFont.h"
#include "ZRParFileManager.h"
#include "ZRPictureFormat.h"
#include "ZRPoint3D.h"
#include "ZRRendererMap.h"
#include "ZRLooseLineFactory.h"
#include "ZRSolidFactory.h"

#include <map>

class CWnd;
class ZRBaseEdge;
class ZRBaseFace;
class ZRBaseGeoNode;
class ZRBaseNode;
class ZRBaseReferencedNode;
class ZRBaseSelFactory;
class ZRGroupNode;
class ZRMaterial;
class ZRModmat;
class ZRPoint2D;
class ZRRect;
class ZRNodeList;
class ZRPoint2D;
class ZRString;
class ZRViewInfo;
struct ZREdgeInfo;
struct ZRFaceInfo;
struct ZRFacetVertInfo;
struct ZRNodeInfo;

// The views of a document, by their window; the views belong to their windows.
typedef std::map<CWnd*, ZRViewInfo*> ZRViewInfoMap;

// Render modes: -1 none, 0 and 1 wire frame, 2 hidden line, 3 shaded, 4 hidden line with
// shading, 5 stipple, 6 and 7 none, 8 realistic, 9 artistic, 10 cross section, 11 fake shadow,
// 12 design, 13 marker style, 14 plain shaded, 15 hybrid hidden line.
typedef int RENDER_MODE;
// Selection modes: 0 none, 1 automatic object pick, 2 objects by edges, 3 by faces, 4 by faces
// and edges, 5 faces, 6 edges, 7 points.
typedef int SELECTION_MODE;

// How antialiased pictures are refined: 0 never, 1 for the styled render modes, 2 always.
enum EAntiAliasMode
{
    ANTIALIAS_OFF = 0,
    ANTIALIAS_PRESENTATION = 1,
    ANTIALIAS_ALL = 2
};

// One per document, not copyable (it owns its renderers, selectors and layers). Nothing GL
// happens before GLInitInterface, which runs once with a context current.
class ZRDISPLAY_API ZRDisplayInterface
{
public:
    // Makes the renderer of a render mode, or a selector of a selection mode with its object
    // kind; the rows of the mode table.
    typedef ZREnumerator* (*RendererClass)(ZRDisplayInterface* di);
    typedef ZREnumerator* (*SelectorClass)(ZRDisplayInterface* di, int objectKind);
    static constexpr int kRenderModeCount = 16;
    static constexpr int kSelectionModeCount = 8;
    // Period of the antialiasing refinement timers.
    static constexpr unsigned kAntialiasTimerPeriod = 2000;
    static constexpr unsigned kSelectionBufferSize = 102400;

    // --- Process-wide display settings
    static bool m_bSmoothShading;
    static int m_nDefAperture;
    static bool m_bFaceBasedSelection;
    static double m_dLaminaOffset;
    static double m_dPolygonOffset;
    static double m_dConstructionDiffuseLight;
    static double m_dConstructionAmbientLight;
    static bool m_bTextureOn;
    static bool m_bUseDisplayLists;
    static bool m_bUseEdgeAttribs;
    static bool m_bUseSelfColor;
    static int m_nAntiAliasQuality;
    static EAntiAliasMode m_eAntiAliasMode;
    // Hardware rendering wanted; false selects the software path of new views.
    static bool m_bHardwareAcceleration;
    static bool m_bSelectionDisplayBBox;
    static double m_dBBoxGapSize;
    static int m_nHandleSize;
    static int m_nHandleSizeThreshold;
    static bool m_bDrawCrossHairCursor;
    static bool m_bDragDimDisplay;
    static double m_dDragDimFontSize;
    static bool m_bDrawWorkSpaceInAxono;
    static bool m_bDrawPCS;
    static bool m_bDisplayInsertPoint;
    static bool m_bAutoHideWalls;
    static bool m_bAutoHide_WallsOnly;
    static bool m_bDrawOnlyFonts;
    static bool m_bForceUVCoords;
    static bool m_bDrawDynamicEdges;
    // Clip planes of views are applied when drawing; cleared while selections are highlighted.
    static bool m_bEnableClipPlanes;
    static bool m_bHiLight;
    static bool m_bDisplayListRecordInProgress;
    // Defaults of the lighting of new documents.
    static bool s_bDefaultStudioLightEnable;
    static bool s_bDefaultVisibleLightEnable;
    static bool s_bDefaultExpToneMappingEnable;
    static double s_dDefaultBloomIntensity;
    static double s_dDefaultIndirectLight;
    static double s_dDefaultLightAttenuation;
    static bool s_bDefaultAutoExposureEnable;
    static double s_dDefaultExposure;
    static bool s_bDefaultModelDayLightEnable;
    static double s_dDefaultModelDayLightIntensity;
    static ZRColor s_cDefaultModelDayLightColor;
    static bool s_bDefaultModelDayLightSunEnable;
    static double s_dDefaultModelDayLightSunIntensity;
    static ZRColor s_cDefaultModelDayLightSunColor;
    static double s_dDefaultModelDayLightSunHaze;
    static double s_dDefaultModelDayLightSunVisible;
    static ZRAngle s_cDefaultModelDayLightSunNorthAngle;
    static ZRAngle s_cDefaultModelDayLightSunAltitudeAngle;
    static ZRAngle s_cDefaultModelDayLightSunAzimuthAngle;
    static bool s_bDefaultModelDayLightWhiteBalance;
    // Kept for the settings only: a new document starts at 0.
    static double s_dDefaultModelBrightness;
    static double s_dDefaultModelContrast;
    static double s_dDefaultModelSaturation;
    // Live display interfaces.
    static int m_nInstanceCount;
    // The GLU tessellator of text and faces; made by the first GLInitialize.
    static void* s_pTessallationObj;
    static ZRPoint3D s_cBBScale;
    // The fonts of the display by name.
    static ZRGLFontMap m_cFontMap;
    // The material catalogue index of every display material server.
    static ZRParFileManager m_cParFileManager;
    static ZRString m_strShaderPath;
    static ZRString m_strShaderLog;

    // Fills the renderer and selector maps from the mode table; nothing GL.
    ZRDisplayInterface();
    ZRDisplayInterface(const ZRDisplayInterface&) = delete;
    ZRDisplayInterface& operator=(const ZRDisplayInterface&) = delete;
    // GLTerminate, then the maps delete their enumerators and the layers their nodes.
    virtual ~ZRDisplayInterface();

    // --- The mode table
    // The class of a render mode (null: the mode has no renderer); replaces the row and
    // answers the former one. Modes outside 0..15 are refused (null).
    static RendererClass SetRendererClass(RENDER_MODE mode, RendererClass cls);
    static RendererClass GetRendererClass(RENDER_MODE mode);
    static SelectorClass SetSelectorClass(SELECTION_MODE mode, SelectorClass cls);
    static SelectorClass GetSelectorClass(SELECTION_MODE mode);

    // --- Life cycle and GL context
    // Clears the building state and the selection, creates the default layer, the selection
    // buffer and the process's tessellator.
    void GLInitialize();
    // Once per interface with a context current: GL limits and state, then every renderer's
    // ReadSettings and Initialize in mode order.
    virtual void GLInitInterface();
    // Layers with their display lists, the selection buffer, then the renderers and selectors
    // are terminated. GLInitInterface does not run again afterwards.
    void GLTerminate();
    bool IsGLInitialized() const { return m_bGLInitialized; }
    // Makes a view's context current for work outside painting unless one is current; false
    // when no view other than except can take it.
    bool GLEnsureActiveContextBegin(CWnd* except);
    void GLEnsureActiveContextEnd();
    int GLGetMaxClippingPlanes() const { return m_nMaxClippingPlanes; }
    int GLGetMaxTextureUnits() const { return m_nMaxTextureUnits; }
    // The number of GL clip planes found by GLInitInterface (6 before it runs).
    int GetGLClipPlaneCount() const { return m_nMaxClippingPlanes; }
    unsigned* GetSelectionBuffer() const { return m_pSelectionBuffer; }
    void GLSetViewVolume(const ZRPoint3D& min, const ZRPoint3D& max);
    const ZRCube& GetViewVolume() const { return m_cViewVolume; }
    // A new reference on the material of that path, without bitmaps; null when the server
    // cannot deliver it.
    ZRMaterial* GetMaterial(const ZRString& path);
    ZRExtMaterialServer& GetMaterialServer() { return m_cMaterialServer; }
    // 1 for a negative quality, else 2^quality with the quality capped at 6.
    static int GLGetAntialiasPasses(int quality);

    // --- Views
    ZRViewInfoMap& GetViewInfoMap() { return m_cViewInfoMap; }
    ZRViewInfo* GetViewInfo(CWnd* wnd) const;
    // The first view (in window order) of that type; null when none.
    ZRViewInfo* GetPlanViewInfo() const;
    ZRViewInfo* GetFrontViewInfo() const;
    ZRViewInfo* GetAxonoViewInfo() const;
    ZRViewInfo* GetPerspViewInfo() const;
    // Redraws the views whose type bit is in the master's request mask, unless they animate;
    // nothing without a request.
    void DrawSlaveViews(ZRViewInfo* master);
    // Every view's bitmap-dirty flag; its second flag only when dirty is true.
    void SetAllBmpDirtyFlags(bool dirty, bool second);
    void SetAllSceneDirtyFlags(bool dirty);
    void SetAllLightDirtyFlags(bool dirty);
    // Antialiasing refinement timers (the view is the timer's id) for the views the
    // antialiasing mode names; views that animate or have no window are skipped.
    void SetAllAntialiasTimers();
    void KillAllAntialiasTimers();
    void StoreAllRenderModes();
    // Every view with a stored mode other than its own takes it back and tells its frame;
    // every stored mode is -1 afterwards.
    void RestoreAllRenderModes();

    // --- Renderers and selectors
    // The renderer of the mode's class, replacing (and deleting) an earlier one; null, map
    // unchanged, for a mode without a class.
    ZREnumerator* CreateRenderer(RENDER_MODE mode);
    ZREnumerator* GetRenderer(RENDER_MODE mode) const { return m_cRendererMap.Get(mode); }
    bool RemoveRenderer(RENDER_MODE mode) { return m_cRendererMap.Remove(mode); }
    void RemoveAllRenderers() { m_cRendererMap.RemoveAll(); }
    void ReadAllRendererSettings();
    bool GLIsRenderModeSupported(RENDER_MODE mode) const;
    // Selectors of modes 2 to 7; null for the others.
    ZREnumerator* CreateSelector(SELECTION_MODE mode);
    ZREnumerator* GetSelector(SELECTION_MODE mode) const { return m_cSelectorMap.Get(mode); }
    bool RemoveSelector(SELECTION_MODE mode) { return m_cSelectorMap.Remove(mode); }
    void RemoveAllSelectors() { m_cSelectorMap.RemoveAll(); }
    const ZRRendererMap& GetRendererMap() const { return m_cRendererMap; }
    const ZRSelectorMap& GetSelectorMap() const { return m_cSelectorMap; }
    // Stores the mode and answers the previous one.
    SELECTION_MODE SetSelectionMode(SELECTION_MODE mode)
    {
        const SELECTION_MODE previous = m_eSelectionMode;
        m_eSelectionMode = mode;
        return previous;
    }
    SELECTION_MODE GetSelectionMode() const { return m_eSelectionMode; }

    // --- Picking
    // Chooses the current selector: the one of the mode; for mode 1 the object selector by
    // edges, or (face-based selection on) by the view's render mode: by edges in wire frame,
    // by faces when shaded, by faces and edges in the other modes; render modes 7, 10, 11 and
    // unknown ones leave the current selector as it is.
    void SetSelectionEnumerator(SELECTION_MODE mode, RENDER_MODE renderMode);
    ZREnumerator* GetCurrentSelector() const { return m_pCurrentSelector; }
    // Picks at a point (screen: window pixels, view: view units) or in a rectangle with the
    // selector of the current selection mode and the view's render mode, with the view's
    // context current; the factory gets every hit and the accepted hits are counted. 0 without
    // a view, a context, a selector, or for a missing layer. The picks of a named layer at a
    // point and in a rectangle are virtual so that a display without GL (tests) can hand its
    // own hits.
    virtual int DoSelection(const ZRPoint2D& screen, const ZRPoint2D& view, ZRViewInfo* viewInfo,
                            ZRBaseSelFactory* factory, const char* layer, bool all);
    int DoSelection(const ZRPoint2D& screen, const ZRPoint2D& view, ZRViewInfo* viewInfo,
                    ZRBaseSelFactory* factory, ZRNodeList* list, bool all);
    int DoSelection(const ZRPoint2D& screen, const ZRPoint2D& view, ZRViewInfo* viewInfo,
                    ZRBaseSelFactory* factory, ZRGroupNode* group, bool all);
    virtual int DoSelection(const ZRRect& screen, const ZRRect& view, ZRViewInfo* viewInfo,
                            ZRBaseSelFactory* factory, const char* layer, bool all);
    int DoSelection(const ZRRect& screen, const ZRRect& view, ZRViewInfo* viewInfo,
                    ZRBaseSelFactory* factory, ZRNodeList* list, bool all);
    int DoSelection(const ZRRect& screen, const ZRRect& view, ZRViewInfo* viewInfo,
                    ZRBaseSelFactory* factory, ZRGroupNode* group, bool all);
    // The pick aperture in pixels (half the pick area's side); the setter writes it to
    // "Aperture" under "Velmora\Settings\Snap", the getter reads it from there (5, written
    // back, when missing).
    static void SetApertureSize(int size);
    static int GetApertureSize();

    // --- Drawing extra nodes into a view with the wire-frame renderer
    void GLBeginRenderSelection(ZRViewInfo* view, bool xorDraw, bool stencil);
    void GLRender(ZRBaseNode* node, ZRModmat* matrix);
    void GLRender(ZRNodeList* list, ZRModmat* matrix);
    void GLEndRenderSelection(ZRViewInfo* view, bool xorDraw, bool stencil);
    ZREnumerator* GetRenderSelectionRenderer() const { return m_pRenderSelection; }
    // Draws the list as a highlight into the view (or every view) and presents it.
    void GLRenderSelection(ZRViewInfo* view, ZRNodeList* list, ZRModmat* matrix);
    void GLRenderSelection(ZRNodeList* list, ZRModmat* matrix);

    // --- Model lighting, exposure and daylight (stored as given)
    void SetModelStudioLightEnable(bool on) { m_bStudioLightEnable = on; }
    bool GetModelStudioLightEnable() const { return m_bStudioLightEnable; }
    void SetModelVisibleLightEnable(bool on) { m_bVisibleLightEnable = on; }
    bool GetModelVisibleLightEnable() const { return m_bVisibleLightEnable; }
    void SetModelExpToneMappingEnable(bool on) { m_bExpToneMappingEnable = on; }
    bool GetModelExpToneMappingEnable() const { return m_bExpToneMappingEnable; }
    void SetModelBloomIntensity(double v) { m_dBloomIntensity = v; }
    double GetModelBloomIntensity() const { return m_dBloomIntensity; }
    void SetModelIndirectLight(double v) { m_dIndirectLight = v; }
    double GetModelIndirectLight() const { return m_dIndirectLight; }
    void SetModelLightAttenuation(double v) { m_dLightAttenuation = v; }
    double GetModelLightAttenuation() const { return m_dLightAttenuation; }
    void SetModelAutoExposureEnable(bool on) { m_bAutoExposureEnable = on; }
    bool GetModelAutoExposureEnable() const { return m_bAutoExposureEnable; }
    void SetModelExposure(double v) { m_dExposure = v; }
    double GetModelExposure() const { return m_dExposure; }
    void SetModelDayLightEnable(bool on) { m_bDayLightEnable = on; }
    bool GetModelDayLightEnable() const { return m_bDayLightEnable; }
    void SetModelDayLightIntensity(double v) { m_dDayLightIntensity = v; }
    // Effective: the sky's share, at most 0.3; 0 while the sky is off.
    double GetModelDayLightIntensity(bool effective) const;
    void SetModelDayLightColor(const ZRColor& c) { m_cDayLightColor = c; }
    // Effective: grey under white balance.
    ZRColor GetModelDayLightColor(bool effective) const;
    void SetModelDayLightSunEnable(bool on) { m_bSunEnable = on; }
    bool GetModelDayLightSunEnable() const { return m_bSunEnable; }
    void SetModelDayLightSunIntensity(double v) { m_dSunIntensity = v; }
    // Effective: the sun against the sum of sky and sun (at least 0.3).
    double GetModelDayLightSunIntensity(bool effective) const;
    void SetModelDayLightSunColor(const ZRColor& c) { m_cSunColor = c; }
    ZRColor GetModelDayLightSunColor(bool effective) const;
    void SetModelDayLightSunHaze(double v) { m_dSunHaze = v; }
    double GetModelDayLightSunHaze() const { return m_dSunHaze; }
    void SetModelDayLightSunVisible(double v) { m_dSunVisible = v; }
    double GetModelDayLightSunVisible() const { return m_dSunVisible; }
    void SetModelDayLightSunNorthAngle(const ZRAngle& a) { m_cSunNorthAngle = a; }
    ZRAngle GetModelDayLightSunNorthAngle() const { return m_cSunNorthAngle; }
    void SetModelDayLightSunAltitudeAngle(const ZRAngle& a) { m_cSunAltitudeAngle = a; }
    ZRAngle GetModelDayLightSunAltitudeAngle() const { return m_cSunAltitudeAngle; }
    void SetModelDayLightSunAzimuthAngle(const ZRAngle& a) { m_cSunAzimuthAngle = a; }
    ZRAngle GetModelDayLightSunAzimuthAngle() const { return m_cSunAzimuthAngle; }
    void SetModelDayLightWhiteBalance(bool on) { m_bDayLightWhiteBalance = on; }
    bool GetModelDayLightWhiteBalance() const { return m_bDayLightWhiteBalance; }
    void SetModelBrightness(double v) { m_dBrightness = v; }
    double GetModelBrightness() const { return m_dBrightness; }
    void SetModelContrast(double v) { m_dContrast = v; }
    double GetModelContrast() const { return m_dContrast; }
    void SetModelSaturation(double v) { m_dSaturation = v; }
    double GetModelSaturation() const { return m_dSaturation; }
    // The direction from the sun towards the scene (z up).
    ZRPoint3D GetModelDayLightSunDirection() const;

    // --- Building nodes (one node at a time in the process)
    ZRBaseGeoNode* GLBeginNewGeoNode(ZRBaseFactory* factory, ZRNodeInfo* info, bool addToLayer);
    void GLEndNewGeoNode();
    ZRBaseGeoNode* GLBeginSolid(unsigned key, const char* layer, bool addToLayer);
    void GLEndSolid() { GLEndNewGeoNode(); }
    ZRBaseGeoNode* GLBeginLooseLines(ZRNodeInfo* info, const char* layer, bool addToLayer);
    void GLEndLooseLines() { GLEndNewGeoNode(); }
    // Point nodes are not built here: null.
    ZRBaseGeoNode* GLBeginPoints() { return nullptr; }
    void GLEndPoints() {}
    void GLBeginVertList();
    void GLEndVertList();
    void GLBeginFaceList();
    void GLEndFaceList();
    void GLBeginEdgeList();
    void GLEndEdgeList();
    // Appends p unless index names a vertex already there; hands the current face the index.
    void GLAddVertex(const ZRPoint3D& p, unsigned index, ZRFacetVertInfo* info);
    // Hands the current face a vertex already there; nothing for an index out of range.
    void GLAddVertex(unsigned index, ZRFacetVertInfo* info);
    void GLAddVertex(const ZRPoint3D&, ZRFacetVertInfo*) {}
    void GLUpdateNode(ZRBaseNode*, unsigned) {}
    void GLBeginFace(ZRFaceInfo* info);
    void GLEndFace();
    void GLBeginLoop();
    void GLEndLoop();
    // Adds the factory's edge when a node is current and both vertex indices are given.
    void GLAddEdge(ZREdgeInfo* info);
    ZRBaseFactory* GetCurrentFactory() const { return m_pCurrentFactory; }
    ZRBaseGeoNode* GetCurrentNode() const { return m_pCurrentNode; }
    ZRBaseFace* GetCurrentFace() const { return m_pCurrentFace; }

    // --- Layers
    // A transform node placing geometry, filed into the layer ("DefaultLayer" for null).
    ZRBaseNode* GLCreateTransform(unsigned key, const ZRModmat& matrix, double offset,
                                  ZRBaseReferencedNode* geometry, ZRMaterial* material,
                                  const ZRColor& color, const char* layer);
    void GLAddToLayer(ZRBaseNode* node, const char* layer);
    ZRNodeList* GetLayer(const char* layer) const;
    void GLInitFaceFlags(const char* layer);
    // Removes and deletes the node from its layer, showing again the edges it hid.
    void GLDeleteNode(ZRBaseNode* node);
    // Hides (on) or shows the edge-on-edge edges that node's solid shares with others.
    void GLUpdateForEdgeOnEdgeFlag(ZRBaseNode* node, bool on);
    ZRDispListMap& GetDispListMap() { return m_cLayers; }

    // --- Small GL operations of node building
    // Generates a list name when list is 0, then opens it.
    static void GLNewList(unsigned& list, unsigned mode);
    static void GLEndList();
    static bool GLListRecordInProgress() { return m_bDisplayListRecordInProgress; }
    static void GLSetUserColor(ZRColor color);
    static ZRColor GLGetUserColor();

    // Deletes the process-wide tessellator when there is one.
    static void DeleteTessellator();

    // --- Immediate drawing with the current context, matrices and viewport
    // A square outline of 2 x half pixels around a world point.
    static void GLRectScr(const ZRPoint3D& centre, unsigned half);
    // The same corners stored in corners[first .. first + 3] and drawn; with again not
    // negative a second loop through corners[again .. again + 3].
    static void GLRectScr(const ZRPoint3D& centre, ZRPoint3D* corners, unsigned half, int first,
                          int again);
    // World points as the primitive (GL_LINES: count segments, else count points), issued
    // last point first; stipple, width and colour only where they differ from the plain line.
    static void GLLinesWld(ZRPoint3D* points, int count, int primitive, int factor,
                           unsigned short pattern, float width, const ZRColor* colour);
    // The same with each vertex an offset in window pixels from the projected anchor.
    static void GLLinesScr(const ZRPoint3D& anchor, ZRPoint2D* offsets, int count, int primitive,
                           int factor, unsigned short pattern, float width, const ZRColor* colour);
    // Red transparent quads (alpha), last point first; blending stays on.
    static void GLPlanesWld(ZRPoint3D* points, float alpha, int count, bool strip);
    // UTF-8 text in the current view's font; nothing without one.
    static void GLTextWld(const char* text, const ZRPoint3D& position, const ZRPoint3D& scale,
                          const ZRAngle& ax, const ZRAngle& ay, const ZRAngle& az);
    // Text facing the viewer, size pixels high, turned by angle in the screen plane and placed
    // offset pixels from the anchor.
    static void GLTextScr(const char* text, const ZRPoint3D& anchor, double size,
                          const ZRAngle& angle, const ZRPoint3D& offset);
    // Size of the text in the current font times the scale; false without a current font or
    // outline metrics.
    static bool GLGetTextExtentWld(const char* text, ZRPoint3D& origin, ZRPoint3D& size,
                                   const ZRPoint3D& scale);
    // The same with both factors pixels times the world length of one window unit.
    static bool GLGetTextExtentScr(const char* text, ZRPoint3D& origin, ZRPoint3D& size,
                                   double pixels);
    static void GLProject(ZRPoint3D world, ZRPoint3D& window);
    // GLU's result: true on success.
    static int GLUnProject(ZRPoint3D window, ZRPoint3D& world);
    // Clears the GL error flag while a view's context is current; reports nothing.
    static void GLCheckError(const char* where, int line);

    // --- Texture utilities (current context)
    // A new 2D texture without contents; always a name (storage errors go to GL's flag).
    static unsigned CreateEmptyTextureMap(int width, int height, int internalFormat, int filter,
                                          int wrap);
    // The same into texture, generated only when it is not a texture yet.
    static void CreateEmptyTextureMap(unsigned& texture, int width, int height, int internalFormat,
                                      int filter, int wrap);
    // A texture from the "TEXTURE" resource of that name (upper-cased); 0 on failure.
    static unsigned LoadTextureMap(const ZRString& name, int filter, int wrap);
    // A texture from the resource of that number and type; 0 on failure.
    static unsigned LoadTextureMap(unsigned id, const char* type, int filter, int wrap);
    // Level 0 of the texture as a picture file.
    static void WriteTextureMap(unsigned& texture, const ZRString& file, EPictureFileFormat format);

protected:
    friend class ZRViewInfo;
    // The frame window of a view's window, told of restored render modes; null when none.
    virtual CWnd* GetViewFrame(CWnd* wnd) const;
    // Invalidates the view's window with erase and repaints it at once.
    virtual void RedrawViewWindow(ZRViewInfo* view);

private:
    ZRViewInfo* FirstViewOfType(int type) const;
    static void CreateTessellator();

    ZRViewInfoMap m_cViewInfoMap;
    ZRRendererMap m_cRendererMap;
    ZRSelectorMap m_cSelectorMap;
    ZRDispListMap m_cLayers;
    ZRCube m_cViewVolume;
    SELECTION_MODE m_eSelectionMode = 0;
    ZREnumerator* m_pCurrentSelector = nullptr;
    ZREnumerator* m_pRenderSelection = nullptr;
    ZRBaseFactory* m_pCurrentFactory = nullptr;
    ZRBaseGeoNode* m_pCurrentNode = nullptr;
    ZRBaseFace* m_pCurrentFace = nullptr;
    ZRSolidFactory m_cSolidFactory;
    ZRLooseLineFactory m_cLooseLineFactory;
    unsigned* m_pSelectionBuffer = nullptr;
    bool m_bStudioLightEnable;
    bool m_bVisibleLightEnable;
    bool m_bExpToneMappingEnable;
    double m_dBloomIntensity;
    double m_dIndirectLight;
    double m_dLightAttenuation;
    bool m_bAutoExposureEnable;
    double m_dExposure;
    bool m_bDayLightEnable;
    double m_dDayLightIntensity;
    ZRColor m_cDayLightColor;
    bool m_bSunEnable;
    double m_dSunIntensity;
    ZRColor m_cSunColor;
    double m_dSunHaze;
    double m_dSunVisible;
    ZRAngle m_cSunNorthAngle;
    ZRAngle m_cSunAltitudeAngle;
    ZRAngle m_cSunAzimuthAngle;
    bool m_bDayLightWhiteBalance;
    double m_dBrightness = 0.0;
    double m_dContrast = 0.0;
    double m_dSaturation = 0.0;
    int m_nMaxTextureUnits = 1;
    int m_nMaxClippingPlanes = 6;
    bool m_bGLInitialized = false;
    ZRViewInfo* m_pContextView = nullptr;
    ZRExtMaterialServer m_cMaterialServer{&m_cParFileManager, false};
};
