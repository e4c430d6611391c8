#include "bars/sheet/ParaUmrechnung.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace parasheet {
namespace {

// Enough significant digits to give back the decimal a user typed.
constexpr int kDezimalStellen = 15;

// The decimal digits of |value| split at the point.
struct Dezimal {
    bool negativ = false;
    std::string ganz;
    std::string bruch;
};

Dezimal Zerlege(double value) {
    Dezimal d;
    // %.15g gives back what was typed; exponent forms (tiny or huge values)
    // are spelt out in full instead.
    char text[400];
    std::snprintf(text, sizeof text, "%.*g", kDezimalStellen, std::fabs(value));
    if (std::string(text).find('e') != std::string::npos) {
        std::snprintf(text, sizeof text, "%.*f", kDezimalStellen, std::fabs(value));
    }
    const std::string s(text);
    const auto punkt = s.find('.');
    d.ganz = s.substr(0, punkt);
    d.bruch = punkt == std::string::npos ? std::string() : s.substr(punkt + 1);
    d.negativ = value < 0;
    return d;
}

// The digits with the point moved `stellen` places right: integer part and
// the digits that follow.
std::pair<std::string, std::string> Verschiebe(const Dezimal& d, int stellen) {
    std::string bruch = d.bruch;
    while (int(bruch.size()) < stellen) {
        bruch.push_back('0');
    }
    return {d.ganz + bruch.substr(0, size_t(stellen)), bruch.substr(size_t(stellen))};
}

}  // namespace

long InEinheit(double gezeigt, int stellen) {
    const Dezimal d = Zerlege(gezeigt);
    const long betrag = std::strtol(Verschiebe(d, stellen).first.c_str(), nullptr, 10);
    return d.negativ ? -betrag : betrag;
}

double InZehntelReal(double gezeigt) {
    const Dezimal d = Zerlege(gezeigt);
    const auto [ganz, rest] = Verschiebe(d, 1);
    const std::string text = (d.negativ ? "-" : "") + ganz + (rest.empty() ? "" : "." + rest);
    return std::strtod(text.c_str(), nullptr);
}

double AusZehntelReal(double gespeichert) { return gespeichert / 10.0; }

double AusEinheit(long gespeichert, int stellen) {
    return double(gespeichert) / std::pow(10.0, stellen);
}

long InZehntelGradGerundet(double grad) {
    const Dezimal d = Zerlege(grad);
    const auto [ganz, rest] = Verschiebe(d, 1);
    long betrag = std::strtol(ganz.c_str(), nullptr, 10);
    if (!rest.empty() && rest[0] >= '5') {
        ++betrag;
    }
    return d.negativ ? -betrag : betrag;
}

CString ProzentOderLaengeText(int wert) {
    CString text;
    if (wert > 0) {
        text.Format("%d%%", wert);
    } else {
        text.Format("%.1f", AusEinheit(-wert, 1));
    }
    return text;
}

double TextZahl(const CString& text) {
    const char* begin = text;
    return std::strtod(begin, nullptr);
}

long ProzentOderLaengeWert(const CString& text) {
    if (text.Find('%') >= 0) {
        const char* begin = text;
        return std::strtol(begin, nullptr, 10);
    }
    return -InEinheit(TextZahl(text), 1);
}

}  // namespace parasheet
