#pragma once
// The pin button of the tool palettes (230, 218): bitmap 252 holds in its
// first row four 20 x 20 pictures, in its second (from y = 24) four 24 x 24
// ones, each row: released, pressed, released with the always-show flag,
// pressed with it. Without the flag the pin lies sideways, with it the pin
// is pushed in.

#include "platform/core/Types.h"

struct DRAWITEMSTRUCT;

constexpr UINT IDB_PIN = 252;
constexpr int IDC_PIN = 1603;
constexpr int kPinKlein = 20;  // the drawing-lines palette
constexpr int kPinGross = 24;  // the vectorise dialog
constexpr int kPinZeileGross = 24;

// Enters bitmap 252 into the program's module.
void AddPinBitmap();

// Draws the item: the picture of the size from the row, chosen by the
// pressed state and the flag, at the item's top-left, and a focus rectangle
// 2 pixels inside the item while it has the focus; on a focus change only
// the focus rectangle.
void ZeichnePinKnopf(const DRAWITEMSTRUCT& item, int groesse, int zeile, bool immerAnzeigen);
