// ZRIObjectManager: the object classes a scene object can be converted into, with the label
// and icon of each for the ribbon.
#pragma once

#include "GdiBitmaps.h"
#include "ZRString.h"

#include <memory>
#include <vector>

class ZRIObjectManager
{
public:
    struct Row
    {
        const char* className;
        const char* library;
    };
    struct Entry
    {
        ZRString className;
        ZRString library;
        CBitmap icon;
        ZRString label;
    };

    // The program's fixed table of plug-in classes.
    ZRIObjectManager();
    // Another table (the tests give their own plug-ins).
    explicit ZRIObjectManager(std::vector<Row> rows);
    ~ZRIObjectManager();
    ZRIObjectManager(const ZRIObjectManager&) = delete;
    ZRIObjectManager& operator=(const ZRIObjectManager&) = delete;

    // The one manager of the program.
    static ZRIObjectManager& Instance();

    // Creates one object of each class from its library and keeps its icon and label (the
    // class name without "ZR" and "Object" when the object gives none). Runs once; false when
    // a row could not be loaded, the other rows are kept.
    bool Init();
    // The label of a class of the list (exact name); empty for any other.
    ZRString FindLabel(const ZRString& className) const;
    // The entries in table order.
    const std::vector<std::unique_ptr<Entry>>& Entries() const { return m_entries; }

private:
    std::vector<Row> m_rows;
    std::vector<std::unique_ptr<Entry>> m_entries;
    bool m_initialised = false;
};
