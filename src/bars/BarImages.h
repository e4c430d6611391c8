#pragma once
// Pixel work on bar bitmaps: the grey background of a bitmap resource
// turned into the button face so that the images blend with the bar.

#include "platform/gdi/GdiTypes.h"

class CDC;

// Every pixel of the image selected into the memory context whose red,
// green and blue each lie within tolerance of 192 becomes the colour.
// Nothing for a context without an image or a monochrome one.
void ReplaceBackgroundGrey(CDC& memoryDC, int tolerance, COLORREF colour);
