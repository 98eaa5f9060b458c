// Writes animations and recorded views into AVI files with one compressed video stream.
#pragma once

#include "CString.h"
#include "OleTypes.h"
#include "ZRKernelExport.h"

#include <memory>
#include <vector>

class CWnd;

namespace zr
{
struct AviMovie;
}

// The compressor settings of every recording, kept below the settings base key in
// "Velmora\Settings\AVI". The codec is named as the video library names its encoders ("mjpeg",
// "mpeg4", "cinepak" ...).
struct ZRAviCompressOptions
{
    CString codec;           // "Codec": empty for the four-character code given to the writer
    DWORD keyFrameEvery = 1; // "KeyFrameEvery": a key frame every n frames; 0 lets the codec choose
    DWORD quality = 0xFFFFFFFF; // "Quality": 0 (smallest) to 10000 (best); 0xFFFFFFFF: the default
    DWORD bytesPerSecond = 0;   // "BytesPerSecond": a data rate to aim at instead of a quality
};

// What GetAVICompressionParameter tells of the stored codec.
struct ZRAviCodecInfo
{
    CString name;        // the codec's short name, "mjpeg"
    CString description; // its long name, for the user
};

// Frames are given one by one; the first frame fixes the movie's size and creates the file.
// The movie is written beside the file name and takes its place when the recording ends
// (EndAVI or destruction), so an existing file is replaced only by a complete movie. When the
// codec asked for is not available, Motion JPEG is used and a log line says so.
//
// Any failure releases the movie and leaves its text in GetLastErrorMessage; every later frame
// is refused with E_FAIL (the text stays) until BeginAVI starts a new recording.
class ZRKERNEL_API ZRAviFile
{
public:
    // Defaults: "Output.avi", Motion JPEG ("MJPG"), 1 frame per second; waiting for the first
    // frame, recording not started.
    ZRAviFile();
    // The same with the file name, the codec's four-character code and the frame rate.
    ZRAviFile(const char* fileName, DWORD codec, DWORD frameRate);
    // A copy takes the file name, codec, frame rate, frame count, flags and last error, but not
    // the open movie, which stays with its writer: a copy of a writer that is writing refuses
    // frames.
    ZRAviFile(const ZRAviFile& other);
    ZRAviFile& operator=(const ZRAviFile& other);
    // Ends the movie (it takes its file name) and releases everything.
    ~ZRAviFile();

    // Starts a recording: false when one is started already (nothing changes). Otherwise a
    // movie still open is ended, the defaults are set and then the three values.
    bool BeginAVI(const char* fileName, DWORD codec, DWORD frameRate);
    // Ends the movie (it takes its file name) and the recording; frames are refused from now.
    void EndAVI();
    bool RecordStarted() const { return m_bRecordStarted; }
    // "Method Succeeded", or the text of the first failure.
    const char* GetLastErrorMessage() const { return m_szLastError; }

    // Appends a frame of bottom-up rows as in a device-independent bitmap (each row padded to
    // four bytes) with 16 (5-5-5), 24 (blue, green, red) or 32 (blue, green, red, unused) bits
    // per pixel. A frame of another size than the first is scaled to the movie's size.
    // S_OK or E_FAIL.
    LONG AppendNewFrame(int width, int height, const void* bits, int bitsPerPixel);

    // Writes the four settings; true when all were written.
    static bool StoreAVISaveOptions(const ZRAviCompressOptions& options);
    // Reads the settings over the options (a value not stored keeps the option's value, and
    // nothing is written back); true only when every value was read.
    static bool LoadAVISaveOptions(ZRAviCompressOptions& options);
    // Describes the stored codec; false when none is stored or the video library lacks it.
    static bool GetAVICompressionParameter(ZRAviCodecInfo& info);
    // The video encoders of the video library that the writer can put into an AVI file, by
    // name.
    static std::vector<ZRAviCodecInfo> GetAVICodecs();
    // Lets the user choose the compressor, key-frame interval, quality and data rate, starting
    // from the stored options, and stores the choice; false when the user cancels or no window
    // toolkit runs (window code: ZRAviOptionsDlg.cpp). Size, depth and rate of the frames to
    // come are not needed by the choice.
    static bool GetAVISaveOptions(int width, int height, int bitsPerPixel, unsigned long frameRate,
                                  CWnd* parent);

private:
    using FrameOperation = LONG (ZRAviFile::*)(int, int, const void*, int);
    // The frame operation of each state: 0 failed or ended, 1 waiting, 2 writing.
    static const FrameOperation s_frameOperations[3];

    void Init();
    void CopySettings(const ZRAviFile& other);
    LONG InitMovieCreation(int width, int height, int bitsPerPixel);
    LONG AppendDummy(int width, int height, const void* bits, int bitsPerPixel);
    LONG AppendFrameFirstTime(int width, int height, const void* bits, int bitsPerPixel);
    LONG AppendFrameUsual(int width, int height, const void* bits, int bitsPerPixel);
    // Fails: the text becomes the last error, everything is released, E_FAIL.
    LONG Fail(const char* text);
    // Ends an open movie and releases it (state 0); false when a movie that had been written
    // could not be completed.
    bool ReleaseMemory();
    void SetErrorMessage(const char* text);

    std::unique_ptr<zr::AviMovie> m_movie;
    LONG m_lFrameIndex;
    DWORD m_dwFrameRate;
    DWORD m_dwCodec;
    CString m_strFileName;
    char m_szLastError[260];
    int m_nState;
    bool m_bRecordStarted;
};
