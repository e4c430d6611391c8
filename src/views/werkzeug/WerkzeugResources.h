#pragma once
// The templates of the tool palettes 230 "Linien verwenden" and 218
// "Vektorisieren" and their pin bitmap 252.

void AddWerkzeugResources();
