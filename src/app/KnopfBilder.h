#pragma once
// The SVG sources of the bar bitmaps' images (KnopfBilder.cpp): for the
// main tool bar (2), the tool palettes (152), the editing modes (101) and
// the zoom palettes (112), one entry per image in strip order; null where
// no button shows the image. Other ids: empty.

#include <vector>

#include "platform/core/Types.h"

std::vector<const char*> KnopfBildQuellen(UINT bitmapId);
