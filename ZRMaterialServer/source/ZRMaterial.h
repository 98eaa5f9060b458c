// ZRMaterial, the surface material of every face: a colour or a texture with its mapping,
// lighting, reflection, bump, waviness, blue-screen and tint values and free info values.
#pragma once

#include "ZRColor.h"
#include "ZRMaterialServerExport.h"
#include "ZRObserver.h"
#include "ZRPropertyColl.h"
#include "ZRString.h"

class CDC;
class CRect;
class ZRBitmap;
class ZRBitmapDIB;
class ZRModmat;
class ZRRect;
class ZRExtMaterialServer;
class ZRParFile;
class ZRTextFile;

// Materials are reference counted by the server that hands them out; the info values are the
// entries of the material's own property collection ("Standard").
class ZRMATERIALSERVER_API ZRMaterial : public ZRPropertyColl, public ZRObserverSubject
{
    DECLARE_SERIAL(ZRMaterial)

public:
    ZRMaterial();
    // Texture colour = colour (all four components), transparency = the colour's alpha.
    ZRMaterial(const ZRString& name, const ZRColor& color);
    // Everything as Init(other) gives it, with reference count 0.
    ZRMaterial(const ZRMaterial& other);
    // Tells the observers (code 0) and frees the texture, its OpenGL name and the preview.
    ~ZRMaterial() override;

    ZRMaterial& operator=(const ZRMaterial& other);
    // A new copy owned by the caller.
    ZRMaterial* Clone() const;

    // Every field at its default; bitmaps are not freed.
    void Init();
    // A copy of the other's fields, bitmaps (deep) and info values; the OpenGL texture name and
    // the serialize base path are not copied.
    void Init(const ZRMaterial& other);

    ZRParFile* GetParFile() const { return m_pParFile; }
    void SetParFile(ZRParFile* file) { m_pParFile = file; }
    // The catalogue's file name without folder and extension; false without a catalogue.
    bool GetFileName(ZRString& out) const;
    // "<root name> > <folder below the root>" of the catalogue, through the catalogue roots of
    // the global server; false without catalogue, server or matching root.
    bool GetCatalogName(ZRString& out) const;

    const ZRString& GetName() const { return m_strName; }
    void SetName(const ZRString& name) { m_strName = name; }

    ZRBitmapDIB* GetTextureBitmap() const { return m_pTextureBitmap; }
    ZRBitmapDIB* GetPreviewBitmap() const { return m_pPreviewBitmap; }
    const ZRString& GetTexturePath() const { return m_strTexturePath; }
    void SetTexturePath(const ZRString& path) { m_strTexturePath = path; }
    const ZRString& GetPreviewPath() const { return m_strPreviewPath; }
    void SetPreviewPath(const ZRString& path) { m_strPreviewPath = path; }
    const ZRString& GetPrmPath() const { return m_strPrmPath; }
    void SetPrmPath(const ZRString& path) { m_strPrmPath = path; }

    const ZRColor& GetTextureColor() const { return m_TextureColor; }
    // Red, green and blue; alpha stays.
    void SetTextureColor(float r, float g, float b);
    // The mean texture colour (computed from the preview while stale); a colour material gives
    // its texture colour.
    ZRColor GetAverageColor();
    void SetAverageColor(const ZRColor& color) { m_AverageColor = color; }

    bool IsColorMaterial() const { return m_strTexturePath.IsEmpty(); }
    bool IsTextureMaterial() const { return !m_strTexturePath.IsEmpty(); }

    // The loaded texture's size, else the size last uploaded to OpenGL.
    int GetTextureSizeU() const;
    int GetTextureSizeV() const;
    int GetPreviewSizeU() const;
    int GetPreviewSizeV() const;

    double GetScaleU() const { return m_dScaleU; }
    void SetScaleU(double v) { m_dScaleU = v; }
    double GetScaleV() const { return m_dScaleV; }
    void SetScaleV(double v) { m_dScaleV = v; }
    // Centimetres per repeat: 0 for a colour material, else 100 / scale (a scale of magnitude
    // up to 1e-11 counts as 1).
    double GetSizeU() const;
    double GetSizeV() const;
    // Scale = 100 / size for a positive size, else 0.
    void SetSizeU(double size);
    void SetSizeV(double size);
    double GetOffsetU() const { return m_dOffsetU; }
    void SetOffsetU(double v) { m_dOffsetU = v; }
    double GetOffsetV() const { return m_dOffsetV; }
    void SetOffsetV(double v) { m_dOffsetV = v; }
    double GetRot() const { return m_dRotation; }
    void SetRot(double v) { m_dRotation = v; }
    bool IsAlternateU() const { return m_bAlternateU; }
    void SetAlternateU(bool v) { m_bAlternateU = v; }
    bool IsAlternateV() const { return m_bAlternateV; }
    void SetAlternateV(bool v) { m_bAlternateV = v; }
    bool IsFitToExtents() const { return m_bFitToExtents; }
    void SetFitToExtents(bool v) { m_bFitToExtents = v; }
    bool IsMirror() const { return m_bMirror; }
    void SetMirror(bool v) { m_bMirror = v; }
    bool IsRandomMapping() const { return m_bRandomMapping; }
    void SetRandomMapping(bool v) { m_bRandomMapping = v; }

