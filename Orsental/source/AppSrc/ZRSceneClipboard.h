// ZRSceneClipboard, the program's clipboard that carries scene objects from one scene to another.
#pragma once

#include "ZRModel.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZRObject;

// Holds copies of objects in a model of its own, placed as they were in their scene, for the
// whole run. The scene they came from is remembered by its document id, never by a pointer,
// so the clipboard stays usable after that scene has closed.
class ZRSceneClipboard
{
public:
    ZRSceneClipboard();
    ~ZRSceneClipboard();
    ZRSceneClipboard(const ZRSceneClipboard&) = delete;
    ZRSceneClipboard& operator=(const ZRSceneClipboard&) = delete;

    // Replaces the content (and drops the materials loaded for it) by copies of the objects,
    // each with its total transform, and remembers the scene they came from.
    void Copy(const std::vector<ZRObject*>& objects, uint64_t sourceDocument);
    // Copies the content into the target model and returns the new objects. Into the source
    // scene the content first moves along x by the width of its box, so that repeated pastes
    // step on instead of covering each other.
    std::vector<ZRObject*> Paste(ZRModel& target, uint64_t targetDocument);
    // Whether there is something to paste.
    bool HasObjects() const;
    uint64_t SourceDocument() const { return m_nSourceDocument; }
    ZRModel& Model() { return *m_pModel; }

private:
    std::vector<ZRObject*> Objects() const;

    std::unique_ptr<ZRModel> m_pModel;
    uint64_t m_nSourceDocument = 0;
};
