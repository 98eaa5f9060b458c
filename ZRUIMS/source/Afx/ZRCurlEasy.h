// ZRCurlEasy: one libcurl easy handle for one request, with the library's one global start.
// Internal to the library's HTTP code: it includes libcurl's header.
#pragma once

#include "ZRUIMSExport.h"

#include <curl/curl.h>

#include <vector>

namespace zr
{
// Initialises libcurl for the process once (all global flags); every handle calls it.
void CurlGlobalInit();

// Owns an easy handle (null when libcurl could not make one) and the header list given to it.
class CurlEasy
{
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* Handle() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    // Sets one option; the option is noted in the trace when one is installed.
    template <class T> CURLcode Set(CURLoption option, T value)
    {
        NoteOption(option);
        return curl_easy_setopt(m_handle, option, value);
    }
    // Appends a header line to the handle's own list, which lives as long as the handle.
    void AddHeader(const char* line);
    // Sets the header list (when it has lines).
    void ApplyHeaders();

private:
    static void NoteOption(CURLoption option);

    CURL* m_handle = nullptr;
    curl_slist* m_headers = nullptr;
};

// While a trace is installed, every option set through CurlEasy on any thread is appended to
// it (the tests look at which options a request set). Null removes it.
ZRUIMS_API void SetCurlOptionTrace(std::vector<long>* trace);
} // namespace zr
