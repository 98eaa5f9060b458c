// ZRCatalogObjectHeader: the entry record, reading an entry's object into a model, and writing
// a changed entry's object with its preview picture and attachment.
#include "ZRCatalogObjectHeader.h"

#include "CException.h"
#include "CatalogServices.h"
#include "CfxFile.h"
#include "ZRArchive.h"
#include "ZRBitmapLoading.h"
#include "ZRCatalog.h"
#include "ZRCatalogPreviewRenderer.h"
#include "ZRFileSystem.h"
#include "ZRGeoEntity.h"
#include "ZRGeoLayer.h"
#include "ZRIOStream.h"
#include "ZRLogManager.h"
#include "ZRModel.h"
#include "ZRMultimediaFile.h"
#include "ZRStreamFile.h"
#include "ZRWinError.h"

#include "AfxMessageBox.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>

IMPLEMENT_SERIAL(ZRCatalogObjectHeader, ZRBaseObject, VERSIONABLE_SCHEMA | 3)

namespace
{
constexpr int kOldestFileVersion = 3;
constexpr int kOlderFormatVersion = 73;
constexpr unsigned kNewerVersionText = 3206;
constexpr double kPreviewBorder = 0.05;
constexpr unsigned kCopyBlock = 1000;

struct EmbeddingList
{
    std::mutex lock;
    std::set<std::string> paths;
};

EmbeddingList& Embeddable()
{
    static EmbeddingList list;
    return list;
}

ZRString ObjectsStream(const ZRString& geoFileName)
{
    return ZRString("Objects\\") + geoFileName;
}

ZRString BitmapStream(const ZRString& geoFileName)
{
    return ZRString("Bitmaps\\") + geoFileName + "_BMP";
}

// "file;stream" of the archive's own file and the entry's preview picture.
ZRString OwnIconName(const ZRArchive& archive, const ZRString& geoFileName)
{
    ZRString name;
    CfxMakeStreamName(name, archive.GetFileName(), geoFileName + "_BMP");
    return name;
}

// The stream name with its file part replaced by the archive's file.
ZRString IntoArchive(const ZRString& streamName, const ZRArchive& archive)
{
    ZRString file;
    ZRString stream;
    ZRString name;
    if (CfxParseStreamName(streamName, file, stream))
        CfxMakeStreamName(name, archive.GetFileName(), stream);
    return name;
}

// Copies one stream of another compound file into a stream of the archive.
void CopyStream(ZRArchive& from, const ZRString& fromName, ZRArchive& to, const ZRString& toName)
{
    ZRIOStream in(fromName, from, zr::CatalogReadMode);
    ZRIOStream out(toName, to, zr::CatalogWriteMode);
    unsigned char block[kCopyBlock];
    for (;;)
    {
        const unsigned n = in.Read(block, kCopyBlock);
        if (n == 0 || n == 0xFFFFFFFFu)
            break;
        out.Write(block, n);
        if (n < kCopyBlock)
            break;
    }
}

std::string EmbeddingKey(const ZRString& path)
{
    return zr::NativePath(static_cast<const char*>(path));
}
} // namespace

ZRCatalogObjectHeader::ZRCatalogObjectHeader() : m_nFileVersion(ZRCatalog::SaveArchiveVersion()) {}

ZRCatalogObjectHeader::ZRCatalogObjectHeader(int fileVersion, ZRCatalog* parent,
                                             ZRGeoEntity* object, ZRModel* model)
    : m_pParent(parent), m_nFileVersion(fileVersion)
{
    if (object && model)
        Set(object, model);
}

ZRCatalogObjectHeader::~ZRCatalogObjectHeader()
{
    DropObject();
}

void ZRCatalogObjectHeader::Set(ZRGeoEntity* object, ZRModel* model)
{
    if (object != m_pObject)
    {
        if (object)
            object->AddRef();
        DropObject();
        m_pObject = object;
    }
    m_pModel = model;
    if (!object)
        return;
    if (object->StdAttribs())
        m_cAttribs = *object->StdAttribs();
    m_nAutoBitmap = object->IsAutoBitmap() ? 1 : 0;
    m_nAutoBitmapMode = object->AutoBitmapMode();
}

void ZRCatalogObjectHeader::DropObject()
{
    ZRGeoEntity* object = m_pObject;
    m_pObject = nullptr;
    m_pModel = nullptr;
    if (object && object->Release() < 1)
        delete object;
}

