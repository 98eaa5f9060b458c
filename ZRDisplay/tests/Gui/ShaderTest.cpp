// Scope: loading GLSL programs from resources and from a shader folder, the loader's log and
// message boxes, the uniform location cache and the uniform setters.
#include "Gui/Shader.h"

#include "AfxMessageBox.h"
#include "ByteHelpers.h"
#include "ShaderPassFixture.h"
#include "TempFolder.h"
#include "ZRMatrix4D.h"
#include "ZRResourceTable.h"

#include <epoxy/gl.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace
{

const char kVertex[] = "#version 120\n"
                       "uniform mat4 transform;\n"
                       "void main() { gl_Position = transform * gl_Vertex; }\n";
const char kFragment[] = "#version 120\n"
                         "uniform vec4 tint;\n"
                         "void main() { gl_FragColor = tint; }\n";
// Compiles, but a program without a main function does not link.
const char kNoMain[] = "#version 120\nvoid helper() {}\n";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The messages shown, with their button types.
std::vector<std::pair<std::string, UINT>> g_shown;
int RecordMessage(const char* text, UINT type)
{
    g_shown.emplace_back(text, type);
    return IDOK;
}

// Counts calls through the GL entry points the cache and Release must not overuse.
int g_locationCalls = 0;
int g_deleteCalls = 0;
decltype(epoxy_glGetUniformLocationARB) g_realGetUniformLocation = nullptr;
decltype(epoxy_glDeleteObjectARB) g_realDeleteObject = nullptr;
GLint EPOXY_CALLSPEC CountingGetUniformLocation(GLhandleARB program, const GLcharARB* name)
{
    ++g_locationCalls;
    return g_realGetUniformLocation(program, name);
}
void EPOXY_CALLSPEC CountingDeleteObject(GLhandleARB object)
{
    ++g_deleteCalls;
    g_realDeleteObject(object);
}

class ShaderTest : public zrdisplaytest::ShaderPassFixture
{
protected:
    void SetUp() override
    {
        ShaderPassFixture::SetUp();
        lumo::g_strShaderDirectory = "";
        lumo::g_strShaderLogFile = "";
        g_shown.clear();
        m_previousHandler = zr::SetMessageBoxHandler(RecordMessage);
    }
    void TearDown() override
    {
        lumo::g_strShaderDirectory = "";
        lumo::g_strShaderLogFile = "";
        zr::SetMessageBoxHandler(m_previousHandler);
        ShaderPassFixture::TearDown();
    }

    // Shader files in the test's folder, which becomes the shader folder; the log goes there too.
    void UseFolder()
    {
        lumo::g_strShaderDirectory = m_folder.Path().c_str();
        lumo::g_strShaderLogFile = m_folder.File("GLSlang_log.txt").c_str();
    }
    void Put(const std::string& name, const std::string& text)
    {
        zr::test::WriteFileText(m_folder.File(name), text);
    }
    std::vector<std::string> LogLines() const
    {
        return Lines(zr::test::FileText(m_folder.File("GLSlang_log.txt")));
    }

    zr::test::TempFolder m_folder{"shadertest"};
    zr::MessageBoxHandler m_previousHandler = nullptr;
};

// The library's own programs must not be shadowed: the test table uses names of its own.
const zr::BinaryResource kTestResources[] = {
    {"SHADER", 0, reinterpret_cast<const unsigned char*>(kVertex), sizeof kVertex - 1,
     "DESIGN_LIGHTOMNI.VERT"},
    {"SHADER", 0, reinterpret_cast<const unsigned char*>(kFragment), sizeof kFragment,
     "DESIGN_LIGHTOMNI.FRAG"},
    {"TEXTURE", 0, reinterpret_cast<const unsigned char*>(kVertex), sizeof kVertex - 1,
     "OTHERTYPE.VERT"},
};

TEST_F(ShaderTest, ResourcesAreLookedUpByUpperCaseNameAndTypeShader)
{
    zr::BinaryResourceRegistration registration("ShaderTestModule", kTestResources, 3);
    // The text ends at the resource's end or at its first zero byte, whichever comes first.
    EXPECT_STREQ(lumo::ReadShaderSource("design_lightOmni.vert").GetString(), kVertex);
    EXPECT_STREQ(lumo::ReadShaderSource("design_lightOmni.frag").GetString(), kFragment);
    EXPECT_TRUE(lumo::ReadShaderSource("otherType.vert").IsEmpty());
    EXPECT_TRUE(lumo::ReadShaderSource("design_lightOmni").IsEmpty());

    lumo::Shader shader;
    ASSERT_TRUE(shader.Load("design_lightOmni", true));
    EXPECT_NE(shader.GetProgram(), 0u);
    EXPECT_TRUE(g_shown.empty());
    shader.Release();

    // The library carries its own programs.
    EXPECT_NE(lumo::ReadShaderSource("gaussianRGBA_rotatable9.frag").Find("domainRadius"), -1);
}

TEST_F(ShaderTest, MissingResourceFailsAtTheCompileWithoutLogLine)
{
    UseFolder();
    lumo::g_strShaderDirectory = "";
    lumo::Shader shader;
    EXPECT_FALSE(shader.Load("design_nothingHere", true));
    for (const std::string& line : LogLines())
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0].first, "Compile Vertex Shader design_nothingHere.vert failed!\n");
    EXPECT_EQ(g_shown[0].second, UINT(MB_OK));
    // The program object stays until Release.
    EXPECT_NE(shader.GetProgram(), 0u);
    shader.Release();
    EXPECT_EQ(shader.GetProgram(), 0u);
}