    double GetEmission() const { return m_dEmission; }
    void SetEmission(double v) { m_dEmission = v; }
    double GetSpecular() const { return m_dSpecular; }
    void SetSpecular(double v) { m_dSpecular = v; }
    double GetReflect() const { return m_dReflect; }
    void SetReflect(double v) { m_dReflect = v; }
    double GetTransparency() const { return m_dTransparency; }
    void SetTransparency(double v) { m_dTransparency = v; }
    double GetDiffuse() const { return m_dDiffuse; }
    void SetDiffuse(double v) { m_dDiffuse = v; }
    // Negative values read as 0, values beyond the largest finite double as that double.
    double GetRadiation() const;
    void SetRadiation(double v) { m_dRadiation = v; }
    double GetRadiationVisible() const { return m_dRadiationVisible; }
    void SetRadiationVisibleF(double v) { m_dRadiationVisible = v; }

    bool IsBluescreenOn() const { return m_bBluescreenOn; }
    void SetBluescreenOn(bool v) { m_bBluescreenOn = v; }
    const ZRColor& GetBluescreenColor() const { return m_BluescreenColor; }
    // Red, green and blue; alpha 0.
    void SetBluescreenColor(float r, float g, float b);
    double GetBluescreenDiff() const { return m_dBluescreenDiff; }
    void SetBluescreenDiff(double v) { m_dBluescreenDiff = v; }

    bool IsBumpMapOn() const { return m_bBumpMapOn; }
    void SetBumpMapOn(bool v) { m_bBumpMapOn = v; }
    double GetBumpMapScale() const { return m_dBumpMapScale; }
    void SetBumpMapScale(double v) { m_dBumpMapScale = v; }
    bool IsWavinessOn() const { return m_bWavinessOn; }
    void SetWavinessOn(bool v) { m_bWavinessOn = v; }
    double GetWavinessScale() const { return m_dWavinessScale; }
    void SetWavinessScale(double v) { m_dWavinessScale = v; }
    double GetWavinessLength() const { return m_dWavinessLength; }
    void SetWavinessLength(double v) { m_dWavinessLength = v; }
    double GetWavinessTurbulence() const { return m_dWavinessTurbulence; }
    void SetWavinessTurbulence(double v) { m_dWavinessTurbulence = v; }
    bool IsFresnelReflectionOn() const { return m_bFresnelOn; }
    void SetFresnelReflectionOn(bool v) { m_bFresnelOn = v; }
    bool IsMetallicReflectionOn() const { return m_bMetallicOn; }
    void SetMetallicReflectionOn(bool v) { m_bMetallicOn = v; }

    bool IsTextureTintOn() const { return m_bTintOn; }
    void SetTextureTintOn(bool v) { m_bTintOn = v; }
    double GetTextureTintHue() const { return m_dTintHue; }
    void SetTextureTintHue(double v) { m_dTintHue = v; }
    double GetTextureTintSaturation() const { return m_dTintSaturation; }
    void SetTextureTintSaturation(double v) { m_dTintSaturation = v; }
    double GetTextureTintLuminance() const { return m_dTintLuminance; }
    void SetTextureTintLuminance(double v) { m_dTintLuminance = v; }

    const ZRString& GetDefinition() const { return m_strDefinition; }
    void SetDefinition(const ZRString& text) { m_strDefinition = text; }
    // The fields from the definition text (catalogue format); false when it is malformed.
    bool ParseDefinition();
    // The definition text anew from the fields, keeping entries it does not know.
    bool BuildDefinition();

    bool IsLocal() const { return m_bLocal; }
    void SetLocal(bool v) { m_bLocal = v; }
    bool IsSerializeTextures() const { return m_bSerializeTextures; }
    // With the flag on, texture and preview are copied into the project written at basePath.
    void SetSerializeTextures(bool on, const ZRString& basePath);

    ZRExtMaterialServer* GetServer() const { return m_pServer; }
    void SetServer(ZRExtMaterialServer* server) { m_pServer = server; }