ZRGeoEntity* ZRCatalogObjectHeader::LoadCachedObject(ZRModel* model)
{
    if (!m_pObject)
        return nullptr;
    if (model == m_pModel)
        return m_pObject;
    auto* copy = new ZRGeoEntity(nullptr, m_pObject);
    copy->InitModel(model);
    if (model)
        model->EntLayer()->Insert(copy, nullptr, true);
    return copy;
}

ZRGeoEntity* ZRCatalogObjectHeader::LoadObject(ZRModel* model, ZRArchive& archive)
{
    if (m_pObject)
        return LoadCachedObject(model);
    if (m_nFileVersion < kOldestFileVersion)
        return nullptr;
    if (IsFutureVersion())
    {
        // Refused whatever the switch says: what a newer program stored cannot be read safely.
        if (m_bErrorReporting)
            zr::ShowCatalogMessage(kNewerVersionText,
                                   "The object was saved by a newer version of the program "
                                   "and cannot be loaded.",
                                   MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    ZRIOStream in(ObjectsStream(m_strGeoFileName), archive, zr::CatalogReadMode);
    bool created = false;
    unsigned schema = 0;
    // Only classes registered as kinds of ZRGeoEntity come out of this; an unknown class tag is
    // an archive error, and no library is ever loaded for it.
    ZRBaseObject* read = in.ReadCreateObject(RUNTIME_CLASS(ZRGeoEntity), created, schema);
    if (!read || !created)
        return nullptr;
    std::unique_ptr<ZRGeoEntity> object(static_cast<ZRGeoEntity*>(read));
    object->InitModel(model);
    archive.SetObjectSchema(schema);
    object->Serialize(archive, in);
    AdoptStreamNames(*object, archive);
    if (model)
        model->EntLayer()->Insert(object.get(), nullptr, true);
    object->SetCatalogFileName(m_cAttribs.CatalogFileName());
    object->SetCatalogName(m_cAttribs.CatalogName());
    return object.release();
}

void ZRCatalogObjectHeader::AdoptStreamNames(ZRGeoEntity& object, const ZRArchive& archive) const
{
    if (object.IconFileName().IsEmpty())
        object.SetIconFileName(m_cAttribs.IconFileName());
    if (object.HelpFileName().IsEmpty())
        object.SetHelpFileName(m_cAttribs.HelpFileName());
    // A catalogue file stores its pictures and attachments as streams; a plain path in it is
    // outside data and would make a later save read whatever file it names.
    const ZRString icon = object.IconFileName();
    object.SetIconFileName(CfxIsStreamName(icon) ? IntoArchive(icon, archive) : ZRString());
    const ZRString help = object.HelpFileName();
    object.SetHelpFileName(CfxIsStreamName(help) ? IntoArchive(help, archive) : ZRString());
}

bool ZRCatalogObjectHeader::DeleteObject(ZRArchive& archive)
{
    if (m_nFileVersion < kOldestFileVersion)
        return false;
    archive.DeleteStream(ObjectsStream(m_strGeoFileName));
    archive.DeleteStream(BitmapStream(m_strGeoFileName));
    return true;
}

void ZRCatalogObjectHeader::Serialize(ZRArchive& archive, ZRIOStream& stream)
{
    if (archive.IsLoading())
    {
        const unsigned schema = archive.GetObjectSchema();
        int version = 0;
        stream >> version;
        m_nFileVersion = version;
        stream >> m_strGeoFileName >> m_strReserved;
        unsigned char group = 0;
        stream >> group;
        m_bUserGroup = group != 0;
        stream >> m_nAutoBitmap >> m_nAutoBitmapMode >> m_dXAngle >> m_dZAngle;
        archive.SetObjectSchema(schema);
        m_cAttribs.Serialize(archive, stream);
        return;
    }
    const int current = ZRCatalog::SaveArchiveVersion();
    if (current < NewestFileVersion && m_nFileVersion > current)
        m_nFileVersion = current;
    if (m_pObject)
        m_nFileVersion = current;
    archive.SetFileVersion(unsigned(m_nFileVersion));
    if (m_nFileVersion == kOlderFormatVersion)
        stream << short(3) << short(0);
    else
        stream << m_nFileVersion;

    const ZRString catalogName = m_cAttribs.CatalogName();
    const ZRString catalogFileName = m_cAttribs.CatalogFileName();
    m_cAttribs.SetIconFileName("");
    m_cAttribs.SetCatalogName("");
    m_cAttribs.SetCatalogFileName("");
    if (m_strGeoFileName.IsEmpty())
        archive.GetUniqueStreamName("Objects\\", m_strGeoFileName, "");

    stream << m_strGeoFileName << m_strReserved << (unsigned char)(m_bUserGroup ? 1 : 0);
    stream << m_nAutoBitmap << m_nAutoBitmapMode << m_dXAngle << m_dZAngle;
    if (m_pObject)
    {
        StoreObjectFiles(archive);
        ZRIOStream out(ObjectsStream(m_strGeoFileName), archive, zr::CatalogWriteMode);
        out.WriteObject(m_pObject);
    }
    m_cAttribs.Serialize(archive, stream);
    // In memory the entry points at its picture and keeps where it lies, as a load gives it.
    m_cAttribs.SetIconFileName(OwnIconName(archive, m_strGeoFileName));
    m_cAttribs.SetCatalogName(catalogName);
    m_cAttribs.SetCatalogFileName(catalogFileName);
}

void ZRCatalogObjectHeader::StoreObjectFiles(ZRArchive& archive)
{
    const ZRString ownIcon = OwnIconName(archive, m_strGeoFileName);
    try
    {
        StorePreview(archive, ownIcon);
    }
    catch (const std::exception& failure)
    {
        zr::ReportCatalogFailure(failure, archive.GetFileName(), m_bErrorReporting);
    }
    try
    {
        StoreAttachment(archive);
    }
    catch (const std::exception& failure)
    {
        zr::ReportCatalogFailure(failure, archive.GetFileName(), m_bErrorReporting);
    }
    const ZRCube box = m_pObject->CalcExtents();
    m_pObject->SetExtentsOriginal(box);
    m_cAttribs.SetExtentsOriginal(box);
}

void ZRCatalogObjectHeader::StorePreview(ZRArchive& archive, const ZRString& ownIcon)
{
    const ZRString bitmap = BitmapStream(m_strGeoFileName);
    const ZRString icon = m_pObject->IconFileName();
    if (m_pObject->IsAutoBitmap() && m_bCreatePreview && (icon.IsEmpty() || CfxIsStreamName(icon)))
    {
        ZRCatalogPreviewRenderer* renderer = ZRCatalogPreviewRenderer::Get();
        const EPictureFileFormat format =
            m_nFileVersion == kOlderFormatVersion ? PICTURE_FORMAT_BMP3 : PICTURE_FORMAT_BMP;
        if (renderer)
            renderer->CreatePreviewBitmap(m_pObject, ownIcon, &archive, PreviewSize, PreviewSize,
                                          nullptr, nullptr, -1, kPreviewBorder, nullptr, nullptr,
                                          false, format, false, 0);
        else
            ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                              "No preview renderer: %s saved without a preview picture",
                              static_cast<const char*>(Name()));
        m_pObject->SetIconFileName("");
        return;
    }
    if (!CfxIsStreamName(icon))
    {
        if (!icon.IsEmpty() && CfxFileExists(icon) && IsEmbeddingAllowed(icon))
        {
            ZRIOStream out(bitmap, archive, zr::CatalogWriteMode);
            if (ZRConvertBitmapFile2Stream(icon, out))
                m_pObject->SetIconFileName(ownIcon);
        }
        else if (archive.IsStream(bitmap, ""))
            m_pObject->SetIconFileName(ownIcon);
        return;
    }
    ZRString file;
    ZRString stream;
    CfxParseStreamName(icon, file, stream);
    if (archive.IsStream(bitmap, "") || !CfxFileExists(file))
        return;
    ZRArchive source(file, zr::CatalogReadMode, false, false, 4096);
    const ZRString sourceStream = ZRString("Bitmaps\\") + stream;
    if (!source.IsStream(sourceStream, ""))
        return;
    CopyStream(source, sourceStream, archive, bitmap);
    m_pObject->SetIconFileName(ownIcon);
}

void ZRCatalogObjectHeader::StoreAttachment(ZRArchive& archive)
{
    const ZRString help = m_pObject->HelpFileName();
    if (help.IsEmpty())
        return;
    ZRMultimediaFile attachment(help);
    bool copied = false;
    if (attachment.IsInArchive())
        copied = attachment.CopyFileTo(archive, false);
    else if (IsEmbeddingAllowed(help))
        copied = attachment.CopyFileTo(archive, true);
    else
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                          "%s: the attachment %s was not chosen by the user and is not embedded",
                          static_cast<const char*>(Name()), static_cast<const char*>(help));
    ZRString inArchive;
    CfxMakeStreamName(inArchive, archive.GetFileName(), attachment.GetStreamName());
    if (copied)
    {
        m_pObject->SetHelpFileName(inArchive);
        m_cAttribs.SetHelpFileName(inArchive);
    }
    else if (!attachment.IsInArchive())
    {
        m_pObject->SetHelpFileName("");
        m_cAttribs.SetHelpFileName("");
    }
}

