#pragma once
// A help file: a small INI file that names the folder of its pages (HTML
// files), the contents page and maps help ids to pages:
//
//   [Hilfe]
//   Ordner=Hilfe\Deutsch         ; relative to the help file's folder
//   Inhalt=index.html
//   [Themen]
//   0x18000=datei.html#neu        ; the command 32768
//   0x20007=musterfenster.html    ; the design window (resource 7)
//
// Keys are help ids in hexadecimal with "0x". A page may carry an anchor.
// Pages must lie inside the page folder, and that inside the help file's
// folder: an absolute name or one that climbs out with ".." is not taken,
// nor a page file that is missing.

#include <string>

#include "platform/core/Types.h"

namespace ui {

class HelpFile {
public:
    // False when the file does not exist or names an unsafe page folder.
    bool Open(const std::string& path);
    bool IsOpen() const { return !m_path.empty(); }
    const std::string& GetPath() const { return m_path; }
    // The folder of the pages.
    const std::string& GetFolder() const { return m_folder; }

    // The contents page ("Inhalt", default "index.html"), relative to the
    // folder, with its anchor.
    std::string GetContents() const;
    // The page of the help id, the contents when the map names none or
    // names one that cannot be shown.
    std::string GetPage(DWORD_PTR helpId) const;
    // Whether the map names a page for the id that can be shown.
    bool HasPage(DWORD_PTR helpId) const;
    // The absolute file of a page reference (the anchor dropped); empty
    // when the reference is unsafe.
    std::string PageFile(const std::string& reference) const;

private:
    std::string Lookup(DWORD_PTR helpId) const;
    bool Usable(const std::string& reference) const;

    std::string m_path;
    std::string m_folder;
};

}  // namespace ui
