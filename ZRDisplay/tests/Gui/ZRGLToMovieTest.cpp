// Scope: recording rendered frames into a movie under the off-screen context: the frame
// buffer's size, the status after a failed append, and the movie read back with FFmpeg's
// ffprobe and ffmpeg (frame count, size, the first frame's picture, odd widths unsheared).
#include "ZRGLToMovie.h"

#include "CrossCheck.h"
#include "TempFolder.h"
#include "ZRGLContextTest.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

constexpr unsigned long kMjpg = 'M' | ('J' << 8) | ('P' << 16) | (unsigned long)('G') << 24;

class MovieTest : public zrgl::ContextTest
{
protected:
    // Left part red, right part blue, with a green band across the top quarter of the frame
    // (window rows count from the bottom).
    static void DrawFrame(int width, int height, int split)
    {
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, split, height);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glScissor(0, height - height / 4, width, height / 4);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    static std::string Tool(const char* name)
    {
        const std::string path = std::string("/usr/bin/") + name;
        return access(path.c_str(), X_OK) == 0 ? path : std::string();
    }

    // The first frame as RGB bytes, rows from the top.
    static std::vector<unsigned char> FirstFrame(const std::string& file)
    {
        int status = -1;
        const std::string out =
            zr::test::RunProgram({Tool("ffmpeg"), "-v", "error", "-i", file, "-frames:v", "1", "-f",
                                  "rawvideo", "-pix_fmt", "rgb24", "-"},
                                 status);
        EXPECT_EQ(status, 0);
        return std::vector<unsigned char>(out.begin(), out.end());
    }
};

TEST_F(MovieTest, AFrameBufferHoldsPaddedRowsOfThreeBytes)
{
    zr::test::TempFolder folder;
    ZRGLToMovie movie;
    ASSERT_TRUE(movie.BeginRecord(folder.File("a.avi").c_str(), 100, 75, kMjpg, 25));
    EXPECT_EQ(movie.GetFrameBufferSize(), 22500u);
    EXPECT_TRUE(movie.RecordStarted());
    movie.EndRecord();
    EXPECT_EQ(movie.GetFrameBufferSize(), 0u);
    ZRGLToMovie odd;
    ASSERT_TRUE(odd.BeginRecord(folder.File("b.avi").c_str(), 101, 75, kMjpg, 25));
    EXPECT_EQ(odd.GetFrameBufferSize(), 304u * 75u);
    // A second begin while recording is refused and keeps the buffer.
    EXPECT_FALSE(odd.BeginRecord(folder.File("c.avi").c_str(), 10, 10, kMjpg, 25));
    EXPECT_EQ(odd.GetFrameBufferSize(), 304u * 75u);
    odd.EndRecord();
}

TEST_F(MovieTest, AFailedAppendLeavesTheStatusFalse)
{
    ZRGLToMovie movie;
    ASSERT_TRUE(movie.BeginRecord("/nonexistent-folder/movie.avi", 100, 75, kMjpg, 25));
    DrawFrame(100, 75, 50);
    EXPECT_NE(movie.RecordFrame(), 0);
    EXPECT_FALSE(movie.IsStatusOK());
    EXPECT_STRNE(movie.GetLastErrorMessage(), "Method Succeeded");
    movie.RecordFrame();
    EXPECT_FALSE(movie.IsStatusOK());
    movie.EndRecord();
}

TEST_F(MovieTest, TenFramesReadBackAsTheRenderedPictures)
{
    const std::string ffprobe = Tool("ffprobe");
    ASSERT_FALSE(ffprobe.empty()) << "ffprobe (Debian's ffmpeg) is missing";
    zr::test::TempFolder folder;
    const std::string file = folder.File("ten.avi");
    {
        ZRGLToMovie movie(file.c_str(), 100, 75, kMjpg, 10);
        for (int i = 0; i < 10; ++i)
        {
            DrawFrame(100, 75, 50);
            EXPECT_EQ(movie.RecordFrame(), 0);
        }
        EXPECT_TRUE(movie.IsStatusOK());
        movie.EndRecord();
    }
    int status = -1;
    const std::string probe = zr::test::RunProgram(
        {ffprobe, "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
         "stream=width,height,nb_read_frames", "-of", "default=noprint_wrappers=1", file},
        status);
    ASSERT_EQ(status, 0);
    EXPECT_NE(probe.find("width=100"), std::string::npos) << probe;
    EXPECT_NE(probe.find("height=75"), std::string::npos) << probe;
    EXPECT_NE(probe.find("nb_read_frames=10"), std::string::npos) << probe;

    const std::vector<unsigned char> rgb = FirstFrame(file);
    ASSERT_EQ(rgb.size(), 100u * 75u * 3u);
    // Within the codec's tolerance, away from the colour edges: green band at the top, red
    // left and blue right below it.
    auto near = [&](int x, int y, int r, int g, int b)
    {
        const unsigned char* p = rgb.data() + (size_t(y) * 100 + x) * 3;
        return std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
    };
    EXPECT_TRUE(near(50, 5, 0, 255, 0));
    EXPECT_TRUE(near(20, 50, 255, 0, 0));
    EXPECT_TRUE(near(80, 50, 0, 0, 255));
}

TEST_F(MovieTest, AnOddWidthRecordsUnsheared)
{
    zr::test::TempFolder folder;
    const std::string file = folder.File("odd.avi");
    {
        ZRGLToMovie movie(file.c_str(), 101, 75, kMjpg, 10);
        DrawFrame(101, 75, 50);
        EXPECT_EQ(movie.RecordFrame(), 0);
        movie.EndRecord();
    }
    const std::vector<unsigned char> rgb = FirstFrame(file);
    ASSERT_EQ(rgb.size(), 101u * 75u * 3u);
    // Every row below the band turns from red to blue at the same column.
    for (int y = 25; y < 75; y += 7)
    {
        int edge = -1;
        for (int x = 0; x < 101 && edge < 0; ++x)
            if (rgb[(size_t(y) * 101 + x) * 3 + 2] > rgb[(size_t(y) * 101 + x) * 3])
                edge = x;
        EXPECT_NEAR(edge, 50, 2) << "row " << y;
    }
}

} // namespace
