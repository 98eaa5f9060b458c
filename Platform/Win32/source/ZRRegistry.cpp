// The registry functions over the SQLite store: handles, key paths, access rights, status codes.
#include "ZRRegistry.h"

#include "ZRRegistryStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace zr
{
namespace
{

constexpr uintptr_t FirstRoot = 0x80000000u;
constexpr uintptr_t RootCount = 7;
constexpr size_t MaxKeyNameLength = 255;
// As on Windows; keeps a tree from an imported file from growing deeper than the recursive
// walks over it can go.
constexpr int MaxKeyDepth = 512;

constexpr REGSAM MaximumAllowed = 0x02000000;
constexpr REGSAM GenericRead = 0x80000000u;
constexpr REGSAM GenericWrite = 0x40000000u;
constexpr REGSAM GenericExecute = 0x20000000u;
constexpr REGSAM GenericAll = 0x10000000u;

struct OpenKey
{
    int64_t id;
    REGSAM access;
};

struct State
{
    std::mutex lock;
    std::unique_ptr<RegistryStore> store;
    std::string path;
    pid_t pid = 0;
    std::unordered_map<uintptr_t, OpenKey> handles;
    uintptr_t nextHandle = 0x1000;
};

State& GetState()
{
    static State* state = new State; // never destroyed: handles may be closed during exit
    return *state;
}

// The temporary store of a test run that did not name one: made once per process and removed
// at exit, so a test can never reach the user's own settings.
std::string& TestStoreFolder()
{
    static std::string folder;
    return folder;
}

void RemoveTestStore()
{
    std::error_code ec;
    if (!TestStoreFolder().empty())
        std::filesystem::remove_all(TestStoreFolder(), ec);
}

std::string TestStorePath()
{
    static pid_t owner = 0;
    std::string& folder = TestStoreFolder();
    if (folder.empty())
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zr-registry-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()))
        {
            folder = buf.data();
            owner = getpid();
            std::atexit(
                []
                {
                    if (getpid() == owner)
                        RemoveTestStore();
                });
        }
    }
    return folder + "/registry.db";
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return ".";
}

REGSAM NormaliseAccess(REGSAM access)
{
    if (access & (MaximumAllowed | GenericAll))
        return KEY_ALL_ACCESS;
    if (access & (GenericRead | GenericExecute))
        access |= KEY_READ;
    if (access & GenericWrite)
        access |= KEY_WRITE;
    return access;
}

bool IsRoot(HKEY key)
{
    auto v = reinterpret_cast<uintptr_t>(key);
    return v >= FirstRoot && v < FirstRoot + RootCount;
}

// Closes this process's connection as the program ends, so that SQLite's last checkpoint runs
// and the write-ahead log does not stay behind. Skipped when another thread is inside a
// registry call at that moment; a later call opens the store again.
void CloseStoreAtExit()
{
    State& s = GetState();
    std::unique_lock<std::mutex> guard(s.lock, std::try_to_lock);
    if (guard.owns_lock() && s.store && s.pid == getpid())
        s.store.reset();
}

// Opens the store on first use, again when ZR_REGISTRY changed, and anew in a forked child.
RegistryStore& Store(State& s)
{
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit(CloseStoreAtExit); });
    std::string path = RegistryFilePath();
    if (s.store && s.pid != getpid())
    {
        s.store->Abandon();
        s.store.reset();
    }
    if (s.store && s.path != path)
    {
        s.store.reset();
        s.handles.clear();
    }
    if (!s.store)
    {
        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty())
        {
            std::error_code ec;
            std::filesystem::create_directories(parent, ec);
        }
        s.store = std::make_unique<RegistryStore>(path);
        s.path = path;
        s.pid = getpid();
    }
    return *s.store;
}

