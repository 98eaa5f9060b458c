// The narrowed Lua environment of outside scripts, its module searcher and its budgets.
#include "LuaSandbox.h"

#include "ZRFileSystem.h"

#include <lua.hpp>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

struct zr::LuaSandbox::State
{
    lua_Alloc alloc = nullptr;
    void* allocData = nullptr;
    lua_State* mainThread = nullptr;
    std::size_t used = 0;
    bool enforcing = false;
    bool exhausted = false;
    long long instructions = 0;
};

namespace
{
// Instructions between two calls of the counting hook.
constexpr int kHookStep = 1000;

void* BudgetAlloc(void* data, void* block, std::size_t oldSize, std::size_t newSize)
{
    auto* state = static_cast<zr::LuaSandbox::State*>(data);
    // Without a block the old size names the kind of object, not a size.
    const std::size_t old = block != nullptr ? oldSize : 0;
    if (newSize == 0)
    {
        state->used -= std::min(old, state->used);
        return state->alloc(state->allocData, block, oldSize, 0);
    }
    if (state->enforcing && newSize > old &&
        state->used + (newSize - old) > zr::LuaSandbox::kMaxBytes)
        return nullptr;
    void* moved = state->alloc(state->allocData, block, oldSize, newSize);
    if (moved != nullptr)
        state->used = state->used - std::min(old, state->used) + newSize;
    return moved;
}

zr::LuaSandbox::State* StateOf(lua_State* L)
{
    void* data = nullptr;
    return lua_getallocf(L, &data) == &BudgetAlloc ? static_cast<zr::LuaSandbox::State*>(data)
                                                   : nullptr;
}

// Holds no C++ object with a destructor: luaL_error leaves the function by a long jump.
void CountHook(lua_State* L, lua_Debug*)
{
    zr::LuaSandbox::State* state = StateOf(L);
    if (state == nullptr || !state->enforcing)
        return;
    state->instructions += kHookStep;
    if (state->instructions <= zr::LuaSandbox::kMaxInstructions)
        return;
    // From now on every instruction fails, so a script cannot swallow the error with pcall
    // and go on: the next instruction outside the pcall fails as well.
    if (!state->exhausted)
    {
        state->exhausted = true;
        lua_sethook(state->mainThread, &CountHook, LUA_MASKCOUNT, 1);
        if (L != state->mainThread)
            lua_sethook(L, &CountHook, LUA_MASKCOUNT, 1);
    }
    luaL_error(L, "the script ran too long");
}

// load and loadstring with the mode forced to text chunks; other arguments pass unchanged.
int TextOnlyLoad(lua_State* L)
{
    if (lua_gettop(L) < 3)
        lua_settop(L, 3);
    lua_pushstring(L, "t");
    lua_replace(L, 3);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// setmetatable that refuses finalisers, so collecting garbage never runs script code.
int SetMetatableWithoutFinaliser(lua_State* L)
{
    if (lua_istable(L, 2))
    {
        lua_pushstring(L, "__gc");
        lua_rawget(L, 2);
        const bool finaliser = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (finaliser)
            return luaL_error(L, "finalisers (__gc) are not allowed in scripts");
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// The searcher of require: Lua files below the folder of upvalue 1, loaded as text only.
int SearchModuleFolder(lua_State* L)
{
    std::size_t length = 0;
    const char* name = luaL_checklstring(L, 1, &length);
    const char* folder = lua_tostring(L, lua_upvalueindex(1));
    char path[PATH_MAX];
    path[0] = '\0';
    if (folder != nullptr && std::strlen(name) == length)
    {
        const std::string found = zr::LuaSandbox::ModuleFile(folder, name);
        if (found.size() < sizeof path)
            std::memcpy(path, found.c_str(), found.size() + 1);
    }
    if (path[0] == '\0')
    {
        lua_pushfstring(L, "\n\tno module '%s' in the script folder", name);
        return 1;
    }
    if (luaL_loadfilex(L, path, "t") != LUA_OK)
        return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", name, path,
                          lua_tostring(L, -1));
    lua_pushstring(L, path);
    return 2;
}

void RawSet(lua_State* L, int table, const char* key)
{
    table = lua_absindex(L, table);
    lua_pushstring(L, key);
    lua_insert(L, -2);
    lua_rawset(L, table);
}

void RawGet(lua_State* L, int table, const char* key)
{
    table = lua_absindex(L, table);
    lua_pushstring(L, key);
    lua_rawget(L, table);
}

// Replaces table[key] (a function) by a closure of wrapper over it; nothing when it is none.
void WrapFunction(lua_State* L, int table, const char* key, lua_CFunction wrapper)
{
    table = lua_absindex(L, table);
    RawGet(L, table, key);
    if (!lua_isfunction(L, -1))
    {
        lua_pop(L, 1);
        return;
    }
    lua_pushcclosure(L, wrapper, 1);
    RawSet(L, table, key);
}

std::string RealFolder(const std::string& path)
{
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr)
        return std::string();
    return resolved;
}
} // namespace

zr::LuaSandbox::LuaSandbox(lua_State* state, const std::string& moduleFolder)
    : m_state(state), m_pState(new State)
{
    lua_State* L = state;
    m_pState->mainThread = L;
    m_pState->alloc = lua_getallocf(L, &m_pState->allocData);
    m_pState->used =
        std::size_t(lua_gc(L, LUA_GCCOUNT, 0)) * 1024 + std::size_t(lua_gc(L, LUA_GCCOUNTB, 0));
    lua_setallocf(L, &BudgetAlloc, m_pState);

    const int top = lua_gettop(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    const int globals = lua_gettop(L);
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    const int loaded = lua_istable(L, -1) ? lua_gettop(L) : 0;

    for (const char* name : {"io", "debug", "dofile", "loadfile"})
    {
        lua_pushnil(L);
        RawSet(L, globals, name);
        if (loaded != 0)
        {
            lua_pushnil(L);
            RawSet(L, loaded, name);
        }
    }

    RawGet(L, globals, "os");
    lua_newtable(L);
    if (lua_istable(L, -2))
        for (const char* name : {"time", "date", "clock"})
        {
            RawGet(L, -2, name);
            RawSet(L, -2, name);
        }
    lua_pushvalue(L, -1);
    RawSet(L, globals, "os");
    if (loaded != 0)
        RawSet(L, loaded, "os");
    else
        lua_pop(L, 1);
    lua_pop(L, 1);

    WrapFunction(L, globals, "load", &TextOnlyLoad);
    WrapFunction(L, globals, "loadstring", &TextOnlyLoad);
    WrapFunction(L, globals, "setmetatable", &SetMetatableWithoutFinaliser);

    RawGet(L, globals, "package");
    if (lua_istable(L, -1))
    {
        const int package = lua_gettop(L);
        lua_pushnil(L);
        RawSet(L, package, "loadlib");
        lua_pushnil(L);
        RawSet(L, package, "searchpath");
        lua_pushstring(L, "");
        RawSet(L, package, "cpath");
        lua_newtable(L);
        RawGet(L, package, "searchers");
        if (lua_istable(L, -1))
            lua_rawgeti(L, -1, 1); // the searcher of package.preload
        else
            lua_pushnil(L);
        lua_rawseti(L, -3, 1);
        lua_pop(L, 1);
        lua_pushstring(L, moduleFolder.c_str());
        lua_pushcclosure(L, &SearchModuleFolder, 1);
        lua_rawseti(L, -2, 2);
        lua_pushvalue(L, -1);
        RawSet(L, package, "searchers");
        RawGet(L, package, "loaders");
        const bool oldName = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (oldName)
            RawSet(L, package, "loaders");
        else
            lua_pop(L, 1);
    }
    lua_settop(L, top);
}

zr::LuaSandbox::~LuaSandbox()
{
    Release();
    delete m_pState;
}

void zr::LuaSandbox::Release()
{
    if (m_state == nullptr)
        return;
    lua_sethook(m_state, nullptr, 0, 0);
    lua_setallocf(m_state, m_pState->alloc, m_pState->allocData);
    m_state = nullptr;
}

zr::LuaSandbox::Budget::Budget(LuaSandbox& sandbox) : m_sandbox(sandbox)
{
    State* state = sandbox.m_pState;
    state->instructions = 0;
    state->exhausted = false;
    state->enforcing = sandbox.m_state != nullptr;
    if (sandbox.m_state != nullptr)
        lua_sethook(sandbox.m_state, &CountHook, LUA_MASKCOUNT, kHookStep);
}

zr::LuaSandbox::Budget::~Budget()
{
    m_sandbox.m_pState->enforcing = false;
    if (m_sandbox.m_state != nullptr)
        lua_sethook(m_sandbox.m_state, nullptr, 0, 0);
}

std::string zr::LuaSandbox::ModuleFile(const std::string& moduleFolder, const std::string& name)
{
    if (name.empty() || moduleFolder.empty() || name.find("..") != std::string::npos ||
        name.find(':') != std::string::npos || name[0] == '/' || name[0] == '\\')
        return std::string();
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    std::replace(relative.begin(), relative.end(), '.', '/');
    const std::string file = zr::NativePath(moduleFolder + "/" + relative + ".lua");
    struct stat info
    {
    };
    if (stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::string();
    // A link may not lead out of the folder.
    const std::string folder = RealFolder(zr::NativePath(moduleFolder));
    const std::string real = RealFolder(file);
    if (folder.empty() || real.compare(0, folder.size() + 1, folder + "/") != 0)
        return std::string();
    return file;
}
