// ZRObjectSelectListBox: the list of candidate objects of the object choice list dialogs, which
// follows the mouse and highlights the object under it in the views.
#pragma once

#include "ZRActionExport.h"
#include "CListBox.h"
#include "ZRSelectList.h"

#include <vector>

class CImageList;
class ZRObjectSelectDialog;
class ZRDisplayInterface;
class ZRObject;
class ZRSelectNode;

// Each item stands for an object (its name as text, its record of image and object kept
// beside it). The item under the mouse becomes the selected item and its object is
// highlighted in the views; releasing the button ends the dialog that holds the list.
class ZRACTION_API ZRObjectSelectListBox : public CListBox
{
public:
    struct Record
    {
        int image;
        ZRObject* object;
    };

    explicit ZRObjectSelectListBox(ZRDisplayInterface* display);
    ~ZRObjectSelectListBox() override;

    // Fills the list: each candidate's name goes before the items added earlier; its icon
    // joins the image list (magenta transparent), image 0 when it has none.
    void Fill(const std::vector<ZRObject*>& candidates, CImageList* images);
    // The item of the object becomes the selected item and is highlighted.
    void SelectObject(ZRObject* object);
    // The object of the selected item, null when none is selected.
    ZRObject* GetItemObject() const;
    // Takes the object of the selected item as the chosen object (what the list leaves behind
    // when it closes).
    void TakeChoice() { m_pChosen = GetItemObject(); }

    // The preselection before the dialog opens, the choice after it closed.
    ZRObject* m_pChosen = nullptr;
    const std::vector<Record>& GetRecords() const { return m_records; }
    ZRSelectList& GetHighlight() { return m_cHighlight; }

    // The item under the client point becomes the selected item (no item: unchanged) and the
    // highlight follows.
    void TrackMouse(int x, int y);
    // Connects the mouse of the list's window: moves track, the release ends the dialog.
    void ConnectMouse(ZRObjectSelectDialog* dialog);

protected:
    // The highlight follows the selected item.
    void UpdateHighlight();

    std::vector<Record> m_records;
    ZRSelectList m_cHighlight;
    ZRSelectNode* m_pHighlightNode = nullptr;
    CImageList* m_pImageList = nullptr;
    ZRDisplayInterface* m_pDisplay;
};
