// ZRDaoTableDefEx: columns created from one full description.
#include "ZRDaoTableDefEx.h"

ZRDaoTableDefEx::ZRDaoTableDefEx(CDaoDatabase* pDatabase) : CDaoTableDef(pDatabase) {}

void ZRDaoTableDefEx::CreateFieldEx(const char* name, short type, long size, long attributes,
                                    int allowZeroLength)
{
    CDaoFieldInfo info;
    info.m_strName = name;
    info.m_nType = type;
    info.m_lSize = size;
    info.m_lAttributes = attributes;
    info.m_nOrdinalPosition = 0;
    info.m_bRequired = false;
    info.m_bAllowZeroLength = allowZeroLength != 0;
    info.m_lCollatingOrder = 0;
    CreateField(info);
}
