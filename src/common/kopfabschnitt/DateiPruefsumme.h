#pragma once
// The checksum a design file's trailer carries: CRC-32 as zlib computes it
// (reflected polynomial 0xEDB88320, initial and final value all ones).

#include <cstddef>
#include <cstdint>

uint32_t DateiPruefsumme(const uint8_t* daten, size_t anzahl);
