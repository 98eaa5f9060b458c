// ZRSplashWnd: the start-up window with the product picture, the animated clock, the glow,
// the version line and the status message.
#pragma once

#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/timer.h>

#include <functional>
#include <mutex>

struct HBITMAP__;

// A borderless window of the picture's size centred on the screen. Without a picture path it
// shows the built-in picture (bitmap 1403) over a clock that fills clockwise once per 1.5 s and
// shows the frames 0 to 8 of the clock strip (bitmap 1405, frames 213 pixels wide), one per
// turn; then a glow (bitmap 1404, frames 350 pixels wide) pulses with a period of 3 s. A
// picture file is shown centred without animation. A 20 ms timer repaints while the event
// loop runs. Times come from the clock given (milliseconds), so tests can drive it.
class ZRUIMS_API ZRSplashWnd : public wxFrame
{
public:
    using Clock = std::function<double()>;

    ZRSplashWnd(const ZRString& picturePath, const ZRString& caption, Clock clock);
    ~ZRSplashWnd() override;

    // Replaces the status message; any thread (the painting reads it under a lock).
    void SetMessageText(const ZRString& text);
    ZRString GetMessageText() const;

    // Draws the whole window (the paint handler's drawing, with its animation step) into dc.
    void Draw(wxDC& dc);

    bool IsAnimated() const { return m_bAnimated; }
    bool IsFinished() const { return m_bFinished; }
    int GetFrameIndex() const { return m_nFrameIndex; }
    bool GetShowVersion() const { return m_bShowVersion; }
    int GetPictureWidth() const { return m_nWidth; }
    int GetPictureHeight() const { return m_nHeight; }
    bool IsTimerRunning() const { return m_timer.IsRunning(); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    // Cuts clock frame m_nFrameIndex from the strip.
    void CutClockFrame();
    double Elapsed() const;

    Clock m_clock;
    double m_dStopwatchStart = 0.0;
    bool m_bRestart = false;

    wxImage m_picture;    // the picture, with its alpha
    wxImage m_clockFrame; // the current clock frame
    HBITMAP__* m_hClockStrip = nullptr;
    wxImage m_glowBase;  // glow frame 1
    wxImage m_glowPulse; // glow frame 2
    int m_nFrameIndex = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;

    mutable std::mutex m_messageMutex;
    ZRString m_strMessage;
    wxFont m_largeFont;
    wxFont m_smallFont;
    wxTimer m_timer;
    bool m_bAnimated = false;
    bool m_bFinished = false;
    bool m_bShowVersion = false;
};
