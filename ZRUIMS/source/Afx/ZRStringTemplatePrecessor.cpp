// ZRStringTemplatePrecessor: one scan over the template, loops by jumping back to their start.
#include "ZRStringTemplatePrecessor.h"

ZRStringTemplatePrecessor::ZRStringTemplatePrecessor() : m_strSeparator("%") {}

bool ZRStringTemplatePrecessor::AddKey(const ZRString& name, const ZRString& value)
{
    ZRString key(name);
    key.MakeUpper();
    return m_mKeys.emplace(key, value).second;
}

bool ZRStringTemplatePrecessor::AddKey(const ZRString& name, int value)
{
    ZRString text;
    text.Format("%d", value);
    return AddKey(name, text);
}

bool ZRStringTemplatePrecessor::AddLoopKey(const ZRString& name, int index, const ZRString& value)
{
    ZRString key;
    key.Format("%s%d", static_cast<const char*>(name), index);
    return AddKey(key, value);
}

bool ZRStringTemplatePrecessor::AddLoopKey(const ZRString& name, int index, int value)
{
    ZRString key;
    key.Format("%s%d", static_cast<const char*>(name), index);
    return AddKey(key, value);
}

bool ZRStringTemplatePrecessor::Process()
{
    const char* separator = m_strSeparator;
    const int length = m_strText.GetLength();
    int search = 0;
    int lastClose = -1;
    bool inLoop = false;
    int loopIndex = 0;
    int loopStart = 0;
    int passStart = m_strResult.GetLength();
    bool found = false;

    for (;;)
    {
        // An empty separator finds nothing: the template is copied as it stands.
        const int open = *separator && search <= length ? m_strText.Find(separator, search) : -1;
        if (open < 0)
        {
            m_strResult += m_strText.Mid(lastClose + 1);
            return true;
        }
        m_strResult += m_strText.Mid(lastClose + 1, open - lastClose - 1);
        const int close = m_strText.Find(separator, open + 1);
        if (close < 0)
            return false;
        ZRString name(m_strText.Mid(open + 1, close - open - 1));
        name.MakeUpper();
        search = close + 1;
        lastClose = close;

        if (name == "!LOOPBEGIN")
        {
            inLoop = true;
            loopIndex = 0;
            loopStart = search;
            found = false;
            passStart = m_strResult.GetLength();
        }
        else if (name == "!LOOPEND")
        {
            if (!inLoop)
                return false;
            if (found)
            {
                search = loopStart;
                lastClose = loopStart - 1;
                ++loopIndex;
                found = false;
                passStart = m_strResult.GetLength();
            }
            else
            {
                m_strResult = m_strResult.Left(passStart);
                inLoop = false;
            }
        }
        else
        {
            if (inLoop)
                name.AppendFormat("%d", loopIndex);
            const auto it = m_mKeys.find(name);
            if (it != m_mKeys.end())
            {
                m_strResult += it->second;
                found = true;
            }
        }
    }
}
