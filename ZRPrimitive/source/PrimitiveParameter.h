// The base of the primitive parameter records: the initialised flag, the segmentation settings
// and suggestion of the round types, and the field table through which every concrete record
// is reset, saved, read, compared and merged.
#pragma once

#include "GMath.h"
#include "ZRPrimitiveExport.h"
#include "ZRPropertyColl.h"

#include <span>

// The flag that tells whether a record has been filled from a first source.
class ZRPRIMITIVE_API ZRPrimitiveParameter
{
public:
    bool IsInitialized() const { return m_bInitialized; }

    bool m_bInitialized = false;
};

// A record of a round type: its perimeter gives the suggested segment count. The bounds of the
// type's segment count travel with the record; building checks the creator's own bounds.
class ZRPRIMITIVE_API ZRPrimitiveParameterSegmentation : public ZRPrimitiveParameter
{
public:
    // The settings key of the segmentation settings, below the program's base key.
    static constexpr const char* SettingsKey = "IObjects\\Primitive\\";

    ZRPrimitiveParameterSegmentation(int lowerBound, int upperBound)
        : m_nLowerSegmentBound(lowerBound), m_nUpperSegmentBound(upperBound)
    {
    }
    ZRPrimitiveParameterSegmentation(const ZRPrimitiveParameterSegmentation&) = default;
    ZRPrimitiveParameterSegmentation& operator=(const ZRPrimitiveParameterSegmentation&) = default;

    // The length round the body that the segments divide, in centimetres.
    virtual double GetPerimeter() const = 0;

    // The settings "MinSegments" (6), "MaxSegments" (32000) and "MaxSegmentLength" (5.0); a
    // missing value gives its default, which is then stored.
    static int GetMinSegments();
    static int GetMaxSegments();
    static double GetMaximalSegmentlength();
    // The perimeter divided by the maximal segment length, rounded up, clamped to the minimum
    // and maximum settings (the minimum tested first). A quotient that is not finite (a
    // stored segment length of 0) counts as above every maximum.
    int GetSegmentationSuggestion() const;

    int GetLowerSegmentBound() const { return m_nLowerSegmentBound; }
    int GetUpperSegmentBound() const { return m_nUpperSegmentBound; }

protected:
    // Records are held by value; none is deleted through this base.
    ~ZRPrimitiveParameterSegmentation() = default;

    int m_nLowerSegmentBound;
    int m_nUpperSegmentBound;
};

namespace zr::primitive
{
// One value of a record: its key, the member that holds it (a length or angle, or the segment
// count) and the member of its defined flag.
template <class Record> struct ParameterField
{
    const char* key;
    double Record::*value;
    int Record::*count;
    bool Record::*defined;
};

// Ramanujan's approximation of the perimeter of the ellipse with half axes a and b.
double EllipsePerimeter(double a, double b);
// The perimeter estimate of the ellipsoid and paraboloid records, (π / 2) · (a + b +
// √(2 (a² + b²))).
double EllipsoidPerimeter(double a, double b);
} // namespace zr::primitive

// The operations every concrete record shares, driven by the record's table of values
// (`Record::Fields`, in the order of its keys). Values are equal when they differ by less than
// GMath::Tight; segment counts are compared as doubles.
template <class Record, class Base> class ZRPrimitiveParameterRecord : public Base
{
public:
    using Field = zr::primitive::ParameterField<Record>;
    using Base::Base;

    // Not initialised, every defined flag set.
    void Init()
    {
        this->m_bInitialized = false;
        for (const Field& f : Record::Fields())
            Self().*f.defined = true;
    }

    // Writes the values under their keys: doubles as doubles, the segment count as an int.
    void LocalSave(ZRPropertyColl& coll) const
    {
        for (const Field& f : Record::Fields())
            if (f.value)
                coll.Add(f.key, Self().*f.value);
            else
                coll.Add(f.key, Self().*f.count);
    }

    // Reads the values; a missing key, or one stored with another type, leaves its value.
    void LocalRead(const ZRPropertyColl& coll, int /*version*/)
    {
        for (const Field& f : Record::Fields())
            if (f.value)
                coll.Get(f.key, Self().*f.value);
            else
                coll.Get(f.key, Self().*f.count);
    }

    // Clears the defined flag of every value that differs from the other record's; flags are
    // only ever cleared, so a flag that stays set marks a value all compared records share.
    void UpdateDefined(const Record& other)
    {
        for (const Field& f : Record::Fields())
            if (!IsEqual(Self(), other, f))
                Self().*f.defined = false;
    }

    // A record that is not initialised becomes a copy of the other's values with every flag
    // set and answers false. Otherwise each value that is defined in the other record and
    // differs from this one's counts as a change and is taken unless testOnly is set (which
    // answers true at the first change); true when a value differed.
    bool UpdateConfiguration(const Record& other, bool testOnly)
    {
        if (!this->m_bInitialized)
        {
            Init();
            for (const Field& f : Record::Fields())
                Take(other, f);
            this->m_bInitialized = true;
            return false;
        }
        bool changed = false;
        for (const Field& f : Record::Fields())
        {
            if (!(other.*f.defined) || IsEqual(Self(), other, f))
                continue;
            if (testOnly)
                return true;
            changed = true;
            Take(other, f);
        }
        return changed;
    }

private:
    Record& Self() { return static_cast<Record&>(*this); }
    const Record& Self() const { return static_cast<const Record&>(*this); }

    static double Value(const Record& r, const Field& f)
    {
        return f.value ? r.*f.value : static_cast<double>(r.*f.count);
    }
    static bool IsEqual(const Record& a, const Record& b, const Field& f)
    {
        return GMath::IsEqual(Value(a, f), Value(b, f), GMath::Tight);
    }
    void Take(const Record& other, const Field& f)
    {
        if (f.value)
            Self().*f.value = other.*f.value;
        else
            Self().*f.count = other.*f.count;
    }
};