// Runs one operation in one transaction under the process lock. A failed write is rolled back
// whole, so a reader in another program never sees half of it.
template <class F> LONG Run(bool write, F&& op)
{
    State& s = GetState();
    std::lock_guard<std::mutex> guard(s.lock);
    try
    {
        RegistryStore& store = Store(s);
        store.Begin(write);
        LONG rc;
        try
        {
            rc = op(store, s);
        }
        catch (...)
        {
            store.Rollback();
            throw;
        }
        if (rc == ERROR_SUCCESS || !write)
            store.Commit();
        else
            store.Rollback();
        return rc;
    }
    catch (const std::bad_alloc&)
    {
        return ERROR_OUTOFMEMORY;
    }
    catch (const std::exception&)
    {
        return write ? ERROR_CANTWRITE : ERROR_CANTREAD;
    }
}

// The key row of a handle, checked for the access the operation needs. Without checkExists
// the caller looks for the row itself (KeyDeleted) when its own query finds nothing.
LONG Resolve(RegistryStore& store, State& s, HKEY key, REGSAM needed, int64_t& id,
             bool checkExists = true)
{
    auto v = reinterpret_cast<uintptr_t>(key);
    if (IsRoot(key))
    {
        id = static_cast<int64_t>(v - FirstRoot + 1);
        return ERROR_SUCCESS;
    }
    auto it = s.handles.find(v);
    if (it == s.handles.end())
        return ERROR_INVALID_HANDLE;
    if ((it->second.access & needed) != needed)
        return ERROR_ACCESS_DENIED;
    if (checkExists && !store.KeyExists(it->second.id))
        return ERROR_KEY_DELETED;
    id = it->second.id;
    return ERROR_SUCCESS;
}

// After a query of a handle's key found nothing: whether that is because the key was deleted.
LONG KeyDeleted(RegistryStore& store, HKEY key, int64_t id)
{
    return !IsRoot(key) && !store.KeyExists(id) ? LONG(ERROR_KEY_DELETED) : LONG(ERROR_SUCCESS);
}

// Splits a subkey path at backslashes; empty pieces (a trailing backslash) are skipped.
LONG SplitPath(const char* subKey, std::vector<std::string_view>& parts)
{
    parts.clear();
    if (!subKey)
        return ERROR_SUCCESS;
    std::string_view path(subKey);
    if (!path.empty() && path.front() == '\\')
        return ERROR_BAD_PATHNAME;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > start)
        {
            if (end - start > MaxKeyNameLength)
                return ERROR_INVALID_PARAMETER;
            parts.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return ERROR_SUCCESS;
}

LONG FindPath(RegistryStore& store, int64_t from, const char* subKey, int64_t& id)
{
    std::vector<std::string_view> parts;
    if (LONG rc = SplitPath(subKey, parts))
        return rc;
    id = from;
    for (auto part : parts)
    {
        id = store.FindChild(id, part);
        if (!id)
            return ERROR_FILE_NOT_FOUND;
    }
    return ERROR_SUCCESS;
}

HKEY AddHandle(State& s, int64_t id, REGSAM access)
{
    uintptr_t h = s.nextHandle++;
    s.handles[h] = OpenKey{id, access};
    return reinterpret_cast<HKEY>(h);
}

std::string_view ValueName(const char* name)
{
    return name ? std::string_view(name) : std::string_view();
}

LONG CopyData(const std::vector<uint8_t>& data, BYTE* out, DWORD* size)
{
    if (out && !size)
        return ERROR_INVALID_PARAMETER;
    if (!size)
        return ERROR_SUCCESS;
    DWORD n = static_cast<DWORD>(data.size());
    if (out && *size < n)
    {
        *size = n;
        return ERROR_MORE_DATA;
    }
    if (out && n)
        std::memcpy(out, data.data(), n);
    *size = n;
    return ERROR_SUCCESS;
}

LONG CopyName(const std::string& name, char* out, DWORD* chars)
{
    if (!out || !chars)
        return ERROR_INVALID_PARAMETER;
    if (name.size() + 1 > *chars)
        return ERROR_MORE_DATA;
    std::memcpy(out, name.c_str(), name.size() + 1);
    *chars = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

} // namespace

