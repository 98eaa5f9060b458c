// The movie writer of rendered frames: the colour buffer read back after each frame and
// appended to an AVI movie.
#pragma once

#include "ZRAviFile.h"
#include "ZRDisplayExport.h"

#include <cstddef>
#include <vector>

// A recording: BeginRecord (or the constructor with a file), then for each rendered frame
// RecordFrame, finally EndRecord. The frame is read from the lower left corner of the colour
// buffer that is read (the back buffer before the swap, or the off-screen picture) and must
// have the recording's size. Not copyable: the frame buffer belongs to one writer.
class ZRDISPLAY_API ZRGLToMovie : public ZRAviFile
{
public:
    // A writer without a file: size 0, no frame buffer.
    ZRGLToMovie();
    // The writer for that file, codec (four-character code) and frame rate, with the frame
    // buffer of the size.
    ZRGLToMovie(const char* file, int width, int height, unsigned long codec,
                unsigned long framesPerSecond);
    ZRGLToMovie(const ZRGLToMovie&) = delete;
    ZRGLToMovie& operator=(const ZRGLToMovie&) = delete;
    ~ZRGLToMovie();

    // False when the writer cannot begin (a recording has started already); otherwise a new
    // frame buffer of the size and whether it could be had.
    bool BeginRecord(const char* file, int width, int height, unsigned long codec,
                     unsigned long framesPerSecond);
    // Reads the current colour buffer into the frame buffer and appends it; answers the
    // writer's result (0 on success). A failure leaves IsStatusOK false for good.
    long RecordFrame();
    // Ends the movie and frees the frame buffer.
    void EndRecord();

    bool RecordStarted() const { return ZRAviFile::RecordStarted(); }
    bool IsStatusOK() const { return m_bStatusOK; }
    const char* GetLastErrorMessage() const { return ZRAviFile::GetLastErrorMessage(); }
    const ZRAviFile* MovieFile() const { return this; }

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // Bytes of one frame: rows of width x 3 bytes padded to 4, as the writer reads them.
    std::size_t GetFrameBufferSize() const { return m_vFrame.size(); }

private:
    bool AllocateFrame(int width, int height);

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<unsigned char> m_vFrame;
    bool m_bStatusOK = true;
};
