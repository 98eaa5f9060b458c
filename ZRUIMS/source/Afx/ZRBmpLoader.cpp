// ZRBmpLoader: loading and releasing the one held bitmap.
#include "ZRBmpLoader.h"

#include "CException.h"
#include "CfxFile.h"
#include "ZRArchive.h"
#include "ZRBitmapLoading.h"
#include "ZRIOStream.h"
#include "ZRStreamFile.h"
#include "ZRString.h"

#include <new>

ZRBmpLoader::~ZRBmpLoader()
{
    if (m_bAutoDestroy && m_hBitmap)
        DeleteObject(m_hBitmap);
}

void ZRBmpLoader::Hold(HBITMAP bitmap, int width, int height)
{
    if (m_bAutoDestroy && m_hBitmap && m_hBitmap != bitmap)
        DeleteObject(m_hBitmap);
    m_hBitmap = bitmap;
    m_nWidth = width;
    m_nHeight = height;
}

bool ZRBmpLoader::LoadBitmapA(unsigned int id)
{
    int width = 0, height = 0;
    HBITMAP bitmap = ZRLoadBitmap(id, width, height);
    if (!bitmap)
        return false;
    Hold(bitmap, width, height);
    return true;
}

bool ZRBmpLoader::LoadBitmapA(const char* name, CDC*)
{
    if (!name)
        return false;
    int width = 0, height = 0;
    HBITMAP bitmap = nullptr;
    ZRString file, stream;
    if (!CfxParseStreamName(ZRString(name), file, stream))
        bitmap = ZRLoadBitmap(name, width, height);
    else if (!file.IsEmpty() && !stream.IsEmpty() && CfxFileExists(file))
    {
        try
        {
            ZRArchive archive(file, 9, false, false, 4096);
            const ZRString path = ZRString("Bitmaps\\") + stream;
            if (archive.IsStream(path, ZRString()))
            {
                ZRIOStream in(path, archive, archive.GetMode());
                bitmap = ZRLoadBitmap(in, width, height);
            }
        }
        catch (const CException&)
        {
            // A damaged or locked catalogue counts as a picture that cannot be loaded.
        }
        catch (const std::bad_alloc&)
        {
        }
    }
    if (!bitmap)
        return false;
    Hold(bitmap, width, height);
    return true;
}

void ZRBmpLoader::CloseBitmap()
{
    if (m_bAutoDestroy)
    {
        if (m_hBitmap)
            DeleteObject(m_hBitmap);
        m_hBitmap = nullptr;
    }
    m_nWidth = 0;
    m_nHeight = 0;
}

void ZRBmpLoader::CloseBitmap(HBITMAP bitmap)
{
    if (bitmap)
        DeleteObject(bitmap);
    m_nWidth = 0;
    m_nHeight = 0;
}
