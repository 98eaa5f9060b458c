// LuaSandbox, the restrictions and budgets put on a Lua state that runs scripts from outside.
#pragma once

#include "ZRUIMSExport.h"

#include <cstddef>
#include <string>

struct lua_State;

namespace zr
{
// Scripts of dialog descriptions come with catalogues and plug-ins, so the state they run in
// is narrowed once after it was opened:
// - no io and no debug library; os keeps only time, date and clock;
// - no dofile, loadfile or package.loadlib; load and loadstring take text chunks only;
// - require finds Lua files below the module folder only (package.preload stays), never C
//   modules; package.path is left for show, the searcher does not read it;
// - setmetatable refuses metatables with a finaliser (__gc), so no script code can run while
//   the host works on the state outside a protected call.
// While a Budget is alive, each chunk may run kMaxInstructions virtual-machine instructions and
// the state may hold kMaxBytes; beyond either the running chunk fails with a Lua error. The host
// reaches the tables only through raw accesses, which run no script code either.
//
// The sandbox must outlive the state, or Release must be called before the state is closed by
// someone else.
class ZRUIMS_API LuaSandbox
{
public:
    static constexpr long long kMaxInstructions = 50'000'000;
    static constexpr std::size_t kMaxBytes = std::size_t(64) << 20;

    // Narrows the state; moduleFolder is the folder below which require finds "name.lua"
    // ('.' and '\' in a name separate folders).
    LuaSandbox(lua_State* state, const std::string& moduleFolder);
    ~LuaSandbox();
    LuaSandbox(const LuaSandbox&) = delete;
    LuaSandbox& operator=(const LuaSandbox&) = delete;

    // Gives the state its own allocator back; the sandbox then no longer counts or limits.
    void Release();

    // Counts instructions and enforces both budgets for its lifetime.
    class Budget
    {
    public:
        explicit Budget(LuaSandbox& sandbox);
        ~Budget();
        Budget(const Budget&) = delete;
        Budget& operator=(const Budget&) = delete;

    private:
        LuaSandbox& m_sandbox;
    };

    // The file of a module below the folder: the module's name with '.' and '\' as folder
    // separators, ".lua" appended, found without regard to case. Empty for a name that leaves
    // the folder (an absolute name, a drive, "..") or a file that does not exist there.
    static std::string ModuleFile(const std::string& moduleFolder, const std::string& name);

    // For the hook and the allocator (internal).
    struct State;

private:
    lua_State* m_state;
    State* m_pState;
};
} // namespace zr
