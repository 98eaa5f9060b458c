// Free helper functions of the user-interface library that plug-ins call for small jobs: ask
// for a distance, an angle or a point with a modal tool, check an e-mail address, open the
// help, choose a folder, load text resources, play a sound, test the internet connection, draw
// image-list images, animate a growing rectangle, enable window chains, set caption and bold
// fonts and place a dialog below the ribbon. None of them throws; failures are their results.
#pragma once

#include "CRect.h"
#include "CSize.h"
#include "WinTypes.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <string>

class CBCGPButton;
class CDC;
class CImageList;
class CWnd;
class ZRAngle;
class ZRPoint3D;
struct IMAGELISTDRAWPARAMS;
enum EGetAngleMode : int;

// --- Interactive input (modal tools in the views)

// Two points; true with their distance. Coincident points show message 3148 and give false.
ZRUIMS_API bool CfxGetDistance(double& distance);
// A vertex and a point of each leg (the mode says how the vertex and the first leg are had;
// point is the vertex of mode 1); true with the angle counted counter-clockwise from the first
// leg to the second. A leg without length shows message 3148 and gives false.
ZRUIMS_API bool CfxGetAngle(ZRAngle& angle, EGetAngleMode mode, ZRPoint3D* point);
// One point (world) in the allowed views (PROC_VIEW_ bits); the caption is the short name of
// command captionId, the prompt string messageId. With showInfo the user message infoId (text
// infoId2) is shown first. point is (0, 0, 0) unless the result is true.
ZRUIMS_API bool CfxGetSinglePoint(ZRPoint3D& point, unsigned int captionId, unsigned int messageId,
                                  bool showInfo, unsigned int infoId, unsigned int infoId2,
                                  unsigned int allowedViews);

// --- Texts and resources

// When the text contains a ".", removes the trailing "0" characters and then a trailing ".":
// "12.500" gives "12.5", "3.000" gives "3"; "1200" stays as it is.
ZRUIMS_API void CfxRemoveTrailingZeros(ZRString& text);
// Whether the whole text is an address of lower-case letters, digits, "_" and "-": dotted
// pieces, "@", a domain of dotted pieces whose last one has 2 to 4 letters. Checked in one
// pass over the text, so a long text costs no deep recursion.
ZRUIMS_API bool CfxCheckForValidEmailAdress(const ZRString& address);
// The language code of the resource texts (string 1300).
ZRUIMS_API ZRString CfxGetLanguageCode();
// The "TEXTFILE" resource id as text (up to its first zero byte); false when there is none.
ZRUIMS_API bool CfxLoadTextResource(unsigned int id, ZRString& text);
// The short name of a command string (its part after the first line feed, up to the next)
// without "&"; empty for a string without a line feed.
ZRUIMS_API CString CfxLoadCommandLabel(unsigned int id);
// Plays the "WAVE" resource id without waiting (through the sound player of the interface
// services); true when playing started, and true without playing while the setting
// "EnableSounds" (below "Velmora\Settings\Sounds") is off.
ZRUIMS_API bool CfxPlaySound(unsigned int id);

// --- Help, folders, internet

// The help command: with the setting "HelpMode" (below "Velmora\Settings") at 1 a message box
// shows the help file, command and data in place of the help. Otherwise the page of the help
// context (command 15, HH_HELP_CONTEXT: "<data>.html"; other commands: "index.html") opens in
// the browser from the help folder "Help/<name>" beside the program, <name> being the help
// file's name without ".CHM" (file given, or the program's own). A missing page is logged.
// The result is always null: no help window of ours exists.
ZRUIMS_API HWND CfxHtmlHelp(HWND owner, const char* file, unsigned int command, unsigned long data);
// Lets the user choose a folder, starting at folder (or at root when folder is empty); title:
// string titleId. True with the chosen folder; false (folder unchanged) when cancelled.
ZRUIMS_API bool CfxBrowserForFolder(ZRString& folder, unsigned int titleId, bool newFolderButton,
                                    const char* root, CWnd* owner);
// Whether an HTTP or HTTPS request to the URL gets an answer, through the environment's proxy,
// with agent "InternetCheck"; a connection not made within the time-outs gives false.
ZRUIMS_API bool CfxIsInternetAvailable(const ZRString& url);

// --- Buttons, images and windows

// The button shows bitmap 1339 (1341) and the tooltip (string 3255 (3257) when empty); with
// sizeToContent it takes the size it needs.
ZRUIMS_API void CfxSetGetDistanceButton(CBCGPButton& button, bool sizeToContent,
                                        const ZRString& tooltip);
ZRUIMS_API void CfxSetGetObjectButton(CBCGPButton& button, bool sizeToContent,
                                      const ZRString& tooltip);
// Draws an image of the list by the parameter block (its size set to the 68-byte form, its list
// set to list); nonzero on success.
ZRUIMS_API int CfxDrawIndirect(CImageList* list, IMAGELISTDRAWPARAMS* params);
ZRUIMS_API int CfxDrawIndirect(CImageList* list, CDC* dc, int index, POINT position, SIZE size,
                               POINT bitmapOffset, unsigned int style, unsigned long rop,
                               unsigned long background, unsigned long foreground,
                               unsigned long state, unsigned long frame, unsigned long effect);
// A grey outline that grows from one screen rectangle to the other over the main window, in 40
// frames; the window's next repaint removes the last one.
ZRUIMS_API void CfxAnimateResize(CRect from, CRect to);
ZRUIMS_API void CfxAnimateResize(CWnd* window, CRect to);
// Enables or disables every direct child of the window.
ZRUIMS_API void CfxEnableChildWindows(CWnd* window, BOOL enable);
// Enables or disables the window and every ancestor up to the top.
ZRUIMS_API void CfxEnableToParentWindow(CWnd* window, BOOL enable);
// Whether the window and all its ancestors are enabled (true for null).
ZRUIMS_API bool CfxIsWindowEnabled(CWnd* window);
// The dialog's control gets the caption (bold) font of the dialog font source and is redrawn.
ZRUIMS_API void CfxSetCaptionFont(CWnd* dialog, unsigned int controlId);
ZRUIMS_API void CfxSetBoldFont(CWnd* dialog, unsigned int controlId);
// Moves the window (size, activation and stacking unchanged) so that its top-left corner is
// the bottom-left corner of the main frame's ribbon bar plus the offset (screen coordinates).
ZRUIMS_API void CfxPositionDialog(CWnd* window, CSize offset);

namespace zr
{
// The number of frames of CfxAnimateResize, and its frame i (0 to 39): the rectangle from
// + (to - from) * i / 40, each coordinate cut to whole pixels.
constexpr int kAnimateResizeFrames = 40;
ZRUIMS_API CRect AnimateResizeFrame(const CRect& from, const CRect& to, int i);
// The help page CfxHtmlHelp opens for a help file name and command (see there).
ZRUIMS_API std::string HelpPagePath(const std::string& helpFile, unsigned int command,
                                    unsigned long data);
} // namespace zr
