// RECFF, the record of a null face pair left by cutting a null face apart.
#pragma once

class ZRFace;

// The face on the IN side and the face on the OUT side of the cut.
struct RECFF
{
    ZRFace* in;
    ZRFace* out;
};
