// The pack's button over CButton.
#include "CBCGPButton.h"

IMPLEMENT_DYNAMIC(CBCGPButton, CButton)

CBCGPButton::CBCGPButton() = default;

CBCGPButton::~CBCGPButton() = default;
