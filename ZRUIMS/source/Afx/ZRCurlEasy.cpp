// ZRCurlEasy: the easy handle, its header list and the option trace.
#include "ZRCurlEasy.h"

#include <mutex>

namespace
{
std::mutex g_curlTraceMutex;
std::vector<long>* g_curlTrace = nullptr;
} // namespace

namespace zr
{
void CurlGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

CurlEasy::CurlEasy()
{
    CurlGlobalInit();
    m_handle = curl_easy_init();
}

CurlEasy::~CurlEasy()
{
    if (m_handle)
        curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
}

void CurlEasy::AddHeader(const char* line)
{
    if (curl_slist* list = curl_slist_append(m_headers, line))
        m_headers = list;
}

void CurlEasy::ApplyHeaders()
{
    if (m_headers)
        Set(CURLOPT_HTTPHEADER, m_headers);
}

void CurlEasy::NoteOption(CURLoption option)
{
    std::lock_guard<std::mutex> lock(g_curlTraceMutex);
    if (g_curlTrace)
        g_curlTrace->push_back(long(option));
}

void SetCurlOptionTrace(std::vector<long>* trace)
{
    std::lock_guard<std::mutex> lock(g_curlTraceMutex);
    g_curlTrace = trace;
}
} // namespace zr
