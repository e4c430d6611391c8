/*
 * Keeps one profile setting in a static cache: the first read fetches it, a write updates cache
 * and profile together, and a reset forces a new read.
 */
#include "model/blocks/StitchProcessorSetting.h"

#include "platform/core/Profile.h"

namespace {

constexpr char kEinstellungen[] = "Einstellungen";
constexpr char kKey[] = "Stichprozessor benutzen";

// -1 until read.
int s_useStitchProcessor = -1;

}  // namespace

BOOL GetUseStitchProcessor() {
    if (s_useStitchProcessor < 0) {
        s_useStitchProcessor = GetProfileInt(kEinstellungen, kKey, 0) != 0 ? 1 : 0;
    }
    return s_useStitchProcessor;
}

void SetUseStitchProcessor(BOOL use) {
    // Reduced to 0 or 1 because a negative value would count as not yet read.
    s_useStitchProcessor = use != 0 ? 1 : 0;
    WriteProfileInt(kEinstellungen, kKey, s_useStitchProcessor);
}

void ResetUseStitchProcessor() {
    // The profile keeps its entry; only the cache is forgotten.
    s_useStitchProcessor = -1;
}
