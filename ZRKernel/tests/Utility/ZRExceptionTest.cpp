// Scope: error contexts - the report of Signal, the filter of guarded blocks, codes and kinds.
#include "ZRException.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <unordered_set>

namespace
{
const char* const kHeading = "<<< VELDOR OBJECT Developer Exception >>>\n";

// Raises with `raised` and reports whether a guard given `guard` handled it. An exception the
// guard rejects travels on and is caught here as "not handled".
bool Handles(const ZRException& guard, const ZRException& raised)
{
    try
    {
        try
        {
            raised.Signal("test");
        }
        catch (const zr::StructuredException& e)
        {
            if (ZRException::ExceptionFilter(e.Pointers(), &guard) != EXCEPTION_EXECUTE_HANDLER)
                throw;
            return true;
        }
    }
    catch (const zr::StructuredException&)
    {
        return false;
    }
    return false;
}

DWORD CodeOf(const ZRException& ctx)
{
    try
    {
        ctx.Signal("code");
    }
    catch (const zr::StructuredException& e)
    {
        return e.Record().ExceptionCode;
    }
    return 0;
}

const ZRException* const kAll[] = {&CTX,
                                   &CTX_OBJECT_INVALID,
                                   &CTX_INTERNAL,
                                   &CTX_NO_MEMORY,
                                   &CTX_FILE_NOT_FOUND,
                                   &CTX_STACK_EMPTY,
                                   &CTX_MACRO,
                                   &CTX_MACRO_INTERNAL,
                                   &CTX_MACRO_RECOVERABLE,
                                   &CTX_MACRO_FUNCTION_NOT_FOUND,
                                   &CTX_MACRO_FUNCTION_EXPECTED,
                                   &CTX_MACRO_NOT_LVALUE,
                                   &CTX_MACRO_FILE_NOT_FOUND,
                                   &CTX_MACRO_SYNTAX,
                                   &CTX_MACRO_VARIABLE_NOT_FOUND,
                                   &CTX_MACRO_ARGUMENT_ERROR,
                                   &CTX_MENULOAD,
                                   &CTX_MENULOAD_SYNTAX,
                                   &CTX_MENULOAD_FILE_NOT_FOUND,
                                   &CTX_MENULOAD_FILE_TOO_LARGE,
                                   &CTX_MENULOAD_MEMORY,
                                   &CTX_MENULOAD_READ_ERROR,
                                   &CTX_SOLID,
                                   &CTX_SOLID_INTERNAL,
                                   &CTX_SOLID_RECOVERABLE,
                                   &CTX_SOLID_EULER,
                                   &CTX_SOLID_BOOLEAN,
                                   &CTX_SOLID_DECOMPOSE,
                                   &CTX_SOLID_GENERATE,
                                   &CTX_HLR,
                                   &CTX_HLR_PASS1,
                                   &CTX_HLR_PASS2,
                                   &CTX_XLATE,
                                   &CTX_XLATE_IMPORT,
                                   &CTX_XLATE_EXPORT,
                                   &CTX_XLATE_META_READ,
                                   &CTX_XLATE_META_READ_SYNTAX,
                                   &CTX_XLATE_CODE4LYR_WRITE,
                                   &CTX_XLATE_DXFIN,
                                   &CTX_XLATE_DXFOUT,
                                   &CTX_XLATE_DC3READ,
                                   &CTX_CODE4_MEM,
                                   &CTX_TEST};
} // namespace

TEST(ZRException, ReportBeforeAnySignalIsUnknownException)
{
    // A fresh thread has seen no Signal yet.
    std::string report;
    std::thread([&] { report = ZRException::Get_Report(); }).join();
    EXPECT_EQ("Unknown Exception", report);
}

TEST(ZRException, ReportHoldsHeadingNameDescriptionAndMessage)
{
    try
    {
        CTX_SOLID_EULER.Signal("MEF failed at step %d", 3);
        FAIL() << "Signal returned";
    }
    catch (const zr::StructuredException&)
    {
    }
    EXPECT_EQ(std::string(kHeading) +
                  "CTX_SOLID_EULER\nEuler Operator Solids Modeler Error\nMEF failed at step 3",
              ZRException::Get_Report());
}

TEST(ZRException, LongMessageIsCutTo255Characters)
{
    const std::string message(300, 'x');
    try
    {
        CTX_MACRO_SYNTAX.Signal("%s", message.c_str());
    }
    catch (const zr::StructuredException&)
    {
    }
    const std::string report = ZRException::Get_Report();
    EXPECT_EQ(255u, report.size());
    EXPECT_EQ(0u, report.find(kHeading));
    EXPECT_EQ('x', report.back());
}

TEST(ZRException, RaisedRecordCarriesCodeAndContext)
{
    try
    {
        CTX_HLR_PASS1.Signal("pass");
    }
    catch (const zr::StructuredException& e)
    {
        EXPECT_EQ(1u, e.Record().NumberParameters);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&CTX_HLR_PASS1),
                  e.Record().ExceptionInformation[0]);
        EXPECT_EQ(0u, e.Record().ExceptionFlags);
        return;
    }
    FAIL() << "nothing raised";
}

