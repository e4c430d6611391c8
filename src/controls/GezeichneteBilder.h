#pragma once
// Small pictures the dialogs draw themselves (key caps, alignment
// choices): entered once into the program's module as bitmap resources,
// and put on a dialog's picture controls and picture buttons.

#include <cstddef>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiTypes.h"

class CWnd;

struct GezeichnetesBild {
    UINT id;
    COLORREF (*pixel)(int x, int y);
};

// Each picture as a square 24-bit bitmap of the side.
void AddGezeichneteBilder(const GezeichnetesBild* bilder, size_t count, int side);

// Loads the bitmap of each id into the matching holder and shows it on the
// control (a picture static or a button, by the message); the holders keep
// the bitmaps for the dialog's life.
void ZeigeBilder(CWnd* dialog, const int* controls, const UINT* ids, CBitmap* holders, size_t count,
                 UINT message);
