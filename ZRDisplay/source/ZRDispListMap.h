// The named display layers of a document: node lists by name, with the default layer and
// the hidden handle layer.
#pragma once

#include "ZRDisplayExport.h"

#include <map>
#include <string>

class ZRBaseNode;
class ZRNodeList;

// Names compare byte by byte (letter case counts). The map owns its lists and, through them,
// every node filed in a layer.
class ZRDISPLAY_API ZRDispListMap
{
public:
    typedef std::map<std::string, ZRNodeList*> LayerMap;

    static const char* const DEFLAYER_NAME;
    static const char* const HANDLELAYER_NAME;

    // No layers, no default layer.
    ZRDispListMap() = default;
    ZRDispListMap(const ZRDispListMap&) = delete;
    ZRDispListMap& operator=(const ZRDispListMap&) = delete;
    // DeleteAll.
    virtual ~ZRDispListMap();

    // Files an empty visible "DefaultLayer" (the default layer) and an empty hidden
    // "HandleLayer"; a layer of either name that exists already is kept.
    void CreateDefaultLayer();
    // A new empty visible list filed under name; an existing layer of that name is answered
    // as it is. Null for a null name.
    ZRNodeList* AddLayer(const char* name);
    // The default layer for a null name; else the layer of that name or null.
    ZRNodeList* GetLayer(const char* name) const;
    // Appends node to the named layer (the default layer for a null name), creating the layer
    // when it is missing.
    void AddtoLayer(ZRBaseNode* node, const char* name);
    // Removes every entry of node from every layer and deletes it once; a node in no layer is
    // left alone.
    void DeleteFromLayer(ZRBaseNode* node);
    // Deletes every layer with its nodes; no default layer afterwards.
    void DeleteAll();

    const LayerMap& Layers() const { return m_cLayers; }

private:
    LayerMap m_cLayers;
    ZRNodeList* m_pDefaultLayer = nullptr;
};
