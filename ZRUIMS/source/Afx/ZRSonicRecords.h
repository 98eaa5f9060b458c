// The rows of the acoustic material database as plain records: building materials, object
// materials and rule sets. Band arrays run over 125, 250, 500, 1000, 2000 and 4000 Hz.
#pragma once

#include "ZRString.h"

// A material of room surfaces ("tbl_BuildingMaterials").
struct ZRSonicRecordBuildingMaterial
{
    ZRString InternalName;
    ZRString DisplayName;
    double Alpha[6] = {};      // absorption coefficient per band, 0 to 1
    double Scattering[6] = {}; // scattering coefficient per band, 0 to 1
    bool Wall = false;         // may be used on walls
    bool Floor = false;
    bool Ceiling = false;
    bool Furnishing = false;
    ZRString Description;
    ZRString GroupName;
};

// An absorbing object placed in a room ("tbl_ObjectMaterials").
struct ZRSonicRecordObjectMaterial
{
    ZRString InternalName;
    ZRString DisplayName;
    ZRString GroupName;
    bool Preference = false; // a preferred object material
    ZRString Description;
    double ReferenceArea = 0.0;
    double Alpha[6] = {};
    double Scattering[6] = {};
    ZRString Reference;
    bool Masking = false;
    bool Wall = false; // may be placed on walls
    bool Floor = false;
    bool Ceiling = false;
};

// A room usage type ("tbl_Rulesets"): the target reverberation time of a room of volume V is
// A * log10(V) + B seconds; the band values are the permitted shortfall and excess in percent.
struct ZRSonicRecordRuleset
{
    ZRString InternalName;
    ZRString DisplayName;
    double ReverberationParamA = 0.0;
    double ReverberationParamB = 0.0;
    double MinReverberation[6] = {};
    double MaxReverberation[6] = {};
};
