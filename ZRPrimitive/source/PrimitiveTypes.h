// The primitive types, the groups in which they are shown together, and the two orientations.
#pragma once

// The seventeen primitive types; 0 is none. Stored as 32-bit values.
enum EPrimitiveType : int
{
    PRIMITIVE_NONE = 0,
    PRIMITIVE_CUBOID = 1,
    PRIMITIVE_CYLINDER = 2,
    PRIMITIVE_CONE = 3,
    PRIMITIVE_TRUNCATED_CONE = 4,
    PRIMITIVE_TETRAHEDRON = 5,
    PRIMITIVE_PYRAMID = 6,
    PRIMITIVE_TRUNCATED_PYRAMID = 7,
    PRIMITIVE_TRIANGLE_RIGHTANGLED = 8,
    PRIMITIVE_CIRCLE_SEGMENT = 9,
    PRIMITIVE_SPHERE = 10,
    PRIMITIVE_ELLIPSOID = 11,
    PRIMITIVE_PARABOLOID = 12,
    PRIMITIVE_HYPERBOLOID = 13,
    PRIMITIVE_CHANNEL = 14,
    PRIMITIVE_TRIANGLE_GENERAL = 15,
    PRIMITIVE_ELLIPSE = 16,
    PRIMITIVE_ELLIPTIC_RING = 17
};

// The families of types shown together on the tabs of one property sheet; 0 is none.
enum EPrimitiveGroup : int
{
    PRIMITIVE_GROUP_NONE = 0,
    PRIMITIVE_GROUP_CUBOID = 1,
    PRIMITIVE_GROUP_CYLINDER = 2,
    PRIMITIVE_GROUP_CONE = 3,
    PRIMITIVE_GROUP_TETRAHEDRON = 4,
    PRIMITIVE_GROUP_CIRCLE_SEGMENT = 5,
    PRIMITIVE_GROUP_PYRAMID = 6,
    PRIMITIVE_GROUP_TRIANGLE = 7,
    PRIMITIVE_GROUP_SPHERE = 8,
    PRIMITIVE_GROUP_ELLIPSOID = 9,
    PRIMITIVE_GROUP_PARABOLOID = 10,
    PRIMITIVE_GROUP_HYPERBOLOID = 11,
    PRIMITIVE_GROUP_ELLIPSE = 12
};

// Standing: the body's height runs along +Z. Lying: y and z are exchanged, so the height runs
// along +Y. Any other stored value builds as standing.
enum EPrimitiveOrientation : int
{
    PRIMITIVE_STANDING = 0,
    PRIMITIVE_LYING = 1
};
