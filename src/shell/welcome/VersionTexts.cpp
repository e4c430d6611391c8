/*
 * Enters the program's version record and reads it back as text. Registration has to come first,
 * because the first non-empty text is kept until the reset.
 */
#include "shell/welcome/VersionTexts.h"

#include "common/language/VersionRecord.h"

#ifndef QUILLET_PROGRAM_VERSION
#define QUILLET_PROGRAM_VERSION "1.00"
#endif

namespace {

CString s_programVersion;

}  // namespace

void RegisterProgramVersionRecord() {
    RegisterVersionRecord(GetProgramFilePath(),
                          VersionRecord{QUILLET_PROGRAM_VERSION, QUILLET_PROGRAM_VERSION});
}

CString GetProductVersion(const char* fileName) {
    const auto record = ReadVersionRecord(fileName);
    // A file without a record hands over nullopt, and VersionText supplies the substitute text.
    return VersionText(record ? std::optional<std::string>(record->productVersion) : std::nullopt);
}

CString GetProgramVersionText() {
    if (s_programVersion.IsEmpty()) {
        s_programVersion = GetProductVersion(GetProgramFilePath().c_str());
    }
    return s_programVersion;
}

void ResetProgramVersionText() {
    s_programVersion.Empty();
}
