// The interface utility function that tests whether a URL can be reached.
#include "CfxInterfaceUtility.h"

#include "ZRCurlEasy.h"

#include <cstring>

namespace
{
// A connection must be made within the first, the answer's head must arrive within the second:
// the check never keeps the caller waiting for long.
constexpr long kInternetConnectTimeoutMs = 5000;
constexpr long kInternetTotalTimeoutMs = 15000;

// The answer's head is all the check needs: the first bytes of the body end the transfer.
size_t InternetStopAtBody(char*, size_t, size_t, void*)
{
    return 0;
}
} // namespace

bool CfxIsInternetAvailable(const ZRString& url)
{
    if (url.IsEmpty())
        return false;
    zr::CurlEasy curl;
    if (!curl)
        return false;
    curl.Set(CURLOPT_NOSIGNAL, 1L);
    curl.Set(CURLOPT_USERAGENT, "InternetCheck");
    // A caller's URL reaches web servers only: no files, no other protocols, no redirections
    // elsewhere (an answer that redirects is an answer).
    curl.Set(CURLOPT_PROTOCOLS_STR, "http,https");
    curl.Set(CURLOPT_FOLLOWLOCATION, 0L);
    curl.Set(CURLOPT_CONNECTTIMEOUT_MS, kInternetConnectTimeoutMs);
    curl.Set(CURLOPT_TIMEOUT_MS, kInternetTotalTimeoutMs);
    curl.Set(CURLOPT_WRITEFUNCTION, &InternetStopAtBody);
    curl.Set(CURLOPT_URL, static_cast<const char*>(url));
    const CURLcode result = curl_easy_perform(curl.Handle());
    long status = 0;
    curl_easy_getinfo(curl.Handle(), CURLINFO_RESPONSE_CODE, &status);
    return (result == CURLE_OK || result == CURLE_WRITE_ERROR) && status > 0;
}
