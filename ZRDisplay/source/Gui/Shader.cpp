// Loading, linking and using the GLSL programs of the styled renderers, and the loader's log.
#include "Shader.h"

#include "AfxMessageBox.h"
#include "CfxFile.h"
#include "ZRFileSystem.h"
#include "ZRMatrix4D.h"
#include "ZRResourceTable.h"

#include <epoxy/gl.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace lumo
{

ZRString g_strShaderDirectory;
ZRString g_strShaderLogFile;
unsigned int g_currentProgram = 0;

namespace
{

// Opens a file only when it is a regular file: a folder, a device or a pipe of the same name
// counts as missing, and opening a pipe must not block the GUI thread.
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0)
{
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The whole content of an open file; false when reading fails.
bool ReadAll(int fd, std::string& bytes)
{
    char buffer[8192];
    for (;;)
    {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Text read as the renderer's developers write it on any system: every line, with LF or CR LF
// ends, becomes the line followed by "\n", the last one too.
ZRString ToLfLines(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size() + 1);
    std::size_t start = 0;
    while (start < bytes.size())
    {
        std::size_t end = bytes.find('\n', start);
        std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r')
            --end;
        text.append(bytes, start, end - start);
        text += '\n';
        start = next;
    }
    return ZRString(text.c_str(), static_cast<int>(text.size()));
}

ZRString ReadFolderSource(const ZRString& fileName)
{
    g_strShaderDirectory = CfxAddLastSlash(g_strShaderDirectory);
    // The folder is a stored path (it may be written with backslashes); the file name keeps the
    // case the renderer gave it.
    std::string folder = zr::NativePath(g_strShaderDirectory.GetString());
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string path = folder + fileName.GetString();
    int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0)
    {
        WriteShaderLog(ZRString("shader not found: ") + fileName);
        return ZRString();
    }
    std::string bytes;
    ReadAll(fd, bytes);
    ::close(fd);
    return ToLfLines(bytes);
}

ZRString ReadResourceSource(const ZRString& fileName)
{
    ZRString name = fileName;
    name.MakeUpper();
    const zr::BinaryResource* resource = zr::FindNamedBinaryResource("SHADER", name.GetString());
    if (resource == nullptr || resource->data == nullptr)
        return ZRString();
    // The text ends at the first zero byte, as a C string made from the bytes would.
    const char* bytes = reinterpret_cast<const char*>(resource->data);
    std::size_t size = 0;
    while (size < resource->size && bytes[size] != '\0')
        ++size;
    return ZRString(bytes, static_cast<int>(size));
}

// Reads the status and the info log of a shader or program object and logs the output.
bool ReportObject(GLhandleARB object, GLenum statusName, const char* heading)
{
    GLint status = 0;
    GLint length = 0;
    glGetObjectParameterivARB(object, statusName, &status);
    glGetObjectParameterivARB(object, GL_OBJECT_INFO_LOG_LENGTH_ARB, &length);
    std::vector<GLcharARB> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    GLsizei written = 0;
    glGetInfoLogARB(object, static_cast<GLsizei>(log.size()), &written, log.data());
    if (written > 0)
    {
        WriteShaderLog(heading);
        WriteShaderLog(ZRString(log.data(), static_cast<int>(written)));
    }
    return status != 0;
}

void HandSource(GLhandleARB shader, const ZRString& text)
{
    const GLcharARB* source = text.GetString();
    const GLint length = text.GetLength();
    glShaderSourceARB(shader, 1, &source, &length);
}

void ShowFailure(bool messages, const char* format, const ZRString& name)
{
    if (!messages)
        return;
    ZRString text;
    text.Format(format, name.GetString());
    AfxMessageBox(text.GetString(), MB_OK);
}

} // namespace

ZRString ReadShaderSource(const ZRString& fileName)
{
    if (!g_strShaderDirectory.IsEmpty())
        return ReadFolderSource(fileName);
    return ReadResourceSource(fileName);
}

bool CompileShaderObject(unsigned int shader)
{
    glCompileShaderARB(shader);
    if (ReportObject(shader, GL_OBJECT_COMPILE_STATUS_ARB, "compiler output:"))
        return true;
    glDeleteObjectARB(shader);
    return false;
}

void WriteShaderLog(ZRString line)
{
    if (g_strShaderLogFile.IsEmpty())
        return;
    // The log sits in the process's private temporary folder; still, a link planted under its
    // name is not followed and only a regular file is appended to.
    int fd = OpenRegularFile(zr::NativePath(g_strShaderLogFile.GetString()),
                             O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    std::string text(line.GetString(), static_cast<std::size_t>(line.GetLength()));
    text += '\n';
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0)
    {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
}

bool Shader::Load(const ZRString& name, bool messages)
{
    const ZRString vertName = name + ".vert";
    const ZRString fragName = name + ".frag";
    WriteShaderLog("\nload shader begin");
    WriteShaderLog("-----------------");

    m_program = glCreateProgramObjectARB();
    GLhandleARB vert = glCreateShaderObjectARB(GL_VERTEX_SHADER_ARB);
    GLhandleARB frag = glCreateShaderObjectARB(GL_FRAGMENT_SHADER_ARB);

    WriteShaderLog(ZRString("load vertex shader source ") + vertName);
    HandSource(vert, ReadShaderSource(vertName));
    WriteShaderLog(ZRString("load fragment shader source ") + fragName);
    HandSource(frag, ReadShaderSource(fragName));

    WriteShaderLog(ZRString("compile vertex shader ") + vertName);
    if (!CompileShaderObject(vert))
    {
        ShowFailure(messages, "Compile Vertex Shader %s failed!\n", vertName);
        glDeleteObjectARB(frag);
        return false;
    }
    WriteShaderLog(ZRString("compile fragment shader ") + fragName);
    if (!CompileShaderObject(frag))
    {
        ShowFailure(messages, "Compile Fragment Shader %s failed!\n", fragName);
        glDeleteObjectARB(vert);
        return false;
    }

    BindAttributes(m_program);
    glAttachObjectARB(m_program, vert);
    glAttachObjectARB(m_program, frag);
    // Attached shaders live on as parts of the program until it is deleted.
    glDeleteObjectARB(vert);
    glDeleteObjectARB(frag);

    WriteShaderLog("link program object");
    if (!Link())
    {
        ShowFailure(messages, "Link program %s failed!\n", name);
        return false;
    }
    WriteShaderLog("load shader end\n");
    return true;
}

bool Shader::Link()
{
    glLinkProgramARB(m_program);
    if (ReportObject(m_program, GL_OBJECT_LINK_STATUS_ARB, "linker output:"))
        return true;
    glDeleteObjectARB(m_program);
    m_program = 0;
    return false;
}

void Shader::Release()
{
    if (m_program != 0)
        glDeleteObjectARB(m_program);
    m_program = 0;
    m_uniforms.clear();
    m_bInUse = false;
}

void Shader::Forget()
{
    m_program = 0;
    m_uniforms.clear();
    m_bInUse = false;
}

void Shader::Use()
{
    glUseProgram(m_program);
    m_bInUse = true;
    g_currentProgram = m_program;
}

void Shader::Unuse()
{
    glUseProgram(0);
    m_bInUse = false;
    g_currentProgram = 0;
}

int Shader::GetUniformLocation(const ZRString& name)
{
    auto found = m_uniforms.find(name);
    if (found != m_uniforms.end())
        return found->second;
    // A uniform the program does not use answers -1; that is cached too, so the GL is asked
    // once per name whatever the answer.
    int location = glGetUniformLocationARB(m_program, name.GetString());
    m_uniforms.emplace(name, location);
    return location;
}

void Shader::SetUniform1i(const ZRString& name, int v0)
{
    glUniform1i(GetUniformLocation(name), v0);
}

void Shader::SetUniform1f(const ZRString& name, float v0)
{
    glUniform1f(GetUniformLocation(name), v0);
}

void Shader::SetUniform2f(const ZRString& name, float v0, float v1)
{
    glUniform2f(GetUniformLocation(name), v0, v1);
}

void Shader::SetUniform3f(const ZRString& name, float v0, float v1, float v2)
{
    glUniform3f(GetUniformLocation(name), v0, v1, v2);
}

void Shader::SetUniform4f(const ZRString& name, float v0, float v1, float v2, float v3)
{
    glUniform4f(GetUniformLocation(name), v0, v1, v2, v3);
}

void Shader::SetUniformMatrix4(const ZRString& name, const ZRMatrix4D& matrix)
{
    GLfloat values[16];
    for (unsigned short r = 0; r < 4; ++r)
    {
        const double* row = matrix.RowPtr(r);
        for (int c = 0; c < 4; ++c)
            values[r * 4 + c] = static_cast<GLfloat>(row[c]);
    }
    glUniformMatrix4fv(GetUniformLocation(name), 1, GL_FALSE, values);
}

} // namespace lumo
