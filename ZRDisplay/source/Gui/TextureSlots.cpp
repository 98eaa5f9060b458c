// Creating and deleting the textures of a renderer's texture slots.
#include "TextureSlots.h"

#include <epoxy/gl.h>

unsigned int GetOrCreateTexture(unsigned int* names, int index)
{
    GLuint& name = names[index];
    if (name != 0 && glIsTexture(name))
        return name;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_FLOAT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
}

void DeleteTextureSlot(unsigned int* names, int index)
{
    GLuint& name = names[index];
    if (name != 0)
        glDeleteTextures(1, &name);
    name = 0;
}
