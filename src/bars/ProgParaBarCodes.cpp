/*
 * Packs what is typed into the fringe and division boxes into signed 16-bit codes and turns such
 * codes back into text. In a fringe code the sign tells the unit: above zero it is a percentage,
 * otherwise a length in negated tenths of a millimetre. Under division kind 1 the low byte follows
 * the same rule while the high byte holds a second, unsigned length, so the two division readers
 * each pick out their own byte.
 */
#include "bars/ProgParaBarCodes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "controls/ParaEditBox.h"

namespace {

constexpr int kProgProzentMax = 100;
// The division length is minus a signed byte of tenths.
constexpr int kProgTeilungLaengeMax = 128;

bool ProgHatProzent(const char* text) {
    return text != nullptr && std::strchr(text, '%') != nullptr;
}

// The whole number before the '%', kept within 0 ... 100.
ProgCode ProgProzent(const char* text) {
    const int value = std::atoi(text);
    const int kept = std::clamp(value, 0, kProgProzentMax);
    // "150%" gives 100 and "-5%" gives 0, both marked as changed.
    return {int16_t(kept), kept != value};
}

}  // namespace

int ProgZehntel(double millimetres) {
    // A tolerance far below a tenth, so that 1.2 (1.19999... in binary) gives 12.
    constexpr double kToleranz = 1e-6;
    const double tenths = millimetres * 10.0;
    return int(tenths < 0 ? std::ceil(tenths - kToleranz) : std::floor(tenths + kToleranz));
}

ProgCode ProgRandCode(const char* text) {
    if (text == nullptr) {
        return {};
    }
    if (ProgHatProzent(text)) {
        return ProgProzent(text);
    }
    return {int16_t(-ProgZehntel(ParaEditAtof(text))), false};
}

CString ProgRandText(int16_t code) {
    CString text;
    if (code > 0) {
        text.Format("%d%%", int(code));
    } else {
        text.Format("%.1f", -code / 10.0);
    }
    return text;
}

ProgCode ProgTeilungCode(int teilung, const char* teilungText, const char* minText) {
    if (teilungText == nullptr) {
        return {};
    }
    if (teilung != 1) {
        return {int16_t(std::atoi(teilungText)), false};
    }
    ProgCode low;
    if (ProgHatProzent(teilungText)) {
        low = ProgProzent(teilungText);
    } else {
        const int tenths = ProgZehntel(ParaEditAtof(teilungText));
        const int kept = std::clamp(tenths, 0, kProgTeilungLaengeMax);
        low = {int16_t(-kept), kept != tenths};
    }
    const int high = minText != nullptr ? std::clamp(ProgZehntel(ParaEditAtof(minText)), 0, 255) : 0;
    // The mask keeps the sign bits of a negative low code out of the high byte: -12 is 0xF4, so
    // with a minimum of 2.0 mm (20, 0x14) the code is 0x14F4.
    const auto packed = uint16_t((high << 8) | (low.code & 0xFF));
    return {int16_t(packed), low.geklemmt};
}

CString ProgTeilungText(int16_t code) {
    // The signed byte brings the sign back: 0xF4 is -12 again and reads "1.2".
    const auto low = int8_t(code & 0xFF);
    CString text;
    if (low > 0) {
        text.Format("%d%%", std::abs(int(low)));
    } else {
        text.Format("%.1f", -low / 10.0);
    }
    return text;
}

CString ProgMinLaengeText(int16_t code) {
    CString text;
    text.Format("%.1f", ((uint16_t(code) >> 8) & 0xFF) / 10.0);
    return text;
}
