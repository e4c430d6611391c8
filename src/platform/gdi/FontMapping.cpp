#include "platform/gdi/FontMapping.h"

#include <strings.h>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <numbers>

namespace gdi {

namespace {

// Measures at this em size give the ratio between cell and em heights.
constexpr double kReferenceEm = 1000.0;
// The weight a LOGFONT asks for with FW_DONTCARE.
constexpr int kDefaultWeight = FW_NORMAL;

QFont BaseFont(const LOGFONT& logFont) {
    EnsureTextEngine();
    QFont font(FamilyForFace(logFont.lfFaceName));
    // An exact family: no substitution by fontconfig's nearest match, and
    // one-bit glyphs without hinting differences between machines.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    const int weight = logFont.lfWeight == FW_DONTCARE ? kDefaultWeight : int(logFont.lfWeight);
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    return font;
}

}  // namespace

void EnsureTextEngine() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (QCoreApplication::instance() != nullptr) {
            return;
        }
        static int argc = 1;
        static char name[] = "quillet";
        static char* argv[] = {name, nullptr};
        // Ends with the process, like a program's own, so that the font
        // caches are released.
        static QGuiApplication* application = new QGuiApplication(argc, argv);
        std::atexit([] { delete application; });
    });
}

QString FamilyForFace(const char* faceName) {
    struct Mapping {
        const char* face;
        const char* family;
    };
    static constexpr Mapping kMappings[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    if (faceName != nullptr) {
        for (const Mapping& m : kMappings) {
            if (strcasecmp(faceName, m.face) == 0) {
                return QString::fromLatin1(m.family);
            }
        }
    }
    return QStringLiteral("DejaVu Sans");
}

DeviceFont::DeviceFont(const LOGFONT& logFont, double scaleX, double scaleY)
    : m_logFont(logFont), m_font(BaseFont(logFont)), m_metrics(m_font) {
    (void)scaleX;
    const double scale = std::fabs(scaleY);
    double em = kDefaultEmPixels;
    if (logFont.lfHeight < 0) {
        em = -double(logFont.lfHeight) * scale;
    } else if (logFont.lfHeight > 0) {
        // A cell height: the em size whose ascent plus descent fills it.
        QFont reference = m_font;
        reference.setPixelSize(int(kReferenceEm));
        const QFontMetricsF metrics(reference);
        const double cell = metrics.ascent() + metrics.descent();
        em = cell > 0 ? double(logFont.lfHeight) * scale * kReferenceEm / cell : 0.0;
    }
    m_em = std::max(1, int(std::lround(em)));
    m_font.setPixelSize(m_em);
    m_metrics = QFontMetricsF(m_font);
    m_ascent = int(std::ceil(m_metrics.ascent()));
    m_descent = int(std::ceil(m_metrics.descent()));
    m_leading = std::max(0, int(std::lround(m_metrics.leading())));
    m_average = int(std::lround(m_metrics.averageCharWidth()));
    m_max = int(std::lround(m_metrics.maxWidth()));
    m_underline = std::max(1, int(std::lround(m_metrics.underlinePos())));
}

int DeviceFont::Advance(const QString& text) const {
    return int(std::lround(m_metrics.horizontalAdvance(text)));
}

double DeviceFont::Angle() const {
    return m_logFont.lfEscapement / 10.0 * std::numbers::pi / 180.0;
}

}  // namespace gdi
