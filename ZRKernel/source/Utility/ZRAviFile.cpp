// Writes animations and recorded views into AVI files through FFmpeg's libraries.
#include "ZRAviFile.h"

#include "RegistryInfo.h"
#include "ZRFileSystem.h"
#include "ZRLogManager.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <random>
#include <string>

namespace
{
const char* const kSucceeded = "Method Succeeded";
const char* const kErrorMemory = "Unable to Allocate Memory on Heap";
const char* const kErrorFile = "Unable to Create the Movie File";
const char* const kErrorStream = "Unable to Create Video Stream in the Movie File";
const char* const kErrorCompressor = "Unable to Create Compressed Stream: Check your CODEC options";
const char* const kErrorFormat = "Unable to Set Video Stream Format";
const char* const kErrorWrite = "Unable to Write Video Stream to the output Movie File";

const char* const kSettingsKey = "Velmora\\Settings\\AVI";

constexpr DWORD FourCC(char a, char b, char c, char d)
{
    return DWORD(uint8_t(a)) | DWORD(uint8_t(b)) << 8 | DWORD(uint8_t(c)) << 16 |
           DWORD(uint8_t(d)) << 24;
}
constexpr DWORD kMotionJpeg = FourCC('M', 'J', 'P', 'G');

// The writer's one way into the log.
void AviLog(ELogMessage level, const std::string& text)
{
    ZRLogManager::Log(__FILE__, __LINE__, level, "ZRAviFile: %s", text.c_str());
}

// Errors of the video library go to the log instead of standard error; its chatter below
// the error level is dropped.
void LibraryLog(void* context, int level, const char* format, va_list args)
{
    if (level > AV_LOG_ERROR)
        return;
    char line[1024];
    int prefix = 1;
    av_log_format_line2(context, level, format, args, line, sizeof line, &prefix);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (!text.empty())
        AviLog(ZRLOG_ERROR, "video library: " + text);
}

void RouteLibraryLog()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(LibraryLog); });
}

std::string FourCCText(DWORD code)
{
    std::string text;
    for (int i = 0; i < 4; ++i)
    {
        char c = static_cast<char>((code >> (8 * i)) & 0xFF);
        if (c < 0x20 || c > 0x7E)
        {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08X", unsigned(code));
            return hex;
        }
        text += c;
    }
    return text;
}

// The pixel layout of bottom-up device-independent bitmap rows with that many bits per pixel.
AVPixelFormat SourceFormat(int bitsPerPixel)
{
    switch (bitsPerPixel)
    {
    case 16:
        return AV_PIX_FMT_RGB555LE;
    case 24:
        return AV_PIX_FMT_BGR24;
    case 32:
        return AV_PIX_FMT_BGR0;
    default:
        return AV_PIX_FMT_NONE;
    }
}

bool UsableInAvi(const AVCodec* encoder, const AVOutputFormat* avi)
{
    return encoder && encoder->type == AVMEDIA_TYPE_VIDEO &&
           !(encoder->capabilities & AV_CODEC_CAP_EXPERIMENTAL) &&
           avformat_query_codec(avi, encoder->id, FF_COMPLIANCE_NORMAL) == 1;
}

// The encoder of the stored codec name or else of the four-character code; Motion JPEG when
// that one is not available. fromCode tells whether the code chose it.
const AVCodec* ChooseEncoder(const CString& name, DWORD code, const AVOutputFormat* avi,
                             bool& fromCode)
{
    const AVCodec* encoder = nullptr;
    std::string asked;
    fromCode = false;
    if (!name.IsEmpty())
    {
        asked = static_cast<const char*>(name);
        encoder = avcodec_find_encoder_by_name(name);
    }
    else if (code != 0)
    {
        asked = FourCCText(code);
        const AVCodecTag* const tags[] = {avformat_get_riff_video_tags(), nullptr};
        AVCodecID id = av_codec_get_id(tags, code);
        encoder = id == AV_CODEC_ID_NONE ? nullptr : avcodec_find_encoder(id);
        fromCode = true;
    }
    if (UsableInAvi(encoder, avi))
        return encoder;
    fromCode = false;
    if (!asked.empty())
        AviLog(ZRLOG_WARNING, "the video codec \"" + asked +
                                  "\" is not available; the movie is written with Motion JPEG");
    return avcodec_find_encoder(AV_CODEC_ID_MJPEG);
}

