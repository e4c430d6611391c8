#pragma once
// File and product version texts of program files, in place of version
// resources. A program or library registers its own record under its file;
// a language file records the version it was made for in comment lines
// right after its header:
//
//   QUILLET LANGUAGE 1
//   ; FileVersion=1.00
//   ; ProductVersion=1.00
//
// The length rules of the version texts apply to both.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/String.h"

struct VersionRecord {
    std::string fileVersion;
    std::string productVersion;
};

// Registers the record of a program file (the path as the file system
// names it); replaces an earlier one.
void RegisterVersionRecord(const std::string& path, const VersionRecord& record);
void ClearVersionRecords();

// The record in the header of a language file's contents (its first 4 KB
// are looked at); none without a header or version lines.
std::optional<VersionRecord> ParseVersionHeader(const uint8_t* data, size_t size);

// The record of a file: a registered one, else a language file's, else none.
std::optional<VersionRecord> ReadVersionRecord(const char* path);

// The shown form of a version value: "-.--" for none, an empty value or one
// of 20 or more characters; a value shorter than 4 characters gets a blank.
CString VersionText(const std::optional<std::string>& value);

// The path of the running program file.
std::string GetProgramFilePath();
