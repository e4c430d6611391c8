#pragma once
// The dialogs the design view's block commands open: "Ausrichtung" (209)
// for centring and "Duplizierverschiebung" (815) for the duplicate
// offset. The program installs them at its start; tests do the same.

void InstallBlockDialoge();
