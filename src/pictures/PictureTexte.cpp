// The messages of the picture readers' status codes.
#include "pictures/DibImage.h"

#include "platform/gdi/Resources.h"

#include <iterator>

namespace {

// Code-page bytes (Windows-1252).
const StringResource kTexte[] = {
    {33216, "Falsche Fileheadergr\xF6sse in BMP"},
    {33217, "BMP Datei enth\xE4lt keine DIB"},
    {33218, "Speicherfehler bei BMP"},
    {33219, "Falsche Headergr\xF6sse in BMP"},
    {33220, "Falsche Headergr\xF6sse in BMP"},
    {33221, "Falsche Bildgr\xF6sse in BMP"},
    {33222, "Falsche Fileheadergr\xF6sse in PCX"},
    {33223, "Ung\xFCltige Signatur in PCX"},
    {33224, "Ung\xFCltige Farbtiefe in PCX"},
    {33225, "Speicherfehler bei PCX"},
    {33226, "Falsche Bildgr\xF6sse in PCX"},
    {33227, "Farbtabelle fehlt in PCX"},
    {33228, "Dekodierfehler in PCX"},
    {33229, "Fehler in TIF Header Gr\xF6sse"},
    {33230, "Fehler 1 in TIF Signatur"},
    {33231, "Fehler 2 in TIF Signatur"},
    {33232, "Fehler 3 in TIF Signatur"},
    {33233, "Keine Daten in TIF"},
    {33234, "Group3 Fax wird nicht unterst\xFCtzt"},
    {33235, "Group4 Fax wird nicht unterst\xFCtzt"},
    {33236, "JPEG Kodierung wird nicht unterst\xFCtzt"},
    {33237, "Dieser Datenaufbau wird nicht unterst\xFCtzt"},
    {33238, "Mehrere Farbebenen wird nicht unterst\xFCtzt"},
    {33239, "Mehrere Bilder wird nicht unterst\xFCtzt"},
    {33240, "Predictor wird nicht unterst\xFCtzt"},
    {33241, "Tiled Image wird nicht unterst\xFCtzt"},
    {33242, "Transparent wird nicht unterst\xFCtzt"},
    {33243, "CMYK Format wird nicht unterst\xFCtzt"},
    {33244, "YCbCr Format wird nicht unterst\xFCtzt"},
    {33245, "L+a+b Format wird nicht unterst\xFCtzt"},
    {33246, "Ung\xFCltige Farbtiefe in TIF"},
    {33247, "Speicherfehler bei TIF"},
    {33248, "Dekodierfehler in TIF"},
    {33249, "Ung\xFCltiger GIF Typ"},
    {33250, "Speicherfehler bei GIF"},
    {33251, "Lesefehler bei GIF"},
    {33252, "Falsche Farbinformation bei GIF"},
    {33253, "Keine Farbtabelle in GIF"},
    {33257, "CMYK Format wird nicht unterst\xFCtzt"},
    {33258, "YCbCr Format wird nicht unterst\xFCtzt"},
    {33259, "YCCK Format wird nicht unterst\xFCtzt"},
    {33260, "Unbekanntes Farbformat wird nicht unterst\xFCtzt"},
    {33261, "Unbekanntes Bildformat wird nicht unterst\xFCtzt"},
};

}  // namespace

// Registers the table with the string resources of the program module; its texts are not
// registered until this runs. The count comes from the array itself, so a new entry needs no other
// change here. The numbers run from 33216 to 33261 with a gap from 33254 to 33256, and some
// numbers share one text, as 33219 and 33220 do. When adding a text, keep its umlauts as
// Windows-1252 escapes, and split the literal if a letter from a to f or a digit follows one,
// because a hexadecimal escape swallows every hex digit after it.
void AddPictureTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
