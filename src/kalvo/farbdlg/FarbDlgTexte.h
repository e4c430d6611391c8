#pragma once
// The colour dialogs' languages: each dialog has one layout with ten text
// sets, template id = base + language number (1 German, 2 English,
// 3 French, 4 Italian, 5 Spanish, 6 Turkish, 7 Chinese, 8 Portuguese,
// 9 Hungarian, 10 Russian), and their string-table texts at text base +
// language number. Each language's texts are bytes of its code page
// (Turkish 1254, Chinese 950, Hungarian 1250, Russian 1251, else 1252).

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CWnd;

constexpr UINT IDD_STANDARDFARBEN = 100;
constexpr UINT IDD_FARBEN_DEFINIEREN = 120;
constexpr UINT IDD_FARBE_EINSTELLEN = 140;

// String-table bases.
constexpr UINT IDS_FARB_SPEICHERN_FRAGE = 1000;
constexpr UINT IDS_FARB_NAME_UNGUELTIG = 1020;
constexpr UINT IDS_FARB_TABELLE_EXISTIERT = 1040;
constexpr UINT IDS_FARB_NADEL = 1060;
constexpr UINT IDS_FARB_HINTERGRUND = 1080;
constexpr UINT IDS_FARB_PAILLETTE = 1100;
constexpr UINT IDS_FARB_TABELLE_FRAGE = 1120;
constexpr UINT IDS_FARB_STANDARD_TITEL = 1140;
constexpr UINT IDS_FARB_DARSTELLUNG_TITEL = 1160;
constexpr UINT IDS_FARB_NADEL_BIS = 1180;

// The colour editor's controls (definition and colour-setting dialogs).
constexpr int IDC_FE_BALKEN = 223;
constexpr int IDC_FE_FARBE = 243;
constexpr int IDC_FE_SAETTIGUNG = 244;
constexpr int IDC_FE_HELL = 245;
constexpr int IDC_FE_ROT = 246;
constexpr int IDC_FE_GRUEN = 247;
constexpr int IDC_FE_BLAU = 248;
constexpr int IDC_FE_PROBE = 249;
constexpr int IDC_FE_FELD = 250;

// The field's and the bar's messages to the dialog.
constexpr UINT UM_FARBFELD = 1001;
constexpr UINT UM_HELLIGKEIT = 1002;

namespace farbdlg {

constexpr int kSprachen = 10;
constexpr int kDeutsch = 1;
constexpr int kEnglisch = 2;

// 1..10 as given; 0 and values above 10 mean English.
int Sprache(int nummer);
// The code page of a language's texts.
UINT CodePage(int sprache);
// The library's dialog templates and string-table texts, entered once.
void AddResources();
// String `basis` + language from the library's string table.
CString Text(UINT basis, int sprache);
// The first `bytes` bytes of a text (a label cut by bytes of its code page).
CString Kuerze(const CString& text, int bytes);

// Centres a top-level window on the screen's work area, whoever owns it.
void ZentriereAufSchirm(CWnd& fenster);

}  // namespace farbdlg
