// Pens for wx, and the inverted lines of windows, drawn over each window's paint.
#include "GdiWx.h"

#include <wx/dc.h>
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

// The lines one window shows over its contents.
struct InvertLayer
{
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

void zr::ToggleInvertedLine(wxWindow* window, int x0, int y0, int x1, int y1, int style, int width)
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
    // GTK shows what is drawn on a window only in its paint: the window repaints its contents
    // and the lines come on top (DrawInvertedLines).
    if (FindInvertLayer(window) != nullptr)
        window->Refresh(false);
}

void zr::DrawInvertedLines(wxWindow* window, wxDC& dc)
{
    InvertLayer* layer = FindInvertLayer(window);
    if (layer == nullptr || layer->lines.empty())
        return;
    const wxPen before = dc.GetPen();
    for (const InvertedLine& line : layer->lines)
    {
        // The inverse of the light page below: black.
        dc.SetPen(ToWxPen(line.style, line.width, RGB(0, 0, 0)));
        dc.DrawLine(line.x0, line.y0, line.x1, line.y1);
    }
    dc.SetPen(before);
}

void zr::ResetInvertedLines(wxWindow* window)
{
    if (InvertLayer* layer = FindInvertLayer(window))
        layer->lines.clear();
}

int zr::CountInvertedLines(wxWindow* window)
{
    InvertLayer* layer = FindInvertLayer(window);
    return layer != nullptr ? int(layer->lines.size()) : 0;
}
