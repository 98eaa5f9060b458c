// ZRMaterialGroup, one category of materials: its display name and sort position.
#pragma once

#include "ZRMaterialServerExport.h"
#include "ZRString.h"

class ZRMATERIALSERVER_API ZRMaterialGroup
{
public:
    ZRMaterialGroup() = default;
    ZRMaterialGroup(const ZRString& displayName, int order)
        : m_strDisplayName(displayName), m_nOrder(order)
    {
    }
    ZRMaterialGroup(const ZRMaterialGroup& other) = default;
    ZRMaterialGroup& operator=(const ZRMaterialGroup& other) = default;
    ~ZRMaterialGroup() = default;

    void Init(const ZRMaterialGroup& other) { *this = other; }

    const ZRString& GetDisplayName() const { return m_strDisplayName; }
    int GetOrder() const { return m_nOrder; }

private:
    ZRString m_strDisplayName;
    int m_nOrder = 0;
};