std::string RegistryFilePath()
{
    if (const char* p = std::getenv(RegistryFileVariable); p && *p)
        return p;
    if (std::getenv("ZR_TEST"))
        return TestStorePath();
    std::string config;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/')
        config = x;
    else
        config = HomeFolder() + "/.config";
    return config + "/TavrimoCAD/registry.db";
}

} // namespace zr

using namespace zr;

LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD, REGSAM access, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (IsRoot(key) && (!subKey || !*subKey))
    {
        *result = key;
        return ERROR_SUCCESS;
    }
    return Run(false,
               [&](RegistryStore& store, State& s)
               {
                   int64_t parent, id;
                   if (LONG rc = Resolve(store, s, key, 0, parent))
                       return rc;
                   if (LONG rc = FindPath(store, parent, subKey, id))
                       return rc;
                   *result = AddHandle(s, id, NormaliseAccess(access));
                   return LONG(ERROR_SUCCESS);
               });
}

LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD, char*, DWORD, REGSAM access,
                    const _SECURITY_ATTRIBUTES*, PHKEY result, DWORD* disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    return Run(true,
               [&](RegistryStore& store, State& s)
               {
                   int64_t id;
                   if (LONG rc = Resolve(store, s, key, 0, id))
                       return rc;
                   std::vector<std::string_view> parts;
                   if (LONG rc = SplitPath(subKey, parts))
                       return rc;
                   bool created = false;
                   for (size_t i = 0; i < parts.size(); ++i)
                   {
                       std::string_view part = parts[i];
                       int64_t child = store.FindChild(id, part);
                       if (!child)
                       {
                           if (!created && !IsRoot(key))
                           {
                               int64_t check;
                               if (LONG rc = Resolve(store, s, key, KEY_CREATE_SUB_KEY, check))
                                   return rc;
                           }
                           if (!created &&
                               store.Depth(id) + static_cast<int>(parts.size() - i) > MaxKeyDepth)
                               return LONG(ERROR_BAD_PATHNAME);
                           child = store.InsertChild(id, part);
                           created = true;
                       }
                       id = child;
                   }
                   if (IsRoot(key) && parts.empty())
                       *result = key;
                   else
                       *result = AddHandle(s, id, NormaliseAccess(access));
                   if (disposition)
                       *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
                   return LONG(ERROR_SUCCESS);
               });
}

