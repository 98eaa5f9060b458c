// CBCGPToolBarImages: the UI pack's image list of tool-bar buttons, a horizontal strip of
// equally sized images held in one bitmap.
#pragma once

#include "GdiBitmaps.h"
#include "PlatformPackExport.h"

// The strip and the size of one image. The list owns its strip bitmap and frees it when it is
// replaced or the list goes. Pixels keep their transparency in the top byte (0 transparent,
// 255 opaque).
class PLATFORM_PACK_API CBCGPToolBarImages
{
public:
    CBCGPToolBarImages() = default;
    ~CBCGPToolBarImages();
    CBCGPToolBarImages(const CBCGPToolBarImages&) = delete;
    CBCGPToolBarImages& operator=(const CBCGPToolBarImages&) = delete;

    // The size of one image (16 x 16 until set). A width or height below 1 is refused.
    BOOL SetImageSize(SIZE size);
    SIZE GetImageSize() const { return m_sizeImage; }

    // Takes the strip over (a copy of it when copy is TRUE); null empties the list.
    void SetImageWell(HBITMAP strip, BOOL copy = FALSE);
    // The strip; null for an empty list. The list keeps it.
    HBITMAP GetImageWell() const { return m_hbmImageWell; }
    // The number of whole images in the strip.
    int GetCount() const;
    BOOL IsValid() const { return m_hbmImageWell != nullptr; }
    void Clear() { SetImageWell(nullptr); }

    // The picture file (any format the toolkit reads: BMP, PNG ...) becomes the strip; a stored
    // Windows path is found as NativePath finds it. The "BITMAP" resource of the number does
    // the same from the resource modules. A picture without transparency of its own is
    // transparent where it is light grey (RGB 192, 192, 192), as the pack's strips are. FALSE,
    // the strip left as it was, when the picture cannot be read.
    BOOL Load(LPCTSTR lpszBmpFileName);
    BOOL Load(UINT uiResID);

private:
    HBITMAP m_hbmImageWell = nullptr;
    SIZE m_sizeImage{16, 16};
};
