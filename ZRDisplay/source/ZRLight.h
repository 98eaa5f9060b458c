// Fixed-function OpenGL lights for code that draws with plain GL lighting: one light with its
// parameters, and a set of lights addressed by name.
#pragma once

#include "ZRDisplayExport.h"

#include <map>
#include <string>

class ZRPoint3D;
class ZRPoint4D;

// One GL light (GL_LIGHT0 + number). The members hold what was last sent to GL; parameters
// never set hold no defined value. Every call acts on the current context.
class ZRDISPLAY_API ZRLight
{
public:
    // A light without a number (-1) and zero values; it makes no GL call.
    ZRLight();
    // Enables the light and sends the position (0, 0, 0, 0): a directional light.
    explicit ZRLight(const int& number);
    // Switches the light off.
    ~ZRLight();

    void EnableLight();
    void DisableLight();
    int GetNumber() const { return m_nNumber; }
    bool IsDirectional() const { return m_fPosition[3] == 0.0f; }

    void SetPosition(const ZRPoint4D& p);
    void MakeDirectional();
    void MakePositional();
    void SetAmbient(const ZRPoint4D& rgba);
    void SetDiffuse(const ZRPoint4D& rgba);
    void SetSpecular(const ZRPoint4D& rgba);
    // The spot and attenuation values apply to positional lights only; a directional light
    // ignores them and keeps nothing.
    void SetSpotDirection(const ZRPoint3D& d);
    void SetSpotExponent(const float& e);
    void SetConeAngle(const float& degrees);
    void SetConstAttenuation(const float& a);
    void SetLinearAttenuation(const float& a);
    void SetQuadraticAttenuation(const float& a);

    static void MakeArray(float* out, const ZRPoint4D& p);
    static void MakeArray(float* out, const ZRPoint3D& p);

private:
    void SendPosition();

    int m_nNumber;
    float m_fPosition[4];
    float m_fAmbient[4];
    float m_fDiffuse[4];
    float m_fSpecular[4];
    float m_fSpotDirection[3];
    float m_fConeAngle;
    float m_fSpotExponent;
    float m_fConstAttenuation;
    float m_fLinearAttenuation;
    float m_fQuadraticAttenuation;
};

// Lights by name (case-sensitive), numbered from 0 in the order they are added; numbers are
// never reused. The manager deletes a light only in DeleteLight: its destructor forgets the
// entries, so lights still registered stay switched on. A copy shares the light objects.
class ZRDISPLAY_API ZRLightMgr
{
public:
    ZRLightMgr() = default;
    ~ZRLightMgr() { m_lights.clear(); }

    // A new light with the next number under name; a light already under that name is no
    // longer owned and stays on in GL.
    void AddLight(const char* name);
    // Disables and deletes the light; a name never added does nothing.
    void DeleteLight(const char* name);
    // These act on the light of that name; a name never added does nothing.
    void EnableLight(const char* name);
    void DisableLight(const char* name);
    void SetPosition(const char* name, const ZRPoint4D& p);

    // The forms by number and the other setters by name do nothing.
    void AddLight(int) {}
    void DeleteLight(int) {}
    void EnableLight(int) {}
    void DisableLight(int) {}
    void EnableAllLights() {}
    void DisableAllLights() {}
    void SetAmbient(const char*, const ZRPoint4D&) {}
    void SetDiffuse(const char*, const ZRPoint4D&) {}
    void SetSpecular(const char*, const ZRPoint4D&) {}
    void SetSpotDirection(const char*, const ZRPoint3D&) {}
    void SetSpotExponent(const char*, const float&) {}
    void SetConeAngle(const char*, const float&) {}
    void SetConstAttenuation(const char*, const float&) {}
    void SetLinearAttenuation(const char*, const float&) {}
    void SetQuadraticAttenuation(const char*, const float&) {}

    // The light of that name, or null.
    ZRLight* GetLight(const char* name) const;
    int GetNextNumber() const { return m_nNextNumber; }

private:
    std::map<std::string, ZRLight*> m_lights;
    int m_nNextNumber = 0;
};
