// ZRRecoveryFolder: the per-user folder of the copies of modified scenes that a crash would
// otherwise lose, with one unique copy name per open scene.
#pragma once

#include "ZRString.h"

#include <cstdint>
#include <map>
#include <vector>

// The auto-save tick writes each modified scene to CopyPathFor(its document id); saving or
// closing the scene drops its copy. At the next start the copies left over are offered again.
// Two scenes of one title get different copies ("Room.t3d", "Room (2).t3d").
class ZRRecoveryFolder
{
public:
    // The folder "Recovery" below the cache folder.
    ZRRecoveryFolder();
    explicit ZRRecoveryFolder(const ZRString& folder);

    const ZRString& Folder() const { return m_folder; }

    // The copy of a scene: its title without folder and extension, made unique among the
    // copies of the other scenes and the files already in the folder. The same document keeps
    // its name. The folder is created when missing; empty when it cannot be.
    ZRString CopyPathFor(uint64_t documentId, const ZRString& title);
    // Deletes the scene's copy and forgets its name.
    void Drop(uint64_t documentId);

    // The ".t3d" copies in the folder, full paths sorted without regard to case.
    std::vector<ZRString> Copies() const;
    // Moves a copy that cannot be opened into the sub-folder "Failed" under a name not yet
    // used there; gives the new path, empty when the move failed.
    ZRString MoveAside(const ZRString& copy) const;

private:
    ZRString m_folder;
    std::map<uint64_t, ZRString> m_names; // document id -> copy path
};
