// ZRPickFaceInfo: one picked face with the object it belongs to.
#pragma once

class ZRBaseFace;
class ZRObject;

// A record of a face pick; the tool that made it owns it.
class ZRPickFaceInfo
{
public:
    ZRPickFaceInfo(ZRObject* object, ZRBaseFace* face) : m_pObject(object), m_pFace(face) {}

    ZRObject* m_pObject;
    ZRBaseFace* m_pFace;
};
