#pragma once
// INI profile files with the semantics the system's settings code relies on:
// sections and keys match without regard to ASCII letter case, missing values
// give the caller's default, results are cut to the caller's buffer, and a
// rewrite keeps every line it does not change (comments, blank and unknown
// lines, each line's ending; new lines take the style of the file's first
// line break, CRLF in a file without one). Files are single-byte text, not
// converted. File names may come in Windows form; they are resolved with
// ResolveWindowsPath.
//
// Every change replaces the file whole through ReplaceFileContents (File.h),
// so a crash never leaves half a settings file; a symbolic link stays and its
// file is replaced, or created when missing. Calls are serialised
// process-wide, and every read-modify-write also across processes through an
// advisory lock on a hidden ".name.lock" file beside the profile, removed
// again after the write. A write first removes the temporary files that
// writers of this profile killed halfway left behind.
//
// A write whose section name, key or value the file cannot hold (it would
// not read back, or would add lines of its own) is refused: FALSE, the file
// unchanged. A section name must not contain a line break or ']' nor start
// or end with a blank; a key must not be empty, contain a line break or '='
// nor start with ';' or '[' nor start or end with a blank; a value must not
// contain a line break. Blanks are space, tab, CR, VT and FF.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

// section nullptr: the names of all sections; key nullptr: the names of all
// keys of the section. Each name ends in a NUL and the list in one more NUL;
// a list too long for the buffer is cut, ends in two NULs and returns size - 2.
// Otherwise the key's value without surrounding white space and without one
// pair of matching enclosing quotes, or `defaultValue` (nullptr: "") without
// its trailing blanks when the key is missing; a text too long for the buffer
// is cut, NUL-terminated and returns size - 1.
// Returns the characters copied without the final NUL; 0 when `buffer` is
// nullptr or `size` is 0.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                              char* buffer, DWORD size, const char* fileName);

// The leading decimal integer of the value (optional sign; "0x" introduces a
// hexadecimal number), wrapped to 32 bits; `defaultValue` when the key is
// missing or its value does not start with a number.
UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                          const char* fileName);

// key nullptr deletes the whole section, value nullptr deletes the key;
// otherwise sets the value, creating section, key and file as needed. An
// existing key keeps its line and its spelling. FALSE when the file cannot be
// read or written, or a name or value is refused (see above).
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName);

// Sets several keys of one section in one read-modify-write cycle: the file
// ends as WritePrivateProfileString would leave it after writing the entries
// one by one in this order, but it is read once and replaced once. Each key
// and value ends at its first NUL, as a C string would. An entry that
// WritePrivateProfileString would refuse is left out and makes the result
// FALSE; a refused section name, or a file that cannot be read or written,
// gives FALSE with the file unchanged.
BOOL WritePrivateProfileEntries(const char* section,
                                const std::vector<std::pair<std::string, std::string>>& entries,
                                const char* fileName);

// The same for several sections in one read-modify-write cycle: the file
// ends as WritePrivateProfileEntries would leave it after writing the
// sections one by one in this order, but it is read once and replaced once.
// A refused section name leaves that section out and makes the result FALSE.
using ProfileEntries = std::vector<std::pair<std::string, std::string>>;
BOOL WritePrivateProfileSections(const std::vector<std::pair<std::string, ProfileEntries>>& sections,
                                 const char* fileName);

// The "key=value" entries of the section, each ending in a NUL and the list in
// one more NUL; cut like the name lists. Comment and unknown lines are left out.
DWORD GetPrivateProfileSection(const char* section, char* buffer, DWORD size, const char* fileName);

// Replaces the whole content of the section with the NUL-separated lines of
// `entries` (ended by an empty string); entries nullptr deletes the section.
// Refused (FALSE, file unchanged) for a section name as above, and for an
// entry with a line break or one that would be a section header.
BOOL WritePrivateProfileSection(const char* section, const char* entries, const char* fileName);

// The program profile: one INI file for the whole process, installed at start.
// Until a name is set, reads give their defaults and writes fail.
void SetProgramProfileName(const char* fileName);
// The name installed; empty while none is.
std::string GetProgramProfileName();

// The same semantics as the private functions on the program profile, without
// a buffer limit. WriteProfileString with key nullptr deletes the section.
std::string GetProfileString(const char* section, const char* key, const char* defaultValue);
UINT GetProfileInt(const char* section, const char* key, int defaultValue);
BOOL WriteProfileString(const char* section, const char* key, const char* value);
BOOL WriteProfileInt(const char* section, const char* key, int value);
