// One lit scene light as the processor-side light sampling reads it.
#pragma once

#include "ZRPoint3D.h"

class ZRLightNode;

// Built by the scene collector for a light that is on and has an intensity other than 0.
struct SceneLightEntry
{
    ZRLightNode* node = nullptr;
    // The node's fourth point.
    ZRPoint3D position;
    // Unit vector from the fourth towards the fifth point of the node.
    ZRPoint3D direction;
    // Linear light: the squares of the light colour's red, green and blue (0..1).
    double colour[3] = {0.0, 0.0, 0.0};
    // The light's intensity in percent divided by 100.
    double intensity = 0.0;
};
