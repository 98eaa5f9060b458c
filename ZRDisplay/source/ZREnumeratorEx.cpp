// The styled-renderer base without GL: construction, view-change tracking, the pass matrices
// worked out on the processor, the base's face batch and the out-of-memory message.
#include "ZREnumeratorEx.h"

#include "AfxMessageBox.h"
#include "NodeDrawState.h"
#include "PlacementBatches.h"
#include "ProjectionMatrices.h"
#include "SamplingRoutines.h"
#include "ZRPoint2D.h"
#include "ZRString.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>

int ZREnumeratorEx::s_nDepthStencilSupport = 0;

namespace
{

// Normalised, or unchanged when its length is 0.
ZRPoint3D Normalised(const ZRPoint3D& v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0 ? ZRPoint3D(v.x / length, v.y / length, v.z / length) : v;
}

bool SameCorners(const ZRRect& a, const ZRRect& b)
{
    return a.min == b.min && a.max == b.max;
}

} // namespace

ZREnumeratorEx::ZREnumeratorEx(ZRDisplayInterface* di)
    : ZREnumerator(di), m_storedScreenArea(0.0, 0.0, 0.0, 0.0), m_storedViewArea(0.0, 0.0, 0.0, 0.0)
{
    ZRFrameInfo::Reset();
    m_random.Seed(7937);
}

ZREnumeratorEx::~ZREnumeratorEx() = default;

bool ZREnumeratorEx::IsViewChanged()
{
    if (ZRModmat(m_dProjection) != m_storedProjection ||
        ZRModmat(m_dModelView) != m_storedModelView)
        return true;
    if (m_pViewInfo == nullptr)
        return false;
    return !SameCorners(m_pViewInfo->GetTotalScreenArea(), m_storedScreenArea) ||
           !SameCorners(m_pViewInfo->GetTotalViewArea(), m_storedViewArea);
}

void ZREnumeratorEx::StoreViewState()
{
    m_storedProjection = ZRModmat(m_dProjection);
    m_storedModelView = ZRModmat(m_dModelView);
    if (m_pViewInfo == nullptr)
        return;
    m_storedScreenArea = m_pViewInfo->GetTotalScreenArea();
    m_storedViewArea = m_pViewInfo->GetTotalViewArea();
}

void ZREnumeratorEx::ComputePassProjection(const double* projection, int width, int height)
{
    double dx = 0.0;
    double dy = 0.0;
    if (m_nCurrentAntiAliasPass > 0)
    {
        const double u1 = m_random.NextFraction();
        const double u2 = m_random.NextFraction();
        // A side of no pixels is not shifted (rather than by an infinite amount).
        if (width > 0)
            dx = (u1 - 0.5) * 2.0 / width;
        if (height > 0)
            dy = (u2 - 0.5) * 2.0 / height;
    }
    zrdisplay::JitterProjection(projection, dx, dy, m_dPassProjection);
}

void ZREnumeratorEx::ComputePassModelView(const double* modelView)
{
    m_ptPassEye = m_ptEye;
    m_vPassDirection = m_vDirection;
    m_vPassUp = m_vUp;
    if (m_bDepthOfField && m_bPerspective)
    {
        const ZRPoint3D focus = m_ptPassEye + m_vPassDirection * m_dFocusDistance;
        const ZRPoint3D& d = m_vPassDirection;
        const ZRPoint3D& u = m_vPassUp;
        const ZRPoint3D right = Normalised(
            ZRPoint3D(d.y * u.z - d.z * u.y, d.z * u.x - d.x * u.z, d.x * u.y - d.y * u.x));
        const int pass = m_nCurrentAntiAliasPass;
        const double h2 = RadicalInverse(pass, 2);
        const double h3 = RadicalInverse(pass, 3);
        const double lens = 2.5 * m_dApertureSize;
        m_ptPassEye += m_vPassUp * (lens * (2.0 * h2 - 1.0));
        m_ptPassEye += right * (lens * (2.0 * h3 - 1.0));
        // The look from the moved eye at the focus point. GL would take it in y-up coordinates
        // and turn back by -90 degrees about x; the product is this look in the scene's z-up
        // coordinates.
        zrdisplay::LookAtMatrix(m_ptPassEye, focus, m_vPassUp, m_dPassModelView);
    }
    else
        std::copy(modelView, modelView + 16, m_dPassModelView);
    zrdisplay::InvertMatrix(m_dPassModelView, m_dPassModelViewInv);
}

bool ZREnumeratorEx::GetSceneFaceBatch(int, zrdisplay::BatchPass& batch,
                                       std::function<void()>& beforeBatch)
{
    batch.geometry = zrdisplay::BatchGeometry::Faces;
    batch.normals = true;
    batch.colors = zrdisplay::BatchPass::Colors::PerVertex;
    batch.colorSet = 0;
    beforeBatch = nullptr;
    return true;
}

void ZREnumeratorEx::ReportOutOfMemory()
{
    const ZRString text(kOutOfMemoryMessage, m_nStage);
    AfxMessageBox(text.GetString(), MB_OK);
}