// The source's own layout when the encoder takes it, else the encoder's first (its most
// widely read) layout.
AVPixelFormat EncoderFormat(const AVCodec* encoder, AVPixelFormat source)
{
    if (!encoder->pix_fmts)
        return AV_PIX_FMT_YUV420P;
    for (const AVPixelFormat* f = encoder->pix_fmts; *f != AV_PIX_FMT_NONE; ++f)
    {
        if (*f == source)
            return source;
    }
    return encoder->pix_fmts[0];
}

bool IsFullRangeYuv(AVPixelFormat format)
{
    return format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P ||
           format == AV_PIX_FMT_YUVJ444P || format == AV_PIX_FMT_YUVJ440P ||
           format == AV_PIX_FMT_YUVJ411P;
}

// The movie's file may be made or replaced: not a folder, and writable when it exists.
bool TargetWritable(const std::string& target)
{
    if (target.empty() || target.back() == '/')
        return false;
    struct stat info;
    if (stat(target.c_str(), &info) != 0)
        return errno == ENOENT;
    return !S_ISDIR(info.st_mode) && access(target.c_str(), W_OK) == 0;
}

// A new file beside the target, under a name no other process uses, that becomes the target
// once the movie is complete.
int CreateBeside(const std::string& target, std::string& temp)
{
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", unsigned(random()));
        temp = folder + "." + name + "." + suffix + ".tmp";
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    temp.clear();
    return -1;
}

// Output to our own file descriptor: the library never interprets the file name (no
// protocol prefixes), and the muxer can seek back to complete the headers.
int WriteToFile(void* opaque, uint8_t* buffer, int size)
{
    int fd = *static_cast<int*>(opaque);
    int done = 0;
    while (done < size)
    {
        ssize_t n = write(fd, buffer + done, static_cast<size_t>(size - done));
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return AVERROR(errno);
        }
        done += static_cast<int>(n);
    }
    return size;
}

int64_t SeekInFile(void* opaque, int64_t offset, int whence)
{
    int fd = *static_cast<int*>(opaque);
    if (whence & AVSEEK_SIZE)
    {
        struct stat info;
        return fstat(fd, &info) == 0 ? int64_t(info.st_size) : AVERROR(errno);
    }
    off_t position = lseek(fd, offset, whence & ~AVSEEK_FORCE);
    return position < 0 ? AVERROR(errno) : int64_t(position);
}
} // namespace

namespace zr
{
// An open movie: the file being written, the container, the encoder and the frame it fills.
struct AviMovie
{
    AviMovie() = default;
    AviMovie(const AviMovie&) = delete;
    AviMovie& operator=(const AviMovie&) = delete;
    ~AviMovie();

    bool OpenOutput(const AVOutputFormat* avi);
    // Sends a frame (null: the end) and writes the packets the encoder gives back.
    bool Encode(const AVFrame* source);
    // Writes what the encoder still holds and the index, and puts the file in the target's
    // place. False when any of it fails; the file is then removed.
    bool Finish();

    std::string target;
    std::string temp;
    int fd = -1;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    bool headerWritten = false;
};

AviMovie::~AviMovie()
{
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    if (format)
    {
        if (format->pb)
        {
            av_freep(&format->pb->buffer);
            avio_context_free(&format->pb);
        }
        avformat_free_context(format);
    }
    if (fd >= 0)
        close(fd);
    if (!temp.empty())
        unlink(temp.c_str());
}

bool AviMovie::OpenOutput(const AVOutputFormat* avi)
{
    if (avformat_alloc_output_context2(&format, avi, nullptr, nullptr) < 0)
        return false;
    const int size = 1 << 16;
    auto* buffer = static_cast<unsigned char*>(av_malloc(size));
    if (!buffer)
        return false;
    format->pb = avio_alloc_context(buffer, size, 1, &fd, nullptr, WriteToFile, SeekInFile);
    if (!format->pb)
    {
        av_free(buffer);
        return false;
    }
    return true;
}

bool AviMovie::Encode(const AVFrame* source)
{
    if (avcodec_send_frame(codec, source) < 0)
        return false;
    for (;;)
    {
        int result = avcodec_receive_packet(codec, packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0)
            return false;
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(format, packet) < 0)
            return false;
    }
}

