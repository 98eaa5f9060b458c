// Property sets of compound files: property variants, IPropertyStorage and
// IPropertySetStorage over the property-set stream format, and the task-memory functions
// that variants and names are allocated with.
//
// Supported sets: the summary information ("\005SummaryInformation"), the document summary
// information and the user-defined properties (the first and second section of
// "\005DocumentSummaryInformation"). Property names and texts are UTF-8 in the interface;
// wide strings in variants are UTF-16 (char16_t), as in the stream. Names are stored in the
// set's code page (Windows-1252 unless the set is Unicode), so characters outside it become
// '?'.
//
// A property storage opened for writing writes its stream on Commit and on its last Release;
// the storage it came from must stay open until then.
#pragma once

#include "OleInterfaces.h"
#include "PlatformOleExport.h"

#include <cstddef>
#include <cstdint>
#include <string>

typedef uint16_t VARTYPE;
typedef uint32_t PROPID;
typedef int16_t VARIANT_BOOL;
typedef GUID FMTID;
typedef const GUID& REFFMTID;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE
{
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_DATE = 7,
    VT_BOOL = 11,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_LPSTR = 30,
    VT_LPWSTR = 31,
    VT_FILETIME = 64,
    VT_ILLEGAL = 0xFFFF
};

// A typed value. Strings (pszVal UTF-8, pwszVal UTF-16) are task memory that the variant owns
// and PropVariantClear frees.
struct PROPVARIANT
{
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union
    {
        char cVal;
        uint8_t bVal;
        int16_t iVal;
        uint16_t uiVal;
        int32_t lVal;
        uint32_t ulVal;
        int64_t hVal;
        uint64_t uhVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        double date;
        FILETIME filetime;
        char* pszVal;
        char16_t* pwszVal;
    };

    PROPVARIANT() : vt(VT_EMPTY), wReserved1(0), wReserved2(0), wReserved3(0), uhVal(0) {}
};

PLATFORM_OLE_API void PropVariantInit(PROPVARIANT* pvar);
// Frees what the variant owns and sets it to VT_EMPTY.
PLATFORM_OLE_API HRESULT PropVariantClear(PROPVARIANT* pvar);
// A deep copy (strings are copied).
PLATFORM_OLE_API HRESULT PropVariantCopy(PROPVARIANT* pvarDest, const PROPVARIANT* pvarSrc);

// Task memory: variants' strings and the names ReadPropertyNames hands out.
PLATFORM_OLE_API void* CoTaskMemAlloc(size_t cb);
PLATFORM_OLE_API void CoTaskMemFree(void* pv);

inline constexpr ULONG PRSPEC_LPWSTR = 0;
inline constexpr ULONG PRSPEC_PROPID = 1;

struct PROPSPEC
{
    ULONG ulKind;
    union
    {
        PROPID propid;
        const char* lpwstr; // UTF-8 name
    };
};

// The property set's name is the name of property 0; 1 holds the code page.
inline constexpr PROPID PID_DICTIONARY = 0;
inline constexpr PROPID PID_CODEPAGE = 1;
inline constexpr PROPID PID_FIRST_USABLE = 2;

inline constexpr DWORD PROPSETFLAG_DEFAULT = 0;
inline constexpr DWORD PROPSETFLAG_NONSIMPLE = 1;
inline constexpr DWORD PROPSETFLAG_ANSI = 2;
inline constexpr DWORD PROPSETFLAG_UNBUFFERED = 4;
inline constexpr DWORD PROPSETFLAG_CASE_SENSITIVE = 8;

inline constexpr HRESULT STG_E_PROPSETMISMATCHED = static_cast<HRESULT>(0x800300F0);

inline constexpr FMTID FMTID_SummaryInformation{
    0xF29F85E0, 0x4FF9, 0x1068, {0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9}};
inline constexpr FMTID FMTID_DocSummaryInformation{
    0xD5CDD502, 0x2E9C, 0x101B, {0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE}};
inline constexpr FMTID FMTID_UserDefinedProperties{
    0xD5CDD505, 0x2E9C, 0x101B, {0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE}};

// One property as Enum reports it.
struct STATPROPSTG
{
    std::string lpwstrName; // UTF-8, empty when the property has no name
    PROPID propid = 0;
    VARTYPE vt = VT_EMPTY;
};

class IEnumSTATPROPSTG : public IUnknown
{
public:
    // Hands out up to celt records; S_FALSE when fewer were left.
    virtual HRESULT Next(ULONG celt, STATPROPSTG* rgelt, ULONG* pceltFetched) = 0;
    virtual HRESULT Skip(ULONG celt) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumSTATPROPSTG** ppenum) = 0;
};

class IPropertyStorage : public IUnknown
{
public:
    // Properties that do not exist come back as VT_EMPTY; S_FALSE when none exists.
    virtual HRESULT ReadMultiple(ULONG cpspec, const PROPSPEC rgpspec[],
                                 PROPVARIANT rgpropvar[]) = 0;
    // A property given by a name that the set lacks gets the first free id from
    // propidNameFirst (at least 2) on.
    virtual HRESULT WriteMultiple(ULONG cpspec, const PROPSPEC rgpspec[],
                                  const PROPVARIANT rgpropvar[], PROPID propidNameFirst) = 0;
    virtual HRESULT DeleteMultiple(ULONG cpspec, const PROPSPEC rgpspec[]) = 0;
    // Names in task memory (the caller frees each with CoTaskMemFree); null for an id without
    // a name; S_FALSE when none of the ids has one.
    virtual HRESULT ReadPropertyNames(ULONG cpropid, const PROPID rgpropid[],
                                      char* rglpwstrName[]) = 0;
    virtual HRESULT WritePropertyNames(ULONG cpropid, const PROPID rgpropid[],
                                       const char* const rglpwstrName[]) = 0;
    virtual HRESULT Commit(DWORD grfCommitFlags) = 0;
    virtual HRESULT Revert() = 0;
    // The properties other than the dictionary and the code page, by id.
    virtual HRESULT Enum(IEnumSTATPROPSTG** ppenum) = 0;
};

class IPropertySetStorage : public IUnknown
{
public:
    // A new, empty set (replacing one of the same format); grfMode needs write access and
    // STGM_SHARE_EXCLUSIVE.
    virtual HRESULT Create(REFFMTID rfmtid, const CLSID* pclsid, DWORD grfFlags, DWORD grfMode,
                           IPropertyStorage** ppprstg) = 0;
    // STG_E_FILENOTFOUND when the set does not exist.
    virtual HRESULT Open(REFFMTID rfmtid, DWORD grfMode, IPropertyStorage** ppprstg) = 0;
    virtual HRESULT Delete(REFFMTID rfmtid) = 0;
};

// The property sets of a storage; the storage must stay open while they are used.
PLATFORM_OLE_API HRESULT StgCreatePropSetStg(IStorage* pStorage, DWORD reserved,
                                             IPropertySetStorage** ppPropSetStg);

namespace zr
{
// Conversions between DATE (days since 30 December 1899) and FILETIME (100 ns since
// 1 January 1601), both without any time zone; false outside the years 1601 to 9999.
PLATFORM_OLE_API bool DateToFileTime(double date, FILETIME& ft);
PLATFORM_OLE_API bool FileTimeToDate(const FILETIME& ft, double& date);
} // namespace zr
