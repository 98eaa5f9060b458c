// ZRCommandManager: commands registered at run time with a name, an id, a menu entry, a
// status-bar text and an accelerator, run by name, id, command routing or key stroke.
#pragma once

#include "CCmdTarget.h"
#include "MsgTypes.h"
#include "ZRUIMSExport.h"

#include <map>
#include <string>

// A command that clients derive from. The base asks CanExecute and, when it may run, shows
// its own name in a message box.
class ZRUIMS_API ZRCommand
{
public:
    ZRCommand() = default;
    ZRCommand(const ZRCommand&) = default;
    ZRCommand& operator=(const ZRCommand&) = default;
    virtual ~ZRCommand() = default;

    // False without running when CanExecute says no.
    virtual bool Execute();
    virtual bool CanExecute();
};

// The manager's record of one command; the record owns its command object.
struct ZRUIMS_API ZRUICommand
{
    ZRUICommand() = default;
    ZRUICommand(const ZRUICommand&) = delete;
    ZRUICommand& operator=(const ZRUICommand&) = delete;
    virtual ~ZRUICommand();

    std::string m_strName;
    // -1: the command has no id.
    int m_nID = -1;
    ZRCommand* m_pCommand = nullptr;
    // Empty: no menu entry.
    std::string m_strMenu;
    std::string m_strStatusBar;
    // Upper case ("CTRL+SHIFT+K"); empty: none.
    std::string m_strAccelerator;
};

// The registry of run-time commands. Ids come from the caller or from one process-wide
// counter over the block 0xD000..0xD063, the block this target answers for in command
// routing. Three maps with exact keys find the records: by id (written "%X"), by name (when
// not empty) and by accelerator. A record with an id is owned through the id map, one without
// through the name map. Every operation answers failure by its result alone.
class ZRUIMS_API ZRCommandManager : public CCmdTarget
{
public:
    // The block of automatic ids, which is also the block of command routing.
    static constexpr int kFirstAutoID = 0xD000;
    static constexpr int kLastAutoID = 0xD063;

    ZRCommandManager();
    ~ZRCommandManager() override;

    // Registers the command under a name (may be empty) and an id (-1: none; not both
    // missing). On success the manager owns the command object; on failure it stays the
    // caller's and nothing is registered. The menu text appends an entry to the main window's
    // second menu; the accelerator is set when it is free (its failure is not passed on).
    bool AddCommand(const char* name, int id, ZRCommand& command, const char* menuText,
                    const char* statusBarText, const char* accelerator);
    // The same with the next automatic id; false when the 100 automatic ids are used up.
    bool AddCommand(const char* name, ZRCommand& command, const char* menuText,
                    const char* statusBarText, const char* accelerator);

    // Fills a record and enters it in the name and id maps; false when it has neither, or
    // when the name or the id is taken.
    bool SetCommandParams(ZRUICommand& record, const char* name, int id, ZRCommand& command);
    // Replaces the command's entry in the main window's second menu (index 1); empty text:
    // no entry. False for a record without an id.
    bool SetMenu(ZRUICommand& record, const char* text);
    // False for a record without an id.
    bool SetStatusBarText(ZRUICommand& record, const char* text);
    // Null or empty text removes the record's accelerator (true when one was removed).
    // Otherwise the text in upper case becomes the record's only accelerator; false (and
    // nothing changed) when another command has it or the record has no id.
    bool SetAccelerator(ZRUICommand& record, const char* text);

    // The command's Execute; false when there is no such command.
    bool ExecuteCommand(const char* name);
    bool ExecuteCommand(int id);
    // The command's CanExecute; false when there is no such command.
    bool CanExecute(int id);
    ZRCommand* FindZRCommand(int id);
    ZRCommand* FindZRCommand(const char* name);
    ZRUICommand* FindZRUICommand(int id);
    ZRUICommand* FindZRUICommand(const char* name);
    // Null when no command has the id.
    const char* GetStatusBarText(int id);

    // A key-down or system-key-down whose key text (CTRL+, ALT+, SHIFT+ as held, in this
    // order, then the character of the virtual-key code) is a command's accelerator: that
    // command's Execute. Any other message: false.
    bool CustomTranslateAccelerator(const MSG* pMsg);

    // Registered ids of the automatic block: a command runs Execute, an update
    // (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) is enabled by CanExecute, a handler query
    // finds this manager; all of them count as handled. Anything else: the base routing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Deletes every record with its command and empties the maps.
    void DeleteAll();

private:
    static std::string IdKey(int id);

    std::map<std::string, ZRUICommand*> m_idMap;
    std::map<std::string, ZRUICommand*> m_nameMap;
    std::map<std::string, ZRUICommand*> m_acceleratorMap;
};
