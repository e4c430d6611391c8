#include "views/hilfslinie/VektorLeser.h"

#include <array>

namespace {

std::array<CVektorLeser*, 3> s_aLeser{};

bool Gueltig(VektorFormat format) {
    return format >= kVektorDxf && format <= kVektorIllustrator;
}

}  // namespace

void SetVektorLeser(VektorFormat format, CVektorLeser* leser) {
    if (Gueltig(format)) {
        s_aLeser[size_t(format)] = leser;
    }
}

CVektorLeser* GetVektorLeser(VektorFormat format) {
    return Gueltig(format) ? s_aLeser[size_t(format)] : nullptr;
}
