#pragma once
// All-zero memory blocks for the work pictures and maps. A 4,000 x 4,000
// picture's plane is 64 MB; a dozen of them are made and dropped per tracing,
// and taking each from the system in 4 KB pages cost a fifth of the time in
// page faults. Large blocks that a step writes whole therefore come in 2 MB
// pages where the system offers them; a sparsely written scratch map keeps
// small pages, so that only the pages it touches are made (and zeroed).
// Blocks below 1 MB come from the heap as before.
//
// A scratch map whose owner clears its marks again comes back the same way,
// without any clearing (ReleaseClearedBlock).
//
// The system zeroes every page it hands out, at a cost of several times a
// plain memset on a loaded machine. So a few released large blocks written
// whole are kept (marked free for the system to take back should it run
// short) and handed to the next step or export call that asks for one of the
// same size: cleared in place, or not at all when the step overwrites every
// byte.

#include <cstddef>

// How a block will be written.
enum class EBlockNutzung {
    Ganz,       // every byte, as a picture or a region map
    Verstreut,  // here and there, as a scratch map
};

// A block of `bytes` zero bytes, aligned for any element type of a plane; null
// when there is no memory. Release it with ReleaseZeroedBlock only.
void* AllocateZeroedBlock(size_t bytes, EBlockNutzung use);

// The same for a block whose every byte is written before any is read, as the
// copy of a picture: its bytes may be anything.
void* AllocateOverwrittenBlock(size_t bytes);

// Releases a block of AllocateZeroedBlock or AllocateOverwrittenBlock; null is
// ignored.
void ReleaseZeroedBlock(void* block);

// Releases a block whose every byte its owner has set back to zero, as a
// scratch map whose steps each remove their marks: a large one is kept and
// handed to the next block of its size as it is, scattered use included, so
// that the pages the last call made need neither be made nor cleared again.
// Null is ignored.
void ReleaseClearedBlock(void* block);

// Gives the kept blocks back to the system.
void ReleaseKeptBlocks();
