/*
 * Ties the page templates, pictures and texts of the stitch parameter sheet to the code that looks
 * them up by number. Dialog, string and bitmap numbers are plain global constants, since they are
 * registered together under the program module. Control numbers sit in one namespace per page, so
 * that short names such as kLaenge and kWinkel can repeat. Each template builder opens just its
 * own page's namespace; two of them opened in one scope would make the shared names ambiguous. The
 * cell counts and pixel sizes are shared with the functions that draw the pictures and must change
 * together with them.
 */
#pragma once
// The dialog templates of the stitch parameter sheet's pages and their
// control ids. Pages reuse numbers (each page is its own dialog).

#include "platform/core/Types.h"

constexpr UINT IDD_FLPARA_STICHART = 852;
constexpr UINT IDD_FLPARA_ALLGEMEIN = 848;
constexpr UINT IDD_FLPARA_ULKONTUR = 200;
constexpr UINT IDD_FLPARA_ULFLAECHE = 850;
constexpr UINT IDD_FLPARA_MITTE = 851;
constexpr UINT IDD_FLPARA_LAGE = 863;
constexpr UINT IDD_FLPARA_VERZAHN = 869;
constexpr UINT IDD_RUNPARA_ALLGEMEIN = 853;

constexpr UINT IDS_GERADE_UEBERLAPPUNG = 33349;
// These two values also occur as control numbers in vz::kCheck. That is no clash, because strings
// and controls are looked up separately; two strings with one number would be.
constexpr UINT IDS_RUN_SWING = 1613;
constexpr UINT IDS_RUN_SHIFT = 1614;
// The entries of the distance kind and contour underlay order combos.
constexpr UINT IDS_DISTANZ_MITTELLINIE = 2400;
constexpr UINT IDS_DISTANZ_FLAECHE = 2401;
constexpr UINT IDS_ULK_VOR = 2402;
constexpr UINT IDS_ULK_NACH = 2403;
constexpr UINT IDS_ULK_VOR_NACH = 2404;

// The pictures of the pages: the strips of the two kind combos (one cell
// per kind) and the pictures of the stencil and macro buttons.
constexpr UINT IDB_FLPARA_RANDARTEN = 1653;
constexpr UINT IDB_FLPARA_TEILUNGEN = 163;
// Size of one cell in pixels. The drawing functions split a strip's x by this width: x = 35 is
// column 3 of cell 2.
constexpr int kArtBildBreite = 16;
constexpr int kArtBildHoehe = 15;
// The strip is 8 * 16 = 128 pixels wide. Its last cell, 7, is the chequered one for mixed kinds,
// and RandArtPixel tests for it as a literal, so a further cell needs a change there too.
constexpr int kRandArtZellen = 8;
// Cells 0 to 6, 112 pixels in all; TeilungPixel tests for the chequered cell 6 as a literal.
constexpr int kTeilungsZellen = 7;
constexpr UINT IDB_FLPARA_STENCIL = 134;
constexpr UINT IDB_FLPARA_MAKRO = 1654;
constexpr UINT IDB_RUNPARA_MAKRO = 1655;
constexpr int kKnopfBildSeite = 16;

// "Stichart".
namespace st {
// The group, name, save and macro controls have the same numbers here as in rn, but that does not
// hold throughout: 1057 is kStencil here and kBohnenstich there. A number means something only
// together with its own page's window.
constexpr int kGruppe = 1056;
constexpr int kName = 1053;
constexpr int kGruppeAn = 1044;
constexpr int kDichte = 1067;
constexpr int kDichteAn = 1043;
constexpr int kProzentual = 1042;
constexpr int kDichteProzent = 1068;
constexpr int kProzentLabel = 1069;
constexpr int kRandArt = 1448;
constexpr int kSeite1Label = 1024;
constexpr int kSeite1 = 1026;
constexpr int kSeite2Label = 1025;
constexpr int kSeite2 = 1027;
constexpr int kRandLaengeLabel = 1113;
constexpr int kRandLaenge = 1114;
constexpr int kZufaellig = 1928;
constexpr int kRegelmaessig = 1929;
constexpr int kErweitert = 1932;
constexpr int kTeilung = 1030;
constexpr int kTeilenBeiLabel = 1301;
constexpr int kTeilenBei = 1302;
constexpr int kMindestLabel = 1118;
constexpr int kMindest = 1117;
constexpr int kMmLabel = 1119;
constexpr int kLaengeVonLabel = 1032;
constexpr int kLaengeVon = 1033;
// The dash between the two length fields has a number of its own, so it can be addressed along
// with them; the dash on the ulk page has none.
constexpr int kStrich = 1288;
constexpr int kLaengeBis = 1287;
constexpr int kLaengeLabel = 1285;
constexpr int kLaenge = 1286;
constexpr int kRhythmusLabel = 1071;
constexpr int kRhythmus = 1072;
constexpr int kGespiegelt = 1605;
constexpr int kWinkelLabel = 1115;
constexpr int kWinkel = 1116;
constexpr int kGradLabel = 1120;
constexpr int kStencil = 1057;
constexpr int kStencilKnopf = 1058;
constexpr int kMakro = 1054;
constexpr int kMakroKnopf = 1055;
constexpr int kSpeichern = 1530;
}  // namespace st

