#pragma once
// Pictures of the program drawn from SVG sources kept in the code: one
// picture, or a strip of pictures side by side, rendered by Qt SVG onto a
// background colour and handed over as the packed 24-bit DIBs the bitmap
// resources take.

#include <cstdint>
#include <vector>

#include "platform/core/Types.h"

class QImage;

// The SVG document of a picture: `inhalt` (its elements) inside an <svg>
// of the size given as its view box.
std::vector<char> SvgDokument(const char* inhalt, int breite, int hoehe);

// `inhalt` rendered at breite x hoehe on `grund`; an empty or unreadable
// source leaves the background alone.
QImage SvgBild(const char* inhalt, int breite, int hoehe, COLORREF grund);

// The pictures side by side, each breite x hoehe (a null entry stays
// background), as one packed 24-bit DIB.
std::vector<uint8_t> SvgStreifen(const std::vector<const char*>& bilder, int breite, int hoehe,
                                 COLORREF grund);

// A 24-bit packed DIB of the image (bottom-up rows, as the resources keep them).
std::vector<uint8_t> BildAlsDib24(const QImage& bild);
