// ZRHandleObject: construction and copying, the default name and flag, the stored version,
// mirroring, the command answers and the two handle nodes of its display.
#include "ZRHandleObject.h"

#include "GdiBitmaps.h"
#include "GMath.h"
#include "ZRBitmapLoading.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZREditInfo.h"
#include "ZRGeoEntity.h"
#include "ZRGroupNode.h"
#include "ZRHandleNode.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPropertyColl.h"

#include <new>
#include <vector>

IMPLEMENT_SERIAL(ZRHandleObject, ZRObject, VERSIONABLE_SCHEMA | 1)

ZRHandleObject::ZRHandleObject()
{
    Init();
}

ZRHandleObject::ZRHandleObject(ZREntity* parent) : ZRObject(parent)
{
    Init();
}

ZRHandleObject::ZRHandleObject(ZRModel* model, ZREntity* parent, ZRGeoEntity* geo,
                               const char* name)
    : ZRObject(model, parent, geo, name, true)
{
    Init();
}

ZRHandleObject::ZRHandleObject(ZREntity* parent, const ZRHandleObject* other)
    : ZRObject(parent, other)
{
}

ZRHandleObject::~ZRHandleObject() = default;

void ZRHandleObject::Init()
{
    m_bDefHandle = false;
    if (ZRGeoEntity* geo = Geo())
    {
        geo->SetDllName(ZRString(LibraryName));
        geo->SetClassName(ZRString(CollectionName));
        SetName(DefaultName());
    }
}

ZRString ZRHandleObject::DefaultName()
{
    return ZRModel::ResourceText(DefaultNameResource);
}

void ZRHandleObject::SetDefHandle(bool defHandle)
{
    m_bDefHandle = defHandle;
    DisplayNode()->SetColor(defHandle ? ZRColorValues::m_InsertHandle_deprecated
                                      : ZRColorValues::m_Handle);
}

bool ZRHandleObject::HasDefaultName() const
{
    const ZRString& name = GetName();
    return name.IsEmpty() || name == DefaultName();
}

int ZRHandleObject::_GetSize() const
{
    return ZRObject::_GetSize();
}

int ZRHandleObject::GetSize() const
{
    return _GetSize() + int(sizeof(ZRHandleObject));
}

ZREntity* ZRHandleObject::Duplicate(ZREntity* parent, bool copy) const
{
    if (!parent)
        parent = ParentEnt();
    try
    {
        if (copy)
            return new ZRHandleObject(parent, this);
        return new ZRHandleObject(parent);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void ZRHandleObject::SaveProperties()
{
    ZRObject::SaveProperties();
    if (ZRGeoEntity* geo = Geo())
    {
        ZRPropertyColl* coll = geo->AddPropCollection(CollectionName);
        coll->Add("ObjectVersion", 0);
        LocalSave(*coll);
    }
}

void ZRHandleObject::ReadProperties()
{
    ZRObject::ReadProperties();
    if (ZRGeoEntity* geo = Geo())
        if (ZRPropertyColl* coll = geo->FindPropCollection(CollectionName))
        {
            int version = 0;
            coll->Get("ObjectVersion", version);
            LocalRead(*coll, version);
        }
}

void ZRHandleObject::LocalSave(ZRPropertyColl&) {}

void ZRHandleObject::LocalRead(const ZRPropertyColl&, int) {}

const ZRCube& ZRHandleObject::CalcExtents()
{
    const ZRPoint3D p = GetLocation();
    SetExtents(ZRCube(p, p));
    return Extents(true);
}

ZRObject* ZRHandleObject::Mirror(const ZRPlane& plane, bool copy, ZRObject* copyParent, bool)
{
    ZRObject* mirrored = this;
    if (copy)
    {
        auto* duplicate = static_cast<ZRObject*>(Duplicate(copyParent, true));
        if (!duplicate)
            return nullptr;
        if (Geo())
        {
            // The copy's own entity takes its place in the parent's group geometry.
            ZREntity* holder = duplicate->ParentEnt();
            if (holder)
                holder->Remove(duplicate, false);
            duplicate->SetZRGeo(new ZRGeoEntity(nullptr, Geo()));
            if (holder)
                holder->Insert(duplicate, nullptr, true);
        }
        mirrored = duplicate;
    }
    ZREditInfo info(7, copy ? ZRUNDO_ADDED : ZRUNDO_CHANGED);
    if (!mirrored->PreEdit(info, true))
    {
        if (mirrored != this)
            delete mirrored;
        return nullptr;
    }
    const ZRPoint3D p = GetLocation();
    const ZRPoint3D& n = plane.Normal();
    const double s = n * p + plane.Depth();
    mirrored->SetLocation(p - n * (2.0 * s), true);
    if (ZRModel* model = mirrored->Model())
        mirrored->Generate(*model->DisplayInterface(), nullptr, ZRModmat(), 0.0, false);
    return mirrored;
}

ZRObjectAction ZRHandleObject::InteractiveCreate(ZRModel*, int)
{
    SetName(DefaultName());
    return ZRObjectAction(2);
}

ZRObjectAction ZRHandleObject::GetMenuStatus(unsigned command)
{
    const bool refused = (command >= 32820 && command <= 32823) || command == 32827 ||
                         command == 32829 || command == 32830 ||
                         (command >= 32833 && command <= 32838);
    return ZRObjectAction(refused ? 6 : 5);
}

bool ZRHandleObject::GetIntelligenceIcon(CBitmap& bitmap, ZRString& text, bool& flag, bool)
{
    int width = 0;
    int height = 0;
    if (HBITMAP loaded = ZRLoadBitmap(IconResource, width, height))
    {
        bitmap.DeleteObject();
        bitmap.Attach(loaded);
    }
    text = DefaultName();
    flag = false;
    return true;
}

void ZRHandleObject::Generate(ZRDisplayInterface& display, const char*, const ZRModmat& matrix,
                              double, bool)
{
    DeleteDisplayNode(display, false);
    ZRPoint3D p;
    matrix.XFormPnt(GetLocation(), p);
    const std::vector<ZRPoint3D> points{p};
    auto* node = new ZRHandleNode(points);
    auto* handleLayerNode = new ZRHandleNode(points);
    node->SetKey(DisplayKey());
    handleLayerNode->SetKey(DisplayKey());
    display.GLAddToLayer(node, ZRDispListMap::DEFLAYER_NAME);
    display.GLAddToLayer(handleLayerNode, ZRDispListMap::HANDLELAYER_NAME);
    display.SetAllBmpDirtyFlags(true, true);
    AddDisplayNode(node);
    AddDisplayNode(handleLayerNode);
    const ZRPoint3D tight(GMath::Tight, GMath::Tight, GMath::Tight);
    const ZRCube box(p - tight, p + tight);
    node->SetExtents(box);
    SetExtents(box);
    node->SetColor(m_bDefHandle ? ZRColorValues::m_InsertHandle_deprecated
                                : ZRColorValues::m_HandleObject);
}
