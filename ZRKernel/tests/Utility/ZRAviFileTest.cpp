// AVI writer: movies read back by the video library (stream header, frame count, size,
// orientation and colours), the recording states and their failures, stored codec options,
// the codec fallback and the replacement of an existing file.
#include "ZRAviFile.h"

#include "TestRegistryStore.h"
#include "ZRLogManager.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

constexpr DWORD FourCC(const char (&code)[5])
{
    return DWORD(uint8_t(code[0])) | DWORD(uint8_t(code[1])) << 8 | DWORD(uint8_t(code[2])) << 16 |
           DWORD(uint8_t(code[3])) << 24;
}

struct Rgb
{
    int r, g, b;
};

// A device-independent bitmap: bottom-up rows padded to four bytes, the upper half of the
// picture in one colour and the lower half in another (8 bits per pixel: all zero).
std::vector<uint8_t> MakeFrame(int width, int height, int bitsPerPixel, Rgb top, Rgb bottom)
{
    const int stride = ((width * bitsPerPixel + 31) / 32) * 4;
    std::vector<uint8_t> bits(size_t(stride) * height, 0);
    if (bitsPerPixel < 16)
        return bits;
    for (int row = 0; row < height; ++row)
    {
        const Rgb c = row < height / 2 ? bottom : top; // the first stored row is the lowest
        uint8_t* p = bits.data() + size_t(stride) * row;
        for (int x = 0; x < width; ++x)
        {
            if (bitsPerPixel == 16)
            {
                unsigned word = (c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3);
                p[2 * x] = uint8_t(word);
                p[2 * x + 1] = uint8_t(word >> 8);
            }
            else
            {
                uint8_t* px = p + x * (bitsPerPixel / 8);
                px[0] = uint8_t(c.b);
                px[1] = uint8_t(c.g);
                px[2] = uint8_t(c.r);
            }
        }
    }
    return bits;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Le32(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uint8_t(bytes[at + i]);
    return v;
}

// What the video library reads from a movie, and its stored stream header.
struct Movie
{
    bool opened = false;
    int videoStreams = 0;
    std::string codecName;
    int width = 0, height = 0;
    int packets = 0;
    std::string type, handler; // of the stream header
    uint32_t scale = 0, rate = 0, length = 0;
    Rgb topLeft{}, bottomLeft{}; // of the first frame
};

Movie ReadMovie(const std::string& path)
{
    Movie movie;
    const std::string bytes = ReadFile(path);
    size_t strh = bytes.find("strh");
    if (strh != std::string::npos && strh + 44 <= bytes.size())
    {
        movie.type = bytes.substr(strh + 8, 4);
        movie.handler = bytes.substr(strh + 12, 4);
        movie.scale = Le32(bytes, strh + 28);
        movie.rate = Le32(bytes, strh + 32);
        movie.length = Le32(bytes, strh + 40);
    }

    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        return movie;
    movie.opened = avformat_find_stream_info(format, nullptr) >= 0;
    int index = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i)
    {
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
        {
            ++movie.videoStreams;
            index = int(i);
        }
    }
    if (index >= 0)
    {
        const AVCodecParameters* par = format->streams[index]->codecpar;
        movie.codecName = avcodec_get_name(par->codec_id);
        movie.width = par->width;
        movie.height = par->height;
        const AVCodec* decoder = avcodec_find_decoder(par->codec_id);
        AVCodecContext* codec = avcodec_alloc_context3(decoder);
        avcodec_parameters_to_context(codec, par);
        avcodec_open2(codec, decoder, nullptr);
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        bool decoded = false;
        while (av_read_frame(format, packet) >= 0)
        {
            if (packet->stream_index == index)
            {
                ++movie.packets;
                if (!decoded && avcodec_send_packet(codec, packet) >= 0 &&
                    avcodec_receive_frame(codec, frame) >= 0)
                {
                    decoded = true;
                    SwsContext* sws = sws_getContext(
                        frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                        frame->height, AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr);
                    std::vector<uint8_t> rgb(size_t(frame->width) * frame->height * 3);
                    uint8_t* dst[4] = {rgb.data()};
                    int dstStride[4] = {frame->width * 3};
                    sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
                    sws_freeContext(sws);
                    auto at = [&](int x, int y)
                    {
                        const uint8_t* p = rgb.data() + (size_t(y) * frame->width + x) * 3;
                        return Rgb{p[0], p[1], p[2]};
                    };
                    movie.topLeft = at(1, 1);
                    movie.bottomLeft = at(1, frame->height - 2);
                }
            }
            av_packet_unref(packet);
        }
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
    }
    avformat_close_input(&format);
    return movie;
}

