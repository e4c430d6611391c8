#pragma once
// The design document's messages (reading, saving, the ring buffer, the
// printing) in the program's string table, so that a language module
// carries them.

#include "platform/core/String.h"
#include "platform/core/Types.h"

// Reading and writing a design file ("%s": its path).
constexpr UINT IDS_DATEI_NICHT_LESBAR = 2520;
constexpr UINT IDS_DATEI_ZU_KURZ = 2521;
constexpr UINT IDS_DATEI_KEINE_MUSTERDATEI = 2522;
constexpr UINT IDS_DATEI_PRUEFSUMME = 2523;
constexpr UINT IDS_DATEI_BESCHAEDIGT = 2524;
constexpr UINT IDS_DATEI_NEUERE_VERSION = 2525;
constexpr UINT IDS_DATEI_NICHT_GESPEICHERT = 2526;
// Saving into the ring buffer and the machine's folders.
constexpr UINT IDS_RINGPUFFER_ZUGRIFF_2 = 2527;
constexpr UINT IDS_RINGPUFFER_KOLLISION_INI_3 = 2528;
constexpr UINT IDS_RINGPUFFER_INAKTIV = 2529;
constexpr UINT IDS_RINGPUFFER_FEHLT = 2530;
constexpr UINT IDS_RINGPUFFER_ZUGRIFF = 2531;
constexpr UINT IDS_RINGPUFFER_VOLL = 2532;
constexpr UINT IDS_SPEICHERN_NICHT_MOEGLICH = 2533;
constexpr UINT IDS_TEMP_KEIN_MUSTER = 2534;
constexpr UINT IDS_TC_SCHREIBFEHLER = 2535;
constexpr UINT IDS_RINGPUFFER_KOLLISION = 2536;
constexpr UINT IDS_KESTO_INI_KOLLISION = 2537;
constexpr UINT IDS_TEMP_PFAD_UNGUELTIG = 2538;
constexpr UINT IDS_TEMP_NICHT_ANGELEGT = 2539;
constexpr UINT IDS_TEMP_MUSTER_NICHT_ANGELEGT = 2540;
constexpr UINT IDS_TEMP_DATEI_NICHT_GESPEICHERT = 2541;
constexpr UINT IDS_MUSTERDATEINAME_UNGUELTIG = 2542;
// An alphabet that cannot be saved ("%s": its path).
constexpr UINT IDS_ALPHABET_NICHT_SPEICHERBAR = 2543;
// Printing.
constexpr UINT IDS_DRUCKEN_NICHT_MOEGLICH = 2501;

// Enters the German texts into the program's module.
void AddDokumentTexte();
// The text of the id from the current resource module, the German entered
// first (the document is used before and without the program's start).
CString DokumentText(UINT id);
