// ZRDll: objects of plug-in classes created from a library file name and a class name.
#pragma once

#include "ZRKernelExport.h"

class CObject;
class ZRString;
struct CRuntimeClass;

class ZRKERNEL_API ZRDll
{
public:
    // A new object (owned by the caller) of the class named `className` (exact spelling).
    // Classes found once are remembered for the rest of the process, whatever library name is
    // given later. Otherwise `library` (a plain file name such as "ZRWall8.dll", or empty) is
    // loaded and only its classes are searched; when it is empty or does not load, every loaded
    // library and then the program are searched. A class that is not found gives `fallback`
    // (may be null); the result is null when there is no class at all or the class cannot
    // create objects. Libraries loaded here stay loaded. Nothing is reported here; LoadLibrary
    // logs a refused library name (one with a folder part).
    static CObject* CreateObject(const ZRString& library, const ZRString& className,
                                 CRuntimeClass* fallback);
};
