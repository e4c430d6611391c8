/*
 * Holds the German messages of the vector exchange and reads whole files and single numbers for
 * its readers. The reader first checks the reported length, then reads in blocks and checks again,
 * so that failure in either place leaves the text empty. Numbers are parsed without regard to the
 * locale.
 */
#include "vektor/VektorTexte.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"

namespace {

const StringResource kTexte[] = {
    {33100, "Dieser Dateityp kann nicht importiert werden !"},
    {33101,
     "DXF-Datei kann nicht ge\xF6"
     "ffnet werden !"},
    {33102, "Fehler beim Lesen der DXF-Datei !"},
    {33103,
     "Meta-Datei kann nicht ge\xF6"
     "ffnet werden ! "},
    {33105, "Textinformationen k\xF6nnen nicht importiert werden !"},
    {33107, "Fehler beim Lesen der Metadatei !\nNeudefinition des Clippingbereichs in der Metadatei !"},
    {33148, "Es k\xF6nnen keine AI-Dateien h\xF6her als Version 7 eingelesen werden"},
    {33149, "DXF-Lesefehler: Nicht-Kubische Splines werden nicht unterst\xFCtzt!"},
    {33151, "DXF-Lesefehler: Punkteanzahl falsch!"},
    {33361, "Zeichnungslinien in DXF-Datei exportieren\nZeichnung als DXF exportieren"},
};

}  // namespace

void AddVektorResources() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}

void ZeigeVektorMeldung(UINT id) {
    // Entering the strings here lets a message appear even if nothing has called
    // AddVektorResources before.
    AddVektorResources();
    AfxMessageBox(id, MB_OK);
}

bool LeseVektorDatei(const CString& path, std::string& inhalt) {
    inhalt.clear();
    // Opened for reading alone, so only a regular file: a pipe or device of
    // the name is refused at once.
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        return false;
    }
    try {
        if (file.GetLength() > kGroessteVektorDatei) {
            return false;
        }
        inhalt.reserve(size_t(file.GetLength()));
        char puffer[65536];
        for (;;) {
            const UINT n = file.Read(puffer, sizeof(puffer));
            inhalt.append(puffer, n);
            // A file still growing while it is read stops at the cap too.
            if (inhalt.size() > kGroessteVektorDatei) {
                inhalt.clear();
                return false;
            }
            // A short block marks the end of the file. A file of exactly 65536 bytes fills the
            // first block, so a second read returning 0 ends the loop.
            if (n < sizeof(puffer)) {
                break;
            }
        }
    } catch (const CException&) {
        inhalt.clear();
        return false;
    }
    return true;
}

double VektorZahl(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    // from_chars skips no blanks and takes no plus sign, so both are stepped over by hand: "
    // +1.5mm" gives 1.5.
    if (i < text.size() && text[i] == '+') {
        ++i;
    }
    double v = 0.0;
    const auto r = std::from_chars(text.data() + i, text.data() + text.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        return HUGE_VAL;  // refused by the readers' range check
    }
    // Text that starts with no number sets an error code and ends here as 0.
    return r.ec == std::errc() ? v : 0.0;
}
