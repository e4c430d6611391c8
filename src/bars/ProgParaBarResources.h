#pragma once
// The resources of the stitch-programming bar: its two button bitmaps (203
// for the manual and laser layouts and the input-type flyout, 205 for the
// element layouts and the other flyouts) and the tooltip labels of its ids.

// Enters them into the program's module (the program does at start).
void AddProgParaBarResources();

// The images in each bitmap.
constexpr int kProgBilder203 = 69;
constexpr int kProgBilder205 = 84;