LONG RegCloseKey(HKEY key)
{
    if (IsRoot(key))
        return ERROR_SUCCESS;
    State& s = GetState();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.handles.erase(reinterpret_cast<uintptr_t>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueEx(HKEY key, const char* name, DWORD*, DWORD* type, BYTE* data, DWORD* size)
{
    return Run(false,
               [&](RegistryStore& store, State& s)
               {
                   // A value found proves its key is still there (deleting a key deletes its
                   // values), so the key's row is only looked for when there is none.
                   int64_t id;
                   if (LONG rc = Resolve(store, s, key, KEY_QUERY_VALUE, id, false))
                       return rc;
                   auto value = store.GetValue(id, ValueName(name));
                   if (!value)
                   {
                       if (LONG rc = KeyDeleted(store, key, id))
                           return rc;
                       return LONG(ERROR_FILE_NOT_FOUND);
                   }
                   if (type)
                       *type = value->type;
                   return CopyData(value->data, data, size);
               });
}

namespace
{
// Whether RegGetValue's flags accept the type.
bool TypeAccepted(DWORD flags, DWORD type)
{
    if ((flags & RRF_RT_ANY) == RRF_RT_ANY)
        return true;
    switch (type)
    {
    case REG_NONE:
        return flags & RRF_RT_REG_NONE;
    case REG_SZ:
        return flags & RRF_RT_REG_SZ;
    case REG_EXPAND_SZ:
        return flags & RRF_RT_REG_EXPAND_SZ;
    case REG_BINARY:
        return flags & RRF_RT_REG_BINARY;
    case REG_DWORD:
        return flags & RRF_RT_REG_DWORD;
    case REG_MULTI_SZ:
        return flags & RRF_RT_REG_MULTI_SZ;
    case REG_QWORD:
        return flags & RRF_RT_REG_QWORD;
    default:
        return false;
    }
}
} // namespace

LONG RegGetValue(HKEY key, const char* subKey, const char* name, DWORD flags, DWORD* type,
                 void* data, DWORD* size)
{
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    std::vector<std::string_view> parts;
    if (LONG rc = SplitPath(subKey, parts))
        return rc;
    if (parts.size() > RegistryStore::MaxFindDepth)
    {
        // Rare deep paths take the two steps.
        HKEY opened = nullptr;
        if (LONG rc = RegOpenKeyEx(key, subKey, 0, KEY_QUERY_VALUE, &opened))
            return rc;
        DWORD found = REG_NONE;
        DWORD needed = 0;
        LONG rc = RegQueryValueEx(opened, name, nullptr, &found, nullptr, &needed);
        if (rc == ERROR_SUCCESS && !TypeAccepted(flags, found))
            rc = ERROR_UNSUPPORTED_TYPE;
        else if (rc == ERROR_SUCCESS)
            rc = RegQueryValueEx(opened, name, nullptr, &found, static_cast<BYTE*>(data), size);
        if (type && (rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA || rc == ERROR_UNSUPPORTED_TYPE))
            *type = found;
        if (size && rc == ERROR_UNSUPPORTED_TYPE)
            *size = needed;
        RegCloseKey(opened);
        return rc;
    }
    State& s = GetState();
    std::lock_guard<std::mutex> guard(s.lock);
    try
    {
        // One statement, no transaction around it: a settings read is one query of the file.
        RegistryStore& store = Store(s);
        int64_t id;
        if (LONG rc = Resolve(store, s, key, parts.empty() ? KEY_QUERY_VALUE : 0, id, false))
            return rc;
        uint32_t found = 0;
        uint32_t length = 0;
        const uint32_t capacity = data && size ? *size : 0;
        if (!store.FindValue(id, parts, ValueName(name), found, static_cast<uint8_t*>(data),
                             capacity, length))
        {
            if (LONG rc = KeyDeleted(store, key, id))
                return rc;
            return ERROR_FILE_NOT_FOUND;
        }
        if (type)
            *type = found;
        LONG rc = ERROR_SUCCESS;
        if (!TypeAccepted(flags, found))
            rc = ERROR_UNSUPPORTED_TYPE;
        else if (data && length > capacity)
            rc = ERROR_MORE_DATA;
        if (size)
            *size = length;
        return rc;
    }
    catch (const std::bad_alloc&)
    {
        return ERROR_OUTOFMEMORY;
    }
    catch (const std::exception&)
    {
        return ERROR_CANTREAD;
    }
}

LONG RegSetValueEx(HKEY key, const char* name, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    if (!data && size)
        return ERROR_INVALID_PARAMETER;
    return Run(true,
               [&](RegistryStore& store, State& s)
               {
                   int64_t id;
                   if (LONG rc = Resolve(store, s, key, KEY_SET_VALUE, id))
                       return rc;
                   store.SetValue(id, ValueName(name), type, data, size);
                   return LONG(ERROR_SUCCESS);
               });
}

LONG RegDeleteValue(HKEY key, const char* name)
{
    return Run(true,
               [&](RegistryStore& store, State& s)
               {
                   int64_t id;
                   if (LONG rc = Resolve(store, s, key, KEY_SET_VALUE, id))
                       return rc;
                   return store.DeleteValue(id, ValueName(name)) ? LONG(ERROR_SUCCESS)
                                                                 : LONG(ERROR_FILE_NOT_FOUND);
               });
}

LONG RegDeleteKey(HKEY key, const char* subKey)
{
    if (!subKey)
        return ERROR_INVALID_PARAMETER;
    return Run(true,
               [&](RegistryStore& store, State& s)
               {
                   int64_t parent, id;
                   if (LONG rc = Resolve(store, s, key, 0, parent))
                       return rc;
                   if (LONG rc = FindPath(store, parent, subKey, id))
                       return rc;
                   if (id <= static_cast<int64_t>(RootCount))
                       return LONG(ERROR_ACCESS_DENIED);
                   if (store.HasChildren(id))
                       return LONG(ERROR_ACCESS_DENIED);
                   store.DeleteKey(id);
                   return LONG(ERROR_SUCCESS);
               });
}

LONG RegDeleteTree(HKEY key, const char* subKey)
{
    return Run(true,
               [&](RegistryStore& store, State& s)
               {
                   int64_t parent, id;
                   if (LONG rc = Resolve(store, s, key, 0, parent))
                       return rc;
                   if (LONG rc = FindPath(store, parent, subKey, id))
                       return rc;
                   bool keep = !subKey || !*subKey || id <= static_cast<int64_t>(RootCount);
                   store.DeleteTree(id, keep);
                   return LONG(ERROR_SUCCESS);
               });
}

LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameChars, DWORD*, char* className,
                  DWORD* classChars, _FILETIME*)
{
    return Run(false,
               [&](RegistryStore& store, State& s)
               {
                   int64_t id;
                   if (LONG rc = Resolve(store, s, key, KEY_ENUMERATE_SUB_KEYS, id))
                       return rc;
                   auto child = store.ChildAt(id, index);
                   if (!child)
                       return LONG(ERROR_NO_MORE_ITEMS);
                   if (LONG rc = CopyName(*child, name, nameChars))
                       return rc;
                   if (className && classChars && *classChars)
                   {
                       *className = '\0';
                       *classChars = 0;
                   }
                   return LONG(ERROR_SUCCESS);
               });
}

LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameChars, DWORD*, DWORD* type,
                  BYTE* data, DWORD* size)
{
    return Run(false,
               [&](RegistryStore& store, State& s)
               {
                   int64_t id;
                   if (LONG rc = Resolve(store, s, key, KEY_QUERY_VALUE, id))
                       return rc;
                   auto value = store.ValueAt(id, index);
                   if (!value)
                       return LONG(ERROR_NO_MORE_ITEMS);
                   if (LONG rc = CopyName(value->name, name, nameChars))
                       return rc;
                   if (type)
                       *type = value->type;
                   return CopyData(value->data, data, size);
               });
}

