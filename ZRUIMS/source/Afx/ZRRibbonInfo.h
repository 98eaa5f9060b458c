// ZRRibbonInfo: the main program's ribbon description, which takes the high-resolution button
// pictures on high-resolution screens.
#pragma once

#include "CBCGPRibbonInfo.h"
#include "ZRUIMSExport.h"

// With the high-resolution flag, reading a description replaces the image strips the
// high-DPI table names (1323 and 1324) by their high-resolution strips and sizes; the main
// button's images keep their sizes. "ScaleImages" under "Velmora\Settings\ControlBars"
// (default false, written back when missing) decides whether the pack may still scale them.
class ZRUIMS_API ZRRibbonInfo : public CBCGPRibbonInfo
{
public:
    explicit ZRRibbonInfo(bool highResolution);
    ~ZRRibbonInfo() override;

    BOOL FromTag(const std::string& strTag) override;
    bool IsHighResolution() const { return m_bHighResolution; }

private:
    bool m_bHighResolution;
};
