// ZRCurlib: the form built with libcurl's MIME interface and posted over an easy handle.
#include "ZRCurlib.h"

#include "ZRCurlEasy.h"

#include <cstdio>
#include <new>
#include <string>

namespace
{
size_t CurlibReplyCallback(char* data, size_t size, size_t count, void* user)
{
    auto* reply = static_cast<std::string*>(user);
    const size_t n = size * count;
    try
    {
        reply->append(data, n);
    }
    catch (const std::bad_alloc&)
    {
        std::printf("not enough memory (realloc returned NULL)\n");
        return 0;
    }
    return n;
}

int CurlibProgressCallback(void* user, curl_off_t downloadTotal, curl_off_t downloaded,
                           curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto* progress = static_cast<ZRCurlibProgress*>(user);
    return progress->OnProgress(double(downloadTotal), double(downloaded), double(uploadTotal),
                                double(uploaded))
               ? 0
               : 1;
}
} // namespace

ZRCurlibProgress::~ZRCurlibProgress() = default;

ZRCurlib::ZRCurlib(ZRCurlibProgress* progress) : m_pProgress(progress)
{
    Init();
}

ZRCurlib::~ZRCurlib() = default;

void ZRCurlib::Init()
{
    m_vNames.clear();
    m_vValues.clear();
    m_vKinds.clear();
    m_nLastError = 0;
}

void ZRCurlib::AddParameter(const ZRString& name, const ZRString& value)
{
    m_vNames.push_back(name);
    m_vValues.push_back(value);
    m_vKinds.push_back(KindContents);
}

void ZRCurlib::AddFile(const ZRString& name, const ZRString& path)
{
    m_vNames.push_back(name);
    m_vValues.push_back(path);
    m_vKinds.push_back(KindFile);
}

bool ZRCurlib::Send(const ZRString& url, ZRString& reply)
{
    reply.Empty();
    zr::CurlEasy curl;
    if (!curl)
        return false;

    std::string buffer;
    // No signals for time-outs: requests run on worker threads too.
    curl.Set(CURLOPT_NOSIGNAL, 1L);
    curl.Set(CURLOPT_USERAGENT, "Mozilla/4.0");
    curl.Set(CURLOPT_AUTOREFERER, 1L);
    curl.Set(CURLOPT_FOLLOWLOCATION, 1L);
    curl.Set(CURLOPT_COOKIEFILE, "");
    curl.Set(CURLOPT_WRITEFUNCTION, &CurlibReplyCallback);
    curl.Set(CURLOPT_WRITEDATA, &buffer);
    curl.Set(CURLOPT_URL, static_cast<const char*>(url));
    if (m_pProgress)
    {
        curl.Set(CURLOPT_NOPROGRESS, 0L);
        curl.Set(CURLOPT_XFERINFODATA, m_pProgress);
        curl.Set(CURLOPT_XFERINFOFUNCTION, &CurlibProgressCallback);
    }

    curl_mime* form = curl_mime_init(curl.Handle());
    for (std::size_t i = 0; i < m_vNames.size(); ++i)
    {
        curl_mimepart* part = curl_mime_addpart(form);
        if (!part)
            continue;
        curl_mime_name(part, m_vNames[i]);
        if (m_vKinds[i] == KindFile)
            curl_mime_filedata(part, m_vValues[i]);
        else
            curl_mime_data(part, m_vValues[i], CURL_ZERO_TERMINATED);
    }
    curl.AddHeader("Expect:");
    curl.ApplyHeaders();
    curl.Set(CURLOPT_MIMEPOST, form);

    m_nLastError = int(curl_easy_perform(curl.Handle()));
    if (!buffer.empty())
        reply = ZRString(buffer.c_str()); // up to the first zero byte
    curl_mime_free(form);
    return m_nLastError == 0;
}

ZRString ZRCurlib::GetLastErrorString() const
{
    return ZRString(curl_easy_strerror(CURLcode(m_nLastError)));
}
