// Pictures of a view away from its window: the off-screen buffer with tiled rendering, bitmaps,
// picture files, the clipboard and movie recording.
#include "ZRViewInfo.h"

#include "CWnd.h"
#include "ZRAviFile.h"
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRGLSharedContext.h"
#include "ZRGLViewImage.h"
#include "ZRLogManager.h"
#include "ZRProgressBar.h"
#include "ZRResourceTable.h"
#include "ZRString.h"
#include "ZRViewTileLayout.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

ZRGLPBuffer ZRViewInfo::s_cPBuffer;
int ZRViewInfo::s_nPBufferMaxSide = kZRPBufferMaxSide;

namespace
{

// The background pattern of tiles not rendered yet, and the text of the tiles' progress.
constexpr unsigned kViewInfoTilePatternBitmap = 1388;
constexpr unsigned kViewInfoTileProgressText = 3688;
// m_dwLastError: the target bitmap of a tiled picture could not be made.
constexpr unsigned kViewInfoErrorTargetBitmap = 1u << 8;

// Runs f with the shared context current, restoring the binding of a view that was current.
template <class F> void ViewInfoWithSharedContext(ZRViewInfo* view, F f)
{
    const bool wasCurrent = ZRViewInfo::s_hCurrentRC != nullptr;
    if (!wasCurrent && (ZRViewInfo::s_hRC == nullptr || !zrgl::SharedContext::MakeCurrent()))
        return;
    f();
    if (!wasCurrent)
        zrgl::SharedContext::DoneCurrent();
    else if (view->IsRenderToPBuffer())
        ZRViewInfo::s_cPBuffer.Bind();
    else if (view->GetImage() != nullptr)
        view->GetImage()->Bind();
}

// The screen area's sides in whole pixels, the width rounded down to a multiple of 4.
void ViewInfoAlignedSize(const ZRRect& sa, int& width, int& height)
{
    width = static_cast<int>(std::fabs(sa.max.x - sa.min.x)) / 4 * 4;
    height = static_cast<int>(std::fabs(sa.max.y - sa.min.y));
}

} // namespace

// --- Off-screen buffer

bool ZRViewInfo::CreatePBuffer()
{
    if (m_bSoftwareEmulation)
        return false;
    if (m_bOwnsPBufferBitmap)
    {
        delete m_pPBufferBitmap;
        m_pPBufferBitmap = new ZRBitmap;
    }
    int w = 0, h = 0;
    ZRPBufferSize(m_cScreenArea.max.x - m_cScreenArea.min.x,
                  m_cScreenArea.max.y - m_cScreenArea.min.y, w, h, s_nPBufferMaxSide);
    bool ok = false;
    ViewInfoWithSharedContext(this, [&] { ok = s_cPBuffer.Create(nullptr, w, h, m_nColorBits); });
    return ok;
}

void ZRViewInfo::DeletePBuffer()
{
    if (m_bSoftwareEmulation)
        return;
    if (m_bOwnsPBufferBitmap)
    {
        delete m_pPBufferBitmap;
        m_pPBufferBitmap = nullptr;
    }
    if (s_cPBuffer.HasContext())
        ViewInfoWithSharedContext(this, [] { s_cPBuffer.Delete(); });
}

bool ZRViewInfo::SetRenderToPBuffer(bool on, ZRBitmap* target, CWnd* previewWnd)
{
    if (m_bSoftwareEmulation)
    {
        if (on && target != nullptr)
        {
            m_pPBufferBitmap = target;
            m_bOwnsPBufferBitmap = false;
        }
        else if (!on && !m_bOwnsPBufferBitmap && m_pPBufferBitmap != nullptr)
        {
            WriteToBitmap(m_pPBufferBitmap, 0, 0);
            m_pPBufferBitmap = nullptr;
            m_bOwnsPBufferBitmap = true;
        }
        return false;
    }
    if (on)
    {
        DeletePBuffer();
        if (target != nullptr)
        {
            m_pPBufferBitmap = target;
            m_bOwnsPBufferBitmap = false;
        }
        else if (!m_bOwnsPBufferBitmap)
        {
            // The former target was the caller's: the view makes its own now.
            m_pPBufferBitmap = nullptr;
            m_bOwnsPBufferBitmap = true;
        }
        CreatePBuffer();
        m_bRenderToPBuffer = true;
        if (previewWnd != nullptr)
        {
            m_pPreviewWnd = previewWnd;
            if (target != nullptr)
                target->EnableMipMapping(false);
        }
        return true;
    }
    m_pPreviewWnd = nullptr;
    if (target != nullptr)
        target->EnableMipMapping(true);
    DeletePBuffer();
    m_bRenderToPBuffer = false;
    return true;
}

void ZRViewInfo::RedrawPreview()
{
    if (m_pPreviewWnd != nullptr)
        m_pPreviewWnd->RedrawWindow(nullptr, nullptr, 0x0001 | 0x0004 | 0x0100);
}

