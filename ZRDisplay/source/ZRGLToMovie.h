// The movie writer of a view: frames of the view's picture appended to a video file.
#pragma once

#include "ZRDisplayExport.h"

class ZRDISPLAY_API ZRGLToMovie
{
public:
    ZRGLToMovie() = default;
    ZRGLToMovie(const ZRGLToMovie&) = delete;
    ZRGLToMovie& operator=(const ZRGLToMovie&) = delete;

    // Whether the writer has met no error.
    bool IsStatusOK() const { return m_bStatusOK; }

private:
    bool m_bStatusOK = true;
};
