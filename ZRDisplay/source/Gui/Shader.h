// A GLSL program of the styled renderers, loaded from the library's resources or a shader folder.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRString.h"

#include <cstring>
#include <map>

class ZRMatrix4D;

namespace lumo
{

// When not empty, sources are read as files from this folder instead of the resources; every
// read makes it end with a separator and stores it back.
ZRDISPLAY_API extern ZRString g_strShaderDirectory;
// Full path of the loader's log; empty: nothing is logged.
ZRDISPLAY_API extern ZRString g_strShaderLogFile;
// The program made current by the last Use, 0 after Unuse. Passes that switch programs with the
// GL directly keep it up to date too, so a pass can restore the program it interrupted.
ZRDISPLAY_API extern unsigned int g_currentProgram;

// The text of one shader file ("design_lightOmni.vert"): from the shader folder as LF text
// ending in "\n" (a missing file is logged), else the resource of type "SHADER" named by the
// upper-cased file name. Empty when it cannot be found.
ZRDISPLAY_API ZRString ReadShaderSource(const ZRString& fileName);
// Compiles a shader object and logs the compiler's output. On failure the object is deleted
// and the result is false.
ZRDISPLAY_API bool CompileShaderObject(unsigned int shader);
// Appends the line and a line end to the log file; nothing when no log file is set or it
// cannot be opened as a regular file (a link is never followed).
ZRDISPLAY_API void WriteShaderLog(ZRString line);

// One vertex and one fragment shader linked into a program, with a cache of uniform locations.
// Every member runs on the thread that owns the current OpenGL context.
class ZRDISPLAY_API Shader
{
public:
    Shader() = default;
    // Frees the cache only; owners call Release first to delete the GL program.
    ~Shader() = default;
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Loads, compiles and links name + ".vert" and name + ".frag". False on failure, which is
    // also shown in a message box when messages is true. Expects a released object.
    bool Load(const ZRString& name, bool messages);
    // Deletes the program (when there is one), empties the uniform cache and clears in-use.
    void Release();
    // The same without a GL call, for a program whose context is gone with all its objects.
    void Forget();
    // Makes the program current and records it as the current program.
    void Use();
    // Makes no program current.
    void Unuse();

    // The location of a uniform (-1 when the program does not use it), asked from the GL once
    // per name and then taken from the cache.
    int GetUniformLocation(const ZRString& name);
    // Set a uniform of the current program (SetUniform1i also gives a sampler its unit).
    void SetUniform1i(const ZRString& name, int v0);
    void SetUniform1f(const ZRString& name, float v0);
    void SetUniform2f(const ZRString& name, float v0, float v1);
    void SetUniform3f(const ZRString& name, float v0, float v1, float v2);
    void SetUniform4f(const ZRString& name, float v0, float v1, float v2, float v3);
    // Sends the 16 values in storage order (row by row), untransposed, as floats.
    void SetUniformMatrix4(const ZRString& name, const ZRMatrix4D& matrix);

    bool IsInUse() const { return m_bInUse; }
    unsigned int GetProgram() const { return m_program; }

protected:
    // Called after both shaders compiled and before they are attached and linked: derived
    // programs bind their vertex-attribute names to fixed indices here.
    virtual void BindAttributes(unsigned int program) {}
    // Links the program and logs the linker's output; a failed link deletes the program.
    bool Link();

private:
    struct NameLess
    {
        bool operator()(const ZRString& a, const ZRString& b) const
        {
            return std::strcmp(a.GetString(), b.GetString()) < 0;
        }
    };

    bool m_bInUse = false;
    unsigned int m_program = 0;
    std::map<ZRString, int, NameLess> m_uniforms;
};

} // namespace lumo
