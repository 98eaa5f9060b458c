// ZRUndoManager: the undo ring and the redo stack, recording and merging changes, undo, redo
// and revert, and the labels of the states.
#include "ZRUndoManager.h"

#include "CfxInterfaceUtility.h"
#include "DocumentHook.h"
#include "ZRLogManager.h"
#include "ZRModel.h"
#include "ZRObject.h"
#include "ZRUndoNode.h"
#include "ZRUndoState.h"

#include <algorithm>
#include <sstream>
#include <string>

std::map<ZRString, ZRString> ZRUndoManager::m_mCommandLabels;

namespace
{
// The source name under which the manager logs.
constexpr const char* kLogSource = "source\\model\\cmundo";

std::string Trimmed(const std::string& text)
{
    const char* space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The tab-separated tokens of a line; runs of tabs separate like one.
std::vector<std::string> Tokens(const std::string& line)
{
    std::vector<std::string> tokens;
    size_t at = 0;
    while (at < line.size())
    {
        const size_t start = line.find_first_not_of('\t', at);
        if (start == std::string::npos)
            break;
        const size_t end = line.find('\t', start);
        tokens.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        at = end == std::string::npos ? line.size() : end;
    }
    return tokens;
}
} // namespace

ZRUndoManager::ZRUndoManager(int levels, ZRModel* model)
    : m_nLevels(levels < 1 ? 1 : levels), m_pModel(model)
{
    InitStateMachine(m_nLevels);
}

ZRUndoManager::~ZRUndoManager()
{
    DestroyStateMachine();
}

void ZRUndoManager::InitStateMachine(int levels)
{
    m_nUndoTop = m_nRedoTop = m_nUndoWalk = m_nRedoWalk = -1;
    m_undoStates.clear();
    m_redoStates.clear();
    for (int i = 0; i < levels; ++i)
    {
        m_undoStates.push_back(std::make_unique<ZRUndoState>());
        m_redoStates.push_back(std::make_unique<ZRUndoState>());
    }
    InitLabelMap();
}

void ZRUndoManager::DestroyStateMachine()
{
    // Undo first: its nodes may hold entities that the redo nodes hold too.
    m_undoStates.clear();
    m_redoStates.clear();
    m_nUndoTop = m_nRedoTop = m_nUndoWalk = m_nRedoWalk = -1;
}

void ZRUndoManager::InitLabelMap()
{
    if (!m_mCommandLabels.empty())
        return;
    ZRString text;
    if (!CfxLoadTextResource(LabelTextResource, text))
        return;
    std::istringstream in(std::string(static_cast<const char*>(text)));
    for (std::string line; std::getline(in, line);)
    {
        // A run of line feeds gives no empty piece.
        if (line.empty())
            continue;
        const std::string piece = Trimmed(line);
        if (piece.empty())
            break;
        if (piece.compare(0, 2, "//") == 0)
            continue;
        const std::vector<std::string> tokens = Tokens(piece);
        if (tokens.size() < 2 || tokens[0].empty() || tokens[1].empty())
            continue;
        m_mCommandLabels[ZRString(tokens[0].c_str())] = ZRString(tokens[1].c_str());
    }
}

ZRString ZRUndoManager::Label(const ZRString& operation)
{
    auto it = m_mCommandLabels.find(operation);
    if (it != m_mCommandLabels.end())
        return it->second;
    return ZRModel::ResourceText(UnknownLabelResource);
}

int ZRUndoManager::Wrap(int index) const
{
    return ((index % m_nLevels) + m_nLevels) % m_nLevels;
}

void ZRUndoManager::ResetUndoMachine()
{
    m_nUndoTop = m_nUndoWalk = -1;
    for (auto& state : m_undoStates)
        state->Clear();
}

void ZRUndoManager::ResetRedoMachine()
{
    m_nRedoTop = m_nRedoWalk = -1;
    for (auto& state : m_redoStates)
        state->Clear();
}

void ZRUndoManager::ResetUndoManager()
{
    ResetUndoMachine();
    ResetRedoMachine();
}

ZRUndoState* ZRUndoManager::CurUndoState() const
{
    if (m_undoStates.empty() || m_nUndoTop < 0)
        return nullptr;
    m_nUndoWalk = m_nUndoTop;
    return m_undoStates[size_t(m_nUndoTop)].get();
}

ZRUndoState* ZRUndoManager::PrevUndoState() const
{
    if (m_nUndoTop < 0)
        return nullptr;
    m_nUndoWalk = Wrap(m_nUndoWalk - 1);
    if (m_nUndoWalk == m_nUndoTop)
        return nullptr;
    return m_undoStates[size_t(m_nUndoWalk)].get();
}

ZRUndoState* ZRUndoManager::CurRedoState() const
{
    if (m_redoStates.empty() || m_nRedoTop < 0)
        return nullptr;
    m_nRedoWalk = m_nRedoTop;
    return m_redoStates[size_t(m_nRedoTop)].get();
}

ZRUndoState* ZRUndoManager::PrevRedoState() const
{
    if (m_nRedoWalk <= 0)
    {
        m_nRedoWalk = -1;
        return nullptr;
    }
    return m_redoStates[size_t(--m_nRedoWalk)].get();
}

void ZRUndoManager::PushUndoState(const char* operation, const char* command)
{
    ZRLogManager::Log(kLogSource, __LINE__, ZRLOG_INFO, "PushUndoState: Operation: %s",
                      operation ? operation : "");
    ZRUndoState* current = CurUndoState();
    if (!current || !current->IsEmpty())
    {
        // A full ring drops its oldest state here.
        m_nUndoTop = Wrap(m_nUndoTop + 1);
        current = m_undoStates[size_t(m_nUndoTop)].get();
        current->Clear();
    }
    current->SetTexts(operation, command);
}

void ZRUndoManager::PushRedoState(const char* operation, const char* command)
{
    ZRLogManager::Log(kLogSource, __LINE__, ZRLOG_INFO, "PushRedoState: Operation: %s",
                      operation ? operation : "");
    if (m_nRedoTop + 1 >= m_nLevels)
    {
        // No room left: the bottom of the stack goes, so that the stack stays in its array.
        m_redoStates.front()->Clear();
        std::rotate(m_redoStates.begin(), m_redoStates.begin() + 1, m_redoStates.end());
        --m_nRedoTop;
    }
    ++m_nRedoTop;
    ZRUndoState* state = m_redoStates[size_t(m_nRedoTop)].get();
    state->Clear();
    state->SetTexts(operation, command);
}

ZRUndoState* ZRUndoManager::PopUndoState()
{
    ZRUndoState* state = CurUndoState();
    if (!state)
        return nullptr;
    state->Clear();
    m_nUndoTop = Wrap(m_nUndoTop - 1);
    return state;
}

ZRUndoState* ZRUndoManager::PopRedoState()
{
    ZRUndoState* state = CurRedoState();
    if (!state)
        return nullptr;
    state->Clear();
    --m_nRedoTop;
    return state;
}

void ZRUndoManager::Record(ZRUndoState& state, ZRUndoAction action, ZRObject* object)
{
    if (!object)
        return;
    ZRObject* root = object->Root() ? object->Root() : object;
    if (root != object)
        action = ZRUNDO_CHANGED;
    if (state.Find(root))
    {
        // Merged with the node there; the new one needs no entity.
        Record(state, new ZRUndoNode(this, action, root));
        return;
    }
    auto* node = new ZRUndoNode(this, action, root);
    if (action != ZRUNDO_ADDED)
    {
        root->SaveProperties();
        node->SetEntity(root->Geo());
    }
    state.AddHead(node);
}

void ZRUndoManager::Record(ZRUndoState& state, ZRUndoNode* node)
{
    if (!node->Object())
    {
        delete node;
        return;
    }
    ZRUndoNode* existing = state.Find(node->Object());
    if (!existing)
    {
        state.AddHead(node);
        return;
    }
    const ZRUndoAction was = existing->Action();
    const ZRUndoAction now = node->Action();
    delete node;
    if (was == ZRUNDO_CHANGED && now == ZRUNDO_REMOVED)
        existing->SetAction(ZRUNDO_REMOVED);
    else if (was == ZRUNDO_CHANGED && now == ZRUNDO_ADDED)
        existing->SetAction(ZRUNDO_ADDED);
    else if (was == ZRUNDO_ADDED && now == ZRUNDO_REMOVED)
        state.RemoveNode(existing);
}

void ZRUndoManager::AddUndoState(const char* operation, const char* command)
{
    if (!m_bEnabled)
        return;
    PushUndoState(operation, command);
    ResetRedoMachine();
}

void ZRUndoManager::AddUndoNode(ZRUndoAction action, ZRObject* object, bool newState,
                                const char* operation, const char* command)
{
    if (!m_bEnabled)
        return;
    if (newState)
    {
        PushUndoState(operation, command);
        ResetRedoMachine();
    }
    ZRUndoState* state = CurUndoState();
    // Before the first state there is nowhere to record: the record is dropped.
    if (!state)
        return;
    Record(*state, action, object);
    zr::DocumentHook::MarkModified();
}

bool ZRUndoManager::CloseUndoState()
{
    if (!m_bEnabled)
        return true;
    ZRUndoState* state = CurUndoState();
    if (!state)
        return false;
    if (state->IsEmpty())
    {
        PopUndoState();
        return false;
    }
    for (ZRUndoNode* node : state->Nodes())
        NotifyDocument(node->Object(), node->Action());
    return true;
}

void ZRUndoManager::ClearUndoState()
{
    if (ZRUndoState* state = CurUndoState())
        state->Clear();
}

void ZRUndoManager::ApplyAll(ZRUndoState& state)
{
    // Applying a node may rename objects in this state (rebuilt objects), never add or drop
    // nodes: the list is walked as it stands.
    for (ZRUndoNode* node : state.Nodes())
        node->Apply();
}

void ZRUndoManager::UndoState()
{
    ZRUndoState* state = CurUndoState();
    if (!state || state->IsEmpty())
        return;
    PushRedoState(state->Operation(), state->Command());
    for (ZRUndoNode* node : state->Nodes())
        AddRedoNodeFromUndo(node);
    ApplyAll(*state);
    PopUndoState();
}

void ZRUndoManager::RedoState()
{
    ZRUndoState* state = CurRedoState();
    if (!state || state->IsEmpty())
        return;
    PushUndoState(state->Operation(), state->Command());
    for (ZRUndoNode* node : state->Nodes())
        AddUndoNodeFromRedo(node);
    ApplyAll(*state);
    PopRedoState();
}

void ZRUndoManager::RevertState()
{
    ZRUndoState* state = CurUndoState();
    if (!state || state->IsEmpty())
        return;
    ApplyAll(*state);
    PopUndoState();
}

void ZRUndoManager::AddUndoNodeFromRedo(ZRUndoNode* node)
{
    ZRUndoState* state = CurUndoState();
    if (!state || !node)
        return;
    Record(*state, node->MakeReverse());
    zr::DocumentHook::MarkModified();
}

void ZRUndoManager::AddRedoNodeFromUndo(ZRUndoNode* node)
{
    ZRUndoState* state = CurRedoState();
    if (!state || !node)
        return;
    Record(*state, node->MakeReverse());
    zr::DocumentHook::MarkModified();
}

bool ZRUndoManager::CanUndo() const
{
    const ZRUndoState* state = m_bEnabled ? CurUndoState() : nullptr;
    return state && !state->IsEmpty();
}

bool ZRUndoManager::CanRedo() const
{
    const ZRUndoState* state = m_bEnabled ? CurRedoState() : nullptr;
    return state && !state->IsEmpty();
}

int ZRUndoManager::GetNoOfUndoStates() const
{
    int count = 0;
    for (ZRUndoState* state = CurUndoState(); state && !state->IsEmpty() && count < m_nLevels;
         state = PrevUndoState())
        ++count;
    return count;
}

int ZRUndoManager::GetNoOfRedoStates() const
{
    int count = 0;
    for (ZRUndoState* state = CurRedoState(); state && !state->IsEmpty(); state = PrevRedoState())
        ++count;
    return count;
}

ZRString ZRUndoManager::GetUndoStateLabel(int index) const
{
    const int count = GetNoOfUndoStates();
    const int at = Wrap(index + m_nUndoTop + m_nLevels - count + 1);
    return Label(m_undoStates[size_t(at)]->Operation());
}

ZRString ZRUndoManager::GetRedoStateLabel(int index) const
{
    const int count = GetNoOfRedoStates();
    const int at = Wrap(m_nRedoTop - count + 1 + index);
    return Label(m_redoStates[size_t(at)]->Operation());
}

bool ZRUndoManager::ReplaceUndoObject(ZRObject* oldObject, ZRObject* newObject, ZRGeoEntity* entity)
{
    return m_bEnabled && ReplaceObjectInStates(oldObject, newObject, entity);
}

bool ZRUndoManager::ReplaceObjectInStates(ZRObject* oldObject, ZRObject* newObject,
                                          ZRGeoEntity* entity)
{
    bool changed = false;
    const auto replaceIn = [&](ZRUndoState* state)
    {
        for (ZRUndoNode* node : state->Nodes())
        {
            if (node->Action() == ZRUNDO_GEOREPLACED || node->Object() != oldObject)
                continue;
            node->SetObject(newObject);
            if (entity && entity != node->Entity())
                node->SetEntity(entity);
            changed = true;
        }
    };
    int turns = 0;
    for (ZRUndoState* state = CurUndoState(); state && !state->IsEmpty() && turns < m_nLevels;
         state = PrevUndoState(), ++turns)
        replaceIn(state);
    for (ZRUndoState* state = CurRedoState(); state; state = PrevRedoState())
        replaceIn(state);
    return changed;
}

bool ZRUndoManager::ReplaceUndoAction(ZRObject* object, ZRUndoAction action)
{
    ZRUndoState* state = m_bEnabled ? CurUndoState() : nullptr;
    if (!state)
        return false;
    bool matched = false;
    for (ZRUndoNode* node : state->Nodes())
    {
        if (node->Object() != object)
            continue;
        if (action != ZRUNDO_ADDED && !node->Entity() && object)
            node->SetEntity(object->Geo());
        node->SetAction(action);
        matched = true;
    }
    return matched;
}

void ZRUndoManager::NotifyDocument(ZRObject* object, ZRUndoAction action)
{
    const int code = action == ZRUNDO_ADDED ? 2 : (action == ZRUNDO_REMOVED ? 0 : 1);
    zr::DocumentHook::Notify(m_pModel, object, code);
}
