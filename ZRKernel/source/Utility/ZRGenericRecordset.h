// ZRGenericRecordset, a recordset of any table: columns read by name into typed values, records
// copied or appended from another recordset or a comma-separated value list, and a record
// found by a list of key columns.
#pragma once

#include "CDaoRecordset.h"
#include "COleVariant.h"
#include "ZRKernelExport.h"

// Opening, moving and closing are the recordset's own operations. Every database failure (a
// missing column, a recordset that cannot be edited, a value that does not fit its column)
// raises CDaoException, which passes to the caller. Copies of Access files that the database
// opens lie below CfxGetCachePath().
class ZRKERNEL_API ZRGenericRecordset : public CDaoRecordset
{
public:
    explicit ZRGenericRecordset(CDaoDatabase* pDatabase);
    ~ZRGenericRecordset() override;

    // Fetches the column of the current record into the member variant; the pointer is valid
    // until the next read.
    COleVariant* GetRequestedValue(const CString& column);
    // The text of a text value ("(null)" becomes the empty text); the empty text for a null
    // field and for a value of any other kind.
    CString GetCString(const CString& column);
    // The value as that type: numbers of another type are converted, anything else gives 0.
    short GetShort(const CString& column);
    long GetLong(const CString& column);
    float GetFloat(const CString& column);
    double GetDouble(const CString& column);
    // True only for the Boolean true (-1).
    bool GetBool(const CString& column);
    // The value as a date, marked valid.
    COleDateTime GetDate(const CString& column);
    // A copy of the member variant as fetched.
    VARIANT GetColumn(const CString& column);
    // The value fetched into a new variant, by name or by position.
    COleVariant GetOleColumn(const CString& column);
    COleVariant GetOleColumn(int index);
    // The number of columns.
    int Fields();
    // Turns the text "(null)" into the empty text.
    static void ClearStringOnSQLNull(CString& text);

    // Write into the record being edited or added: a variant, a text, a Boolean that is true
    // only for exactly 1, a Boolean.
    void SetValue(const CString& column, COleVariant value);
    void SetValue(const CString& column, const CString& text);
    void SetValue(const CString& column, const char* text);
    void SetValue(const CString& column, int& value);
    void SetValue(const CString& column, bool& value);

    // Edits the current record (=) or adds one (+=) with the other recordset's current values,
    // copied by position for as many columns as this recordset has.
    ZRGenericRecordset& operator=(ZRGenericRecordset& other);
    ZRGenericRecordset& operator+=(ZRGenericRecordset& other);
    // Edits the current record (=) or adds one (+=) with the comma-separated values, field i of
    // the list to column i, each as text.
    ZRGenericRecordset& operator=(CString values);
    ZRGenericRecordset& operator+=(CString values);

    // The key columns, separated by commas.
    void SetKeys(const CString& keys);
    // Moves to the first record whose key columns equal the other recordset's current values
    // (or the fields of the value list, in key order); nonzero when one was found, which is
    // then current. Texts compare without regard to case; 16-bit, 32-bit and double keys
    // compare numbers (a list field that is no number finds nothing); a key column of another
    // type is taken as a truth test of that column. All values are bound, never pasted into
    // the criteria.
    int operator==(ZRGenericRecordset& other);
    int operator==(CString& values);

protected:
    COleVariant m_value;
    CString m_keys;

private:
    void CopyFrom(ZRGenericRecordset& other);
    void WriteList(const CString& values);
    int FindKeys(ZRGenericRecordset* other, const CString* values);
};
