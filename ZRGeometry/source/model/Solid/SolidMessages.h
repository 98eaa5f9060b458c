// The messages that rounding and bevelling show to the user, by their string numbers.
#pragma once

namespace zr::solidmsg
{
constexpr unsigned kSelectionError = 3517;
constexpr unsigned kChamferOutline = 3264;
constexpr unsigned kChamferOutsideEdge = 3847;
constexpr unsigned kEdgeChamferFailed = 3119;
constexpr unsigned kEdgeFilletFailed = 3216;
constexpr unsigned kFaceFilletFailed = 3139;

// Shows the message of that number with an OK button.
void Show(unsigned id);
} // namespace zr::solidmsg
