// ZRBaseDocument: the base of the programs' documents as the tools use it: its display, its
// views, the work space, editor documents and the document's overlays.
#pragma once

#include "CDocument.h"
#include "ZRUIMSExport.h"

#include <list>

class ZRBaseView;
class ZRDisplayInterface;
class ZRDrawBase;
class ZRDrawGrid;
class ZRRect;
class ZRString;
class ZRViewInfo;

// A document. The base has no display, no views and no work space; its overlay list has the
// tools' contract (adding moves an overlay to the end, removing deletes a managed one).
class ZRUIMS_API ZRBaseDocument : public CDocument
{
public:
    ZRBaseDocument();
    ~ZRBaseDocument() override;

    virtual ZRDisplayInterface* DisplayInterface();
    virtual ZRBaseView* PlanView();
    virtual ZRBaseView* FrontView();
    virtual ZRBaseView* AxonoView();
    virtual ZRBaseView* PerspView();
    // The active work space's rectangle in the view's coordinates; the base: false.
    virtual bool GetWorkSpaceViewRect(ZRViewInfo* vi, ZRRect& out) const;
    // True for an object-editor document; the base: false.
    virtual bool IsEditorDoc();
    // The base does nothing: false.
    virtual bool ObjectLoadDlg(ZRString& a, ZRString& b, ZRString& c);

    void AddDrawObject(ZRDrawBase* draw);
    void RemoveDrawObject(ZRDrawBase*& draw);
    void RemoveDrawObject(ZRDrawBase* const& draw);
    bool IsDrawObjectActive(ZRDrawBase* draw) const;
    // Draws the overlays that belong in the view (its type's bit, or 0x20000 when it is the
    // application's active view), in list order.
    void DrawSynchronously(ZRBaseView* view);
    const std::list<ZRDrawBase*>& GetDrawObjects() const { return m_lstDrawObjects; }
    // The document's grid overlay (one of its overlays), faded in and out per view; the base
    // has none.
    virtual ZRDrawGrid* GetDrawGrid() { return nullptr; }

protected:
    std::list<ZRDrawBase*> m_lstDrawObjects;
};
