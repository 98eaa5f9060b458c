// The framework's array of untyped pointers and its typed view, which hands out the pointers
// as the element type.
#pragma once

#include "CArray.h"

// Pointers are stored, never owned.
class CPtrArray : public CArray<void*, void*>
{
};

// BASE_CLASS is the untyped array (CPtrArray), TYPE a pointer type.
template <class BASE_CLASS, class TYPE> class CTypedPtrArray : public BASE_CLASS
{
public:
    TYPE GetAt(int i) const { return static_cast<TYPE>(BASE_CLASS::GetAt(i)); }
    TYPE& ElementAt(int i) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(i)); }
    void SetAt(int i, TYPE item) { BASE_CLASS::SetAt(i, item); }
    TYPE operator[](int i) const { return GetAt(i); }
    TYPE& operator[](int i) { return ElementAt(i); }
    int Add(TYPE item) { return BASE_CLASS::Add(item); }
    void InsertAt(int i, TYPE item, int count = 1) { BASE_CLASS::InsertAt(i, item, count); }
};