bool AviMovie::Finish()
{
    bool ok = Encode(nullptr);
    // The trailer completes the headers and writes the index, even after a failed frame.
    ok = av_write_trailer(format) >= 0 && ok;
    avio_flush(format->pb);
    ok = format->pb->error >= 0 && ok;
    ok = close(fd) == 0 && ok;
    fd = -1;
    if (ok && std::rename(temp.c_str(), target.c_str()) == 0)
    {
        temp.clear();
        return true;
    }
    return false; // the destructor removes the file
}
} // namespace zr

const ZRAviFile::FrameOperation ZRAviFile::s_frameOperations[3] = {
    &ZRAviFile::AppendDummy, &ZRAviFile::AppendFrameFirstTime, &ZRAviFile::AppendFrameUsual};

ZRAviFile::ZRAviFile()
{
    Init();
}

ZRAviFile::ZRAviFile(const char* fileName, DWORD codec, DWORD frameRate)
{
    Init();
    m_strFileName = fileName ? fileName : "";
    m_dwCodec = codec;
    m_dwFrameRate = frameRate;
}

ZRAviFile::ZRAviFile(const ZRAviFile& other)
{
    Init();
    CopySettings(other);
}

ZRAviFile& ZRAviFile::operator=(const ZRAviFile& other)
{
    if (this != &other)
    {
        ReleaseMemory();
        CopySettings(other);
    }
    return *this;
}

ZRAviFile::~ZRAviFile()
{
    if (!ReleaseMemory())
        AviLog(ZRLOG_ERROR, "the movie \"" + std::string(static_cast<const char*>(m_strFileName)) +
                                "\" could not be completed");
}

void ZRAviFile::Init()
{
    m_movie.reset();
    m_nState = 1;
    m_bRecordStarted = false;
    m_lFrameIndex = 0;
    m_dwFrameRate = 1;
    m_dwCodec = kMotionJpeg;
    m_strFileName = "Output.avi";
    SetErrorMessage(kSucceeded);
}

void ZRAviFile::CopySettings(const ZRAviFile& other)
{
    // Two writers must never write one open file: a copy of a writer that is writing has no
    // movie and refuses frames.
    m_nState = other.m_nState == 2 ? 0 : other.m_nState;
    m_bRecordStarted = other.m_bRecordStarted;
    m_lFrameIndex = other.m_lFrameIndex;
    m_dwFrameRate = other.m_dwFrameRate;
    m_dwCodec = other.m_dwCodec;
    m_strFileName = other.m_strFileName;
    std::memcpy(m_szLastError, other.m_szLastError, sizeof m_szLastError);
}

bool ZRAviFile::BeginAVI(const char* fileName, DWORD codec, DWORD frameRate)
{
    if (m_bRecordStarted)
        return false;
    // A movie of a writer made with a file name may still be open: it is completed first.
    ReleaseMemory();
    Init();
    m_strFileName = fileName ? fileName : "";
    m_dwCodec = codec;
    m_dwFrameRate = frameRate;
    m_bRecordStarted = true;
    return true;
}

void ZRAviFile::EndAVI()
{
    const bool writing = m_nState == 2;
    if (!ReleaseMemory() && writing)
    {
        SetErrorMessage(kErrorWrite);
        AviLog(ZRLOG_ERROR, "the movie \"" + std::string(static_cast<const char*>(m_strFileName)) +
                                "\" could not be completed");
    }
    m_bRecordStarted = false;
}

LONG ZRAviFile::AppendNewFrame(int width, int height, const void* bits, int bitsPerPixel)
{
    return (this->*s_frameOperations[m_nState])(width, height, bits, bitsPerPixel);
}

LONG ZRAviFile::AppendDummy(int, int, const void*, int)
{
    return E_FAIL;
}

LONG ZRAviFile::AppendFrameFirstTime(int width, int height, const void* bits, int bitsPerPixel)
{
    LONG result = InitMovieCreation(width, height, bitsPerPixel);
    if (result != S_OK)
        return result;
    return AppendFrameUsual(width, height, bits, bitsPerPixel);
}

