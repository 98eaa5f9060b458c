// Pens for wx, and the inverted lines of windows kept in an overlay over each window.
#include "GdiWx.h"

#include <wx/dcclient.h>
#include <wx/overlay.h>
#include <wx/window.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

wxPen zr::ToWxPen(int style, int width, COLORREF color)
{
    if (style == PS_NULL)
        return *wxTRANSPARENT_PEN;
    wxPenStyle wxStyle = wxPENSTYLE_SOLID;
    if (style == PS_DASH)
        wxStyle = wxPENSTYLE_SHORT_DASH;
    else if (style == PS_DOT)
        wxStyle = wxPENSTYLE_DOT;
    return wxPen(ToWxColour(color), std::max(1, width), wxStyle);
}

namespace
{
struct InvertedLine
{
    int x0, y0, x1, y1, style, width;
    bool operator==(const InvertedLine& o) const
    {
        return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1 && style == o.style &&
               width == o.width;
    }
};

// The overlay of one window and the lines it shows.
struct InvertLayer
{
    wxOverlay overlay;
    std::vector<InvertedLine> lines;
};

std::map<wxWindow*, std::unique_ptr<InvertLayer>>& InvertLayers()
{
    static std::map<wxWindow*, std::unique_ptr<InvertLayer>> layers;
    return layers;
}

InvertLayer* FindInvertLayer(wxWindow* window)
{
    auto it = InvertLayers().find(window);
    return it != InvertLayers().end() ? it->second.get() : nullptr;
}
} // namespace

void zr::ToggleInvertedLine(wxWindow* window, int x0, int y0, int x1, int y1, int style,
                            int width)
{
    if (window == nullptr)
        return;
    auto& layers = InvertLayers();
    auto it = layers.find(window);
    if (it == layers.end())
    {
        it = layers.emplace(window, std::make_unique<InvertLayer>()).first;
        // The layer goes with its window.
        window->Bind(wxEVT_DESTROY,
                     [window](wxWindowDestroyEvent& event)
                     {
                         event.Skip();
                         if (event.GetEventObject() == window)
                             InvertLayers().erase(window);
                     });
    }
    std::vector<InvertedLine>& lines = it->second->lines;
    const InvertedLine line{x0, y0, x1, y1, style, width};
    auto found = std::find(lines.begin(), lines.end(), line);
    if (found != lines.end())
        lines.erase(found);
    else
        lines.push_back(line);
}

void zr::ShowInvertedLines(wxWindow* window)
{
    InvertLayer* layer = FindInvertLayer(window);
    if (layer == nullptr)
        return;
    {
        wxClientDC dc(window);
        wxDCOverlay overlay(layer->overlay, &dc);
        // What the window showed before the first line comes back, then the lines over it.
        overlay.Clear();
        for (const InvertedLine& line : layer->lines)
        {
            // The inverse of the light page below: black.
            dc.SetPen(ToWxPen(line.style, line.width, RGB(0, 0, 0)));
            dc.DrawLine(line.x0, line.y0, line.x1, line.y1);
        }
    }
    // Without lines the window shows its own contents again; the next line keeps them anew.
    if (layer->lines.empty())
        layer->overlay.Reset();
}

void zr::ResetInvertedLines(wxWindow* window)
{
    if (InvertLayer* layer = FindInvertLayer(window))
    {
        layer->lines.clear();
        layer->overlay.Reset();
    }
}

int zr::CountInvertedLines(wxWindow* window)
{
    InvertLayer* layer = FindInvertLayer(window);
    return layer != nullptr ? int(layer->lines.size()) : 0;
}