void ZRViewInfo::RenderPBuffer(const char* layer, EAntialiasingMode aaMode)
{
    if (!s_cPBuffer.HasContext() || !s_cPBuffer.HasDC() || m_pPBufferBitmap == nullptr)
        return;
    const ZRRect S = m_cScreenArea;
    const ZRRect V = m_cViewArea;
    const double W = std::fabs(S.max.x - S.min.x);
    const double H = std::fabs(S.max.y - S.min.y);
    ZRBitmap& target = *m_pPBufferBitmap;
    if (!target.Create(static_cast<int>(W), static_cast<int>(H)))
    {
        m_dwLastError |= kViewInfoErrorTargetBitmap;
        return;
    }
    if (const zr::BinaryResource* res =
            zr::FindBinaryResource("BITMAP", kViewInfoTilePatternBitmap))
    {
        ZRBitmap pattern;
        if (pattern.Read(static_cast<unsigned>(res->size), const_cast<unsigned char*>(res->data),
                         PICTURE_FORMAT_AUTO))
            target.FillBackground(pattern);
    }
    PrintPreview();
    RedrawPreview();

    ZREnumerator* r = GetRenderer();
    const int pw = s_cPBuffer.GetWidth(), ph = s_cPBuffer.GetHeight();
    const int asked = r != nullptr ? r->GetTileRenderOverlap(S, std::min(pw, ph) / 4) : 0;
    ZRViewTileLayout tiles;
    if (!tiles.Compute(static_cast<int>(W), static_cast<int>(H), pw, ph, asked))
        return;
    const int ov = tiles.overlap, tw = tiles.tileWidth, th = tiles.tileHeight;
    if (r != nullptr)
        r->SetTileRenderOverlap(ov);

    const double vw = std::fabs(V.max.x - V.min.x), vh = std::fabs(V.max.y - V.min.y);
    m_cTotalViewArea = ZRRect(V.min.x, V.min.y, V.min.x + tiles.nx * tw * vw / W,
                              V.min.y + tiles.ny * th * vh / H);
    m_cTotalScreenArea = ZRRect(0, 0, tiles.nx * tw, tiles.ny * th);
    const ZRRect tva = m_cTotalViewArea;
    const double sx = std::fabs(tva.max.x - tva.min.x) / (tiles.nx * tw);
    const double sy = std::fabs(tva.max.y - tva.min.y) / (tiles.ny * th);

    std::vector<unsigned char> pixels(static_cast<size_t>(tw) * th * 3);
    {
        ZRProgressBar bar(kViewInfoTileProgressText, tiles.nx * tiles.ny, 0.0, 1.0, true, false);
        for (int j = 0; j < tiles.ny && !bar.IsCanceled(); ++j)
        {
            for (int i = 0; i < tiles.nx && !bar.IsCanceled(); ++i)
            {
                m_cScreenArea = ZRRect(0, 0, tw + 2 * ov, th + 2 * ov);
                m_cViewArea = ZRRect(tva.min.x + (i * tw - ov) * sx, tva.min.y + (j * th - ov) * sy,
                                     tva.min.x + ((i + 1) * tw + ov) * sx,
                                     tva.min.y + ((j + 1) * th + ov) * sy);
                m_bFirstTile = i == 0 && j == 0;
                m_bLastTile = i == tiles.nx - 1 && j == tiles.ny - 1;
                m_bBmpDirty = true;
                m_bSlowRendererFallback = false;
                RenderView(layer, aaMode);

                glFinish();
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glPixelStorei(GL_PACK_ALIGNMENT, 1);
                glReadPixels(ov, ov, tw, th, GL_BGR, GL_UNSIGNED_BYTE, pixels.data());
                ZRBitmap tile;
                if (tile.Create(tw, th, 24, pixels.data()))
                    tile.Draw(target, CRect(i * tw, j * th, (i + 1) * tw, (j + 1) * th),
                              CRect(0, 0, tw, th));
                bar.Step(1);
                PrintPreview();
                RedrawPreview();
            }
        }
    }
    m_cScreenArea = S;
    m_cViewArea = V;
    m_bFirstTile = m_bLastTile = true;
}

// --- Bitmaps and files

