// The display interface of a document: its views by window, the display settings shared by
// all documents and the GL state set up when a context is made.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRGLFont.h"

#include <map>

class CWnd;
class ZRViewInfo;

// The views of a document, by their window.
typedef std::map<CWnd*, ZRViewInfo*> ZRViewInfoMap;

class ZRDISPLAY_API ZRDisplayInterface
{
public:
    // Hardware rendering wanted; false selects the software path of new views.
    static bool m_bHardwareAcceleration;
    // Clip planes of views are applied when drawing.
    static bool m_bEnableClipPlanes;
    // The fonts of the display by name.
    static ZRGLFontMap m_cFontMap;
    // The GLU tessellator of text and faces; made on first use, deleted with the last view.
    static void* s_pTessallationObj;

    ZRDisplayInterface() = default;
    ZRDisplayInterface(const ZRDisplayInterface&) = delete;
    ZRDisplayInterface& operator=(const ZRDisplayInterface&) = delete;
    virtual ~ZRDisplayInterface() = default;

    // Initialises the GL state of a context just made current; learns the number of GL clip
    // planes.
    virtual void GLInitInterface();
    // The number of GL clip planes found by GLInitInterface (6 before it runs).
    int GetGLClipPlaneCount() const { return m_nGLClipPlanes; }

    ZRViewInfoMap& GetViewInfoMap() { return m_cViewInfoMap; }
    // Calls SetBmpDirtyFlag on every view of the map.
    void SetAllBmpDirtyFlags(bool dirty, bool fallback);

    // Deletes the process-wide tessellator when there is one.
    static void DeleteTessellator();

private:
    ZRViewInfoMap m_cViewInfoMap;
    int m_nGLClipPlanes = 6;
};
