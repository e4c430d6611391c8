#pragma once
// The dialog templates and control ids of the frame, stencil and envelope
// dialogs.

#include "platform/ui/UiTypes.h"

// The frame dialog: the frame choice and the three element pages.
constexpr UINT IDD_RAHMEN = 162;
constexpr UINT IDD_RAHMEN_FUELLUNG = 1621;
constexpr UINT IDD_RAHMEN_RAND = 1622;
constexpr UINT IDD_RAHMEN_RANDLINIE = 1623;
// The stencil selection.
constexpr UINT IDD_STENCIL_AUSWAHL = 153;
// The envelope selection.
constexpr UINT IDD_HUELLFORM_AUSWAHL = 215;

constexpr int IDC_RAHMEN_LIB = 1001;
constexpr int IDC_RAHMEN_LISTE = 1002;
constexpr int IDC_RAHMEN_BILD = 1003;
constexpr int IDC_RAHMEN_GROESSE = 1004;
// The element pages' controls: the page's first id, then + the offset.
constexpr int IDC_RAHMEN_FUELLUNG = 1010;
constexpr int IDC_RAHMEN_RAND = 1020;
constexpr int IDC_RAHMEN_RANDLINIE = 1030;
constexpr int kRahmenElement = 0;  // the element's check box
constexpr int kRahmenNadel = 1;
constexpr int kRahmenBreite = 2;

constexpr int IDC_STENCIL_LISTE = 1101;
constexpr int IDC_STENCIL_BILD = 1102;
constexpr int IDC_STENCIL_BREITE = 1103;
constexpr int IDC_STENCIL_VERSCHUB = 1104;
constexpr int IDC_STENCIL_OPTION = 1105;  // the first of three radio buttons

constexpr int IDC_HUELLFORM_LISTE = 1201;
constexpr int IDC_HUELLFORM_BILD = 1202;

// Enters the templates into the program's resources (again after a reset).
void AddTemplatesResources();