namespace
{

// The view's picture read from the bound framebuffer at the screen area: BGR rows, bottom
// first, the width a multiple of 4. False when nothing is left to read.
bool ViewInfoReadScreen(ZRViewInfo& view, std::vector<unsigned char>& bgr, int& w, int& h)
{
    const ZRRect& sa = view.GetScreenArea();
    ViewInfoAlignedSize(sa, w, h);
    if (w < 1 || h < 1)
        return false;
    const bool wasCurrent = ZRViewInfo::s_hCurrentRC != nullptr;
    if (!view.MakeCurrent())
        return false;
    bgr.assign(static_cast<size_t>(w) * h * 3, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(static_cast<GLint>(std::fmin(sa.min.x, sa.max.x)),
                 static_cast<GLint>(std::fmin(sa.min.y, sa.max.y)), w, h, GL_BGR, GL_UNSIGNED_BYTE,
                 bgr.data());
    if (!wasCurrent)
        view.MakeNotCurrent();
    return true;
}

void ViewInfoFinish()
{
    if (ZRViewInfo::s_hCurrentRC != nullptr)
        glFinish();
}

// The view's picture into a bitmap of either kind: the software picture, the off-screen
// buffer's picture or the screen's pixels, resized when a size is given. Nothing written
// (no picture where one is expected) is a failure.
template <class Bitmap>
bool ViewInfoWriteToBitmap(ZRViewInfo& view, Bitmap* out, int width, int height)
{
    if (out == nullptr)
        return false;
    ViewInfoFinish();
    bool ok = false;
    if (view.IsSoftwareEmulated())
    {
        if (view.m_pSoftwareDib == nullptr)
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "m_pSoftwareDib == NULL");
        else
            ok = out->Copy(*view.m_pSoftwareDib);
    }
    else if (view.IsRenderToPBuffer())
    {
        if (view.GetPBufferBitmap() == nullptr)
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "m_pPBufferBitmap == NULL");
        else
            ok = out->Copy(*view.GetPBufferBitmap());
    }
    else
    {
        std::vector<unsigned char> bgr;
        int w = 0, h = 0;
        ok = ViewInfoReadScreen(view, bgr, w, h) && out->Create(w, h, 24, bgr.data());
    }
    if (ok && width > 0 && height > 0)
        ok = out->Resize(width, height, false);
    return ok;
}

} // namespace

bool ZRViewInfo::WriteToBitmap(ZRBitmap* out, int width, int height)
{
    return ViewInfoWriteToBitmap(*this, out, width, height);
}

bool ZRViewInfo::WriteToBitmap(ZRBitmapDIB* out, int width, int height)
{
    return ViewInfoWriteToBitmap(*this, out, width, height);
}

namespace
{

// Where a picture goes: the file, the clipboard for an empty name, or the stream.
struct ViewInfoPictureSink
{
    const ZRString* file = nullptr;
    ZRIOStream* stream = nullptr;
    EPictureFileFormat format = PICTURE_FORMAT_AUTO;

    template <class Picture> bool Write(Picture& picture) const
    {
        if (stream != nullptr)
            return picture.Write(*stream, format);
        if (file->IsEmpty())
            return picture.WriteToClipboard();
        return picture.Write(*file, format);
    }
};

} // namespace

// Shared by both WriteToFile forms.
static bool ViewInfoWritePicture(ZRViewInfo& view, const ViewInfoPictureSink& sink, int width,
                                 int height)
{
    ViewInfoFinish();
    if (view.IsSoftwareEmulated())
    {
        if (view.m_pSoftwareDib == nullptr)
        {
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "m_pSoftwareDib == NULL");
            return false;
        }
        ZRBitmapDIB copy(*view.m_pSoftwareDib);
        bool ok = copy.ReplaceAlpha(1.0);
        if (width > 0 && height > 0)
            ok = copy.Resize(width, height, false) && ok;
        return sink.Write(copy) && ok;
    }
    if (view.IsRenderToPBuffer())
    {
        if (view.GetPBufferBitmap() == nullptr)
        {
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "m_pPBufferBitmap == NULL");
            return false;
        }
        // A copy: the caller's target keeps its size.
        ZRBitmap copy(*view.GetPBufferBitmap());
        bool ok = true;
        if (width > 0 && height > 0)
            ok = copy.Resize(width, height, false);
        return ok && sink.Write(copy);
    }
    ZRBitmap picture;
    return view.WriteToBitmap(&picture, width, height) && sink.Write(picture);
}

bool ZRViewInfo::WriteToFile(const ZRString& file, int width, int height, EPictureFileFormat format)
{
    ViewInfoPictureSink sink;
    sink.file = &file;
    sink.format = format;
    return ViewInfoWritePicture(*this, sink, width, height);
}

bool ZRViewInfo::WriteToFile(ZRIOStream& stream, int width, int height, EPictureFileFormat format)
{
    ViewInfoPictureSink sink;
    sink.stream = &stream;
    sink.format = format;
    return ViewInfoWritePicture(*this, sink, width, height);
}

// --- Movies

bool ZRViewInfo::GetAVISaveOptions(CWnd* parent)
{
    int w = 0, h = 0;
    ViewInfoAlignedSize(m_cScreenArea, w, h);
    h = h / 4 * 4;
    return ZRAviFile::GetAVISaveOptions(w, h, m_nColorBits, 1, parent);
}

ZRString ZRViewInfo::GetAVISaveCompressorDescription()
{
    ZRAviCodecInfo info;
    if (ZRAviFile::GetAVICompressionParameter(info))
        return ZRString(static_cast<const char*>(info.description));
    return ZRString(3004u);
}

bool ZRViewInfo::StartRecord(const char* file, DWORD frameRate, DWORD compressor)
{
    int w = 0, h = 0;
    ViewInfoAlignedSize(m_cScreenArea, w, h);
    h = h / 4 * 4;
    return m_cMovie.BeginRecord(file, w, h, compressor, frameRate);
}

bool ZRViewInfo::EndRecord()
{
    m_cMovie.EndRecord();
    return true;
}
