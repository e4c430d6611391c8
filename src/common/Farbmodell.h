#pragma once
// Colour models: HSL in floating point for brightness and saturation changes
// of picture and design colours, HSV in bytes for the colour swatches. They
// need nothing but the basic types, so the display library compiles this
// pair as well.

#include "platform/core/Types.h"

// Byte colours of CHSL and AdjustFarbeHSL are three bytes blue, green, red:
// the order of a 24- or 32-bit DIB pixel and of an RGBQUAD.
class CHSL {
public:
    // Every field from the three bytes; the hue lies in [0, 360).
    void FromRGB(const BYTE* bgr);
    // Writes the three bytes from hue, saturation and lightness; the working
    // values and channels are overwritten.
    void ToRGB(BYTE* bgr);

    double GetLightness() const { return m_dLightness; }
    void SetLightness(double lightness) { m_dLightness = lightness; }
    double GetSaturation() const { return m_dSaturation; }
    void SetSaturation(double saturation) { m_dSaturation = saturation; }
    double GetHue() const { return m_dHue; }

    double m_dHue = 0.0;  // degrees
    double m_dSaturation = 0.0;
    double m_dLightness = 0.0;
    // After FromRGB the largest and smallest channel, after ToRGB the two
    // mixing values.
    double m_dArbeit1 = 0.0;
    double m_dArbeit2 = 0.0;
    double m_dRed = 0.0;
    double m_dGreen = 0.0;
    double m_dBlue = 0.0;

private:
    // One channel of ToRGB for the hue angle h.
    double Kanal(double h) const;
};

// Hue, saturation and value as bytes; a full circle of hue is 256.
class CHSV {
public:
    CHSV() = default;
    CHSV(BYTE hue, BYTE saturation, BYTE value) : m_Hue(hue), m_Saturation(saturation), m_Value(value) {}

    void FromRGB(COLORREF colour);
    COLORREF ToRGB() const;

    BYTE m_Hue = 0;
    BYTE m_Saturation = 0;
    BYTE m_Value = 0;
};

// Changes a blue-green-red colour in place: lightnessChange above 0 moves the
// lightness towards 1 by that fraction, below 0 towards 0; the saturation is
// multiplied by |saturationFactor| (at most 1 afterwards).
void AdjustFarbeHSL(BYTE* bgr, double lightnessChange, double saturationFactor);
