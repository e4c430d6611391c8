#pragma once
// Dialogs 244, 258, 273 and 274 of the machine link, the ring-buffer
// window's button picture (1646) and the texts they show.
#include "platform/core/Types.h"

constexpr UINT IDD_POOLSELECT = 244;
constexpr UINT IDD_RINGBUFFER_VOLL = 258;
constexpr UINT IDD_RINGBUFFER_WND = 273;
constexpr UINT IDD_RINGBUFFER_LISTE = 274;
constexpr UINT IDB_RINGBUFFER = 1646;

// Dialog 244.
constexpr int IDC_PS_LISTE = 4;
constexpr int IDC_PS_SUCHEN = 1011;
constexpr int IDC_PS_AKTIV = 1605;
constexpr int IDC_PS_AUSWAHL = 1603;
constexpr int IDC_PS_RINGBUFFER = 1906;
constexpr int IDC_PS_PFAD = 1907;
constexpr int IDC_PS_FORMAT = 1908;
constexpr int IDC_PS_NAME_AUTO = 1607;
constexpr int IDC_PS_SAEUBERN = 1606;
constexpr int IDC_PS_LAENGE = 1083;
constexpr int IDC_PS_DREHEN_0 = 1079;  // 1079 to 1082: 0, 90, 180, 270 degrees
constexpr int IDC_PS_DREHEN_270 = 1082;

// Dialog 273.
constexpr int IDC_RW_KNOPF = 1665;
constexpr int IDC_RW_ANZAHL = 1666;
constexpr UINT ID_RW_VERBINDUNG_WEG = 1675;

// Dialog 274.
constexpr int IDC_RL_LISTE = 1668;
constexpr int IDC_RL_LOESCHEN = 1130;
constexpr int IDC_RL_ALLE = 3;

constexpr UINT IDS_PS_NUMMER = 2138;
constexpr UINT IDS_PS_NAME = 2139;
constexpr UINT IDS_PS_VERZEICHNIS = 2140;
constexpr UINT IDS_PS_AUSWAEHLEN = 2142;
constexpr UINT IDS_PS_TITEL_AUSWAHL = 2144;
constexpr UINT IDS_PS_TITEL_EINSTELLEN = 2145;
constexpr UINT IDS_PS_UNGUELTIG = 1616;
constexpr UINT IDS_PS_KEINE_MASCHINE = 1617;
constexpr UINT IDS_RB_KEINE_VERBINDUNG = 1632;
constexpr UINT IDS_RB_LOESCHEN_FRAGE = 1633;
constexpr UINT IDS_RB_MUSTERNAME = 2261;
constexpr UINT IDS_RB_DATUM = 2262;
constexpr UINT IDS_RB_KEIN_ZUGRIFF = 33169;
constexpr UINT IDS_RB_TIMEOUT1 = 33170;
constexpr UINT IDS_RB_TIMEOUT2 = 33171;

void AddRingbufferResources();