LONG RegQueryInfoKey(HKEY key, char* className, DWORD* classChars, DWORD*, DWORD* subKeys,
                     DWORD* maxSubKeyLen, DWORD* maxClassLen, DWORD* values, DWORD* maxValueNameLen,
                     DWORD* maxValueLen, DWORD* securityDescriptor, _FILETIME*)
{
    return Run(false,
               [&](RegistryStore& store, State& s)
               {
                   int64_t id;
                   if (LONG rc = Resolve(store, s, key, KEY_QUERY_VALUE, id))
                       return rc;
                   RegistryKeyInfo info = store.Info(id);
                   if (className && classChars && *classChars)
                       *className = '\0';
                   if (classChars)
                       *classChars = 0;
                   if (subKeys)
                       *subKeys = info.subKeys;
                   if (maxSubKeyLen)
                       *maxSubKeyLen = info.maxSubKeyLen;
                   if (maxClassLen)
                       *maxClassLen = 0;
                   if (values)
                       *values = info.values;
                   if (maxValueNameLen)
                       *maxValueNameLen = info.maxValueNameLen;
                   if (maxValueLen)
                       *maxValueLen = info.maxValueLen;
                   if (securityDescriptor)
                       *securityDescriptor = 0;
                   return LONG(ERROR_SUCCESS);
               });
}
