// The placeholder overlay of the documents.
#include "ZRDrawDebug.h"

ZRDrawDebug::ZRDrawDebug()
{
    m_nViewFlags = 0x1E000;
}

ZRDrawDebug::~ZRDrawDebug() = default;