void ExpectColour(Rgb expected, Rgb actual, const char* where)
{
    EXPECT_NEAR(expected.r, actual.r, 40) << where;
    EXPECT_NEAR(expected.g, actual.g, 40) << where;
    EXPECT_NEAR(expected.b, actual.b, 40) << where;
}

const Rgb kRed{220, 30, 30};
const Rgb kBlue{30, 30, 220};

class ZRAviFileTest : public zr::test::RegistryStoreTest
{
protected:
    std::string Path(const char* name) const { return Folder() + "/" + name; }

    // The names in the test folder other than the settings store.
    std::vector<std::string> FilesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        {
            std::string name = entry.path().filename().string();
            if (name.rfind("registry.db", 0) != 0)
                names.push_back(name);
        }
        return names;
    }

    // Writes frames of 64 x 48 at 24 bits per pixel.
    static void WriteFrames(ZRAviFile& avi, int count)
    {
        std::vector<uint8_t> bits = MakeFrame(64, 48, 24, kRed, kBlue);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(S_OK, avi.AppendNewFrame(64, 48, bits.data(), 24)) << i;
    }
};

TEST_F(ZRAviFileTest, WrittenMovieReadsBackWithItsFramesUpright)
{
    struct Case
    {
        int bitsPerPixel;
        int width; // 50 pixels of 24 bits need padded rows
    };
    for (Case c : {Case{24, 50}, Case{32, 64}, Case{16, 50}})
    {
        const std::string path = Path("movie.avi");
        ZRAviFile avi;
        ASSERT_TRUE(avi.BeginAVI(path.c_str(), FourCC("MJPG"), 25));
        EXPECT_TRUE(avi.RecordStarted());
        std::vector<uint8_t> bits = MakeFrame(c.width, 30, c.bitsPerPixel, kRed, kBlue);
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(S_OK, avi.AppendNewFrame(c.width, 30, bits.data(), c.bitsPerPixel));
        avi.EndAVI();
        EXPECT_FALSE(avi.RecordStarted());
        EXPECT_STREQ("Method Succeeded", avi.GetLastErrorMessage());

        Movie movie = ReadMovie(path);
        ASSERT_TRUE(movie.opened) << c.bitsPerPixel;
        EXPECT_EQ(1, movie.videoStreams);
        EXPECT_EQ("mjpeg", movie.codecName);
        EXPECT_EQ(c.width, movie.width);
        EXPECT_EQ(30, movie.height);
        EXPECT_EQ(10, movie.packets);
        EXPECT_EQ("vids", movie.type);
        EXPECT_EQ("MJPG", movie.handler);
        EXPECT_EQ(1u, movie.scale);
        EXPECT_EQ(25u, movie.rate);
        EXPECT_EQ(10u, movie.length);
        ExpectColour(kRed, movie.topLeft, "top");
        ExpectColour(kBlue, movie.bottomLeft, "bottom");
        // Nothing is left beside the movie.
        EXPECT_EQ(std::vector<std::string>{"movie.avi"}, FilesInFolder());
        std::filesystem::remove(path);
    }
}

