// Scope: the Lua-backed evaluator - without an interpreter, expressions and their result types,
// the prelude and TavrimoLib, the "Properties" and "Globals" tables in both directions, error
// reports, and the restrictions and budgets of scripts from outside.
#include "EvaluatorLua.h"

#include "CfxFile.h"
#include "LuaSandbox.h"
#include "LuaTestInterpreter.h"
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "ZRColor.h"
#include "ZRLuaInterpreterAbstract.h"
#include "ZRPoint2D.h"
#include "ZRProperty.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
class TestLuaEngine : public ZREvaluationEngineLua
{
public:
    using ZREvaluationEngineLua::GetInjectionCode;
};

class EvaluatorLuaTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        zr::test::UimsFixture::SetUp();
        zr::test::RegisterLuaInterpreter();
    }

    std::string Text(const char* expression)
    {
        return engine().EvaluateString(expression).GetString();
    }
    // The text of the first message box, or "" when none was shown.
    static std::string FirstBox() { return Boxes().empty() ? std::string() : Boxes()[0].text; }

    TestLuaEngine& engine()
    {
        if (m_engine == nullptr)
            m_engine = std::make_unique<TestLuaEngine>();
        return *m_engine;
    }

private:
    std::unique_ptr<TestLuaEngine> m_engine;
};

using EvaluatorLuaWithoutInterpreterTest = zr::test::UimsFixture;
} // namespace

