#pragma once
// The program setting "Stichprozessor benutzen" (section "Einstellungen"):
// the automatic distance adjustment of the block toolbar and of "Dehnen und
// Drehen". Read from the program profile once, then kept.

#include "platform/core/Types.h"

// 0 or 1; default 0.
BOOL GetUseStitchProcessor();
// Stores 0 or 1 in the cache and the profile.
void SetUseStitchProcessor(BOOL use);
// Forgets the cached value, so that the next read goes to the profile (tests,
// and a profile exchanged underneath).
void ResetUseStitchProcessor();
