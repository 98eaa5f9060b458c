// ZRGeoFactory, the base of every 3D importer: Begin/End/Add calls that build geometry
// entities, groups and boundary-representation bodies down to their topology.
#pragma once

#include "CString.h"
#include "ZRCube.h"
#include "ZREntity.h"
#include "ZRGeometryExport.h"
#include "ZRPoint3D.h"

#include <vector>

class ZRGeoEntity;
class ZRGeoGroup;
class ZRGeoBody;
class ZRShel;
class ZRFace;
class ZRLoop;
class ZREdge;
class ZRVert;
class ZRHalf;
class ZRTexCoord;
class ZRModel;
class ZRObject;
class ZRPoint2D;

// An importer reads its file in BuildGeometry and drives the calls in this order: InitObject;
// BeginGeoGroup(the model's entity layer); BeginGeoEntity(null) and BeginGeoGroup(null) for the
// root; per object BeginGeoEntity(null) and either a group with its children or a body
// (BeginGeoBody, BeginShel, AddVert/AddTexCoord with values, then per face BeginFace, per loop
// BeginLoop, AddVert/AddTexCoord with indexes, EndLoop, EndFace, then the edges, EndShel,
// EndGeoBody), EndGeoEntity; the closing Ends; finally it makes the scene object and calls
// TerminateObject.
//
// Later calls refer to vertices, faces and texture coordinates by their position in three index
// tables, kept per factory and cleared by InitObject, TerminateObject and BeginGeoBody. Every
// call is checked against the open state and every index against its table: a call out of
// order or with a bad index builds nothing (the Add calls answer false, the Begin and End calls
// leave the state as it was), since importers feed them data from outside files. None of the
// built elements belongs to the factory.
class ZRGEOMETRY_API ZRGeoFactory : public ZREntity
{
    DECLARE_SERIAL(ZRGeoFactory)

public:
    ZRGeoFactory();
    ~ZRGeoFactory() override;

    virtual void BeginGeoEntity(ZRGeoEntity* entity);
    virtual void EndGeoEntity();
    virtual void BeginGeoGroup(ZRGeoGroup* group);
    virtual void EndGeoGroup();
    virtual void BeginGeoPrimitive() {}
    virtual void EndGeoPrimitive() {}
    virtual void BeginGeoBody(ZRGeoBody* body);
    virtual void EndGeoBody();
    virtual void BeginShel(ZRShel* shell);
    virtual void EndShel();
    virtual void BeginFace(ZRFace* face);
    virtual void EndFace();
    virtual void BeginLoop(ZRLoop* loop);
    virtual void EndLoop();
    virtual bool AddEdge(unsigned va, unsigned vb, unsigned fa, unsigned fb);
    virtual bool AddEdge(const ZRPoint3D& p, const ZRPoint3D& q, unsigned fA, unsigned fB);
    virtual bool AddVert(unsigned index);
    virtual bool AddVert(const ZRPoint3D& p);
    virtual bool AddTexCoord(unsigned index);
    virtual bool AddTexCoord(const ZRPoint2D& uv);
    virtual bool InitFactory();
    virtual bool InitObject();
    virtual void TerminateFactory() {}
    virtual void TerminateObject();
    virtual bool SetOption(const CString& key, const CString& value);
    virtual bool SetOption(const CString& key, double value);
    virtual bool SetOption(const CString& key, int value);
    virtual bool SetOption(const CString& key, bool value);
    virtual ZRObject* GetRootObject() { return m_pRootObject; }
    virtual bool BuildGeometry(const char* path);
    virtual bool OpenBrowser();
    virtual bool AnalyzeFile(const char* path);
    virtual ZRCube GetObjectSize() { return m_cObjectSize; }

    void SetModel(ZRModel* model) { m_pModel = model; }
    ZRModel* GetModel() const { return m_pModel; }
    void SetOrg(const ZRPoint3D& origin) { m_cOrigin = origin; }
    const ZRPoint3D& GetOrg() const { return m_cOrigin; }
    // The tops of the stacks; null when the stack is empty.
    ZRGeoEntity* CurrentEntity() const;
    ZRGeoGroup* CurrentGroup() const;

    ZRGeoBody* CurrentBody() const { return m_pBody; }
    ZRShel* CurrentShel() const { return m_pShel; }
    ZRFace* CurrentFace() const { return m_pFace; }
    ZRLoop* CurrentLoop() const { return m_pLoop; }
    ZREdge* CurrentEdge() const { return m_pEdge; }
    ZRHalf* CurrentHalf() const { return m_pHalf; }
    ZRVert* LastVert() const { return m_pLastVert; }
    ZRTexCoord* LastTexCoord() const { return m_pLastTexCoord; }
    size_t VertCount() const { return m_verts.size(); }
    size_t FaceCount() const { return m_faces.size(); }
    size_t TexCoordCount() const { return m_texCoords.size(); }

protected:
    void ClearIndexTables();
    // Ends a loop still open (EndLoop) before another element is begun or ended.
    void CloseOpenLoop();
    // The vertex, face or texture coordinate at index of its table; null beyond the table.
    ZRVert* TableVert(unsigned index) const;
    ZRFace* TableFace(unsigned index) const;
    // Links a new edge between the corners of a at p and of b at q (both faces of the current
    // shell); false, with nothing made, when a corner is missing or already has an edge.
    bool LinkEdge(const ZRPoint3D& p, const ZRPoint3D& q, ZRFace* a, ZRFace* b);
    // A new half-edge ending at v appended to the open loop's ring.
    ZRHalf* AppendHalf(ZRVert* v);

    std::vector<ZRGeoEntity*> m_entities;
    std::vector<ZRGeoGroup*> m_groups;
    ZRGeoBody* m_pBody = nullptr;
    ZRShel* m_pShel = nullptr;
    ZRFace* m_pFace = nullptr;
    ZRLoop* m_pLoop = nullptr;
    ZREdge* m_pEdge = nullptr;
    ZRVert* m_pLastVert = nullptr;
    ZRHalf* m_pHalf = nullptr;
    ZRTexCoord* m_pLastTexCoord = nullptr;
    ZRModel* m_pModel = nullptr;
    ZRPoint3D m_cOrigin;
    ZRObject* m_pRootObject = nullptr;
    ZRCube m_cObjectSize;

    std::vector<ZRVert*> m_verts;
    std::vector<ZRFace*> m_faces;
    std::vector<ZRTexCoord*> m_texCoords;
};
