// The GL calls of the fixed-function lights.
#include "ZRLight.h"

#include "ZRPoint3D.h"
#include "ZRPoint4D.h"

#include <epoxy/gl.h>

// A light made without a number has none (-1): switching it on or off touches no GL light,
// where an unset number would hit an arbitrary one.
ZRLight::ZRLight()
    : m_nNumber(-1), m_fPosition{}, m_fAmbient{}, m_fDiffuse{}, m_fSpecular{}, m_fSpotDirection{},
      m_fConeAngle(0.0f), m_fSpotExponent(0.0f), m_fConstAttenuation(0.0f),
      m_fLinearAttenuation(0.0f), m_fQuadraticAttenuation(0.0f)
{
}

ZRLight::ZRLight(const int& number) : ZRLight()
{
    m_nNumber = number;
    glEnable(GLenum(GL_LIGHT0 + number));
    m_fPosition[0] = m_fPosition[1] = m_fPosition[2] = m_fPosition[3] = 0.0f;
    SendPosition();
}

ZRLight::~ZRLight()
{
    DisableLight();
}

void ZRLight::EnableLight()
{
    if (m_nNumber < 0)
        return;
    glEnable(GL_LIGHTING);
    glEnable(GLenum(GL_LIGHT0 + m_nNumber));
}

void ZRLight::DisableLight()
{
    if (m_nNumber < 0)
        return;
    glDisable(GLenum(GL_LIGHT0 + m_nNumber));
}

void ZRLight::SendPosition()
{
    if (m_nNumber < 0)
        return;
    glLightfv(GLenum(GL_LIGHT0 + m_nNumber), GL_POSITION, m_fPosition);
}

void ZRLight::SetPosition(const ZRPoint4D& p)
{
    MakeArray(m_fPosition, p);
    SendPosition();
}

void ZRLight::MakeDirectional()
{
    m_fPosition[3] = 0.0f;
    SendPosition();
}

void ZRLight::MakePositional()
{
    m_fPosition[3] = 1.0f;
    SendPosition();
}

void ZRLight::SetAmbient(const ZRPoint4D& rgba)
{
    MakeArray(m_fAmbient, rgba);
    glLightfv(GLenum(GL_LIGHT0 + m_nNumber), GL_AMBIENT, m_fAmbient);
}

void ZRLight::SetDiffuse(const ZRPoint4D& rgba)
{
    MakeArray(m_fDiffuse, rgba);
    glLightfv(GLenum(GL_LIGHT0 + m_nNumber), GL_DIFFUSE, m_fDiffuse);
}

void ZRLight::SetSpecular(const ZRPoint4D& rgba)
{
    MakeArray(m_fSpecular, rgba);
    glLightfv(GLenum(GL_LIGHT0 + m_nNumber), GL_SPECULAR, m_fSpecular);
}

void ZRLight::SetSpotDirection(const ZRPoint3D& d)
{
    if (IsDirectional())
        return;
    MakeArray(m_fSpotDirection, d);
    glLightfv(GLenum(GL_LIGHT0 + m_nNumber), GL_SPOT_DIRECTION, m_fSpotDirection);
}

void ZRLight::SetSpotExponent(const float& e)
{
    if (IsDirectional())
        return;
    m_fSpotExponent = e;
    glLightf(GLenum(GL_LIGHT0 + m_nNumber), GL_SPOT_EXPONENT, e);
}

void ZRLight::SetConeAngle(const float& degrees)
{
    if (IsDirectional())
        return;
    m_fConeAngle = degrees;
    glLightf(GLenum(GL_LIGHT0 + m_nNumber), GL_SPOT_CUTOFF, degrees);
}

void ZRLight::SetConstAttenuation(const float& a)
{
    if (IsDirectional())
        return;
    m_fConstAttenuation = a;
    glLightf(GLenum(GL_LIGHT0 + m_nNumber), GL_CONSTANT_ATTENUATION, a);
}

void ZRLight::SetLinearAttenuation(const float& a)
{
    if (IsDirectional())
        return;
    m_fLinearAttenuation = a;
    glLightf(GLenum(GL_LIGHT0 + m_nNumber), GL_LINEAR_ATTENUATION, a);
}

void ZRLight::SetQuadraticAttenuation(const float& a)
{
    if (IsDirectional())
        return;
    m_fQuadraticAttenuation = a;
    glLightf(GLenum(GL_LIGHT0 + m_nNumber), GL_QUADRATIC_ATTENUATION, a);
}

void ZRLight::MakeArray(float* out, const ZRPoint4D& p)
{
    out[0] = float(p.x);
    out[1] = float(p.y);
    out[2] = float(p.z);
    out[3] = float(p.w);
}

void ZRLight::MakeArray(float* out, const ZRPoint3D& p)
{
    out[0] = float(p.x);
    out[1] = float(p.y);
    out[2] = float(p.z);
}

void ZRLightMgr::AddLight(const char* name)
{
    if (name == nullptr)
        return;
    m_lights[name] = new ZRLight(m_nNextNumber++);
}

void ZRLightMgr::DeleteLight(const char* name)
{
    if (name == nullptr)
        return;
    auto it = m_lights.find(name);
    if (it == m_lights.end())
        return;
    delete it->second; // the destructor switches the light off
    m_lights.erase(it);
}

ZRLight* ZRLightMgr::GetLight(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    auto it = m_lights.find(name);
    return it == m_lights.end() ? nullptr : it->second;
}

void ZRLightMgr::EnableLight(const char* name)
{
    if (ZRLight* light = GetLight(name))
        light->EnableLight();
}

void ZRLightMgr::DisableLight(const char* name)
{
    if (ZRLight* light = GetLight(name))
        light->DisableLight();
}

void ZRLightMgr::SetPosition(const char* name, const ZRPoint4D& p)
{
    if (ZRLight* light = GetLight(name))
        light->SetPosition(p);
}