LONG ZRAviFile::InitMovieCreation(int width, int height, int bitsPerPixel)
{
    RouteLibraryLog();
    m_movie = std::make_unique<zr::AviMovie>();
    zr::AviMovie& movie = *m_movie;

    movie.frame = av_frame_alloc();
    movie.packet = av_packet_alloc();
    if (!movie.frame || !movie.packet)
        return Fail(kErrorMemory);

    const AVOutputFormat* avi = av_guess_format("avi", nullptr, nullptr);
    movie.target = zr::NativePath(static_cast<const char*>(m_strFileName));
    if (!avi || !TargetWritable(movie.target))
        return Fail(kErrorFile);
    movie.fd = CreateBeside(movie.target, movie.temp);
    if (movie.fd < 0 || !movie.OpenOutput(avi))
        return Fail(kErrorFile);

    // The stream's time base is one frame, which the file stores as scale 1 and the rate.
    const int rate = static_cast<int>(m_dwFrameRate);
    if (width <= 0 || height <= 0 || m_dwFrameRate == 0 || m_dwFrameRate > INT_MAX ||
        av_image_check_size(static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                            nullptr) < 0)
        return Fail(kErrorStream);
    movie.stream = avformat_new_stream(movie.format, nullptr);
    if (!movie.stream)
        return Fail(kErrorStream);

    // The codec given here, unless the stored options name another one.
    ZRAviCompressOptions options;
    LoadAVISaveOptions(options);
    bool fromCode = false;
    const AVCodec* encoder = ChooseEncoder(options.codec, m_dwCodec, avi, fromCode);
    if (!encoder || !(movie.codec = avcodec_alloc_context3(encoder)))
        return Fail(kErrorCompressor);
    AVCodecContext* codec = movie.codec;
    codec->width = width;
    codec->height = height;
    codec->time_base = AVRational{1, rate};
    codec->framerate = AVRational{rate, 1};
    codec->pix_fmt = EncoderFormat(encoder, SourceFormat(bitsPerPixel));
    if (IsFullRangeYuv(codec->pix_fmt) || encoder->id == AV_CODEC_ID_MJPEG)
        codec->color_range = AVCOL_RANGE_JPEG;
    if (options.keyFrameEvery > 0 && options.keyFrameEvery <= INT_MAX)
        codec->gop_size = static_cast<int>(options.keyFrameEvery);
    if (options.bytesPerSecond > 0)
    {
        codec->bit_rate = int64_t(options.bytesPerSecond) * 8;
    }
    else
    {
        // Quality 10000 is the finest quantiser (2), 0 the coarsest (31); the default is 3.
        int quantiser = options.quality <= 10000
                            ? 2 + static_cast<int>((10000 - options.quality) * 29 / 10000)
                            : 3;
        codec->flags |= AV_CODEC_FLAG_QSCALE;
        codec->global_quality = quantiser * FF_QP2LAMBDA;
    }
    if (movie.format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(codec, encoder, nullptr) < 0)
        return Fail(kErrorCompressor);

    if (SourceFormat(bitsPerPixel) == AV_PIX_FMT_NONE ||
        avcodec_parameters_from_context(movie.stream->codecpar, codec) < 0)
        return Fail(kErrorFormat);
    if (fromCode)
        movie.stream->codecpar->codec_tag = m_dwCodec; // the handler as it was asked for
    movie.stream->time_base = codec->time_base;
    movie.stream->avg_frame_rate = codec->framerate;
    if (avformat_write_header(movie.format, nullptr) < 0)
        return Fail(kErrorFormat);
    movie.headerWritten = true;

    movie.frame->format = codec->pix_fmt;
    movie.frame->width = width;
    movie.frame->height = height;
    movie.frame->color_range = codec->color_range;
    if (av_frame_get_buffer(movie.frame, 0) < 0)
        return Fail(kErrorMemory);

    m_nState = 2;
    return S_OK;
}

