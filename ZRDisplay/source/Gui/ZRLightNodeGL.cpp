// Light nodes switch the fixed-function GL lights on and off.
#include "ZRLightNode.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace
{

// GL has a fixed number of lights; other indices would only raise GL errors.
bool IsLightIndex(int index)
{
    GLint count = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &count);
    return index >= 0 && index < count;
}

} // namespace

void ZRLightNode::DrawLight(int index, double factor)
{
    if (!IsLightIndex(index))
        return;
    const GLenum light = GL_LIGHT0 + static_cast<GLenum>(index);
    if (!m_bOn)
    {
        const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        glDisable(light);
        glLightfv(light, GL_AMBIENT, black);
        glLightfv(light, GL_SPECULAR, black);
        glLightfv(light, GL_DIFFUSE, black);
        return;
    }
    const ZRPoint3D d = m_cTarget - m_cPosition;
    const double scale = m_dIntensity / 100.0 * factor;
    double rgb[3] = {m_cColor.r * scale, m_cColor.g * scale, m_cColor.b * scale};
    // Brighter than white keeps its hue: the strongest channel is brought down to 1.
    const double largest = std::max({rgb[0], rgb[1], rgb[2]});
    if (largest > 1.0)
        for (double& c : rgb)
            c /= largest;
    const GLfloat diffuse[4] = {static_cast<GLfloat>(rgb[0]), static_cast<GLfloat>(rgb[1]),
                                static_cast<GLfloat>(rgb[2]), 1.0f};
    const GLfloat ambient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    GLfloat position[4];
    if (m_nType == 2)
    {
        // A parallel light shines from infinity against its direction.
        position[0] = static_cast<GLfloat>(-d.x);
        position[1] = static_cast<GLfloat>(-d.y);
        position[2] = static_cast<GLfloat>(-d.z);
        position[3] = 0.0f;
    }
    else
    {
        position[0] = static_cast<GLfloat>(m_cPosition.x);
        position[1] = static_cast<GLfloat>(m_cPosition.y);
        position[2] = static_cast<GLfloat>(m_cPosition.z);
        position[3] = 1.0f;
    }
    glEnable(light);
    glLightfv(light, GL_AMBIENT, ambient);
    glLightfv(light, GL_SPECULAR, diffuse);
    glLightfv(light, GL_DIFFUSE, diffuse);
    glLightfv(light, GL_POSITION, position);
    glLightf(light, GL_CONSTANT_ATTENUATION, 2.0f);
    glLightf(light, GL_LINEAR_ATTENUATION, 1.0f);
    glLightf(light, GL_QUADRATIC_ATTENUATION, 0.5f);
    if (m_nType == 1 || m_nType == 6)
    {
        const GLfloat direction[4] = {static_cast<GLfloat>(d.x), static_cast<GLfloat>(d.y),
                                      static_cast<GLfloat>(d.z), 1.0f};
        glLightfv(light, GL_SPOT_DIRECTION, direction);
        // GL refuses a cone wider than 90 degrees or an exponent outside 0..128 and would keep
        // the previous light's values: out-of-range settings are brought to the nearest limit.
        const double cutoff = std::clamp(m_dSpotAngle * 0.5, 0.0, 90.0);
        const double exponent = std::clamp(m_dSpotFocus * 0.25 + 5.0, 0.0, 128.0);
        glLightf(light, GL_SPOT_CUTOFF, static_cast<GLfloat>(cutoff));
        glLightf(light, GL_SPOT_EXPONENT, static_cast<GLfloat>(exponent));
    }
    else
    {
        glLightf(light, GL_SPOT_CUTOFF, 180.0f);
    }
}

void ZRLightNode::EraseLight(int index)
{
    if (!IsLightIndex(index))
        return;
    const GLenum light = GL_LIGHT0 + static_cast<GLenum>(index);
    glLightf(light, GL_SPOT_CUTOFF, 180.0f);
    glLightf(light, GL_SPOT_EXPONENT, 0.0f);
    glDisable(light);
}
