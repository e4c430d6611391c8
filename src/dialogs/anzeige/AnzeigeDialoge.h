#pragma once
// The design view's display and settings dialogs (markings, grid, help
// lines, line and drawing colours, the repeat display) and its stitch-out
// window, handed to the view: installed by the program, removed at exit.

void InstallAnzeigeDialoge();
void RemoveAnzeigeDialoge();
