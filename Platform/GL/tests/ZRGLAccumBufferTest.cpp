// The float accumulation sums: passes added with weights, the picture returned clamped.
#include "ZRGLAccumBuffer.h"

#include "ZRGLContextTest.h"

#include <epoxy/gl.h>

#include <cmath>
#include <vector>

namespace
{

class AccumBufferTest : public zrgl::ContextTest
{
protected:
    std::vector<unsigned char> ReadAll()
    {
        std::vector<unsigned char> p(4 * kWidth * kHeight);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return p;
    }
    static void ClearGrey(float g)
    {
        glClearColor(g, g, g, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST_F(AccumBufferTest, EightGreyPassesAverageToHalf)
{
    zrgl::AccumBuffer acc;
    ASSERT_TRUE(acc.Clear(0, 0, kWidth, kHeight));
    for (int i = 0; i < 8; ++i)
    {
        ClearGrey(i / 7.0f);
        ASSERT_TRUE(acc.Accumulate(1.0f / 8.0f));
    }
    ClearGrey(0.0f);
    ASSERT_TRUE(acc.Return());
    const std::vector<unsigned char> p = ReadAll();
    for (std::size_t k = 0; k < p.size(); k += 4)
        ASSERT_LE(std::fabs(p[k] / 255.0 - 0.5), 1.0 / 255.0 + 1e-9) << k;
}

TEST_F(AccumBufferTest, OnePassReturnsThePictureAndSumsAreNotClamped)
{
    // One weight-1 pass gives the picture back unchanged.
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<unsigned char> before = ReadAll();
    zrgl::AccumBuffer acc;
    ASSERT_TRUE(acc.Clear(0, 0, kWidth, kHeight));
    ASSERT_TRUE(acc.Accumulate(1.0f));
    ClearGrey(0.0f);
    ASSERT_TRUE(acc.Return());
    EXPECT_EQ(ReadAll(), before);

    // White added three times sums to 3 and returns at a third as 1.
    ClearGrey(1.0f);
    ASSERT_TRUE(acc.Load(1.0f));
    ASSERT_TRUE(acc.Accumulate(1.0f));
    ASSERT_TRUE(acc.Accumulate(1.0f));
    EXPECT_FLOAT_EQ(acc.Sums()[0], 3.0f);
    ClearGrey(0.0f);
    ASSERT_TRUE(acc.Return(1.0f / 3.0f));
    EXPECT_EQ(ReadAll()[0], 255);

    // A part of the frame: only that area is written back.
    ASSERT_TRUE(acc.Clear(10, 20, 30, 40));
    ClearGrey(1.0f);
    ASSERT_TRUE(acc.Accumulate(0.5f));
    ClearGrey(0.0f);
    ASSERT_TRUE(acc.Return());
    const std::vector<unsigned char> p = ReadAll();
    EXPECT_NEAR(p[4 * (25 * kWidth + 15)], 128, 1);
    EXPECT_EQ(p[4 * (5 * kWidth + 5)], 0);
    EXPECT_EQ(p[4 * (25 * kWidth + 45)], 0);

    EXPECT_FALSE(acc.Clear(0, 0, 0, 10));
    EXPECT_FALSE(acc.Accumulate(1.0f));
    EXPECT_FALSE(acc.Return());
}

} // namespace
