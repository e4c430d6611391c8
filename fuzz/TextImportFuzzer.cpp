// The template text import (CTextImportDlg::LoadFile): arbitrary bytes as
// the text file. Every line handed out is free of line feeds and of the
// carriage return before one, the lines are handed out in order, as many as
// the file has line feeds (one more for a last line without one), and
// together with their line ends they are the file again.
//
// The bytes go through a file in memory (the reader takes a file name).

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "views/schablone/TextImportDlg.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// ">>" pressed, so that the dialog hands out its lines.
class TextImportFuzzDlg : public CTextImportDlg {
public:
    void Weiter() { OnOK(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int fd = ::memfd_create("text-import", 0);
    static const std::string pfad = "/proc/self/fd/" + std::to_string(fd);
    Require(fd >= 0 && ::ftruncate(fd, 0) == 0);
    Require(::pwrite(fd, data, size, 0) == ssize_t(size));

    TextImportFuzzDlg dlg;
    Require(dlg.LoadFile(CString(pfad.c_str())));
    dlg.Weiter();
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t zeilen = 0;
    size_t anfang = 0;
    CString zeile;
    while (dlg.GetNextLine(zeile)) {
        const std::string gelesen(static_cast<const char*>(zeile), size_t(zeile.GetLength()));
        Require(gelesen.find('\n') == std::string::npos);
        // The line, then its end as the file has it.
        Require(text.compare(anfang, gelesen.size(), gelesen) == 0);
        anfang += gelesen.size();
        // A carriage return before the line feed or at the end is no part
        // of the line.
        if (anfang < size && text[anfang] == '\r' && (anfang + 1 == size || text[anfang + 1] == '\n')) {
            ++anfang;
        }
        if (anfang < size) {
            Require(text[anfang] == '\n');
            ++anfang;
        }
        ++zeilen;
    }
    Require(anfang == size);
    Require(zeilen == size_t(dlg.GetZeilenNummer()));
    return 0;
}
