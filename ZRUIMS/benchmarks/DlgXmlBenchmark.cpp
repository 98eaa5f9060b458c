// Benchmarks of dialogs built from descriptions: reading and laying out 300 controls against
// the XML parser's reading of the same text alone, and 1,000 Lua conditions through the
// evaluator against the same chunks run on a bare Lua state.
#include "DlgTestContainer.h"
#include "DlgXmlReader.h"
#include "EvaluatorLua.h"
#include "LuaTestInterpreter.h"
#include "ZRPropertyColl.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>
#include <pugixml.hpp>

#include <string>

namespace
{
constexpr int kControls = 300;
constexpr int kConditions = 1000;

std::string Description()
{
    std::string text = "<PropertyDialog NAME='Benchmark'><Controls>";
    for (int i = 0; i < kControls; ++i)
    {
        const std::string n = std::to_string(i);
        switch (i % 4)
        {
        case 0:
            text += "<CONTROL TYPE='EDIT' PROPERTYNAME='Width" + n +
                    "' DEFAULT='80' MIN='0' MAX='1000'>Breite " + n + "</CONTROL>";
            break;
        case 1:
            text += "<CONTROL TYPE='COMBOBOX' PROPERTYNAME='Wood" + n +
                    "' VARTYPE='NUMBER'><ITEM VALUE='1'>Oak</ITEM><ITEM VALUE='2'>Beech</ITEM>"
                    "</CONTROL>";
            break;
        case 2:
            text += "<CONTROL TYPE='CHECKBOX' PROPERTYNAME='Open" + n + "'>Offen</CONTROL>";
            break;
        default:
            text += "<CONTROL TYPE='EDIT' VARTYPE='STRING' PROPERTYNAME='Name" + n +
                    "' RECT='0,0,200,0'/>";
            break;
        }
    }
    return text + "</Controls></PropertyDialog>";
}

void BM_BuildDialogFromDescription(benchmark::State& state)
{
    const std::string text = Description();
    for (auto _ : state)
    {
        pugi::xml_document document;
        zr::DlgXmlReader::Parse(zr::DlgXmlReader::DecodeText(text.data(), text.size()),
                                document);
        ZRPropertyColl properties;
        zr::test::DlgTestContainer dialog(&properties);
        dialog.CreateDialogFromXML(document, false, true);
        dialog.InitializeControls();
        benchmark::DoNotOptimize(dialog.m_layout.GetDlgRect());
    }
}
BENCHMARK(BM_BuildDialogFromDescription)->Unit(benchmark::kMillisecond);

void BM_ParseDescriptionOnly(benchmark::State& state)
{
    const std::string text = Description();
    for (auto _ : state)
    {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
}
BENCHMARK(BM_ParseDescriptionOnly)->Unit(benchmark::kMillisecond);

const char* const kCondition = "Properties.Width > 10 and Properties.Depth < 50";

void BM_EvaluatorConditions(benchmark::State& state)
{
    zr::test::RegisterLuaInterpreter();
    ZRPropertyColl properties;
    properties.Add("Width", 80.0);
    properties.Add("Depth", 40.0);
    ZREvaluationEngineLua lua;
    lua.LoadProperties(&properties);
    for (auto _ : state)
        for (int i = 0; i < kConditions; ++i)
            benchmark::DoNotOptimize(lua.EvaluateBool(kCondition));
}
BENCHMARK(BM_EvaluatorConditions)->Unit(benchmark::kMillisecond);

void BM_BareLuaConditions(benchmark::State& state)
{
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    luaL_dostring(lua, "Properties = {Width = 80, Depth = 40}");
    const std::string chunk = std::string("return ") + kCondition;
    for (auto _ : state)
        for (int i = 0; i < kConditions; ++i)
        {
            luaL_dostring(lua, chunk.c_str());
            benchmark::DoNotOptimize(lua_toboolean(lua, -1));
            lua_settop(lua, 0);
        }
    lua_close(lua);
}
BENCHMARK(BM_BareLuaConditions)->Unit(benchmark::kMillisecond);
} // namespace
