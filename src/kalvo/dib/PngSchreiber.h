#pragma once
// The PNG picture of a design export: 8-bit RGBA rows, top row first.

#include <cstdint>
#include <vector>

// The PNG file's bytes into `png`; false when libpng fails. `pixel` holds
// width * height * 4 bytes (red, green, blue, alpha), `proMeter` the
// resolution written into the file (0 for none).
bool SchreibePng(const std::vector<uint8_t>& pixel, int breite, int hoehe, int proMeter,
                 std::vector<uint8_t>& png);