TEST_F(ZRAviFileTest, StreamHeaderKeepsRateAndCodeAskedFor)
{
    const std::string path = Path("cinepak.avi");
    ZRAviFile avi;
    ASSERT_TRUE(avi.BeginAVI(path.c_str(), FourCC("cvid"), 25));
    WriteFrames(avi, 3);
    avi.EndAVI();
    Movie movie = ReadMovie(path);
    EXPECT_EQ(1u, movie.scale);
    EXPECT_EQ(25u, movie.rate);
    EXPECT_EQ(3, movie.packets);
    // Cinepak where the video library can write it, else the fallback.
    EXPECT_EQ(avcodec_find_encoder(AV_CODEC_ID_CINEPAK) ? "cvid" : "MJPG", movie.handler);
}

TEST_F(ZRAviFileTest, SecondBeginWithoutEndIsRefused)
{
    const std::string first = Path("first.avi"), second = Path("second.avi");
    ZRAviFile avi;
    ASSERT_TRUE(avi.BeginAVI(first.c_str(), FourCC("MJPG"), 10));
    EXPECT_FALSE(avi.BeginAVI(second.c_str(), FourCC("MJPG"), 5));
    WriteFrames(avi, 2);
    EXPECT_FALSE(avi.BeginAVI(second.c_str(), FourCC("MJPG"), 5));
    avi.EndAVI();
    Movie movie = ReadMovie(first);
    EXPECT_EQ(2, movie.packets);
    EXPECT_EQ(10u, movie.rate); // the first recording's values stayed
    EXPECT_FALSE(std::filesystem::exists(second));

    // After EndAVI frames are refused until a new recording begins.
    std::vector<uint8_t> bits = MakeFrame(64, 48, 24, kRed, kBlue);
    EXPECT_EQ(E_FAIL, avi.AppendNewFrame(64, 48, bits.data(), 24));
    ASSERT_TRUE(avi.BeginAVI(second.c_str(), FourCC("MJPG"), 5));
    WriteFrames(avi, 1);
    avi.EndAVI();
    EXPECT_EQ(1, ReadMovie(second).packets);
}

TEST_F(ZRAviFileTest, FailedFirstFrameRefusesEveryLaterFrame)
{
    struct Case
    {
        const char* file;
        DWORD rate;
        int width;
        int bitsPerPixel;
        const char* message;
    };
    const Case cases[] = {
        {"missing/movie.avi", 25, 64, 24, "Unable to Create the Movie File"},
        {"movie.avi", 0, 64, 24, "Unable to Create Video Stream in the Movie File"},
        {"movie.avi", 25, 0, 24, "Unable to Create Video Stream in the Movie File"},
        {"movie.avi", 25, 64, 8, "Unable to Set Video Stream Format"},
    };
    std::vector<uint8_t> bits = MakeFrame(64, 48, 32, kRed, kBlue);
    for (const Case& c : cases)
    {
        ZRAviFile avi;
        ASSERT_TRUE(avi.BeginAVI(Path(c.file).c_str(), FourCC("MJPG"), c.rate));
        EXPECT_EQ(E_FAIL, avi.AppendNewFrame(c.width, 48, bits.data(), c.bitsPerPixel));
        EXPECT_STREQ(c.message, avi.GetLastErrorMessage());
        // A good frame is refused too, and the first failure's text stays.
        EXPECT_EQ(E_FAIL, avi.AppendNewFrame(64, 48, bits.data(), 24));
        EXPECT_STREQ(c.message, avi.GetLastErrorMessage());
        EXPECT_TRUE(avi.RecordStarted());
        avi.EndAVI();
        EXPECT_FALSE(avi.RecordStarted());
        EXPECT_TRUE(FilesInFolder().empty()) << c.message;
    }
}

TEST_F(ZRAviFileTest, FailedWriteKeepsTheFramesBefore)
{
    const std::string path = Path("broken.avi");
    ZRAviFile avi;
    ASSERT_TRUE(avi.BeginAVI(path.c_str(), FourCC("MJPG"), 25));
    WriteFrames(avi, 4);
    EXPECT_EQ(E_FAIL, avi.AppendNewFrame(64, 48, nullptr, 24));
    EXPECT_STREQ("Unable to Write Video Stream to the output Movie File",
                 avi.GetLastErrorMessage());
    std::vector<uint8_t> bits = MakeFrame(64, 48, 24, kRed, kBlue);
    EXPECT_EQ(E_FAIL, avi.AppendNewFrame(64, 48, bits.data(), 24));
    avi.EndAVI();
    EXPECT_EQ(4, ReadMovie(path).packets);
}