TEST_F(ShaderTest, FolderGetsOneSeparatorAndFilesKeepTheirCase)
{
    const std::string folder = m_folder.Path();
    lumo::g_strShaderDirectory = folder.c_str();
    // CR LF line ends and no final line end; a file of another case must not be taken.
    Put("design_lightOmni.vert", "#version 120\r\nvoid main()\r\n{ gl_Position = gl_Vertex; }");
    Put("DESIGN_LIGHTOMNI.VERT", "wrong file\n");
    EXPECT_EQ(std::string(lumo::ReadShaderSource("design_lightOmni.vert").GetString()),
              "#version 120\nvoid main()\n{ gl_Position = gl_Vertex; }\n");
    EXPECT_EQ(std::string(lumo::g_strShaderDirectory.GetString()), folder + "/");
    // A second read adds no further separator; LF files and final line ends stay as they are.
    Put("b.frag", "a\n\nb\n");
    EXPECT_EQ(std::string(lumo::ReadShaderSource("b.frag").GetString()), "a\n\nb\n");
    EXPECT_EQ(std::string(lumo::g_strShaderDirectory.GetString()), folder + "/");
    Put("empty.frag", "");
    EXPECT_TRUE(lumo::ReadShaderSource("empty.frag").IsEmpty());

    // A folder stored the Windows way gets a backslash and still reaches the same files.
    std::string stored = "C:" + folder;
    std::replace(stored.begin(), stored.end(), '/', '\\');
    lumo::g_strShaderDirectory = stored.c_str();
    EXPECT_EQ(std::string(lumo::ReadShaderSource("b.frag").GetString()), "a\n\nb\n");
    EXPECT_EQ(std::string(lumo::g_strShaderDirectory.GetString()), stored + "\\");
}

TEST_F(ShaderTest, MissingFolderFileIsLoggedOnceAndStopsAtTheVertexCompile)
{
    UseFolder();
    Put("design_lightOmni.frag", kFragment);
    lumo::Shader shader;
    EXPECT_FALSE(shader.Load("design_lightOmni", false));
    EXPECT_TRUE(g_shown.empty());
    const std::vector<std::string> log = LogLines();
    int notFound = 0;
    for (const std::string& line : log)
    {
        if (line.find("not found") != std::string::npos)
        {
            EXPECT_EQ(line, "shader not found: design_lightOmni.vert");
            ++notFound;
        }
        EXPECT_EQ(line.find("compile fragment shader"), std::string::npos) << line;
    }
    EXPECT_EQ(notFound, 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "compile vertex shader design_lightOmni.vert"),
              log.end());
    shader.Release();
}

TEST_F(ShaderTest, SuccessfulLoadLogsEveryStepInOrder)
{
    UseFolder();
    Put("design_lightOmni.vert", kVertex);
    Put("design_lightOmni.frag", kFragment);
    lumo::Shader shader;
    ASSERT_TRUE(shader.Load("design_lightOmni", true));
    const std::vector<std::string> expected = {"",
                                               "load shader begin",
                                               "-----------------",
                                               "load vertex shader source design_lightOmni.vert",
                                               "load fragment shader source design_lightOmni.frag",
                                               "compile vertex shader design_lightOmni.vert",
                                               "compile fragment shader design_lightOmni.frag",
                                               "link program object",
                                               "load shader end",
                                               ""};
    EXPECT_EQ(LogLines(), expected);
    shader.Release();

    // The log is appended to: a second load adds the same lines again.
    ASSERT_TRUE(shader.Load("design_lightOmni", true));
    EXPECT_EQ(LogLines().size(), 2 * expected.size());
    shader.Release();
}

TEST_F(ShaderTest, CompileAndLinkFailuresAreLoggedAndShown)
{
    UseFolder();
    Put("bad.vert", kVertex);
    Put("bad.frag", "#version 120\nvoid main() { gl_FragColor = undeclared; }\n");
    Put("nomain.vert", kVertex);
    Put("nomain.frag", kNoMain);
    lumo::Shader shader;
    EXPECT_FALSE(shader.Load("bad", true));
    std::vector<std::string> log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "compiler output:"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "link program object"), log.end());
    shader.Release();

    EXPECT_FALSE(shader.Load("nomain", true));
    log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "linker output:"), log.end());
    EXPECT_EQ(shader.GetProgram(), 0u);

    const std::vector<std::pair<std::string, UINT>> shown = {
        {"Compile Fragment Shader bad.frag failed!\n", MB_OK},
        {"Link program nomain failed!\n", MB_OK}};
    EXPECT_EQ(g_shown, shown);
}

