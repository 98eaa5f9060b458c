// ZRPolyLine3D, one polyline of a curve entity, and Polyline3DListType, the owned list of them
// with the operations that curve entities share (transforms, split, drawing, stream form).
#pragma once

#include "ZRCube.h"
#include "ZRGeometryExport.h"
#include "ZRPoint3D.h"

#include <list>
#include <memory>

class Polyline3DListType;
class ZRBaseGeoNode;
class ZRDisplayInterface;
class ZRIOStream;
class ZRModmat;
class ZRObject;
class ZRPlane;

// A count of -1 marks a polyline that was never started, 0 one whose collection has started.
// The capacity grows by 5 points at a time while points are collected and shrinks to the
// count when the collection ends. A closed polyline is drawn with an edge from its last point
// back to the first.
class ZRGEOMETRY_API ZRPolyLine3D
{
public:
    ZRPolyLine3D();
    // Count and capacity n (0 for a negative n), the points copied.
    ZRPolyLine3D(int n, const ZRPoint3D* points, bool closed);
    // The same with each point stored minus origin.
    ZRPolyLine3D(int n, const ZRPoint3D* points, const ZRPoint3D* origin, bool closed);
    // The open segment from p to q.
    ZRPolyLine3D(const ZRPoint3D& p, const ZRPoint3D& q);
    // The points in use and the closed flag; the capacity becomes the count.
    ZRPolyLine3D(const ZRPolyLine3D& other);
    ZRPolyLine3D& operator=(const ZRPolyLine3D& other);
    ~ZRPolyLine3D();

    // Frees the points: count -1, capacity 0.
    void RemoveAll();
    // The storage estimate: 16 + 24 per allocated point.
    int Size() const;
    // Grows the capacity by 5 when the points are full.
    void MakeRoom();
    // Shrinks the capacity to the count.
    void RemoveExtra();
    // Starts the collection (count -1 becomes 0).
    void StartAddPoint();
    // Appends p; a polyline never started is started first.
    void AddPoint(const ZRPoint3D& p);
    void EndAddPoint(bool closed);

    ZRCube CalcExtents() const;
    void UpdateExtents(ZRCube& box) const;
    // Point i; an index below 0 or from the count on gives the last point, a polyline without
    // points a zero point.
    ZRPoint3D& operator[](int i);
    const ZRPoint3D& operator[](int i) const;

    void XForm(const ZRModmat& m);
    // Sends the points (placed by m) to the vertex list under the indices next, next + 1 ...
    void GeneratePoints(ZRDisplayInterface& display, const ZRModmat& m, unsigned& next) const;
    void GeneratePoints(ZRDisplayInterface& display, unsigned& next) const;
    // Sends an edge per segment (and the closing one of a closed polyline of more than two
    // points) over the vertex indices from next on; next grows by the count.
    void GenerateEdges(ZRDisplayInterface& display, unsigned& next) const;
    // The segments on the plane's positive side (m places the points) go to positive, those
    // on the negative side to negative, crossing segments cut at the plane, segments in the
    // plane to both; consecutive segments join into one open polyline.
    void Split(const ZRPlane& plane, const ZRModmat& m, Polyline3DListType& positive,
               Polyline3DListType& negative) const;
    // Mirrors the points (placed by m) in the plane.
    void Mirror(const ZRPlane& plane, const ZRModmat& m);
    // Moves the points (placed by m) on the plane's positive side, or within 2.5e-4 of it,
    // by offset.
    void Stretch(const ZRPlane& plane, const ZRPoint3D& offset, const ZRModmat& m);

    int Count() const { return m_nCount; }
    int Capacity() const { return m_nCapacity; }
    bool IsClosed() const { return m_bClosed; }
    void SetClosed(bool closed) { m_bClosed = closed; }
    const ZRPoint3D* Points() const { return m_pPoints.get(); }

private:
    // Moves the points to a new array of the capacity.
    void Reallocate(int capacity);

    int m_nCount = -1;
    int m_nCapacity = 0;
    std::unique_ptr<ZRPoint3D[]> m_pPoints;
    bool m_bClosed = false;
};

// Owns its polylines in order; copies are deep.
class ZRGEOMETRY_API Polyline3DListType
{
public:
    using Container = std::list<std::unique_ptr<ZRPolyLine3D>>;

    Polyline3DListType() = default;
    Polyline3DListType(const Polyline3DListType& other);
    Polyline3DListType& operator=(const Polyline3DListType& other);
    Polyline3DListType(Polyline3DListType&& other) noexcept = default;
    Polyline3DListType& operator=(Polyline3DListType&& other) noexcept = default;
    ~Polyline3DListType();

    // Destroys every polyline.
    void DeleteAll();
    // Appends the polyline and owns it.
    void AddTail(ZRPolyLine3D* polyline);
    // Appends q to the last polyline (searching from the end) that ends within 1e-11 of p,
    // or a new open polyline from p to q; true.
    bool AddSeg(const ZRPoint3D& p, const ZRPoint3D& q);

    bool IsEmpty() const { return m_list.empty(); }
    size_t GetCount() const { return m_list.size(); }
    Container::const_iterator begin() const { return m_list.begin(); }
    Container::const_iterator end() const { return m_list.end(); }
    const ZRPolyLine3D& Front() const { return *m_list.front(); }
    const ZRPolyLine3D& Back() const { return *m_list.back(); }

    // The polylines' storage estimates added up.
    int Size() const;
    // Grows the box by every point.
    void UpdateExtents(ZRCube& box) const;
    void XForm(const ZRModmat& m);
    void Split(const ZRPlane& plane, const ZRModmat& m, Polyline3DListType& positive,
               Polyline3DListType& negative) const;
    void Mirror(const ZRPlane& plane, const ZRModmat& m);
    void Stretch(const ZRPlane& plane, const ZRPoint3D& offset, const ZRModmat& m);
    // The polylines as one loose-line node keyed and coloured by the object (black without
    // one), the points placed by placement when it is given; null when the display makes no
    // node.
    ZRBaseGeoNode* Generate(ZRDisplayInterface& display, const char* layer, ZRObject* object,
                            const ZRModmat* placement) const;

    // The stream form: int32 polyline count, then per polyline int32 point count, the closed
    // flag (1 byte) and the points (x, y, z as float64). Reading checks every count against
    // the bytes left and refuses negative ones (CArchiveException) before it allocates; the
    // list is replaced only by a complete read.
    void Write(ZRIOStream& stream) const;
    void Read(ZRIOStream& stream);

private:
    Container m_list;
};