// "Deckstiche".
namespace dk {
// The same number as st::kMindestLabel, which is a static text. A constant taken from the wrong
// namespace still compiles and reaches a different control.
constexpr int kVerkuerzung = 1118;
constexpr int kSlider = 1025;
constexpr int kLaenge = 1125;
constexpr int kVerschub = 1119;
constexpr int kVerkuerzungAn = 1605;
constexpr int kFaktor = 1123;
constexpr int kFaktorAn = 1046;
constexpr int kObergrenze = 1124;
constexpr int kObergrenzeAn = 1047;
constexpr int kUeberlappung = 1126;
constexpr int kOverlapAn = 1045;
constexpr int kAbsolut = 1128;
constexpr int kStichreihen = 1129;
constexpr int kRampen = 1269;
constexpr int kRampeNr = 1270;
constexpr int kDistanzArt = 1819;
constexpr int kDistanzAn = 1049;
constexpr int kWinkel = 1069;
constexpr int kWinkelLabel = 1130;
constexpr int kGradLabel = 1131;
constexpr int kWinkelAn = 1050;
constexpr int kKurzLang = 1606;
constexpr int kSwing = 1127;
constexpr int kSwingAn = 1048;
constexpr int kInsel = 1607;
}  // namespace dk

// "Linienunterleger".
namespace ulk {
constexpr int kRandabstand = 1398;
constexpr int kRandabstandAn = 1048;
constexpr int kLaengeVon = 1120;
constexpr int kLaengeBis = 1121;
constexpr int kLaengeAn = 1049;
constexpr int kAktiv = 1815;
constexpr int kBeiKontur = 1825;
constexpr int kAufMitte = 1826;
constexpr int kLageAn = 1052;
constexpr int kAmStueck = 1832;
constexpr int kOptimiert = 1833;
constexpr int kStueckAn = 1831;
constexpr int kReihenfolge = 1817;
constexpr int kReihenfolgeLabel = 1818;
constexpr int kReihenfolgeAn = 1816;
constexpr int kAnzahl = 1400;
constexpr int kAnzahlLabel = 1402;
constexpr int kAnzahlAn = 1051;
constexpr int kEndlage = 1399;
constexpr int kEndlageLabel = 1403;
constexpr int kEndlageMm = 1404;
constexpr int kEndlageAn = 1050;
constexpr int kSwing = 1126;
constexpr int kSwingLabel = 1405;
constexpr int kSwingAn = 1047;
constexpr int kSwingRand = 1401;
constexpr int kSwingRandLabel = 1406;
constexpr int kSwingRandMm = 1407;
constexpr int kSwingRandAn = 1053;
// The three choices are not consecutive: a range call from 1828 to 1835 would also take in the
// other radio pair, kAmStueck 1832 and kOptimiert 1833.
constexpr int kHolKontur = 1828;
constexpr int kHolMitte = 1829;
constexpr int kHolKeine = 1835;
constexpr int kHolAn = 1830;
}  // namespace ulk

// "Flächenunterleger".
namespace ulf {
constexpr int kEinfach = 1394;
constexpr int kDoppelt = 1393;
constexpr int kTeilung = 1396;
constexpr int kRandabstand = 1395;
constexpr int kRandabstandLabel = 1401;
constexpr int kRandabstandAn = 1048;
constexpr int kEndlage = 1398;
constexpr int kEndlageLabel = 1402;
constexpr int kEndlageMm = 1403;
constexpr int kEndlageAn = 1050;
constexpr int kLaenge = 1130;
constexpr int kLaengeLabel = 1404;
constexpr int kLaengeAn = 1049;
constexpr int kDichte = 1096;
constexpr int kDichteLabel = 1405;
constexpr int kDichteAn = 1043;
constexpr int kWinkel = 1070;
constexpr int kWinkelLabel = 1406;
constexpr int kWinkelAn = 1046;
constexpr int kMitdrehend = 1842;
constexpr int kNichtDrehend = 1843;
constexpr int kDrehAn = 1605;
constexpr int kSwing = 1397;
constexpr int kSwingLabel = 1407;
constexpr int kSwingAn = 1047;
constexpr int kKnick = 1766;
constexpr int kKnickSlider = 1767;
constexpr int kKnickAn = 1765;
constexpr int kKnickGruppe = 1768;
constexpr int kKnickNie = 1769;
constexpr int kKnickOft = 1770;
constexpr int kKnickProzent = 1771;
}  // namespace ulf

