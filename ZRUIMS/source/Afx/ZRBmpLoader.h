// ZRBmpLoader, one loaded bitmap with its size, from a resource, a file or a catalogue stream.
#pragma once

#include "GdiBitmaps.h"
#include "ZRUIMSExport.h"

class CDC;

// Holds at most one bitmap. Loading replaces it (the old one deleted under auto destroy),
// CloseBitmap empties it, the destructor deletes it under auto destroy. Copies share the
// handle.
class ZRUIMS_API ZRBmpLoader
{
public:
    ZRBmpLoader() = default;
    ZRBmpLoader(const ZRBmpLoader& other) = default;
    ZRBmpLoader& operator=(const ZRBmpLoader& other) = default;
    virtual ~ZRBmpLoader();

    void SetAutoDestroy(bool on) { m_bAutoDestroy = on; }
    bool GetAutoDestroy() const { return m_bAutoDestroy; }
    HBITMAP GetBitmap() const { return m_hBitmap; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    // The "BITMAP" resource id; on failure nothing changes.
    bool LoadBitmapA(unsigned int id);
    // A picture file by path, or with "file;stream" the stream "Bitmaps\" + stream of that
    // compound file (both parts must be given and the file must exist). On failure the held
    // bitmap stays. The device context is not used.
    bool LoadBitmapA(const char* name, CDC* dc);
    // Under auto destroy deletes the held bitmap and forgets it; sizes 0 in any case.
    void CloseBitmap();
    // Deletes the given bitmap (when not null); sizes 0; the held handle is not touched.
    void CloseBitmap(HBITMAP bitmap);

protected:
    // Holds the bitmap with its size, releasing the one held before.
    void Hold(HBITMAP bitmap, int width, int height);

    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bAutoDestroy = true;
    HBITMAP m_hBitmap = nullptr;
};
