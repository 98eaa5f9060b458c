// libFuzzer target of the macro language: arbitrary bytes as a program text (and, after a zero
// byte, an XML text of macros), run with error reporting on and off, listed for its variables
// and evaluated as one expression. The settings bound every run to 500 loop passes and macro
// calls and texts of 64 KB, so that an endless program is stopped; nothing but the evaluator's own
// exception may leave it.
#include "AfxMessageBox.h"
#include "Evaluator.h"
#include "FuzzScratch.h"
#include "FuzzSeeds.h"
#include "RegistryInfo.h"
#include "ZRRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace
{

// Opens the reader of macros to the program.
class FuzzEngine : public ZREvaluationEngine
{
public:
    void LoadMacroText(const std::string& xml)
    {
        pugi::xml_document document;
        if (!document.load_buffer(xml.data(), xml.size()))
            return;
        for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling())
            LoadMacros(node);
    }
};

// Questions are answered in turn yes and no; nothing is shown.
int Answer(const char*, UINT type)
{
    static bool yes = false;
    yes = !yes;
    return type == MB_YESNO ? (yes ? IDYES : IDNO) : IDOK;
}

void Run(const std::string& program, const std::string& macros, bool reporting)
{
    FuzzEngine engine;
    engine.SetErrorReporting(reporting);
    engine.SetVariable("BREITE", 120);
    engine.SetVariable("NAME", ZRString("Eiche hell"));
    double mapped = 2.5;
    engine.MapVariable("FAKTOR", &mapped);
    if (!macros.empty())
        engine.LoadMacroText(macros);
    engine.ParseProgram(program.c_str());
    engine.GetResult();
    if (!reporting)
    {
        std::vector<ZRString> names;
        engine.ExtractVariableNames(program.c_str(), names);
        return;
    }
    ZRString result;
    try
    {
        engine.Evaluate(program.c_str(), result, 0);
    }
    catch (const ZREvaluateException&)
    {
        // The evaluator's own escape, which a caller of a single expression catches.
    }
}

// Programs of every kind of line and statement, and macros that call each other.
void WriteSeeds(const std::string& folder)
{
    const char* programs[][2] = {
        {"expressions", "X = 1\nX + 1\n(5) * -(2)\n'a' & \"b\\n\" & STRLEN('abc')\n1,5 + 2,5\n"
                        "!TRUE || 1 >= 2 && 3 != 4\nY += 2,5\nZ &= 'x'\n$DEF_PI / 2"},
        {"functions", "SQRT(SQR(3)) + ABS(-2) + ROUND(2.5) + MAX3(1, 2, 3) + MIN(4, 5)\n"
                      "SIN(30) + COS(60) + TAN(45) + ARCSIN(0.5) + ANGLE2PNT(0, 0, 1, 1)\n"
                      "SUBSTR('Holzboden', 2, 3) & LEFT('ab', 1) & RIGHT('ab', 1)\n"
                      "STRREPLACE('a-b-c', '-', '+') & MAKEUPPER('x') & TRIMALL('  y ')\n"
                      "FORMATNUMBER(3.14159, 2, ',') & CHR(65) & NTHTOKEN('a;b;c', ';', 1, 0)\n"
                      "TRANSLATE('b', 'a,b', 'x,y') & EVALUATE('{1+1} und {BREITE}')\n"
                      "IIF(EXISTS(UNBEKANNT), 'ja', 'nein') & ISEMPTY('')\n"
                      "FOREACHTOKEN('1,2,3', ',', 'T', T & ';')"},
        {"statements", "I = 0\nWHILE(I < 5)\nI += 1\nIF(I == 2)\n'zwei'\nELSEIF(I > 3)\n'gross'\n"
                       "ELSE\n'klein' // Kommentar\nENDIF\nENDWHILE\nFOREACH('OBJECT')\nENDFOREACH\n"
                       "A = ASKYESNO('Weiter?')\nMESSAGE2('a', 'b')\n$EXIT = FALSE"},
        {"endless", "S = 'ab'\nWHILE(1)\nS = S & S\nENDWHILE"},
    };
    for (const auto& program : programs)
        zr::fuzz::WriteSeed(folder, program[0], program[1]);
    zr::fuzz::WriteSeed(folder, "macros",
                        std::string("X = ADD2(5) + TWICE('ab')\nSELF()") + '\0' +
                            "<Macros><Macro Name=\"ADD2\" Param1=\"A\" Default1=\"1\" Param2=\"B\" "
                            "Default2=\"2\">$ADD2 = A + B</Macro>"
                            "<Macro Name=\"TWICE\" Param1=\"S\">$TWICE = S &amp; S</Macro>"
                            "<Macro Name=\"SELF\">SELF()</Macro></Macros>");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zr::fuzz::WriteSeedsWhenAsked(WriteSeeds);
    static const std::string folder = zr::fuzz::MakeScratchFolder("zrevalfuzz");
    ::setenv(zr::RegistryFileVariable, (folder + "/registry.db").c_str(), 1);
    RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
    RegistryInfo registry;
    registry.SetValue("Velmora\\Settings\\Macros", "MaxLoopPasses", 500);
    registry.SetValue("Velmora\\Settings\\Macros", "MaxTextLength", 1);
    zr::SetMessageBoxHandler(&Answer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t zero = input.find('\0');
    const std::string program = input.substr(0, zero);
    const std::string macros = zero == std::string::npos ? std::string() : input.substr(zero + 1);
    Run(program, macros, true);
    Run(program, macros, false);
    return 0;
}
