// The fixture of every test that draws: one off-screen OpenGL context (EGL, surfaceless,
// Mesa's llvmpipe, compatibility profile) per test program, current during each test.
#pragma once

#include "ZRGLOffscreenContext.h"

#include <gtest/gtest.h>

namespace zrgl
{

// SetUp makes the shared context current with a 256 x 256 framebuffer, identity matrices and
// the viewport over the whole framebuffer; a context that cannot be made fails the test.
class ContextTest : public ::testing::Test
{
protected:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 256;

    void SetUp() override;
    void TearDown() override;
    // The process's context, made at first use.
    static OffscreenContext& Context();
};

} // namespace zrgl
