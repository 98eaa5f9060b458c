// zr::InterfaceServices and zr::DialogFontSource: what the interface utility functions ask of
// the desktop (help pages, sounds, folder choice) and where caption and bold fonts come from;
// the window code installs the defaults, tests and programs replace them.
#pragma once

#include "ZRUIMSExport.h"

#include <cstddef>
#include <string>

class CFont;
class CWnd;

namespace zr
{
class ZRUIMS_API InterfaceServices
{
public:
    virtual ~InterfaceServices();
    // Opens a local page (an existing file) in the desktop's browser; false when it could not
    // be handed over.
    virtual bool OpenHelpPage(const std::string& path) = 0;
    // Starts playing a wave file's bytes without waiting; false when playing could not start.
    virtual bool PlayWave(const unsigned char* data, std::size_t size) = 0;
    // Asks for a folder, starting at start (may be empty), below owner (may be null); true
    // with the chosen folder.
    virtual bool ChooseFolder(const std::string& title, const std::string& start,
                              bool newFolderButton, CWnd* owner, std::string& chosen) = 0;

    // The installed services, else the default ones, else a set that does nothing and
    // answers false.
    static InterfaceServices& Current();
    // Installs services (null: back to the default) and gives the ones installed before; not
    // owned.
    static InterfaceServices* Install(InterfaceServices* services);
    // The default services (the window code's); gives the previous default.
    static InterfaceServices* SetDefault(InterfaceServices* services);
};

// The fonts of dialog captions and bold labels. Until the visual manager serves them, the
// default source takes the dialog's own font, enlarged for captions and bold for labels. The
// source keeps the fonts it gives out.
class ZRUIMS_API DialogFontSource
{
public:
    virtual ~DialogFontSource();
    // Null when no font can be had for the dialog.
    virtual CFont* GetCaptionFont(CWnd* dialog) = 0;
    virtual CFont* GetBoldFont(CWnd* dialog) = 0;

    // The installed source, else the default one; null when there is neither.
    static DialogFontSource* Current();
    // Installs a source (null: back to the default) and gives the one installed before.
    static DialogFontSource* Install(DialogFontSource* source);
    static DialogFontSource* SetDefault(DialogFontSource* source);
};
} // namespace zr