void ZRCatalogObjectHeader::SetParentModified()
{
    if (m_pParent)
        m_pParent->SetModified(true);
}

#define ZR_HEADER_TEXT_SETTER(setter)                                                              \
    void ZRCatalogObjectHeader::setter(const ZRString& v)                                          \
    {                                                                                              \
        SetParentModified();                                                                       \
        m_cAttribs.setter(v);                                                                      \
    }
ZR_HEADER_TEXT_SETTER(SetName)
ZR_HEADER_TEXT_SETTER(SetDeclText)
ZR_HEADER_TEXT_SETTER(SetExplText)
ZR_HEADER_TEXT_SETTER(SetDllName)
ZR_HEADER_TEXT_SETTER(SetClassName)
ZR_HEADER_TEXT_SETTER(SetCatalogName)
ZR_HEADER_TEXT_SETTER(SetCatalogFileName)
ZR_HEADER_TEXT_SETTER(SetIconFileName)
ZR_HEADER_TEXT_SETTER(SetKey)
ZR_HEADER_TEXT_SETTER(SetFamilyGroup)
ZR_HEADER_TEXT_SETTER(SetFamilyName)
ZR_HEADER_TEXT_SETTER(SetFamilyIndexName)
ZR_HEADER_TEXT_SETTER(SetHelpFileName)
ZR_HEADER_TEXT_SETTER(SetManufacturerName)
#undef ZR_HEADER_TEXT_SETTER

