// Images cut from the bitmap resource strips.
#include "ResourceImages.h"

#include "ZRResourceTable.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/mstream.h>

namespace zr::action
{
wxBitmap ResourceStripImage(unsigned int id, int index, int cellSize)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("BITMAP", id);
    if (resource == nullptr || resource->size == 0 || index < 0 || cellSize <= 0)
        return wxBitmap();
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(resource->data, resource->size);
    wxImage strip;
    if (!strip.LoadFile(stream, wxBITMAP_TYPE_ANY))
        return wxBitmap();
    const long left = long(index) * cellSize;
    if (left + cellSize > strip.GetWidth() || cellSize > strip.GetHeight())
        return wxBitmap();
    return wxBitmap(strip.GetSubImage(wxRect(int(left), 0, cellSize, cellSize)));
}
} // namespace zr::action
