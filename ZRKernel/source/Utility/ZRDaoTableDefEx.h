// ZRDaoTableDefEx, a table definition with one call that creates a fully described column.
#pragma once

#include "CDaoTableDef.h"
#include "ZRKernelExport.h"

class ZRKERNEL_API ZRDaoTableDefEx : public CDaoTableDef
{
public:
    explicit ZRDaoTableDefEx(CDaoDatabase* pDatabase);

    // Creates a column with that name, DAO type, size and attribute bits, ordinal position 0,
    // not required, allowing empty texts when allowZeroLength is nonzero, collating order 0.
    void CreateFieldEx(const char* name, short type, long size, long attributes,
                       int allowZeroLength);
};
