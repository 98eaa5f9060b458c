// The ribbon description with the high-resolution pictures.
#include "ZRRibbonInfo.h"

#include "RegistryInfo.h"
#include "ZRLoadTimeState.h"

ZRRibbonInfo::ZRRibbonInfo(bool highResolution) : m_bHighResolution(highResolution)
{
    SetOptionWord(81);
}

ZRRibbonInfo::~ZRRibbonInfo() = default;

BOOL ZRRibbonInfo::FromTag(const std::string& strTag)
{
    if (!CBCGPRibbonInfo::FromTag(strTag))
        return FALSE;
    if (!m_bHighResolution)
        return TRUE;
    RegistryInfo registry;
    bool scaleImages = false;
    registry.GetValue("Velmora\\Settings\\ControlBars", "ScaleImages", scaleImages, false, true);
    std::vector<XImage*> images;
    GetArrayImages(images);
    const XMainButton& main = GetRibbonBar().m_MainButton;
    for (XImage* image : images)
    {
        if (image->m_ID.IsEmpty())
            continue;
        const zr::HighDpiRibbonImage* row = zr::FindHighDpiRibbonImage(image->m_ID.m_Value);
        if (row == nullptr)
            continue;
        image->m_ID.m_Value = row->replacementId;
        image->m_ID.m_Name = row->replacementName;
        if (!scaleImages)
            image->m_bDontScale = TRUE;
        if (image != &main.m_Image && image != &main.m_ImageSmall)
            image->m_Size = SIZE{row->imageSize, row->imageSize};
    }
    return TRUE;
}
