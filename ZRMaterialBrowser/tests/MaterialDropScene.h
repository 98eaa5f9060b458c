// Test helper: the pieces of a scene for the material drop handler: displays whose picks
// report the hits a caller gives, windowless views, documents with undo, and a main frame whose
// two material browser panes record how they are asked to show.
#pragma once

#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRBaseView.h"
#include "ZRBrowserBase.h"
#include "ZRDisplayInterface.h"
#include "ZRModel.h"
#include "ZRRect.h"
#include "ZRSelectionEnumerator.h"
#include "ZRUndoManager.h"
#include "ZRViewInfo.h"

#include <string>
#include <vector>

namespace zr::materialtest
{
// A display whose point picks report the scripted objects: through the object callback in the
// object pick modes, through the face callback in the face mode (5).
class ScriptedPickDisplay : public ZRDisplayInterface
{
public:
    std::vector<ZRBaseNode*> hits;
    int picks = 0;

    int DoSelection(const ZRPoint2D&, const ZRPoint2D&, ZRViewInfo*, ZRBaseSelFactory* factory,
                    const char* layer, bool all) override
    {
        ++picks;
        if (std::string(layer ? layer : "") != "DefaultLayer")
            return 0;
        for (ZRBaseNode* node : hits)
        {
            if (GetSelectionMode() == 5)
                factory->CreateFaceNode(node, nullptr, all);
            else
                factory->CreateObjectNode(node, all);
        }
        return int(hits.size());
    }
};

// A view state without GL: 200 x 100 pixels showing 2000 x 1000 view units.
class DropViewInfo : public ZRViewInfo
{
public:
    DropViewInfo(CWnd* wnd, ZRDisplayInterface* display)
    {
        m_pWnd = wnd;
        m_pDisplayInterface = display;
        m_eViewType = VIEW_PLAN;
        m_cScreenArea = ZRRect(0, 0, 200, 100);
        m_cTotalScreenArea = m_cScreenArea;
        SetViewArea(ZRRect(0, 0, 2000, 1000), false);
    }
};

// The document of a scene: its display, model and undo states, and whether it edits one object.
class DropDocument : public ZRBaseDocument
{
public:
    ScriptedPickDisplay display;
    ZRModel* model = nullptr;
    bool editor = false;
    std::vector<std::string> openedStates;
    int closedStates = 0;

    ZRDisplayInterface* DisplayInterface() override { return &display; }
    ZRModel* Model() override { return model; }
    bool IsEditorDoc() override { return editor; }
    void AddUndoState(const char* label, const char* command) override
    {
        openedStates.emplace_back(label);
        model->UndoManager()->AddUndoState(label, command);
    }
    void CloseUndoState() override
    {
        ++closedStates;
        model->UndoManager()->CloseUndoState();
    }
};

class DropView : public ZRBaseView
{
public:
    DropView() { SetViewType(ZRViewInfo::VIEW_PLAN); }

protected:
    ZRViewInfo* CreateViewInfo() override
    {
        auto* doc = dynamic_cast<DropDocument*>(GetDocument());
        return new DropViewInfo(this, doc != nullptr ? &doc->display : nullptr);
    }
};

// A browser pane that records how it was asked to show.
class FakeBrowserPane : public ZRBrowserBase
{
public:
    struct Call
    {
        bool show;
        bool force;
        bool activate;
    };
    std::vector<Call> calls;
    void Show(bool show, bool force, bool activate) override
    {
        calls.push_back(Call{show, force, activate});
    }
};

class DropFrame : public ZRBaseFrameWnd
{
public:
    FakeBrowserPane browser;
    FakeBrowserPane listBrowser;
    ZRBrowserBase* GetMaterialBrowserEx() override { return &browser; }
    ZRBrowserBase* GetMaterialListBrowser() override { return &listBrowser; }
};

class DropApp : public ZRBaseApplication
{
};

} // namespace zr::materialtest
