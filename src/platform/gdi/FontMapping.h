#pragma once
// How a logical font becomes an installed font: Windows face names map to
// metric-compatible families (Arial and MS Sans Serif to Liberation Sans,
// Times New Roman to Liberation Serif, Courier New to Liberation Mono, any
// other face to DejaVu Sans), sized in device pixels and drawn without
// antialiasing, so that text pictures are the same on every machine.

#include "platform/gdi/TextTypes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace gdi {

// Text drawing and measuring need a Qt GUI application; a program has one,
// tests and benchmarks get one here on first use.
void EnsureTextEngine();

// The installed family a Windows face name maps to.
QString FamilyForFace(const char* faceName);

// The em size in device pixels when lfHeight is 0.
constexpr int kDefaultEmPixels = 12;

// A logical font realised for one mapping: the Qt font and its measures in
// device pixels.
class DeviceFont {
public:
    // scaleX and scaleY: device pixels per logical unit (their signs do not
    // matter: text is never mirrored). The height follows scaleY; lfWidth is
    // not honoured: every font keeps its natural width.
    DeviceFont(const LOGFONT& logFont, double scaleX, double scaleY);

    const QFont& Font() const { return m_font; }
    const LOGFONT& LogFont() const { return m_logFont; }
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    int Height() const { return m_ascent + m_descent; }
    int EmPixels() const { return m_em; }
    int ExternalLeading() const { return m_leading; }
    int AverageCharWidth() const { return m_average; }
    int MaxCharWidth() const { return m_max; }
    int UnderlinePosition() const { return m_underline; }
    // The advance width of a text in whole device pixels.
    int Advance(const QString& text) const;
    // The escapement as an angle in radians, counter-clockwise on the screen.
    double Angle() const;

private:
    LOGFONT m_logFont;
    QFont m_font;
    QFontMetricsF m_metrics;
    int m_em = 0;
    int m_ascent = 0;
    int m_descent = 0;
    int m_leading = 0;
    int m_average = 0;
    int m_max = 0;
    int m_underline = 1;
};

}  // namespace gdi
