// ZRTransferItem::Transfer: one HTTP request over libcurl, its callbacks and the proxy login.
#include "DownloadMgrShared.h"
#include "RegistryInfo.h"
#include "ZRCurlEasy.h"
#include "ZRFileSystem.h"
#include "ZRLogManager.h"
#include "ZRSecretStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char* const kProxyKey = "Velmora\\Settings\\Proxy";
const char* const kDownloadLogSource = "source\\Afx\\DownloadMgr";

// The bookkeeping of one request, handed to the callbacks.
struct TransferContext
{
    const unsigned char* uploadPosition = nullptr;
    std::uint64_t uploadRemaining = 0;
    std::uint64_t uploadTotal = 0;
    std::vector<unsigned char> received;
    std::uint64_t expectedSize = 0;
    zr::DownloadShared* shared = nullptr;
};

void UpdateTransferFraction(const TransferContext& context)
{
    const std::uint64_t denominator = context.expectedSize + context.uploadTotal;
    if (denominator == 0)
        return;
    const std::uint64_t numerator =
        context.received.size() + context.uploadTotal - context.uploadRemaining;
    std::lock_guard<std::mutex> lock(context.shared->progressLock);
    context.shared->fraction = double(numerator) / double(denominator);
}

size_t TransferReceiveCallback(char* data, size_t size, size_t count, void* user)
{
    auto* context = static_cast<TransferContext*>(user);
    const size_t n = size * count;
    try
    {
        context->received.insert(context->received.end(), data, data + n);
    }
    catch (const std::bad_alloc&)
    {
        return 0; // libcurl ends the request with a write error
    }
    UpdateTransferFraction(*context);
    return n;
}

size_t TransferSendCallback(char* buffer, size_t size, size_t count, void* user)
{
    auto* context = static_cast<TransferContext*>(user);
    const size_t n = size * count;
    if (n == 0 || context->uploadRemaining == 0)
        return 0;
    const size_t k = size_t(std::min<std::uint64_t>(n, context->uploadRemaining));
    std::copy(context->uploadPosition, context->uploadPosition + k, buffer);
    context->uploadPosition += k;
    context->uploadRemaining -= k;
    UpdateTransferFraction(*context);
    return k;
}

int TransferAbortCallback(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<TransferContext*>(user)->shared->abortRequest.load() != 0;
}

// The whole file into bytes; false when it cannot be read. A memory shortage is logged.
bool ReadTransferSource(const ZRString& path, std::vector<unsigned char>& bytes)
{
    std::ifstream in(zr::NativePath(static_cast<const char*>(path)),
                     std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff length = in.tellg();
    if (length < 0)
        return false;
    try
    {
        bytes.resize(std::size_t(length));
    }
    catch (const std::exception& e)
    {
        ZRLogManager::Log(kDownloadLogSource, 608, ZRLOG_ERROR, "Memory allocation problem %s",
                          e.what());
        return false;
    }
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), length);
    return bool(in) || length == 0;
}

// The process's file creation mask, read without changing it (umask would change it for a
// moment for every thread).
mode_t TransferFileCreationMask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("Umask:", 0) == 0)
            return mode_t(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return 022;
}

// Writes the reply beside the target and renames it over the target, so the target is
// either the whole reply or untouched.
bool WriteTransferTarget(const ZRString& target, const std::vector<unsigned char>& bytes)
{
    const std::string path = zr::NativePath(static_cast<const char*>(target));
    std::string temporary = path + ".part-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool written = true;
    std::size_t done = 0;
    while (written && done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        if (written)
            done += std::size_t(n);
    }
    // mkstemp makes the file for the owner only; the target gets the usual permissions.
    written = written && ::fchmod(fd, 0666 & ~TransferFileCreationMask()) == 0;
    written = ::close(fd) == 0 && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temporary.c_str());
    return false;
}