void ZRCatalogObjectHeader::SetExtentsOriginal(const ZRCube& v)
{
    SetParentModified();
    m_cAttribs.SetExtentsOriginal(v);
}

void ZRCatalogObjectHeader::SetUserGroup(bool v)
{
    SetParentModified();
    m_bUserGroup = v;
}

void ZRCatalogObjectHeader::SetGeoFileName(const ZRString& v)
{
    SetParentModified();
    m_strGeoFileName = v;
}

void ZRCatalogObjectHeader::SetAutoBitmap(int v)
{
    SetParentModified();
    m_nAutoBitmap = v;
}

void ZRCatalogObjectHeader::SetAutoBitmapMode(int v)
{
    SetParentModified();
    m_nAutoBitmapMode = v;
}

void ZRCatalogObjectHeader::SetXAngle(double v)
{
    SetParentModified();
    m_dXAngle = v;
}

void ZRCatalogObjectHeader::SetZAngle(double v)
{
    SetParentModified();
    m_dZAngle = v;
}

void ZRCatalogObjectHeader::SetAttribs(const ZRStdAttribs& v)
{
    SetParentModified();
    m_cAttribs = v;
}

void ZRCatalogObjectHeader::GetAbsPath(ZRString& path) const
{
    path.Empty();
    if (m_pParent)
        m_pParent->GetAbsPath(path);
}

void ZRCatalogObjectHeader::AllowEmbedding(const ZRString& path)
{
    if (path.IsEmpty())
        return;
    EmbeddingList& list = Embeddable();
    std::lock_guard<std::mutex> guard(list.lock);
    list.paths.insert(EmbeddingKey(path));
}

bool ZRCatalogObjectHeader::IsEmbeddingAllowed(const ZRString& path)
{
    if (path.IsEmpty())
        return false;
    EmbeddingList& list = Embeddable();
    std::lock_guard<std::mutex> guard(list.lock);
    return list.paths.count(EmbeddingKey(path)) != 0;
}
