#pragma once
// The dialogs behind the element input's machine functions that ask for
// their value: head selection (109), text modules (820) and repeat
// patterns (212). The program installs them at start.

#include "model/EingabeKontext.h"

// Opens the dialog of dialog.id; the chosen value in `wahl` (0 when none
// was chosen), the dialog's end code as result. The head-selection table
// is taken back unless the dialog was cancelled; a global head-selection
// file that cannot be read cancels.
INT_PTR ZeigeMaschinenFunktionsDialog(const CEingabeKontext::FunktionsDialog& dialog, int& wahl);

// Makes them the element input's dialogs.
void InstallMaschinenFunktionsDialoge();
