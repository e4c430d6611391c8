/*
 * Converts colours between RGB and two hue-based models, and adjusts lightness and saturation
 * through the first. CHSL works in doubles on three bytes in blue, green, red order, with hue in
 * degrees; CHSV works on a COLORREF and keeps hue, saturation and value as bytes. AdjustFarbeHSL
 * runs the whole CHSL path in place: read, change, write back.
 */
#include "common/Farbmodell.h"

#include <algorithm>
#include <cmath>

namespace {

BYTE ToByte(double channel) {
    // Rounds to the nearest byte: 0.5 becomes 128. The channel must lie in 0 to 1, as nothing is
    // clamped here.
    return BYTE(channel * 255.0 + 0.5);
}

}  // namespace

void CHSL::FromRGB(const BYTE* bgr) {
    m_dBlue = bgr[0] / 255.0;
    m_dGreen = bgr[1] / 255.0;
    m_dRed = bgr[2] / 255.0;
    const double maxi = std::max({m_dRed, m_dGreen, m_dBlue});
    const double mini = std::min({m_dRed, m_dGreen, m_dBlue});
    m_dArbeit1 = maxi;
    m_dArbeit2 = mini;
    m_dLightness = (maxi + mini) * 0.5;
    // Greys leave here, because the divisions below need a difference above zero.
    if (maxi == mini) {
        m_dHue = 0.0;
        m_dSaturation = 0.0;
        return;
    }
    const double d = maxi - mini;
    // Neither divisor can be zero, since maxi is greater than mini and both lie in 0 to 1.
    m_dSaturation = m_dLightness <= 0.5 ? d / (maxi + mini) : d / (2.0 - maxi - mini);
    // The tests run in this order and the last match wins; ties give the same
    // hue either way.
    double sechstel = 0.0;
    if (m_dRed == maxi) {
        sechstel = (m_dGreen - m_dBlue) / d;
    }
    if (m_dGreen == maxi) {
        sechstel = 2.0 + (m_dBlue - m_dRed) / d;
    }
    if (m_dBlue == maxi) {
        sechstel = 4.0 + (m_dRed - m_dGreen) / d;
    }
    m_dHue = sechstel * 60.0;
    // Negative only when red leads and blue exceeds green: red 255, green 0, blue 128 gives about
    // -30, stored as 330.
    if (m_dHue < 0.0) {
        m_dHue += 360.0;
    }
}

double CHSL::Kanal(double h) const {
    if (h < 0.0) {
        h += 360.0;
    } else if (h > 360.0) {
        h -= 360.0;
    }
    // Expects the low level in m_dArbeit1 and the high one in m_dArbeit2, as ToRGB sets them;
    // FromRGB leaves them the other way round. The channel rises up to 60 degrees, stays high to
    // 180, falls to 240 and then stays low.
    const double p = m_dArbeit1;
    const double q = m_dArbeit2;
    if (h < 60.0) {
        return p + (q - p) * h / 60.0;
    }
    if (h < 180.0) {
        return q;
    }
    if (h < 240.0) {
        return p + (q - p) * (240.0 - h) / 60.0;
    }
    return p;
}

void CHSL::ToRGB(BYTE* bgr) {
    const double l = m_dLightness;
    const double s = m_dSaturation;
    // Lightness 0.75 with saturation 0.5 gives a low level of 0.625 and a high one of 0.875.
    m_dArbeit1 = l <= 0.5 ? l * (1.0 - s) : l + l * s - s;
    m_dArbeit2 = 2.0 * l - m_dArbeit1;
    if (s == 0.0) {
        m_dRed = m_dGreen = m_dBlue = l;
    } else {
        m_dGreen = Kanal(m_dHue);
        m_dRed = Kanal(m_dHue + 120.0);
        m_dBlue = Kanal(m_dHue + 240.0);
    }
    bgr[0] = ToByte(m_dBlue);
    bgr[1] = ToByte(m_dGreen);
    bgr[2] = ToByte(m_dRed);
}

void CHSV::FromRGB(COLORREF colour) {
    const int r = int(colour & 0xFF);
    const int g = int((colour >> 8) & 0xFF);
    const int b = int((colour >> 16) & 0xFF);
    const int maxi = std::max({r, g, b});
    const int mini = std::min({r, g, b});
    m_Value = BYTE(maxi);
    const int d = maxi - mini;
    m_Saturation = maxi == 0 ? 0 : BYTE(double(d) * 255.0 / maxi + 0.5);
    // Zero here means all channels are equal, as a difference of 1 already rounds to at least 1;
    // dd below is thus never zero.
    if (m_Saturation == 0) {
        m_Hue = 0;
        return;
    }
    const double dd = d;
    double sechstel;
    if (maxi == r) {
        sechstel = (maxi - b) / dd - (maxi - g) / dd;
    } else if (maxi == g) {
        sechstel = (maxi - r) / dd + 2.0 - (maxi - b) / dd;
    } else {
        sechstel = (maxi - g) / dd + 4.0 - (maxi - r) / dd;
    }
    if (sechstel < 0.0) {
        sechstel += 6.0;
    }
    // Scales 0 to 6 onto 0 to 255 with rounding: pure green, at 2, becomes 85.
    m_Hue = BYTE((sechstel * 255.0 + 3.0) / 6.0);
}

COLORREF CHSV::ToRGB() const {
    const int v = m_Value;
    if (m_Saturation == 0) {
        return RGB(BYTE(v), BYTE(v), BYTE(v));
    }
    // The mixing runs on a full scale of 256, not 255.
    const double a = m_Hue * 6.0 / 256.0;
    // The largest hue, 255, gives about 5.98, so the default case below is sector 5.
    const int sektor = int(std::floor(a));
    const double f = a - sektor;
    const double s = m_Saturation;
    const BYTE p = BYTE(v * (256.0 - s) / 256.0);
    const BYTE t = BYTE(v * (256.0 - s * (1.0 - f)) / 256.0);
    const BYTE q = BYTE(v * (256.0 - s * f) / 256.0);
    const BYTE V = BYTE(v);
    switch (sektor) {
    case 0: return RGB(V, t, p);
    case 1: return RGB(q, V, p);
    case 2: return RGB(p, V, t);
    case 3: return RGB(p, q, V);
    case 4: return RGB(t, p, V);
    default: return RGB(V, p, q);
    }
}

void AdjustFarbeHSL(BYTE* bgr, double lightnessChange, double saturationFactor) {
    CHSL hsl;
    hsl.FromRGB(bgr);
    const double l = hsl.GetLightness();
    // Moves by a share of the way to white or black: from 0.4, a change of 0.5 gives 0.7 and -0.5
    // gives 0.2.
    double neu = lightnessChange > 0.0 ? l + lightnessChange * (1.0 - l) : l + lightnessChange * l;
    neu = std::clamp(neu, 0.0, 1.0);
    hsl.SetLightness(neu);
    // The factor's sign is ignored, and a grey stays grey whatever the factor.
    hsl.SetSaturation(std::min(hsl.GetSaturation() * std::fabs(saturationFactor), 1.0));
    hsl.ToRGB(bgr);
}