LONG ZRAviFile::AppendFrameUsual(int width, int height, const void* bits, int bitsPerPixel)
{
    zr::AviMovie& movie = *m_movie;
    const AVPixelFormat source = SourceFormat(bitsPerPixel);
    if (!bits || width <= 0 || height <= 0 || source == AV_PIX_FMT_NONE ||
        av_image_check_size(static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                            nullptr) < 0)
        return Fail(kErrorWrite);

    // Rows of a device-independent bitmap are padded to four bytes and stored bottom-up:
    // reading from the last row with a negative stride turns the picture upright.
    const int stride = ((width * bitsPerPixel + 31) / 32) * 4;
    const uint8_t* rows[4] = {static_cast<const uint8_t*>(bits) + size_t(stride) * (height - 1),
                              nullptr, nullptr, nullptr};
    const int strides[4] = {-stride, 0, 0, 0};
    AVCodecContext* codec = movie.codec;
    movie.scaler =
        sws_getCachedContext(movie.scaler, width, height, source, codec->width, codec->height,
                             codec->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!movie.scaler || av_frame_make_writable(movie.frame) < 0)
        return Fail(kErrorWrite);
    sws_scale(movie.scaler, rows, strides, 0, height, movie.frame->data, movie.frame->linesize);
    movie.frame->pts = m_lFrameIndex;
    if (!movie.Encode(movie.frame))
        return Fail(kErrorWrite);
    ++m_lFrameIndex;
    return S_OK;
}

LONG ZRAviFile::Fail(const char* text)
{
    SetErrorMessage(text);
    ReleaseMemory();
    return E_FAIL;
}

bool ZRAviFile::ReleaseMemory()
{
    m_nState = 0;
    bool ok = true;
    // A movie without a frame never takes the place of the file; its writer removes it.
    if (m_movie && m_movie->headerWritten && m_lFrameIndex > 0)
        ok = m_movie->Finish();
    m_movie.reset();
    return ok;
}

void ZRAviFile::SetErrorMessage(const char* text)
{
    std::snprintf(m_szLastError, sizeof m_szLastError, "%s", text ? text : "");
}

bool ZRAviFile::StoreAVISaveOptions(const ZRAviCompressOptions& options)
{
    RegistryInfo registry;
    bool ok = registry.SetValue(kSettingsKey, "Codec", options.codec);
    ok = registry.SetValue(kSettingsKey, "KeyFrameEvery", options.keyFrameEvery) && ok;
    ok = registry.SetValue(kSettingsKey, "Quality", options.quality) && ok;
    ok = registry.SetValue(kSettingsKey, "BytesPerSecond", options.bytesPerSecond) && ok;
    return ok;
}

bool ZRAviFile::LoadAVISaveOptions(ZRAviCompressOptions& options)
{
    RegistryInfo registry;
    ZRAviCompressOptions read;
    bool ok = registry.GetValue(kSettingsKey, "Codec", read.codec, options.codec, false);
    ok = registry.GetValue(kSettingsKey, "KeyFrameEvery", read.keyFrameEvery, options.keyFrameEvery,
                           false) &&
         ok;
    ok = registry.GetValue(kSettingsKey, "Quality", read.quality, options.quality, false) && ok;
    ok = registry.GetValue(kSettingsKey, "BytesPerSecond", read.bytesPerSecond,
                           options.bytesPerSecond, false) &&
         ok;
    options = read;
    return ok;
}

bool ZRAviFile::GetAVICompressionParameter(ZRAviCodecInfo& info)
{
    RegistryInfo registry;
    CString name;
    registry.GetValue(kSettingsKey, "Codec", name, "", false);
    if (name.IsEmpty())
        return false;
    const AVCodec* encoder = avcodec_find_encoder_by_name(name);
    const AVOutputFormat* avi = av_guess_format("avi", nullptr, nullptr);
    if (!avi || !UsableInAvi(encoder, avi))
        return false;
    info.name = encoder->name;
    info.description = encoder->long_name ? encoder->long_name : encoder->name;
    return true;
}

std::vector<ZRAviCodecInfo> ZRAviFile::GetAVICodecs()
{
    std::vector<ZRAviCodecInfo> codecs;
    const AVOutputFormat* avi = av_guess_format("avi", nullptr, nullptr);
    if (!avi)
        return codecs;
    void* position = nullptr;
    while (const AVCodec* codec = av_codec_iterate(&position))
    {
        if (!av_codec_is_encoder(codec) || !UsableInAvi(codec, avi))
            continue;
        ZRAviCodecInfo info;
        info.name = codec->name;
        info.description = codec->long_name ? codec->long_name : codec->name;
        codecs.push_back(info);
    }
    std::sort(codecs.begin(), codecs.end(),
              [](const ZRAviCodecInfo& a, const ZRAviCodecInfo& b)
              { return std::strcmp(a.name, b.name) < 0; });
    return codecs;
}