// The proxy login: the user name from "UserPwd" and the password from the secret store. A
// password still written in "UserPwd" ("user:password") is moved into the store and removed
// from the setting; when the store refuses it, it is used as it stands and left there.
void ResolveProxyLogin(RegistryInfo& registry, const CString& userPwd, std::string& user,
                       std::string& password)
{
    const std::string setting = static_cast<const char*>(userPwd);
    const std::size_t colon = setting.find(':');
    user = setting.substr(0, colon);
    password.clear();
    zr::SecretStore& store = zr::GetSecretStore();
    if (colon != std::string::npos && colon + 1 < setting.size())
    {
        password = setting.substr(colon + 1);
        if (store.Store("proxy", user, password))
            registry.SetValue(kProxyKey, "UserPwd", user.c_str());
        else
            ZRLogManager::Log(kDownloadLogSource, __LINE__, ZRLOG_WARNING,
                              "The proxy password could not be moved into the secret store");
        return;
    }
    if (!user.empty())
        store.Lookup("proxy", user, password);
}
} // namespace

bool ZRTransferItem::Transfer(zr::DownloadShared& shared)
{
    const bool upload = !m_strSourcePath.IsEmpty() || !m_vUploadBytes.empty();
    if (!m_strSourcePath.IsEmpty())
    {
        m_vUploadBytes.clear();
        if (!ReadTransferSource(m_strSourcePath, m_vUploadBytes))
            return false;
    }

    TransferContext context;
    context.shared = &shared;
    context.uploadPosition = m_vUploadBytes.data();
    context.uploadRemaining = m_vUploadBytes.size();
    context.uploadTotal = m_vUploadBytes.size();
    context.expectedSize = m_nExpectedSize;

    zr::CurlEasy curl;
    if (!curl)
    {
        m_vUploadBytes.clear();
        return false;
    }

    RegistryInfo registry;
    CString proxy;
    CString userPwd;
    bool verbose = false;
    registry.GetValue(kProxyKey, "Proxy", proxy, "", true);
    registry.GetValue(kProxyKey, "UserPwd", userPwd, "", true);
    registry.GetValue(kProxyKey, "DebugTransfers", verbose, false, false);
    std::string proxyUser;
    std::string proxyPassword;
    if (!userPwd.IsEmpty())
        ResolveProxyLogin(registry, userPwd, proxyUser, proxyPassword);

    // No signals for time-outs: requests run on worker threads too.
    curl.Set(CURLOPT_NOSIGNAL, 1L);
    curl.Set(CURLOPT_USERAGENT, "Mozilla/4.0");
    curl.Set(CURLOPT_AUTOREFERER, 1L);
    curl.Set(CURLOPT_FOLLOWLOCATION, 1L);
    curl.Set(CURLOPT_COOKIEFILE, "");
    curl.Set(CURLOPT_PROXY, proxy.IsEmpty() ? nullptr : static_cast<const char*>(proxy));
    if (!proxyUser.empty())
    {
        curl.Set(CURLOPT_PROXYUSERNAME, proxyUser.c_str());
        curl.Set(CURLOPT_PROXYPASSWORD, proxyPassword.c_str());
    }
    if (upload)
    {
        curl.Set(CURLOPT_POST, 1L);
        curl.Set(CURLOPT_READFUNCTION, &TransferSendCallback);
        curl.Set(CURLOPT_READDATA, &context);
    }
    curl.Set(CURLOPT_WRITEFUNCTION, &TransferReceiveCallback);
    curl.Set(CURLOPT_WRITEDATA, &context);
    curl.Set(CURLOPT_VERBOSE, verbose ? 1L : 0L);
    curl.Set(CURLOPT_URL, static_cast<const char*>(m_strURL));
    curl.Set(CURLOPT_NOPROGRESS, 0L);
    curl.Set(CURLOPT_XFERINFOFUNCTION, &TransferAbortCallback);
    curl.Set(CURLOPT_XFERINFODATA, &context);
    if (upload)
    {
        curl.AddHeader("Transfer-Encoding: chunked");
        curl.AddHeader("Expect:");
        curl.ApplyHeaders();
    }

    CURLcode result = curl_easy_perform(curl.Handle());
    if (result == CURLE_OK && !context.received.empty())
    {
        if (m_strTargetPath.IsEmpty())
            m_vReceivedBytes = std::move(context.received);
        else if (!WriteTransferTarget(m_strTargetPath, context.received))
            result = CURLE_WRITE_ERROR;
    }
    m_vUploadBytes.clear();
    return result == CURLE_OK;
}
