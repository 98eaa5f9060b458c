// The checks that every primitive build runs before it changes anything: a model, a segment
// count within the type's bounds, and dimensions that make a solid.
#pragma once

class ZRModel;

namespace zr::primitive
{
// Each check answers true when the request may go on; otherwise it writes its level 2 line
// under the given source file and line (the creator's) and answers false.

// "CreatePrimitive requested without a model."
bool CheckModel(const char* file, long line, const ZRModel* model);
// "CreatePrimitive requested for an invalid segmentation: <count>."
bool CheckSegments(const char* file, long line, int segments, int lowest, int highest);
// A length: finite and above GMath::Tight; "CreatePrimitive requested for an invalid value of
// <name>: <value>." otherwise.
bool CheckLength(const char* file, long line, const char* name, double value);
// Any finite value (an offset); the same line otherwise.
bool CheckFinite(const char* file, long line, const char* name, double value);
// An opening angle in degrees: finite, above GMath::Tight and no more than a full turn (within
// GMath::Tight in radians); the same line otherwise.
bool CheckOpening(const char* file, long line, const char* name, double degrees);
// Three sides of which each is shorter than the other two together (by more than
// GMath::Tight); "CreatePrimitive requested for edge lengths that form no triangle: <a>, <b>,
// <c>." otherwise. The sides are checked as lengths first.
bool CheckTriangle(const char* file, long line, double a, double b, double c);
// A value that must stay below a limit (a wall below its radius, a narrow end below the wide
// one; equal passes when allowEqual); "CreatePrimitive requested for <name> <value> not below
// <limitName> <limit>." otherwise.
bool CheckBelow(const char* file, long line, const char* name, double value,
                const char* limitName, double limit, bool allowEqual);
} // namespace zr::primitive
