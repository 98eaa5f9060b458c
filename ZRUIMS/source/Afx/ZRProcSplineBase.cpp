// The path tool base: construction; its preview is drawn by the window code.
#include "ZRProcSplineBase.h"

ZRProcSplineBase::ZRProcSplineBase(int pointLimit) : ZRPolyProcBase(pointLimit) {}

ZRProcSplineBase::~ZRProcSplineBase() = default;
