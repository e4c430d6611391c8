// The button pictures of the tool bars and palettes, drawn for this
// program as one set: 16 x 15 pixels, one-pixel dark outlines on the
// half-pixel grid, paper white, blue for files, yellow for folders, green
// for "new" and "start", red for stops, cuts and marks. Each entry is the
// SVG source of one strip image, in the strip's order; the comment names
// the command (or commands) the image stands for.

#include "app/KnopfBilder.h"

#include <iterator>

#include "app/ProgrammResourcen.h"

namespace {

// Shared parts of the pictures.
#define KB_SEITE "<path d='M3.5 1.5h6l3 3v9h-9z' fill='#fff' stroke='#222'/><path d='M9.5 1.5v3h3' fill='none' stroke='#222'/>"
#define KB_PLUS(x, y) "<path d='M" #x " " #y "h5M" #x " " #y "m2.5 -2.5v5' stroke='#1f8a3b' stroke-width='2'/>"
#define KB_DISKETTE                                                                                   \
    "<path d='M2.5 1.5h9l2 2v10h-11z' fill='#2563b0' stroke='#123a70'/>"                           \
    "<rect x='4.5' y='1.5' width='6' height='4' fill='#fff' stroke='#123a70'/>"                    \
    "<rect x='8' y='2.5' width='1.5' height='2' fill='#123a70'/>"                                  \
    "<rect x='4.5' y='8.5' width='7' height='5' fill='#e8eef8' stroke='#123a70'/>"
#define KB_KREISPFEIL(farbe)                                                                  \
    "<path d='M12.5 7.5a4.5 4.5 0 1 1-1.6-3.4' fill='none' stroke='" farbe "' stroke-width='1.6'/>" \
    "<path d='M9 2.5l3.5 0.5-0.5 3.5z' fill='" farbe "'/>"
#define KB_KLEINER_KREISPFEIL                                                                  \
    "<path d='M14.5 11a3 3 0 1 1-1-2.3' fill='none' stroke='#1f8a3b' stroke-width='1.3'/>"      \
    "<path d='M12 7.2l2.4 0.3-0.4 2.4z' fill='#1f8a3b'/>"
#define KB_KNOTEN(x, y) "<rect x='" #x "' y='" #y "' width='3' height='3' fill='#fff' stroke='#222'/>"
#define KB_NEUER_KNOTEN(x, y) "<rect x='" #x "' y='" #y "' width='3' height='3' fill='#c62828' stroke='#7a1010'/>"
#define KB_SCHERE                                                                                     \
    "<circle cx='4.5' cy='11' r='2' fill='none' stroke='#222' stroke-width='1.3'/>"                  \
    "<circle cx='11.5' cy='11' r='2' fill='none' stroke='#222' stroke-width='1.3'/>"                 \
    "<path d='M6 9.5L11 1.5M10 9.5L5 1.5' stroke='#555' stroke-width='1.3'/>"
#define KB_ZWEI_SEITEN                                                                      \
    "<path d='M1.5 1.5h6l2 2v7h-8z' fill='#fff' stroke='#222'/>"                            \
    "<path d='M6.5 4.5h6l2 2v7h-8z' fill='#fff' stroke='#2563b0'/>"                         \
    "<path d='M8 8.5h5M8 10.5h5' stroke='#2563b0'/>"
#define KB_KLEMMBRETT                                                                       \
    "<rect x='2.5' y='2.5' width='9' height='11' fill='#c89b5a' stroke='#6b4a1a'/>"           \
    "<rect x='4.5' y='1.5' width='5' height='2.5' fill='#555' stroke='#222'/>"                \
    "<path d='M7.5 6.5h5l2 2v5.5h-7z' fill='#fff' stroke='#222'/>"
#define KB_NADEL "<path d='M3 1.5L12.5 11' stroke='#555' stroke-width='1.4'/><circle cx='4' cy='2.5' r='0.9' fill='#fff' stroke='#555' stroke-width='0.6'/>"
#define KB_LUPE(x, y)                                                                                 \
    "<circle cx='" #x "' cy='" #y "' r='4' fill='#e8f2ff' stroke='#222' stroke-width='1.3'/>"        \
    "<path d='M" #x " " #y "m2.8 2.8l3.7 3.7' stroke='#6b4a1a' stroke-width='2.2' stroke-linecap='round'/>"
#define KB_FLAECHE "<path d='M2.5 4.5q3-4 7-2t5 5-4 6-8-1-0-8z' fill='#9cc3ee' stroke='#2563b0'/>"
#define KB_SCHRAFFUR "<path d='M4 11l6-8M6 12.5l7-9M3 8l4-5' stroke='#2563b0' stroke-width='0.9'/>"

// Main tool bar (bitmap 2), in the order of its buttons.
const char* const kHauptBilder[kMainToolBarImages] = {
    // 32768 Neu
    KB_SEITE KB_PLUS(8.5, 11),
    // 32769 Oeffnen
    "<path d='M1.5 12.5v-9h4l1 1h5v2' fill='#f3cf6b' stroke='#8a6410'/>"
    "<path d='M1.5 12.5l2.5-6h11l-2.5 6z' fill='#e6a817' stroke='#8a6410' stroke-linejoin='round'/>",
    // 32771 Speichern
    KB_DISKETTE,
    // 32793 Neue Version: the disk with a new number
    KB_DISKETTE "<circle cx='12' cy='11' r='3.5' fill='#1f8a3b' stroke='#0d4a1d'/>"
    "<path d='M10.5 11h3M12 9.5v3' stroke='#fff' stroke-width='1.2'/>",
    // 32772 Speichern unter: the disk and a pen for the new name
    KB_DISKETTE "<path d='M8.5 13.5l1-3 5-5 2 2-5 5z' fill='#e6a817' stroke='#222'/>",
    // 32927 Im Kesto-Memory speichern: into the machine's memory chip
    "<rect x='3.5' y='5.5' width='9' height='8' fill='#333' stroke='#111'/>"
    "<path d='M5 5v-1.5M8 5v-1.5M11 5v-1.5M5 14v1M8 14v1M11 14v1' stroke='#333'/>"
    "<path d='M8 0.5v4' stroke='#2563b0' stroke-width='1.6'/><path d='M5.5 2.5l2.5 3 2.5-3z' fill='#2563b0'/>"
    "<path d='M5.5 11.5v-3l2.5 2 2.5-2v3' fill='none' stroke='#fff'/>",
    // 33024 Sticken: the needle over stitches
    KB_NADEL "<path d='M1.5 13.5l2-3 2 3 2-3 2 3 2-3 2 3' fill='none' stroke='#c62828' stroke-width='1.3'/>",
    // 32774 Drucken
    "<rect x='4.5' y='1.5' width='7' height='4' fill='#fff' stroke='#222'/>"
    "<rect x='1.5' y='5.5' width='13' height='6' rx='1' fill='#777' stroke='#222'/>"
    "<rect x='4.5' y='9.5' width='7' height='4' fill='#fff' stroke='#222'/>"
    "<circle cx='12.5' cy='7.5' r='0.8' fill='#7fff7f'/>",
    // 32779 Rueckgaengig
    "<path d='M4 7.5h6.5a3 3 0 0 1 0 6h-3' fill='none' stroke='#2563b0' stroke-width='1.8'/>"
    "<path d='M1 7.5l4.5-4.5v9z' fill='#2563b0'/>",
    // 33146 Wiederherstellen
    "<path d='M12 7.5h-6.5a3 3 0 0 0 0 6h3' fill='none' stroke='#2563b0' stroke-width='1.8'/>"
    "<path d='M15 7.5l-4.5-4.5v9z' fill='#2563b0'/>",
    // 32776 Ausschneiden
    KB_SCHERE,
    // 32775 Kopieren
    KB_ZWEI_SEITEN,
    // 32777 Einfuegen
    KB_KLEMMBRETT,
    // 32795 Musterkopf: the design's header card
    "<rect x='1.5' y='2.5' width='13' height='10' fill='#fff' stroke='#222'/>"
    "<rect x='2' y='3' width='12' height='3' fill='#2563b0'/>"
    "<path d='M3 8.5h6M3 10.5h9' stroke='#555'/>",
    // 33161 Nadel/Stop zuordnen: a needle and a stop
    KB_NADEL "<path d='M9.5 6.5h3l2 2v3l-2 2h-3l-2-2v-3z' fill='#c62828' stroke='#7a1010'/>"
    "<path d='M9.5 10h3' stroke='#fff' stroke-width='1.3'/>",
    // 33002 Start- und Endpunkt: the 3 x 3 cells the start and end marks are drawn into
    "<path d='M0.5 0v15M5.5 0v15M10.5 0v15M0 0.5h15M0 5.5h15M0 10.5h15' stroke='#404040'/>",
    // 32958 Film
    "<rect x='1.5' y='2.5' width='13' height='10' fill='#333' stroke='#111'/>"
    "<path d='M3 4h1M6 4h1M9 4h1M12 4h1M3 11h1M6 11h1M9 11h1M12 11h1' stroke='#fff' stroke-width='1.4'/>"
    "<rect x='3.5' y='5.5' width='4' height='4' fill='#9cc3ee'/><rect x='8.5' y='5.5' width='4' height='4' fill='#f3cf6b'/>",
    // 32845 Rahmen einfuegen: an embroidery hoop
    "<rect x='1.5' y='2.5' width='10' height='10' rx='3' fill='none' stroke='#8a6410' stroke-width='1.6'/>"
    "<rect x='3.5' y='4.5' width='6' height='6' rx='1.5' fill='none' stroke='#c89b5a'/>"
    "<rect x='5' y='1' width='3' height='2' fill='#555'/>" KB_PLUS(10, 12),
    // 57669 Hilfe (context help): pointer and question mark
    "<path d='M1.5 1.5v10l2.5-2.5 2 4 1.5-0.8-2-3.9h3.5z' fill='#fff' stroke='#222'/>"
    "<path d='M9.5 4.5a2.5 2.5 0 1 1 3 2.5v1.5' fill='none' stroke='#2563b0' stroke-width='1.6'/>"
    "<circle cx='12.5' cy='11.5' r='1' fill='#2563b0'/>",
    // 33215 Neuberechnen: stitches and the turning arrow
    "<path d='M1.5 12.5l2-4 2 4 2-4 2 4' fill='none' stroke='#c62828' stroke-width='1.2'/>"
    "<path d='M14 6a4.5 4.5 0 0 0-8.3-2' fill='none' stroke='#1f8a3b' stroke-width='1.5'/>"
    "<path d='M4 1l2 4 2.5-2.5z' fill='#1f8a3b'/>",
};

// Tool palettes of the modes (bitmap 152): the point kinds, the object
// kinds and their commands. Images no button shows stay empty.
const char* const kWerkzeugBilder[kWerkzeugImages] = {
    // 0: 33011 Gerade, 32856 gerade (G): a straight point
    "<path d='M2.5 12.5l11-10' stroke='#222' stroke-width='1.2'/>" KB_KNOTEN(1, 11) KB_NEUER_KNOTEN(12, 1),
    // 1: 33012 Kurve, 32857 kurve (K): a curve point
    "<path d='M2.5 12.5q2-10 11-10' fill='none' stroke='#222' stroke-width='1.2'/>"
    "<circle cx='2.5' cy='12.5' r='1.6' fill='#fff' stroke='#222'/><circle cx='13.5' cy='2.5' r='1.8' fill='#c62828' stroke='#7a1010'/>",
    // 2: 32856 in pairs: both rails straight
    "<path d='M3.5 13.5v-12M12.5 13.5v-12' stroke='#222' stroke-width='1.2'/><path d='M3.5 7.5h9' stroke='#c62828' stroke-dasharray='1.5 1'/>"
    KB_NEUER_KNOTEN(2, 6) KB_NEUER_KNOTEN(11, 6),
    // 3: 32857 in pairs: both rails curved
    "<path d='M3.5 13.5q-3-6 0-12M12.5 13.5q3-6 0-12' fill='none' stroke='#222' stroke-width='1.2'/>"
    "<path d='M2 7.5h12' stroke='#c62828' stroke-dasharray='1.5 1'/>"
    "<circle cx='2' cy='7.5' r='1.6' fill='#c62828'/><circle cx='14' cy='7.5' r='1.6' fill='#c62828'/>",
    // 4: 32858 kurve/gerade
    "<path d='M3.5 13.5q-3-6 0-12M12.5 13.5v-12' fill='none' stroke='#222' stroke-width='1.2'/>"
    "<path d='M2 7.5h10.5' stroke='#c62828' stroke-dasharray='1.5 1'/><circle cx='2' cy='7.5' r='1.6' fill='#c62828'/>"
    KB_NEUER_KNOTEN(11, 6),
    // 5: 32859 gerade/kurve
    "<path d='M3.5 13.5v-12M12.5 13.5q3-6 0-12' fill='none' stroke='#222' stroke-width='1.2'/>"
    "<path d='M3.5 7.5h10.5' stroke='#c62828' stroke-dasharray='1.5 1'/><circle cx='14' cy='7.5' r='1.6' fill='#c62828'/>"
    KB_NEUER_KNOTEN(2, 6),
    // 6: 32812 Blockgrenze (E), 33096 Zeichenlinie auftrennen: a line cut in two
    "<path d='M1.5 10.5l5-4M9.5 8.5l5-4' stroke='#222' stroke-width='1.4'/>"
    "<path d='M6.5 3.5l3 8' stroke='#c62828' stroke-width='1.6'/>",
    // 7: 33013 Eckpunkt, 32862 Ecke: a corner
    "<path d='M1.5 13.5l6.5-11 6.5 11' fill='none' stroke='#222' stroke-width='1.2'/>" KB_NEUER_KNOTEN(6.5, 1),
    // 8: 32827 Einfuegen (a point into a line)
    "<path d='M1.5 11.5l6-6 7 6' fill='none' stroke='#222' stroke-width='1.2'/>" KB_KNOTEN(0, 10) KB_KNOTEN(13, 10)
    "<circle cx='7.5' cy='5.5' r='3' fill='#1f8a3b'/><path d='M5.5 5.5h4M7.5 3.5v4' stroke='#fff' stroke-width='1.2'/>",
    // 9: 32902 Stop (S)
    "<path d='M5.5 1.5h5l3 3v5l-3 3h-5l-3-3v-5z' fill='#c62828' stroke='#7a1010'/>"
    "<path d='M5 7h6' stroke='#fff' stroke-width='2'/>",
    // 10: 32903 Fadenschneiden (T): the thread cut
    "<path d='M1 11.5q2-2 4 0M11 11.5q2-2 4 0' fill='none' stroke='#1f8a3b' stroke-width='1.4'/>"
    "<path d='M5.5 1.5l4 9M10.5 1.5l-4 9' stroke='#c62828' stroke-width='1.5'/>"
    "<circle cx='5' cy='2' r='1.3' fill='none' stroke='#c62828'/><circle cx='11' cy='2' r='1.3' fill='none' stroke='#c62828'/>",
    // 11: 32928 Endpunkt (E)
    "<path d='M1.5 12.5q4-9 9-6' fill='none' stroke='#222' stroke-width='1.2'/>"
    "<circle cx='11.5' cy='6.5' r='2.5' fill='#c62828' stroke='#7a1010'/><path d='M14.5 2.5v8' stroke='#7a1010' stroke-width='1.4'/>",
    // 12: 32929 Loch (H): a hole in the area
    KB_FLAECHE "<ellipse cx='8' cy='8' rx='2.5' ry='2' fill='#fff' stroke='#c62828' stroke-width='1.2'/>",
    // 13: 32930 Teilungslinie (T): the area divided
    KB_FLAECHE "<path d='M9 0.5l-2 14' stroke='#c62828' stroke-width='1.4' stroke-dasharray='2 1'/>",
    // 14: 32931 kurvige Stichlage (W): curved stitch directions
    KB_FLAECHE "<path d='M3 10q3-5 1-8M6 12q4-5 2-10M10 12.5q3-4 2-9' fill='none' stroke='#c62828'/>",
    // 15: 32932 Zweige (Z) of a line
    "<path d='M2.5 13.5l5-6 0-6M7.5 7.5l6-3M7.5 7.5l5 6' fill='none' stroke='#222' stroke-width='1.3'/>"
    "<circle cx='7.5' cy='7.5' r='1.8' fill='#c62828'/>",
    // 16: 32804 neuberechnen
    KB_KREISPFEIL("#1f8a3b"),
    // 17: 32775 Kopieren
    KB_ZWEI_SEITEN,
    // 18: 32777 Einfuegen
    KB_KLEMMBRETT,
    // 19: 32962 3 Punkte: the arc through three points
    "<path d='M2.5 12.5a6.5 6.5 0 0 1 11 0' fill='none' stroke='#222' stroke-width='1.2'/>"
    KB_NEUER_KNOTEN(1, 11) KB_NEUER_KNOTEN(6.5, 4) KB_NEUER_KNOTEN(12, 11),
    // 20: 32865 manuell: stitches set by hand
    "<path d='M1.5 4.5l3 6 3-6 3 6' fill='none' stroke='#c62828' stroke-width='1.2'/>"
    "<path d='M9.5 6.5v8l2-2 1.5 2.5 1.2-0.7-1.5-2.5h2.8z' fill='#fff' stroke='#222'/>",
    // 21: 32798 paarweise (P): the satin between two rails
    "<path d='M2.5 13.5q2-6 0-12M13.5 13.5q-2-6 0-12' fill='none' stroke='#222'/>"
    "<path d='M3 2.5l10 1.5-10 1.5 10 1.5-10 1.5 10 1.5-10 1.5 10 1.5' fill='none' stroke='#c62828'/>",
    // 22: 32820 Mittellinie (M): satin along a centre line
    "<path d='M3 2l10 1.6-10 1.6 10 1.6-10 1.6 10 1.6-10 1.6 10 1.6' fill='none' stroke='#c62828'/>"
    "<path d='M8 0.5v14' stroke='#222' stroke-width='1.2' stroke-dasharray='2 1'/>",
    // 23: 32801 Aussenkontur (A): a fill area
    KB_FLAECHE KB_SCHRAFFUR,
    // 24: 32826 Linie (R), 33008 Kurve: a running line
    "<path d='M1.5 12.5q3-11 6.5-5t6.5-5' fill='none' stroke='#c62828' stroke-width='1.4' stroke-dasharray='2 1.2'/>",
    // 25: 33097 Linien verbinden
    "<path d='M1.5 12.5l4-4M14.5 12.5l-4-4' stroke='#222' stroke-width='1.4'/>"
    "<path d='M5.5 8.5q2.5-4 5 0' fill='none' stroke='#1f8a3b' stroke-width='1.6'/>" KB_KNOTEN(4, 7) KB_KNOTEN(9, 7),
    // 26: 33009 Kreis
    "<circle cx='8' cy='7.5' r='5.5' fill='none' stroke='#222' stroke-width='1.3'/><circle cx='8' cy='7.5' r='1' fill='#c62828'/>",
    nullptr,
    // 28: 33010 Geschlossene Kurve
    "<path d='M3 4q4-4 8-1t2 7-8 2-2-8z' fill='none' stroke='#222' stroke-width='1.3'/>"
    "<circle cx='3' cy='4' r='1.4' fill='#c62828'/><circle cx='13' cy='10' r='1.4' fill='#c62828'/>",
    // 29: 33069 Insel: an area inside the area
    KB_FLAECHE "<path d='M6 6q3-2 4 1t-2 3-2-4z' fill='#f3cf6b' stroke='#8a6410'/>",
    // 30: 33071 Zweige of a satin
    "<path d='M7.5 14.5v-7l-5-6M8.5 14.5v-7l5-6' fill='none' stroke='#222' stroke-width='1.1'/>"
    "<path d='M6 13h4M6 11h4M6 9h4M5 6.5l2-1.5M4 4.5l2-1.5M9 5l2 1.5M10 3l2 1.5' stroke='#c62828'/>",
    // 31: 33086 Nebenkontur: a second outline inside
    KB_FLAECHE "<path d='M5 6q2-3 5-1.5t3 3.5-3 3.5-5-1z' fill='none' stroke='#c62828' stroke-dasharray='1.5 1'/>",
    // 32: 32782 gerade Stichlage: straight stitch directions
    KB_FLAECHE "<path d='M2 9l6-6M3.5 12l8-8M7 13l6-6' stroke='#c62828'/>",
    // 33: 33114 Linie rueckwaerts: the line walked back
    "<path d='M14.5 12.5q-3-10-9-6' fill='none' stroke='#222' stroke-width='1.3'/>"
    "<path d='M1.5 8.5l4.5-4 0.8 4.8z' fill='#c62828'/>",
    // 34: 32894 Parameter: sliders
    "<path d='M1.5 3.5h13M1.5 7.5h13M1.5 11.5h13' stroke='#555'/>"
    "<rect x='3.5' y='1.5' width='3' height='4' fill='#2563b0'/><rect x='9.5' y='5.5' width='3' height='4' fill='#2563b0'/>"
    "<rect x='5.5' y='9.5' width='3' height='4' fill='#2563b0'/>",
    // 35: 33073 vektorisieren (V): picture pixels become a line
    "<path d='M1 13h3v-3h3v-3h3v-3h3v-3' fill='none' stroke='#999' stroke-width='1.6'/>"
    "<path d='M1.5 13.5q4-1 7-6t6-6' fill='none' stroke='#c62828' stroke-width='1.4'/>",
    // 36: 33113 Linie verwenden (X): a drawn line picked up
    "<path d='M1.5 6.5q4-6 8-2t5 0' fill='none' stroke='#1f8a3b' stroke-width='1.6'/>"
    "<path d='M5.5 5.5v9l2-2 1.5 2.5 1.2-0.7-1.5-2.5h2.8z' fill='#fff' stroke='#222'/>",
    // 37: 33124 Rechteck
    "<rect x='1.5' y='3.5' width='13' height='8' fill='none' stroke='#222' stroke-width='1.2'/>" KB_NEUER_KNOTEN(0, 2)
    KB_NEUER_KNOTEN(13, 10),
    // 38: 33128 Vieleck
    "<path d='M8 1.5l6.5 4.5-2.5 7.5h-8l-2.5-7.5z' fill='none' stroke='#222' stroke-width='1.2'/>",
    nullptr,
    // 40: the placeholders' empty image
    nullptr,
    // 41: 33143 Ellipse
    "<ellipse cx='8' cy='7.5' rx='6.5' ry='4.5' fill='none' stroke='#222' stroke-width='1.3'/>",
    nullptr,
    nullptr,
    // 44: 33185 Schnitt endgueltig durchfuehren: the cut made for good
    KB_FLAECHE "<path d='M8 0.5v14' stroke='#c62828' stroke-width='1.4'/>"
    "<path d='M9.5 10.5l2 2.5 3.5-5' fill='none' stroke='#1f8a3b' stroke-width='1.8'/>",
    // 45: 33209 Stichevorschau zeigen: an eye on the stitches
    "<path d='M1.5 13.5l2-3 2 3 2-3 2 3 2-3 2 3' fill='none' stroke='#c62828'/>"
    "<path d='M1 5.5q7-7 14 0q-7 7-14 0z' fill='#fff' stroke='#222'/><circle cx='8' cy='5.5' r='2' fill='#2563b0'/>",
    // 46: 33210 Stichevorschau neu berechnen
    "<path d='M1 5.5q6-6 12 0q-6 6-12 0z' fill='#fff' stroke='#222'/><circle cx='7' cy='5.5' r='1.8' fill='#2563b0'/>"
    KB_KLEINER_KREISPFEIL,
    // 47: 33179 Aussenkonturen: the outline of a letter
    "<path d='M1.5 13.5l5-12h3l5 12h-3l-1.2-3h-4.6l-1.2 3zM6.5 8.5h3l-1.5-4z' fill='#fff' stroke='#2563b0' stroke-width='1.2' stroke-linejoin='round'/>",
    // 48: 33180 Stichlagen (W) of a letter
    "<path d='M1.5 13.5l5-12h3l5 12h-3l-1.2-3h-4.6l-1.2 3z' fill='#fff' stroke='#2563b0'/>"
    "<path d='M3 12l4-5M5 13l6-8M9 12l3-4' stroke='#c62828'/>",
    // 49: 33181 Konturschnitte
    "<path d='M1.5 13.5l5-12h3l5 12h-3l-1.2-3h-4.6l-1.2 3z' fill='#fff' stroke='#2563b0'/>"
    "<path d='M1 6.5h14M3 11h10' stroke='#c62828' stroke-width='1.3'/>",
    // 50: 33203 Schnitte berechnen
    "<path d='M1.5 13.5l4-12h3l4 12' fill='none' stroke='#2563b0'/><path d='M0.5 6.5h12' stroke='#c62828' stroke-width='1.3'/>"
    KB_KLEINER_KREISPFEIL,
    // 51: 33204 Lagen berechnen
    "<path d='M1.5 13.5l4-12h3l4 12' fill='none' stroke='#2563b0'/><path d='M3 10l4-5M5 12l5-6' stroke='#c62828'/>"
    KB_KLEINER_KREISPFEIL,
    // 52: 33306 Startpunkt
    "<path d='M5.5 7.5q5-6 9 5' fill='none' stroke='#222' stroke-width='1.2'/>"
    "<path d='M1.5 3.5l7 4-7 4z' fill='#1f8a3b' stroke='#0d4a1d'/>",
    // 53: 33300 Ueberlappungsgebiet erzeugen
    "<circle cx='5.5' cy='7.5' r='4.5' fill='#9cc3ee' stroke='#2563b0'/><circle cx='10.5' cy='7.5' r='4.5' fill='#f3cf6b' stroke='#8a6410' fill-opacity='0.6'/>"
    "<path d='M8 3.8a4.5 4.5 0 0 1 0 7.4a4.5 4.5 0 0 1 0-7.4z' fill='#c62828'/>",
    // 54: 33039 Farbe definieren: the colour palette
    "<path d='M8 1.5c4 0 6.5 2.5 6.5 5.5s-2 3-3.5 3-2 1-1 2.5-0.5 1.5-2 1.5c-4 0-6.5-3-6.5-6.5s2.5-6 6.5-6z' fill='#fff5dc' stroke='#6b4a1a'/>"
    "<circle cx='5' cy='5' r='1.3' fill='#c62828'/><circle cx='8.5' cy='4' r='1.3' fill='#1f8a3b'/>"
    "<circle cx='11.5' cy='6' r='1.3' fill='#2563b0'/><circle cx='4.5' cy='9' r='1.3' fill='#e6a817'/>",
    // 55: 32799 Verschieben: move in any direction
    "<path d='M8 0.5l2.5 3h-5zM8 14.5l2.5-3h-5zM0.5 7.5l3-2.5v5zM15.5 7.5l-3-2.5v5z' fill='#222'/>"
    "<path d='M8 3v9M3 7.5h10' stroke='#222' stroke-width='1.4'/>",
    // 56: 33087 Kivo: automatic digitizing, the magic wand
    "<path d='M2 13.5l8-8' stroke='#222' stroke-width='2'/><path d='M9 6.5l1.5-1.5' stroke='#fff' stroke-width='1.6'/>"
    "<path d='M12 1v3M10.5 2.5h3M14.5 5.5v2M13.5 6.5h2M8 0.8v1.6M7.2 1.6h1.6' stroke='#e6a817' stroke-width='1.2'/>",
    nullptr,
    nullptr,
    // 59: 32781 Sonderlagen: special stitch directions fanning out
    KB_FLAECHE "<path d='M8 13l-5-9M8 13l0-11M8 13l5-9' stroke='#c62828'/>",
    // 60: 33077 gegliedert (Y): a fill of parts with their own directions
    "<rect x='1.5' y='2.5' width='13' height='10' fill='#9cc3ee' stroke='#2563b0'/><path d='M7.5 2.5v10M7.5 7.5h7' stroke='#2563b0' stroke-width='1.2'/>"
    "<path d='M2.5 6l3-3M2.5 10l5-5M4 12l3.5-3.5' stroke='#c62828' stroke-width='0.9'/>"
    "<path d='M9 3.5v3M11 3.5v3M13 3.5v3M8.5 9.5h5M8.5 11.5h5' stroke='#c62828' stroke-width='0.9'/>",
    // 61: 33350 Verzahnungslinie: the interlocking line between two areas
    "<rect x='1.5' y='2.5' width='6' height='10' fill='#9cc3ee'/><rect x='8.5' y='2.5' width='6' height='10' fill='#f3cf6b'/>"
    "<path d='M8 1.5l-2 2 4 2-4 2 4 2-4 2 2 2' fill='none' stroke='#c62828' stroke-width='1.4'/>",
    // 62: 33358 Aussenkontur => Stepplinienfuellung: the area filled with running lines
    KB_FLAECHE "<path d='M4 5h8M3.5 7.5h10M4 10h8M5.5 12h5' stroke='#c62828' stroke-dasharray='1.6 0.8'/>",
    // 63: 33360 Objekt verbinden: two objects linked
    "<rect x='1.5' y='1.5' width='5' height='5' fill='#9cc3ee' stroke='#2563b0'/><rect x='9.5' y='8.5' width='5' height='5' fill='#f3cf6b' stroke='#8a6410'/>"
    "<path d='M6.5 4.5h3v4' fill='none' stroke='#1f8a3b' stroke-width='1.6'/>",
    // 64: 33359 Objekt auftrennen: a line cut in two at its active point
    "<path d='M1.5 12.5l5-5M9.5 5.5l5-5' fill='none' stroke='#2563b0' stroke-width='1.6'/>"
    "<path d='M6 4l4 4M10 4l-4 4' stroke='#c62828' stroke-width='1.3'/>",
    // 65: 33363 Verzahnungslinien berechnen
    "<rect x='1.5' y='2.5' width='5' height='10' fill='#9cc3ee'/><rect x='6.5' y='2.5' width='4' height='10' fill='#f3cf6b'/>"
    "<path d='M6.5 1.5l-2 2 4 2-4 2 4 2-4 2' fill='none' stroke='#c62828' stroke-width='1.3'/>" KB_KLEINER_KREISPFEIL,
};

// Editing modes (bitmap 101).
const char* const kModusBilder[kModusImages] = {
    // 32835 Bausteinmodus: blocks picked with the arrow
    "<rect x='5.5' y='5.5' width='9' height='8' fill='#9cc3ee' stroke='#2563b0' stroke-dasharray='2 1'/>"
    "<path d='M1.5 1.5v10l2.5-2.5 2 4 1.5-0.8-2-3.9h3.5z' fill='#fff' stroke='#222'/>",
    // 32836 Stichdaten: the stitches with their needle points
    "<path d='M1.5 12.5l3-10 3 10 3-10 3 10' fill='none' stroke='#c62828'/>"
    "<circle cx='1.5' cy='12.5' r='1.2' fill='#222'/><circle cx='4.5' cy='2.5' r='1.2' fill='#222'/><circle cx='7.5' cy='12.5' r='1.2' fill='#222'/>"
    "<circle cx='10.5' cy='2.5' r='1.2' fill='#222'/><circle cx='13.5' cy='12.5' r='1.2' fill='#222'/>",
    // 32837 Koordinaten: the reference points of the outline
    "<path d='M2.5 12.5q0-10 6-10t5 10' fill='none' stroke='#2563b0' stroke-width='1.3'/>" KB_KNOTEN(1, 11) KB_KNOTEN(7, 1)
    KB_KNOTEN(12, 11),
    // 32838 Text
    "<path d='M2 13.5l5-12h2l5 12M4.5 9h7' fill='none' stroke='#222' stroke-width='1.8'/>",
    // 32851 Vorlagebild Modus: the template picture as a block
    "<rect x='1.5' y='2.5' width='13' height='10' fill='#bfe3ff' stroke='#222'/><path d='M2 12l4-5 3 3 2-2 3.5 4z' fill='#1f8a3b'/>"
    "<circle cx='11' cy='5.5' r='1.5' fill='#e6a817'/>",
    // 33095 Zeichnungs Baustein Modus: the drawing as a block
    "<rect x='1.5' y='1.5' width='13' height='12' fill='none' stroke='#2563b0' stroke-dasharray='2 1'/>"
    "<path d='M3 11q3-8 5-4t5-3' fill='none' stroke='#1f8a3b' stroke-width='1.5'/>",
    // 32989 Zeichnung: the drawing pen
    "<path d='M1.5 13.5l1-4 8-8 3 3-8 8z' fill='#e6a817' stroke='#222'/><path d='M1.5 13.5l1-4 3 3z' fill='#222'/>"
    "<path d='M9 3l3 3' stroke='#222'/>",
};

// Zoom palettes (bitmap 112).
const char* const kZoomBilder[kZoomImages] = {
    // 32828 Zoom groesser (the zoom box tool)
    KB_LUPE(6, 6) "<path d='M4 6h4M6 4v4' stroke='#222' stroke-width='1.3'/>",
    // 32829 Zoom kleiner
    KB_LUPE(6, 6) "<path d='M4 6h4' stroke='#222' stroke-width='1.3'/>",
    // 32830 1:1
    "<path d='M3.5 3.5v9M12.5 3.5v9M8 5.5v1M8 9.5v1' stroke='#222' stroke-width='1.8'/>",
    // 32831 Alle Bausteine: everything in the window
    "<path d='M1.5 5v-3.5h3.5M11 1.5h3.5v3.5M14.5 10v3.5h-3.5M5 13.5h-3.5v-3.5' fill='none' stroke='#222' stroke-width='1.3'/>"
    "<rect x='4.5' y='4.5' width='7' height='6' fill='#9cc3ee' stroke='#2563b0'/>",
    // 32840 Gewaehlte Objekte: the marked blocks in the window
    "<path d='M1.5 5v-3.5h3.5M11 1.5h3.5v3.5M14.5 10v3.5h-3.5M5 13.5h-3.5v-3.5' fill='none' stroke='#222' stroke-width='1.3'/>"
    "<rect x='4.5' y='4.5' width='7' height='6' fill='#f3cf6b' stroke='#c62828' stroke-dasharray='1.5 1'/>",
    // 32833 Zoomfaktor
    KB_LUPE(6, 6) "<path d='M4.2 4.2l3.6 3.6' stroke='#222'/><circle cx='4.5' cy='7' r='0.8' fill='#222'/><circle cx='7.5' cy='5' r='0.8' fill='#222'/>",
    // 33157 Standard (the alphabet view's standard size)
    KB_LUPE(6, 6) "<path d='M4 8.5l2-5 2 5M4.7 7h2.6' fill='none' stroke='#222'/>",
};

#undef KB_SEITE
#undef KB_PLUS
#undef KB_DISKETTE
#undef KB_KREISPFEIL
#undef KB_KLEINER_KREISPFEIL
#undef KB_KNOTEN
#undef KB_NEUER_KNOTEN
#undef KB_SCHERE
#undef KB_ZWEI_SEITEN
#undef KB_KLEMMBRETT
#undef KB_NADEL
#undef KB_LUPE
#undef KB_FLAECHE
#undef KB_SCHRAFFUR

}  // namespace

std::vector<const char*> KnopfBildQuellen(UINT bitmapId) {
    switch (bitmapId) {
    case IDR_MAINFRAME: return {std::begin(kHauptBilder), std::end(kHauptBilder)};
    case IDB_WERKZEUGE: return {std::begin(kWerkzeugBilder), std::end(kWerkzeugBilder)};
    case IDB_MODUS: return {std::begin(kModusBilder), std::end(kModusBilder)};
    case IDB_ZOOM: return {std::begin(kZoomBilder), std::end(kZoomBilder)};
    default: return {};
    }
}