    // Info values (keys without regard to case); missing or mistyped entries give "", 0, false.
    bool HasInfo(const char* key) const;
    ZRString GetInfoAsString(const char* key) const;
    double GetInfoAsDouble(const char* key) const;
    int GetInfoAsInt(const char* key) const;
    bool GetInfoAsBool(const char* key) const;
    // Nothing for an empty key; an empty text deletes the entry.
    void SetInfo(const char* key, const ZRString& value);
    void SetInfo(const char* key, const char* value) { SetInfo(key, ZRString(value)); }
    void SetInfo(const char* key, double value);
    void SetInfo(const char* key, int value);
    void SetInfo(const char* key, bool value);
    void DeleteInfo(const char* key);
    // "PARInfoSizeU" and "PARInfoSizeV" when both are present (true); else GetSizeU/V (false).
    bool GetInfoSize(double& u, double& v) const;

    unsigned long AddRef() { return ++m_nRefCount; }
    // Decrements (not below 0); at 0 the server is asked to delete the material.
    unsigned long Release();
    unsigned long RefCount() const { return m_nRefCount; }

    // Attributes within the tolerance (strictly below it: 0 never holds); names and info
    // values are not compared.
    bool CompareAttributes(const ZRMaterial& other, double tolerance) const;
    bool operator==(const ZRMaterial& other) const;
    bool operator!=(const ZRMaterial& other) const { return !(*this == other); }

    static void SetGlobalServer(ZRExtMaterialServer* server) { s_pGlobalServer = server; }
    static ZRExtMaterialServer* GetGlobalServer() { return s_pGlobalServer; }
    static bool s_bSoftwareEmulation;

    // The record schema that an archive of this file version gets (below 70: 1, 70: 3,
    // 71 to 79: 4, from 80: 5), and the class's stored schema set to it before a project is
    // written.
    static unsigned SchemaOfFileVersion(unsigned fileVersion);
    static void SetArchiveSchema(unsigned fileVersion);

    using ZRPropertyColl::Serialize;
    void Serialize(ZRArchive& archive, ZRIOStream& stream) override;

    // Bitmaps (loaded on demand; a texture that cannot be read is looked up through the
    // global server under the material's name).
    void PrepareBitmaps(bool texture, bool preview);
    void ResetPreviewBitmap();
    // The texture becomes a copy of the bitmap, texture and preview path the placeholder.
    void SetTextureBitmap(const ZRBitmapDIB& bitmap);
    // Hue (degrees), saturation and luminance added to every pixel in HSV; alpha stays.
    // The bitmaps must be of one size; they may be the same bitmap.
    static void ComputeTextureTint(ZRBitmapDIB* source, ZRBitmapDIB* destination, double hue,
                                   double saturation, double luminance);
    static void ComputeTextureTint(ZRBitmap* bitmap, double hue, double saturation,
                                   double luminance);
    // The text that stands for a texture held only in memory; no path can have it.
    static const char* PlaceholderPath();

    // --- OpenGL texture (current GL context) and drawing into device contexts
    // The texture name, uploaded first while stale; 0 when there is no texture bitmap (not
    // tried again until the texture is unloaded or deleted).
    unsigned int GetGLTexture();
    // Uploads the texture bitmap (then freed); false without one.
    bool CreateGLTexture();
    // Queues the name for deletion and marks the texture stale.
    void DeleteGLTexture();
    // Alpha 0 where a pixel lies within the blue-screen difference of the key colour, else 255.
    void CreateBlueScreenTextureData();
    // The texture laid out with its mirrored copies for the alternating directions.
    void CreateWrappedTextureData();
    // Loads the texture matrix; seed picks the random variant of a placement.
    void SetGLTextureMatrix(int seed);
    // The same transform (without the software halving of alternating repeats).
    ZRModmat GetTextureMatrix(int seed) const;
    // Fills the rectangle and draws the preview (prefer-preview and loaded) or the texture
    // fitted into it, or fills it with the texture colour; false for a texture material
    // without bitmaps. Bitmaps are not loaded here.
    bool SetMaterialToDC(CDC* dc, const CRect* rect, bool preferPreview);
    // The bitmap fitted into the rectangle, or at the origin without one.
    static void SetBitmapToDC(ZRBitmapDIB* bitmap, CDC* dc, const CRect* rect);
    // Tiles the texture (preview) over the device rectangle as the material covers the world
    // rectangle; the bitmap is loaded when missing. False without a bitmap.
    bool MapTextureToDC(CDC* dc, const ZRRect& world, const CRect& device);
    bool MapPreviewToDC(CDC* dc, const ZRRect& world, const CRect& device);
    bool MapBitmapToDC(ZRBitmapDIB* bitmap, CDC* dc, const ZRRect& world, const CRect& device);