TEST(ZRException, FilterAcceptsContextAndDescendantsOnly)
{
    struct Case
    {
        const ZRException& guard;
        const ZRException& raised;
        bool handled;
    };
    const Case cases[] = {
        {CTX_MACRO, CTX_MACRO_SYNTAX, true},             // two levels down
        {CTX_MACRO, CTX_MACRO, true},                    // the context itself
        {CTX_MACRO, CTX_SOLID_EULER, false},             // another branch
        {CTX_MACRO_SYNTAX, CTX_MACRO, false},            // an ancestor is not caught
        {CTX_MACRO_SYNTAX, CTX_MACRO_NOT_LVALUE, false}, // a sibling
        {CTX, CTX_XLATE_META_READ_SYNTAX, true},
        {CTX, CTX_TEST, false}, // the second root lies outside the tree of CTX
        {CTX_TEST, CTX, false},
        {CTX_SOLID, CTX_SOLID_GENERATE, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.handled, Handles(c.guard, c.raised))
            << c.guard.GetName() << " guarding " << c.raised.GetName();
}

TEST(ZRException, FilterRejectsRecordsThatSignalDidNotRaise)
{
    EXCEPTION_RECORD record;
    EXCEPTION_POINTERS pointers{&record, nullptr};

    // An access violation carries two parameters.
    record.ExceptionCode = 0xC0000005;
    record.NumberParameters = 2;
    record.ExceptionInformation[0] = reinterpret_cast<std::uintptr_t>(&CTX_SOLID);
    EXPECT_EQ(EXCEPTION_CONTINUE_SEARCH, ZRException::ExceptionFilter(&pointers, &CTX_SOLID));

    // One parameter that is not a context is never read as one.
    int notAContext = 0;
    record.NumberParameters = 1;
    record.ExceptionInformation[0] = reinterpret_cast<std::uintptr_t>(&notAContext);
    EXPECT_EQ(EXCEPTION_CONTINUE_SEARCH, ZRException::ExceptionFilter(&pointers, &CTX));

    record.ExceptionInformation[0] = 0;
    EXPECT_EQ(EXCEPTION_CONTINUE_SEARCH, ZRException::ExceptionFilter(&pointers, &CTX));
    EXPECT_EQ(EXCEPTION_CONTINUE_SEARCH, ZRException::ExceptionFilter(nullptr, &CTX));
}

TEST(ZRException, IsKindOf)
{
    EXPECT_TRUE(CTX_SOLID.IsKindOf(&CTX_SOLID));
    EXPECT_TRUE(CTX_SOLID.IsKindOf(&CTX_SOLID_BOOLEAN));
    EXPECT_TRUE(CTX.IsKindOf(&CTX_MACRO_ARGUMENT_ERROR));
    EXPECT_FALSE(CTX_SOLID_BOOLEAN.IsKindOf(&CTX_SOLID));
    EXPECT_FALSE(CTX.IsKindOf(&CTX_TEST));
    EXPECT_FALSE(CTX_SOLID.IsKindOf(nullptr));
}

TEST(ZRException, TableMatchesTree)
{
    EXPECT_STREQ("CTX_MACRO_SYNTAX", CTX_MACRO_SYNTAX.GetName());
    EXPECT_STREQ("syntax error", CTX_MACRO_SYNTAX.GetDescription());
    EXPECT_STREQ("ct_base", CTX.GetDescription());
    EXPECT_STREQ("menu loader file exceed 64K", CTX_MENULOAD_FILE_TOO_LARGE.GetDescription());
    EXPECT_TRUE(CTX_XLATE_META_READ.IsKindOf(&CTX_XLATE_META_READ_SYNTAX));
    EXPECT_TRUE(CTX_MACRO_RECOVERABLE.IsKindOf(&CTX_MACRO_VARIABLE_NOT_FOUND));
    EXPECT_FALSE(CTX_MACRO_INTERNAL.IsKindOf(&CTX_MACRO_VARIABLE_NOT_FOUND));
}

TEST(ZRException, CodesAreDistinctWithTopThreeBitsSet)
{
    std::unordered_set<DWORD> seen;
    for (const ZRException* ctx : kAll)
    {
        const DWORD code = CodeOf(*ctx);
        EXPECT_EQ(0xE0000000u, code & 0xE0000000u) << ctx->GetName();
        EXPECT_TRUE(seen.insert(code).second) << ctx->GetName() << " shares its code";
    }
    EXPECT_EQ(43u, seen.size());
}

TEST(ZRException, NewCodeNeverRepeatsACodeInUse)
{
    // A context made with an explicit code keeps that code for itself, and drawing more codes
    // than the 15 random bits can give still yields distinct codes.
    const DWORD fixed = 0xE0001234;
    ZRException local("CTX_LOCAL", "local", &CTX, fixed);
    std::unordered_set<DWORD> seen{fixed};
    for (const ZRException* ctx : kAll)
        seen.insert(CodeOf(*ctx));
    for (int i = 0; i < 33000; ++i)
    {
        const DWORD code = ZRException::NewCode();
        ASSERT_EQ(0xE0000000u, code & 0xE0000000u);
        ASSERT_TRUE(seen.insert(code).second) << std::hex << code;
    }
}

TEST(ZRException, ReportIsPerThread)
{
    try
    {
        CTX_HLR.Signal("main thread");
    }
    catch (const zr::StructuredException&)
    {
    }
    std::thread(
        []
        {
            try
            {
                CTX_XLATE.Signal("other thread");
            }
            catch (const zr::StructuredException&)
            {
            }
        })
        .join();
    EXPECT_NE(std::string::npos, std::string(ZRException::Get_Report()).find("main thread"));
}
