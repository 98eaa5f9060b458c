// ZRCurlib: posts one multipart form over HTTP and returns the server's reply as text.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <vector>

// Follows a form post and may cancel it.
class ZRUIMS_API ZRCurlibProgress
{
public:
    virtual ~ZRCurlibProgress();
    // The expected and received download bytes, the expected and sent upload bytes; false
    // cancels the transfer.
    virtual bool OnProgress(double downloadTotal, double downloaded, double uploadTotal,
                            double uploaded) = 0;
};

// Collects text fields and file parts, then posts them synchronously on the calling thread
// (directly, never through a proxy). The fields stay after a send; Init starts a new form.
class ZRUIMS_API ZRCurlib
{
public:
    // The observer is not owned; null for none.
    explicit ZRCurlib(ZRCurlibProgress* progress = nullptr);
    ~ZRCurlib();

    // Empties the form and sets the last error to 0.
    void Init();
    // A text field.
    void AddParameter(const ZRString& name, const ZRString& value);
    // A file part: libcurl reads the file at send time.
    void AddFile(const ZRString& name, const ZRString& path);
    // Posts the form; the reply is the server's answer up to its first zero byte. True when
    // libcurl reports success; the result code is kept as the last error (a handle that
    // cannot be made leaves it unchanged).
    bool Send(const ZRString& url, ZRString& reply);
    int GetLastError() const { return m_nLastError; }
    // libcurl's description of the last error.
    ZRString GetLastErrorString() const;

    // The value kinds of the form's fields.
    enum
    {
        KindContents = 4,
        KindFile = 10
    };

private:
    std::vector<ZRString> m_vNames;
    std::vector<ZRString> m_vValues;
    std::vector<int> m_vKinds;
    int m_nLastError = 0;
    ZRCurlibProgress* m_pProgress;
};
