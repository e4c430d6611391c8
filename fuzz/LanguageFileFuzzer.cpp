// Reads arbitrary bytes as a language file. Besides not crashing, an
// accepted file must keep to the format's limits: ids up to 65535, texts up
// to the maximum length and free of NUL bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto texts = gdi::ParseLanguageFile(data, size);
    if (!texts.has_value()) {
        return 0;
    }
    for (const auto& [id, text] : *texts) {
        if (id > 65535 || text.size() > gdi::kMaxLanguageText ||
            text.find('\0') != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