TEST_F(EvaluatorLuaWithoutInterpreterTest, EveryEvaluationGivesItsDefaultQuietly)
{
    if (zr::test::IsLuaInterpreterRegistered())
        GTEST_SKIP() << "an earlier test of this process made the interpreter class known";
    ZREvaluationEngineLua engine;
    ASSERT_NE(nullptr, engine.GetLuaInterpreter());
    EXPECT_STREQ("ZRLuaInterpreterAbstract",
                 engine.GetLuaInterpreter()->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(0.0, engine.EvaluateDouble("1 + 1"));
    EXPECT_FALSE(engine.EvaluateBool("true"));
    EXPECT_STREQ("", engine.EvaluateString("'text'"));
    EXPECT_EQ(0, engine.EvaluateLong("7"));
    ZRPropertyColl properties;
    properties.Add("Height", 100.0);
    EXPECT_FALSE(engine.LoadProperties(&properties));
    EXPECT_FALSE(engine.LoadGlobals(&properties));
    EXPECT_TRUE(engine.ParseProgram("Properties.Height = 5"));
    ZRPropertyColl back;
    engine.ReadFromPropertiesTable(&back);
    double height = 0.0;
    EXPECT_TRUE(back.Get("Height", height));
    EXPECT_EQ(100.0, height);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EvaluatorLuaTest, ResultsTakeTheirTypeFromTheExpression)
{
    EXPECT_EQ("true", Text("1 < 2"));
    EXPECT_EQ("false", Text("2 < 1"));
    EXPECT_EQ(std::string(ZRString::FromDouble(42.0).GetString()), Text("6*7"));
    EXPECT_EQ(std::string(ZRString::FromDouble(2.5).GetString()), Text("5 / 2"));
    EXPECT_EQ("Eiche", Text("'Eiche'"));
    EXPECT_EQ("", Text("nil"));
    EXPECT_DOUBLE_EQ(0.75, engine().EvaluateDouble("3 / 4"));
    EXPECT_EQ(-7, engine().EvaluateLong("-7.9"));
    EXPECT_TRUE(engine().EvaluateBool("'any text'"));
    EXPECT_FALSE(engine().EvaluateBool("nil"));

    ZRString untouched = "as before";
    EXPECT_TRUE(engine().Evaluate("1 == 1", untouched, 0));
    EXPECT_STREQ("as before", untouched);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EvaluatorLuaTest, ThePreludeLoadsTavrimoLibAndItsFourFunctions)
{
    EXPECT_STREQ("TavrimoLib = require \"System\\\\TavrimoLib\"\n"
                 "IIF = TavrimoLib.IIF\n"
                 "XOR = TavrimoLib.XOR\n"
                 "OR  = TavrimoLib.OR\n"
                 "AND = TavrimoLib.AND\n",
                 engine().GetInjectionCode());
    struct Case
    {
        const char* expression;
        const char* expected;
    };
    const Case cases[] = {
        {"IIF(1 < 2, 'yes', 'no')", "yes"},
        {"IIF(nil, 'yes', 'no')", "no"},
        {"XOR(true, false)", "true"},
        {"XOR(true, 1)", "false"},
        {"XOR(nil, false)", "false"},
        {"OR(false, nil, 0)", "true"},
        {"OR(false, nil)", "false"},
        {"AND(true, 1, 'x')", "true"},
        {"AND(true, false)", "false"},
        {"TavrimoLib == package.loaded['System\\\\TavrimoLib']", "true"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Text(c.expression)) << c.expression;
    EXPECT_TRUE(Boxes().empty()) << FirstBox();
}

TEST_F(EvaluatorLuaTest, GlobalFunctionsRunBeforeEveryExpression)
{
    engine().SetGlobalFunctions("function Half(x) return x / 2 end\ncalls = (calls or 0) + 1");
    EXPECT_DOUBLE_EQ(21.0, engine().EvaluateDouble("Half(42)"));
    EXPECT_DOUBLE_EQ(2.0, engine().EvaluateDouble("calls"));
    // Init starts over with a state of its own.
    engine().Init(false);
    EXPECT_DOUBLE_EQ(1.0, engine().EvaluateDouble("calls"));
}

TEST_F(EvaluatorLuaTest, CollectionsReachTheTablesAndComeBackByType)
{
    ZRPropertyColl properties;
    properties.Add("Count", 3);
    properties.Add("Width", 80L);
    properties.Add("Height", 100.0);
    properties.Add("Visible", true);
    properties.Add("Name", "Tisch");
    properties.Add("Tone", ZRColor(0x00332211ul));
    properties.Add("Scale", 1.5f);
    properties.Add("Corner", ZRPoint2D(1.0, 2.0));
    ASSERT_TRUE(engine().LoadProperties(&properties));
    EXPECT_EQ("3 80 100 true Tisch 3351057 nil",
              Text("string.format('%d %d %d %s %s %d %s', Properties.Count, Properties.Width, "
                   "Properties.Height, tostring(Properties.Visible), Properties.Name, "
                   "Properties.Tone, tostring(Properties.Corner))"));

    ASSERT_TRUE(engine().ParseProgram("Properties.Count = 2.7\n"
                                      "Properties.Width = -3.9\n"
                                      "Properties.Tone = 7\n"
                                      "Properties.Scale = 2.25\n"
                                      "Properties.Name = true\n"
                                      "Properties.Fresh = 5\n"
                                      "Properties.Label = 'neu'\n"
                                      "Properties[7] = 'key seven'\n"
                                      "Properties[true] = 'skipped'\n"
                                      "Properties.Height = {}"));
    ZRPropertyColl back;
    engine().ReadFromPropertiesTable(&back);
    int count = 0;
    long width = 0;
    float scale = 0;
    double fresh = 0.0, height = 0.0;
    bool name = false;
    ZRString label, seven;
    ZRColor tone;
    EXPECT_TRUE(back.Get("Count", count));
    EXPECT_EQ(2, count);
    EXPECT_TRUE(back.Get("Width", width));
    EXPECT_EQ(-3, width);
    EXPECT_TRUE(back.Get("Tone", tone));
    EXPECT_EQ(0x00332211ul, static_cast<unsigned long>(tone));
    EXPECT_TRUE(back.Get("Scale", scale));
    EXPECT_EQ(2.25f, scale);
    EXPECT_TRUE(back.Get("Name", name));
    EXPECT_TRUE(name);
    EXPECT_TRUE(back.Get("Fresh", fresh));
    EXPECT_EQ(5.0, fresh);
    EXPECT_TRUE(back.Get("Label", label));
    EXPECT_STREQ("neu", label);
    EXPECT_TRUE(back.Get("7", seven));
    EXPECT_STREQ("key seven", seven);
    EXPECT_TRUE(back.Get("Height", height)) << "a table value is skipped";
    EXPECT_EQ(100.0, height);
    EXPECT_TRUE(back.HasProperty("Corner"));
}

TEST_F(EvaluatorLuaTest, AKeyRemovedFromGlobalsStaysWithItsOldValue)
{
    ZRPropertyColl globals;
    globals.Add("Depth", 60.0);
    globals.Add("Kept", 1.0);
    ASSERT_TRUE(engine().LoadGlobals(&globals));
    engine().ParseProgram("Globals.Depth = nil\nGlobals.Kept = 2");
    ZRPropertyColl back;
    engine().ReadFromGlobalsTable(&back);
    double depth = 0.0, kept = 0.0;
    EXPECT_TRUE(back.Get("Depth", depth));
    EXPECT_EQ(60.0, depth);
    EXPECT_TRUE(back.Get("Kept", kept));
    EXPECT_EQ(2.0, kept);
}

TEST_F(EvaluatorLuaTest, SingleKeysAndReplacedTablesAreHandledWithoutScriptCode)
{
    engine().SetProperty("Width", 40);
    engine().SetProperty("Label", ZRString("Regal"));
    engine().SetGlobal("Open", true);
    EXPECT_EQ("40 Regal true", Text("string.format('%d %s %s', Properties.Width, Properties.Label, "
                                    "tostring(Globals.Open))"));
    // A script that replaces the tables or guards them with metatables does not break the
    // evaluator's own accesses.
    engine().ParseProgram("setmetatable(_G, {__index = function() error('no') end,\n"
                          "                  __newindex = function() error('no') end})\n"
                          "Properties = 5\n"
                          "rawset(_G, 'Globals', setmetatable({}, {__index = error}))");
    engine().SetProperty("Width", 50);
    EXPECT_DOUBLE_EQ(50.0, engine().EvaluateDouble("rawget(_G, 'Properties').Width"));
    ZRPropertyColl back;
    engine().ReadFromPropertiesTable(&back);
    int width = 0;
    EXPECT_TRUE(back.Get("Width", width));
    EXPECT_EQ(50, width);
}

TEST_F(EvaluatorLuaTest, ScriptErrorsAreTheInterpretersAndTheEvaluatorGoesOn)
{
    EXPECT_EQ(0.0, engine().EvaluateDouble("1 +"));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(0u, Boxes()[0].text.find("Error during script-evaluation: "));
    EXPECT_TRUE(engine().ParseProgram("error('stop here')"));
    ASSERT_EQ(2u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[1].text.find("stop here"));
    EXPECT_DOUBLE_EQ(3.0, engine().EvaluateDouble("1 + 2"));
}

TEST_F(EvaluatorLuaTest, ReportErrorShowsOnlyWhileReportingAndAlwaysLogs)
{
    engine().ReportError(ZRString("kaputt"));
    EXPECT_TRUE(engine().SetErrorReporting(false));
    engine().ReportError(ZRString("leise"));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("kaputt", Boxes()[0].text);
    const std::string log = LogText();
    EXPECT_NE(std::string::npos, log.find("Error in Evaluator: kaputt"));
    EXPECT_NE(std::string::npos, log.find("Error in Evaluator: leise"));
    EXPECT_NE(std::string::npos, log.find("EvaluatorLua"));
}

TEST_F(EvaluatorLuaTest, ValueTextsFollowTheMacroEvaluatorsForms)
{
    ZRString text;
    engine().GetValue(2.5, text, false);
    EXPECT_STREQ("2.5", text);
    engine().GetValue(true, text);
    EXPECT_STREQ("TRUE", text);
    engine().GetValue(-4, text);
    EXPECT_STREQ("-4", text);
    std::vector<ZRString> names{"A"};
    EXPECT_TRUE(engine().ExtractVariableNames("x = 1", names));
    EXPECT_EQ(1u, names.size());
    EXPECT_STREQ("", engine().GetGlobalVariable("x"));
}

TEST_F(EvaluatorLuaTest, ScriptsReachNoProgramFileOrLibrary)
{
    struct Case
    {
        const char* expression;
        const char* expected;
    };
    const Case cases[] = {
        {"io", "nil"},
        {"os.execute", "nil"},
        {"os.getenv", "nil"},
        {"os.remove", "nil"},
        {"type(os.time()) .. type(os.date('%Y')) .. type(os.clock())", "numberstringnumber"},
        {"dofile", "nil"},
        {"loadfile", "nil"},
        {"debug", "nil"},
        {"package.loadlib", "nil"},
        {"package.cpath", ""},
        {"#package.searchers", "2"},
        {"(pcall(require, 'io'))", "false"},
        {"(pcall(require, 'debug'))", "false"},
        {"require('os').execute", "nil"},
        {"(pcall(require, 'lpeg'))", "false"},
        {"(pcall(require, '..\\\\..\\\\etc\\\\passwd'))", "false"},
        {"(pcall(load(string.dump(function() return 1 end))))", "false"},
        {"select(2, load(string.dump(function() return 1 end)))", "attempt to load a binary chunk "
                                                                  "(mode is 't')"},
        {"load('return 40 + 2')()", "42"},
        {"(pcall(setmetatable, {}, {__gc = function() end}))", "false"},
        {"getmetatable(setmetatable({}, {__index = {x = 1}})).__index.x", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Text(("tostring(" + std::string(c.expression) + ")").c_str()))
            << c.expression;
    EXPECT_TRUE(Boxes().empty()) << FirstBox();
}

TEST_F(EvaluatorLuaTest, RequireFindsLuaFilesBelowTheScriptFolderOnly)
{
    zr::test::TempFolder folder;
    const std::string scripts = folder.File("Dat/Scripts/Lua");
    std::filesystem::create_directories(scripts + "/System");
    std::filesystem::copy_file(static_cast<const char*>(CfxGetMainInstallationPath() +
                                                        "/Dat/Scripts/Lua/System/TavrimoLib.lua"),
                               scripts + "/System/TavrimoLib.lua");
    std::ofstream(scripts + "/Shapes.lua") << "return { Area = function(w, h) return w * h end }";
    std::ofstream(folder.File("Outside.lua")) << "return { secret = 1 }";
    std::ofstream(scripts + "/native.so") << "not a library";
    std::filesystem::create_symlink(folder.File("Outside.lua"), scripts + "/Linked.lua");

    const bool testRun = std::getenv("ZR_TEST") != nullptr;
    setenv("ZR_TEST", "1", 1);
    setenv("ZR_INSTALLATION", folder.Path().c_str(), 1);
    ZREvaluationEngineLua engine;
    unsetenv("ZR_INSTALLATION");
    if (!testRun)
        unsetenv("ZR_TEST");
    EXPECT_DOUBLE_EQ(12.0, engine.EvaluateDouble("require('Shapes').Area(3, 4)"));
    EXPECT_FALSE(engine.EvaluateBool("pcall(require, 'Outside')"));
    EXPECT_FALSE(engine.EvaluateBool("pcall(require, 'Linked')"));
    // Search paths that a script sets itself are not read.
    EXPECT_FALSE(engine.EvaluateBool("(function() package.path = '" +
                                     ZRString(folder.Path().c_str()) +
                                     "/?.lua'; return pcall(require, 'Outside') end)()"));
    EXPECT_FALSE(engine.EvaluateBool("(function() package.cpath = '" + ZRString(scripts.c_str()) +
                                     "/?.so'; return pcall(require, 'native') end)()"));
    EXPECT_TRUE(Boxes().empty()) << FirstBox();
}

TEST_F(EvaluatorLuaTest, RunawayScriptsStopAtTheirBudget)
{
    engine().ParseProgram("while true do end");
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[0].text.find("ran too long"));
    // Catching the error does not buy more time.
    engine().ParseProgram("while true do pcall(function() while true do end end) end");
    ASSERT_EQ(2u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[1].text.find("ran too long"));
    engine().ParseProgram("local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 1000) .. i end");
    ASSERT_EQ(3u, Boxes().size());
    EXPECT_NE(std::string::npos, Boxes()[2].text.find("not enough memory"));
    // The next evaluation has its budgets again.
    EXPECT_DOUBLE_EQ(5.0, engine().EvaluateDouble("#string.rep('x', 5)"));
}

TEST(LuaSandbox, ModuleNamesStayInsideTheFolder)
{
    zr::test::TempFolder folder;
    std::filesystem::create_directories(folder.File("System"));
    std::ofstream(folder.File("System/Lib.lua")) << "return 1";
    const std::string expected = folder.File("System/Lib.lua");
    EXPECT_EQ(expected, zr::LuaSandbox::ModuleFile(folder.Path(), "System\\Lib"));
    EXPECT_EQ(expected, zr::LuaSandbox::ModuleFile(folder.Path(), "System.Lib"));
    EXPECT_EQ(expected, zr::LuaSandbox::ModuleFile(folder.Path(), "system/lib"));
    for (const char* name : {"", "Missing", "/etc/passwd", "\\System\\Lib", "C:\\System\\Lib",
                             "System\\..\\System\\Lib", "..\\Lib"})
        EXPECT_EQ("", zr::LuaSandbox::ModuleFile(folder.Path(), name)) << name;
}
