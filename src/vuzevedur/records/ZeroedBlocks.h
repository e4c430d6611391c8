#pragma once
// All-zero memory blocks for the work pictures and maps. A 4,000 x 4,000
// picture's plane is 64 MB; a dozen of them are made and dropped per tracing,
// and taking each from the system in 4 KB pages cost a fifth of the time in
// page faults. Large blocks therefore come in 2 MB pages where the system
// offers them; small ones come from the heap as before.

#include <cstddef>

// A block of `bytes` zero bytes, aligned for any element type of a plane; null
// when there is no memory. Release it with ReleaseZeroedBlock only.
void* AllocateZeroedBlock(size_t bytes);

// Releases a block of AllocateZeroedBlock; null is ignored.
void ReleaseZeroedBlock(void* block);