    // Picture files beside a catalogue: "<catalogue>.tex\<name>" for the texture, ".prv"
    // for the preview and the material preview; empty for an empty path.
    ZRString CreateTexturePath(const ZRString& parFile) const;
    ZRString CreatePreviewPath(const ZRString& parFile) const;
    ZRString CreatePrmPath(const ZRString& parFile) const;
    static ZRString CreatePath(const ZRString& parFile, const ZRString& folderExt,
                               const ZRString& path);
    // The three paths as ".\<catalogue name>.tex\<file>" (".prv" for the previews), and back.
    void CreateRelativeFileNames(const ZRString& parFile);
    void ResolveRelativeFileNames(const ZRString& parFile);
    // The texture as a JPEG file (a plain copy of a ".jpg" texture).
    bool CopyTextureToJPGFile(const ZRString& target);
    // Copies the pictures beside the catalogue being written and writes the definition with
    // ",\n". Pictures from outside `allowedFolders` (the catalogue's own folders when empty)
    // are not copied; see the source.
    bool WriteToParFile(ZRTextFile& file, bool keepParFiles);

    // Folders from which WriteToParFile copies pictures besides the catalogue's own ones
    // ("<catalogue>.tex" and ".prv" of the source and target catalogue); process-wide, set by
    // the program to the material folders the user chose.
    static void SetPictureSourceFolders(const std::vector<ZRString>& folders);
    static const std::vector<ZRString>& GetPictureSourceFolders();

protected:
    bool LoadTextureBmp();
    bool LoadPreviewBmp();
    void UnloadTexture();
    void DeleteTexture();
    void UnloadPreview();
    void DeletePreview();
    bool CreatePreviewBmp();
    void CalculateAverageColor();
    static ZRString CreateValidFileName(const ZRString& name);
    void StoreBitmapInStream(ZRArchive& archive, const ZRString& file, const ZRString& stream);

    static ZRExtMaterialServer* s_pGlobalServer;

private:
    friend class ZRParDefinition;

    void SerializeCurrent(ZRArchive& archive, ZRIOStream& stream);
    void SerializeOld(ZRArchive& archive, ZRIOStream& stream, unsigned schema);
    // Asks the global server for the material of this name and reads `bitmap` from its path
    // (texture or preview); the path is taken over on success.
    bool RepairFromGlobalServer(ZRBitmapDIB& bitmap, bool texture);
    // Whether a picture may be copied into the catalogue `target`.
    bool IsAllowedPictureSource(const ZRString& path, const ZRString& target) const;

    ZRParFile* m_pParFile;
    ZRString m_strName;
    ZRBitmapDIB* m_pTextureBitmap;
    ZRString m_strTexturePath;
    ZRColor m_TextureColor;
    ZRColor m_AverageColor;
    bool m_bAverageColorStale;
    int m_nGLTextureWidth;
    int m_nGLTextureHeight;
    ZRBitmapDIB* m_pPreviewBitmap;
    ZRString m_strPreviewPath;
    ZRString m_strPrmPath;
    double m_dScaleU;
    double m_dScaleV;
    double m_dOffsetU;
    double m_dOffsetV;
    double m_dRotation;
    bool m_bAlternateU;
    bool m_bAlternateV;
    bool m_bFitToExtents;
    bool m_bMirror;
    bool m_bRandomMapping;
    double m_dEmission;
    double m_dSpecular;
    double m_dReflect;
    double m_dTransparency;
    double m_dDiffuse;
    double m_dRadiation;
    double m_dRadiationVisible;
    bool m_bBluescreenOn;
    ZRColor m_BluescreenColor;
    double m_dBluescreenDiff;
    bool m_bBumpMapOn;
    double m_dBumpMapScale;
    bool m_bWavinessOn;
    double m_dWavinessScale;
    double m_dWavinessLength;
    double m_dWavinessTurbulence;
    bool m_bFresnelOn;
    bool m_bMetallicOn;
    bool m_bTintOn;
    double m_dTintHue;
    double m_dTintSaturation;
    double m_dTintLuminance;
    ZRString m_strDefinition;
    bool m_bLocal;
    bool m_bSerializeTextures;
    ZRString m_strSerializeBasePath;
    ZRExtMaterialServer* m_pServer;
    unsigned long m_nRefCount;
    unsigned int m_nGLTexture;
    bool m_bGLTextureStale;
};
