// GL objects the styled renderers make for themselves.
#include "StyledGLObjects.h"

#include "ZRGLGarbageCollector.h"
#include "ZRGLSharedContext.h"
#include "ZRViewInfo.h"

namespace zrdisplay
{

void ReleaseStyledTexture(unsigned& texture)
{
    if (texture == 0)
        return;
    if (ZRViewInfo::s_hCurrentRC != nullptr)
        glDeleteTextures(1, &texture);
    else if (zrgl::SharedContext::Exists())
        ZRGLAddTextureToGarbageCollector(texture);
    texture = 0;
}

void ReleaseStyledList(unsigned& list)
{
    if (list == 0)
        return;
    if (ZRViewInfo::s_hCurrentRC != nullptr)
        glDeleteLists(list, 1);
    else if (zrgl::SharedContext::Exists())
        ZRGLAddListToGarbageCollector(list);
    list = 0;
}

void ReleaseStyledShaders(lumo::Shader* shaders, int count)
{
    const bool current = ZRViewInfo::s_hCurrentRC != nullptr;
    for (int i = 0; i < count; ++i)
    {
        if (current)
            shaders[i].Release();
        else
            shaders[i].Forget();
    }
}

unsigned RepeatedNearestTexture(int width, int height, GLint internalFormat,
                                const std::vector<float>& rgba)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, GL_RGBA, GL_FLOAT,
                 rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

void CompileTriangleList(unsigned list, const std::vector<std::vector<float>>& runs,
                         int components)
{
    if (list == 0)
        return;
    glNewList(list, GL_COMPILE);
    for (const std::vector<float>& run : runs)
    {
        glBegin(GL_TRIANGLES);
        for (size_t i = 0; i + components <= run.size(); i += components)
        {
            if (components == 4)
                glVertex4fv(&run[i]);
            else
                glVertex3fv(&run[i]);
        }
        glEnd();
    }
    glEndList();
}

} // namespace zrdisplay
