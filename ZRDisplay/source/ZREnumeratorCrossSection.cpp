// The renderer base's call of the cross-section renderer at a frame's set-up.
#include "ZREnumerator.h"

#include "ZRCrossSectionEnumerator.h"
#include "ZRDisplayInterface.h"

void ZREnumerator::ShowCrossSection(bool caps, bool lines)
{
    ShowCrossSection(caps, 0, nullptr, lines, 0, nullptr);
}

void ZREnumerator::ShowCrossSection(bool caps, int nCapBuffers, unsigned* capBuffers, bool lines,
                                    int nLineBuffers, unsigned* lineBuffers)
{
    if (m_pDisplayInterface == nullptr)
        return;
    auto* section = dynamic_cast<ZRCrossSectionEnumerator*>(m_pDisplayInterface->GetRenderer(10));
    if (section == nullptr || section == this || !section->IsCappingEnabled())
        return;
    section->SetViewInfo(m_pViewInfo);
    section->SetNodeList(m_pNodeList);
    section->SetRequests(caps, lines, nCapBuffers, capBuffers, nLineBuffers, lineBuffers);
    section->Enumerate();
}
