// ZRDrawDebug: a placeholder overlay that the main program keeps in each document; it keeps
// a text and draws nothing.
#pragma once

#include "ZRDrawBase.h"
#include "ZRString.h"

class ZRUIMS_API ZRDrawDebug : public ZRDrawBase
{
public:
    ZRDrawDebug();
    ZRDrawDebug(const ZRDrawDebug&) = default;
    ZRDrawDebug& operator=(const ZRDrawDebug&) = default;
    ~ZRDrawDebug() override;

    bool IsManaged() const override { return true; }
    void Draw(ZRViewInfo*) override {}

    void SetText(const ZRString& text) { m_strText = text; }
    const ZRString& GetText() const { return m_strText; }

private:
    ZRString m_strText;
};