// "Mittellinie".
namespace mi {
constexpr int kBreite = 1084;
constexpr int kBreiteAn = 1050;
constexpr int kProzentual = 1042;
constexpr int kProzent = 1736;
constexpr int kProzentLabel = 1737;
constexpr int kWinkel = 1069;
constexpr int kWinkelAn = 1046;
}  // namespace mi

// "Sonderlage".
namespace sl {
constexpr int kGehrung = 1793;
constexpr int kKappe = 1794;
constexpr int kFischgraet = 1795;
constexpr int kUeberstechen = 1117;
constexpr int kUeberstechenLabel = 1797;
constexpr int kUeberstechenMm = 1798;
constexpr int kEcken = 1796;
constexpr int kEckenLabel = 1799;
constexpr int kEckenMm = 1800;
constexpr int kBereich = 1122;
constexpr int kBereichLabel = 1801;
constexpr int kBereichMm = 1802;
constexpr int kAlle = 1605;
}  // namespace sl

// "Verzahnung".
namespace vz {
constexpr int kMit = 1851;
constexpr int kOhne = 1852;
constexpr int kStichdistanz = 1854;
constexpr int kVerzahnung = 1853;
constexpr int kMinUeberlapp = 1865;
constexpr int kMaxUeberlapp = 1127;
constexpr int kMaxLabel = 1866;
constexpr int kGraben = 1131;
constexpr int kMindestStich = 1926;
constexpr int kErsatzLaenge = 1128;
constexpr int kMindestBreite = 1132;
constexpr int kUnterlegerGetrennt = 1859;
constexpr int kUnterlegerGesamt = 1860;
// Sets the length of the three arrays below and the number of columns the template builder lays
// out. Raising it without adding numbers leaves zeros at the arrays' ends.
constexpr int kSpalten = 9;
// Index i means the same column in all three arrays: column 0 is check box 1606, slider 1910 and
// edit 1129.
constexpr int kCheck[kSpalten] = {1606, 1607, 1608, 1609, 1610, 1611, 1612, 1613, 1614};
constexpr int kSlider[kSpalten] = {1910, 1911, 1912, 1913, 1914, 1915, 1916, 1917, 1918};
// The numbers jump from 1130 to 1133 because 1131 and 1132 are kGraben and kMindestBreite. Use the
// array and not kEdit[0] + i, which for i = 2 would give 1131.
constexpr int kEdit[kSpalten] = {1129, 1130, 1133, 1134, 1135, 1136, 1137, 1138, 1139};
constexpr int kVorlagen = 1920;
constexpr int kVorlageNeu = 1921;
constexpr int kVorlageErsetzen = 1922;
constexpr int kVorlageLoeschen = 1923;
}  // namespace vz

// "Stepplinien".
namespace rn {
constexpr int kGruppe = 1056;
constexpr int kName = 1053;
constexpr int kGruppeAn = 1044;
constexpr int kLaenge = 1176;
constexpr int kLaengeAn = 1049;
constexpr int kProzentual = 1042;
constexpr int kProzent = 1052;
constexpr int kProzentLabel = 1058;
constexpr int kVerkuerzung = 1118;
constexpr int kVerkuerzungAn = 1605;
constexpr int kUeberstechen = 1117;
constexpr int kUeberstechenAn = 1606;
constexpr int kBreite = 1084;
constexpr int kBreiteAn = 1607;
constexpr int kWinkel = 1116;
constexpr int kWinkelAn = 1611;
constexpr int kMakro = 1054;
constexpr int kMakroKnopf = 1055;
constexpr int kBohnenstich = 1057;
constexpr int kBohnenBreite = 1791;
constexpr int kStiche = 1112;
constexpr int kSticheAn = 1608;
constexpr int kLinien = 1113;
constexpr int kLinienAn = 1609;
constexpr int kTabelle = 1041;
constexpr int kTabelleAn = 1047;
constexpr int kSpeichern = 1530;
}  // namespace rn
