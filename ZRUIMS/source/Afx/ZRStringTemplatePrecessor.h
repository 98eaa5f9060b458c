// ZRStringTemplatePrecessor: fills a text template with key values and repeated loop stretches.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <map>

// Template syntax, with S the separator ("%" by default, one character):
//   S name S         replaced by the value registered under the name (letters in any case);
//                    inside a loop the loop index is appended to the name first; a name
//                    without a value gives nothing.
//   S !LOOPBEGIN S   starts a loop; S !LOOPEND S ends it. The stretch between them is repeated
//                    for the indexes 0, 1, 2 ... as long as at least one key of a pass has a
//                    value; the first pass without one is dropped with its literal text.
// Every other character is copied. Loops do not nest. The object is copyable.
class ZRUIMS_API ZRStringTemplatePrecessor
{
public:
    ZRStringTemplatePrecessor();

    void SetText(const ZRString& text) { m_strText = text; }
    void SetSeparator(const ZRString& separator) { m_strSeparator = separator; }

    // Registers the value under the upper-cased name; false (the first value stays) when the
    // name is registered already.
    bool AddKey(const ZRString& name, const ZRString& value);
    bool AddKey(const ZRString& name, int value);
    // AddKey under name followed by the index in decimal.
    bool AddLoopKey(const ZRString& name, int index, const ZRString& value);
    bool AddLoopKey(const ZRString& name, int index, int value);

    // Appends the filled template to the result. False for a key whose closing separator is
    // missing and for a loop end outside a loop; what was produced until then stays.
    bool Process();
    void GetText(ZRString& text) const { text = m_strResult; }

private:
    ZRString m_strSeparator;
    std::map<ZRString, ZRString> m_mKeys;
    ZRString m_strText;
    ZRString m_strResult;
};