TEST_F(ShaderTest, LogIsOnlyWrittenToARegularFileAndNotWithoutAPath)
{
    Put("design_lightOmni.vert", kVertex);
    Put("design_lightOmni.frag", kFragment);
    lumo::g_strShaderDirectory = m_folder.Path().c_str();
    lumo::Shader shader;
    ASSERT_TRUE(shader.Load("design_lightOmni", false));
    shader.Release();
    struct stat st;
    EXPECT_NE(::stat(m_folder.File("GLSlang_log.txt").c_str(), &st), 0);

    // A link in the log's place is not followed; the file it points at stays untouched.
    Put("elsewhere.txt", "keep\n");
    ASSERT_EQ(
        ::symlink(m_folder.File("elsewhere.txt").c_str(), m_folder.File("GLSlang_log.txt").c_str()),
        0);
    lumo::g_strShaderLogFile = m_folder.File("GLSlang_log.txt").c_str();
    lumo::WriteShaderLog("line");
    EXPECT_EQ(zr::test::FileText(m_folder.File("elsewhere.txt")), "keep\n");
    // Nor is a folder of that name written to.
    lumo::g_strShaderLogFile = m_folder.Path().c_str();
    lumo::WriteShaderLog("line");
}

TEST_F(ShaderTest, UniformLocationsAreAskedOnceAndCached)
{
    zr::BinaryResourceRegistration registration("ShaderTestModule", kTestResources, 3);
    lumo::Shader shader;
    ASSERT_TRUE(shader.Load("design_lightOmni", false));
    // Resolves the entry point before it is replaced, so the counter forwards to the driver.
    glGetUniformLocationARB(shader.GetProgram(), "tint");
    g_realGetUniformLocation = epoxy_glGetUniformLocationARB;
    epoxy_glGetUniformLocationARB = CountingGetUniformLocation;
    g_locationCalls = 0;

    shader.Use();
    EXPECT_TRUE(shader.IsInUse());
    EXPECT_EQ(lumo::g_currentProgram, shader.GetProgram());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shader.GetUniformLocation("unused"), -1);
    EXPECT_EQ(g_locationCalls, 1);
    shader.SetUniform1f("unused", 1.0f);
    shader.SetUniform3f("unused", 1.0f, 2.0f, 3.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(g_locationCalls, 1);
    // Names are compared with their case.
    EXPECT_EQ(shader.GetUniformLocation("Unused"), -1);
    EXPECT_EQ(g_locationCalls, 2);

    shader.SetUniform4f("tint", 0.25f, 0.5f, 0.75f, 1.0f);
    shader.SetUniformMatrix4("transform",
                             ZRMatrix4D(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1));
    EXPECT_EQ(g_locationCalls, 4);
    GLfloat values[16] = {};
    glGetUniformfv(shader.GetProgram(), shader.GetUniformLocation("transform"), values);
    EXPECT_EQ(std::vector<float>(values + 12, values + 16), (std::vector<float>{1, 2, 3, 1}));
    EXPECT_EQ(std::vector<float>(values, values + 4), (std::vector<float>{1, 0, 0, 0}));
    glGetUniformfv(shader.GetProgram(), shader.GetUniformLocation("tint"), values);
    EXPECT_EQ(std::vector<float>(values, values + 4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(g_locationCalls, 4);

    shader.Unuse();
    EXPECT_FALSE(shader.IsInUse());
    EXPECT_EQ(lumo::g_currentProgram, 0u);
    GLint current = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0);

    // Release empties the cache: a reloaded program asks again.
    shader.Release();
    ASSERT_TRUE(shader.Load("design_lightOmni", false));
    shader.GetUniformLocation("unused");
    EXPECT_EQ(g_locationCalls, 5);
    epoxy_glGetUniformLocationARB = g_realGetUniformLocation;
    shader.Release();
}

TEST_F(ShaderTest, ReleaseOfANeverLoadedShaderDeletesNothing)
{
    zr::BinaryResourceRegistration registration("ShaderTestModule", kTestResources, 3);
    // Resolves the entry point on a throw-away object before it is replaced.
    glDeleteObjectARB(glCreateShaderObjectARB(GL_VERTEX_SHADER_ARB));
    g_realDeleteObject = epoxy_glDeleteObjectARB;
    epoxy_glDeleteObjectARB = CountingDeleteObject;
    g_deleteCalls = 0;
    lumo::Shader shader;
    shader.Release();
    EXPECT_EQ(g_deleteCalls, 0);
    EXPECT_FALSE(shader.IsInUse());
    ASSERT_TRUE(shader.Load("design_lightOmni", false));
    shader.Release();
    // The two shader objects after attaching, then the program.
    EXPECT_EQ(g_deleteCalls, 3);
    epoxy_glDeleteObjectARB = g_realDeleteObject;
}

} // namespace
