#include "shell/helpers/FileNames.h"

#include <strings.h>

#include <cstring>

namespace {

constexpr const char* kVerboteneZeichen = "\"'./:<>\\|";

constexpr const char* kGeraetenamen[] = {
    "PRN",  "AUX",  "CLOCK$", "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1",   "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
};

bool Ungueltig(unsigned at, int weiter, unsigned* pos, int* next) {
    if (pos != nullptr) {
        *pos = at;
    }
    if (next != nullptr) {
        *next = weiter;
    }
    return false;
}

}  // namespace

bool IsValidFileName(const char* name, unsigned* pos, int* next) {
    if (name == nullptr) {
        return true;
    }
    for (unsigned i = 0; name[i] != '\0'; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 32 || std::strchr(kVerboteneZeichen, c) != nullptr) {
            return Ungueltig(i, int(i) + 1, pos, next);
        }
    }
    for (const char* geraet : kGeraetenamen) {
        if (strcasecmp(name, geraet) == 0) {
            return Ungueltig(0, int(std::strlen(geraet)), pos, next);
        }
    }
    return true;
}
