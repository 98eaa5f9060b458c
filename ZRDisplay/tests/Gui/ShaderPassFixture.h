// The fixture of the shader tests: the off-screen context, float textures, and one screen-filling
// pass of a program into an RGBA32F framebuffer object that is read back.
#pragma once

#include "ZRGLContextTest.h"

#include <functional>
#include <vector>

namespace lumo
{
class Shader;
}

namespace zrdisplaytest
{

class ShaderPassFixture : public zrgl::ContextTest
{
protected:
    void TearDown() override;

    // An RGBA32F texture of w x h texels (rgba holds 4 floats per texel, rows from the bottom),
    // nearest filtering, clamped at the borders; deleted at TearDown.
    unsigned int FloatTexture(int w, int h, const std::vector<float>& rgba);
    // Draws a quad over the whole w x h target with the shader in use and the texture bound to
    // unit 0 as "domainMap"; uniforms sets further uniforms. Returns the target's RGBA floats.
    std::vector<float> Pass(lumo::Shader& shader, unsigned int texture, int w, int h,
                            const std::function<void()>& uniforms = {});

private:
    std::vector<unsigned int> m_textures;
};

} // namespace zrdisplaytest