TEST_F(ZRAviFileTest, ExistingFileIsReplacedOnlyByACompleteMovie)
{
    const std::string path = Path("keep.avi");
    std::ofstream(path) << "old";
    {
        ZRAviFile avi;
        ASSERT_TRUE(avi.BeginAVI(path.c_str(), FourCC("MJPG"), 25));
        std::vector<uint8_t> bits = MakeFrame(64, 48, 8, kRed, kBlue);
        EXPECT_EQ(E_FAIL, avi.AppendNewFrame(64, 48, bits.data(), 8));
    }
    EXPECT_EQ("old", ReadFile(path));

    ZRAviFile avi;
    ASSERT_TRUE(avi.BeginAVI(path.c_str(), FourCC("MJPG"), 25));
    WriteFrames(avi, 2);
    EXPECT_EQ("old", ReadFile(path)); // still being written beside it
    avi.EndAVI();
    EXPECT_EQ(2, ReadMovie(path).packets);
    EXPECT_EQ(std::vector<std::string>{"keep.avi"}, FilesInFolder());
}

TEST_F(ZRAviFileTest, EndWithoutFramesWritesNoFile)
{
    ZRAviFile avi;
    ASSERT_TRUE(avi.BeginAVI(Path("empty.avi").c_str(), FourCC("MJPG"), 25));
    avi.EndAVI();
    EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(ZRAviFileTest, WriterMadeWithFileNameWritesWithoutBegin)
{
    const std::string path = Path("direct.avi");
    {
        ZRAviFile avi(path.c_str(), FourCC("MJPG"), 12);
        EXPECT_FALSE(avi.RecordStarted());
        WriteFrames(avi, 3);
    } // the destructor completes the movie
    Movie movie = ReadMovie(path);
    EXPECT_EQ(3, movie.packets);
    EXPECT_EQ(12u, movie.rate);
}

TEST_F(ZRAviFileTest, FramesOfAnotherSizeAreScaledToTheMovie)
{
    const std::string path = Path("scaled.avi");
    ZRAviFile avi;
    ASSERT_TRUE(avi.BeginAVI(path.c_str(), FourCC("MJPG"), 25));
    WriteFrames(avi, 1);
    std::vector<uint8_t> small = MakeFrame(32, 24, 24, kRed, kBlue);
    EXPECT_EQ(S_OK, avi.AppendNewFrame(32, 24, small.data(), 24));
    avi.EndAVI();
    Movie movie = ReadMovie(path);
    EXPECT_EQ(64, movie.width);
    EXPECT_EQ(48, movie.height);
    EXPECT_EQ(2, movie.packets);
}

TEST_F(ZRAviFileTest, CopyOfAWritingWriterRefusesFrames)
{
    const std::string path = Path("copied.avi");
    ZRAviFile avi;
    ASSERT_TRUE(avi.BeginAVI(path.c_str(), FourCC("MJPG"), 25));
    WriteFrames(avi, 2);
    {
        ZRAviFile copy(avi);
        EXPECT_TRUE(copy.RecordStarted());
        std::vector<uint8_t> bits = MakeFrame(64, 48, 24, kRed, kBlue);
        EXPECT_EQ(E_FAIL, copy.AppendNewFrame(64, 48, bits.data(), 24));
    }
    WriteFrames(avi, 1); // the original goes on
    avi.EndAVI();
    EXPECT_EQ(3, ReadMovie(path).packets);
}

TEST_F(ZRAviFileTest, StoredCodecOverridesTheCodeGiven)
{
    ZRAviCompressOptions stored;
    stored.codec = "mjpeg";
    ASSERT_TRUE(ZRAviFile::StoreAVISaveOptions(stored));
    const std::string path = Path("stored.avi");
    ZRAviFile avi;
    ASSERT_TRUE(avi.BeginAVI(path.c_str(), FourCC("cvid"), 25));
    WriteFrames(avi, 1);
    avi.EndAVI();
    EXPECT_EQ("MJPG", ReadMovie(path).handler);
}

// The log of the test, in its folder, with warnings; closed when the test ends.
struct TestLog
{
    explicit TestLog(const std::string& folder)
    {
        RegistryInfo registry;
        registry.SetValue("Common\\Directories", "LogsMainRoot", CString(folder.c_str()));
        registry.SetValue("Velmora\\Settings\\Logs", "MaxLogLevel", 2);
        ZRLogManager::Init();
    }
    ~TestLog() { ZRLogManager::Close(); }
    std::string Text() const { return ReadFile((const char*)ZRLogManager::GetFilename()); }
};

TEST_F(ZRAviFileTest, UnavailableCodecFallsBackToMotionJpeg)
{
    TestLog log(Path("Logs"));
    const std::string byCode = Path("code.avi"), byName = Path("name.avi");
    ZRAviFile avi;
    ASSERT_TRUE(avi.BeginAVI(byCode.c_str(), FourCC("ZZZZ"), 25));
    WriteFrames(avi, 2);
    avi.EndAVI();
    EXPECT_EQ("MJPG", ReadMovie(byCode).handler);

    ZRAviCompressOptions stored;
    stored.codec = "no-such-codec";
    ASSERT_TRUE(ZRAviFile::StoreAVISaveOptions(stored));
    ASSERT_TRUE(avi.BeginAVI(byName.c_str(), FourCC("MJPG"), 25));
    WriteFrames(avi, 2);
    avi.EndAVI();
    Movie movie = ReadMovie(byName);
    EXPECT_EQ("MJPG", movie.handler);
    EXPECT_EQ(2, movie.packets);

    const std::string text = log.Text();
    EXPECT_NE(std::string::npos, text.find("\"ZZZZ\" is not available")) << text;
    EXPECT_NE(std::string::npos, text.find("\"no-such-codec\" is not available")) << text;
}

TEST_F(ZRAviFileTest, OptionsRoundTripThroughTheSettings)
{
    ZRAviCompressOptions options;
    EXPECT_FALSE(ZRAviFile::LoadAVISaveOptions(options)); // nothing stored: defaults stay
    EXPECT_TRUE(options.codec.IsEmpty());
    EXPECT_EQ(1u, options.keyFrameEvery);
    EXPECT_EQ(0xFFFFFFFFu, options.quality);

    ZRAviCompressOptions stored;
    stored.codec = "mpeg4";
    stored.keyFrameEvery = 12;
    stored.quality = 5000;
    stored.bytesPerSecond = 250000;
    ASSERT_TRUE(ZRAviFile::StoreAVISaveOptions(stored));
    ASSERT_TRUE(ZRAviFile::LoadAVISaveOptions(options));
    EXPECT_STREQ("mpeg4", options.codec);
    EXPECT_EQ(12u, options.keyFrameEvery);
    EXPECT_EQ(5000u, options.quality);
    EXPECT_EQ(250000u, options.bytesPerSecond);
}

TEST_F(ZRAviFileTest, CompressionParameterDescribesTheStoredCodec)
{
    ZRAviCodecInfo info;
    EXPECT_FALSE(ZRAviFile::GetAVICompressionParameter(info));
    ZRAviCompressOptions stored;
    stored.codec = "mjpeg";
    ASSERT_TRUE(ZRAviFile::StoreAVISaveOptions(stored));
    ASSERT_TRUE(ZRAviFile::GetAVICompressionParameter(info));
    EXPECT_STREQ("mjpeg", info.name);
    EXPECT_FALSE(info.description.IsEmpty());
    stored.codec = "no-such-codec";
    ASSERT_TRUE(ZRAviFile::StoreAVISaveOptions(stored));
    EXPECT_FALSE(ZRAviFile::GetAVICompressionParameter(info));
}

} // namespace
