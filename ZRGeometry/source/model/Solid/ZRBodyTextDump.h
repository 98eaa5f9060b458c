// ZRBodyTextDump, the regression writer that dumps the topology of the bodies below a scene
// object into a text file when the regression setting is on.
#pragma once

#include "CString.h"
#include "ZRGeometryExport.h"

#include <cstdio>
#include <vector>

class ZRObject;
class ZRGeoBody;
class ZRShel;
class ZRFace;
class ZREdge;
class ZRVert;
class ZRHalf;

// Runs at the end of a Boolean on the operated object. The setting is "RegressionMode" under
// "Velmora\GSS\RegressionMode" (default false, written back when missing). The file is chosen
// through the save-dialog hook, which window code installs; without a hook nothing is written.
// Numbers are written in the C locale, lines end in LF.
class ZRGEOMETRY_API ZRBodyTextDump
{
public:
    // Asks for a file to save: filter and default extension in, the chosen path out; false when
    // the user cancels. The dialog prompts before overwriting.
    using SaveDialogHook = bool (*)(const char* filter, const char* defaultExt, CString& path);
    // Installs the hook (nullptr removes it) and returns the one it replaces.
    static SaveDialogHook SetSaveDialogHook(SaveDialogHook hook);

    // Dumps the bodies below object when the setting is on; a null object does nothing.
    static void Dump(ZRObject* object);
    // Writes the dump of the leaves below object to an open file.
    static void Write(FILE* file, ZRObject* object);

private:
    explicit ZRBodyTextDump(FILE* file) : m_file(file) {}
    void WriteBody(const ZRGeoBody* body);
    void WriteShel(const ZRShel* shell);
    void WriteFace(const ZRFace* face);
    void WriteEdge(const ZREdge* edge);
    void WriteHalf(const ZRHalf* half);
    void WritePoint(const ZRVert* v);
    int FaceId(const ZRFace* f) const;
    int EdgeId(const ZREdge* e) const;
    int VertId(const ZRVert* v) const;

    FILE* m_file;
    std::vector<const ZRFace*> m_faces;
    std::vector<const ZREdge*> m_edges;
    std::vector<const ZRVert*> m_verts;
};
