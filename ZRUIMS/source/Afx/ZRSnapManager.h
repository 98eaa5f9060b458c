// ZRSnapManager: the tool manager's snap manager, which finds the snapped point under the
// cursor for the input tools.
#pragma once

#include "ZRUIMSExport.h"

class ZRProcManager;

// Made and deleted by its tool manager, which it keeps as its owner.
class ZRUIMS_API ZRSnapManager
{
public:
    explicit ZRSnapManager(ZRProcManager* owner) : m_pProcManager(owner) {}
    ZRSnapManager(const ZRSnapManager&) = delete;
    ZRSnapManager& operator=(const ZRSnapManager&) = delete;
    virtual ~ZRSnapManager();

    ZRProcManager* ProcManager() const { return m_pProcManager; }

private:
    ZRProcManager* m_pProcManager;
};
