/*
 * Answers the defaults from one process-wide cache, which is filled from the profile on first use.
 * The Remember functions set the cache before they write, so later reads see the new value even
 * when the write fails.
 */
#include "parameters/VerzahnungDefaults.h"

#include <cmath>

#include "parameters/IniAccess.h"

namespace {

const char* const kSektion = "Verzahnung";
const char* const kReiheStandard = "1.0, 0.3, 0.7, 0.5, 0.0, 0.8, 0.4";
constexpr int kMinDiffStandard = 500;      // hundredths: 5.0
constexpr int kMinRandAbstStandard = 200;  // hundredths: 2.0
constexpr double kHundertstel = 0.01;

struct Caches {
    CString reihe;
    double minDiff = 0.0;
    double minRandAbst = 0.0;
};

Caches& TheCaches() {
    static Caches caches;
    return caches;
}

// A cached 0.0 is no value: the profile is asked again.
double CachedHundredths(double& cache, const char* key, int standard) {
    // The profile holds hundredths: a stored 500 becomes 5.0 here.
    if (cache == 0.0) {
        cache = GetIniInt(kSektion, key, standard, nullptr) * kHundertstel;
    }
    return cache;
}

}  // namespace

CString GetFVReiheDefault() {
    CString& reihe = TheCaches().reihe;
    if (reihe.IsEmpty()) {
        reihe = GetIniString(kSektion, "FVReihe", kReiheStandard, nullptr);
    }
    return reihe;
}

double GetFVMinDiffDefault() {
    return CachedHundredths(TheCaches().minDiff, "FVMinDiff", kMinDiffStandard);
}

double GetFVMinRandAbstDefault() {
    return CachedHundredths(TheCaches().minRandAbst, "FVMinRandAbst", kMinRandAbstStandard);
}

bool RememberFVReihe(const CString& reihe) {
    TheCaches().reihe = reihe;
    return WriteIniString(kSektion, "FVReihe", reihe, nullptr);
}

bool RememberFVMinDiff(double minDiff) {
    // The cache keeps the unrounded value: 1.234 is written as 123, so it reads as 1.234 until
    // ResetVerzahnungDefaults, then as 1.23.
    TheCaches().minDiff = minDiff;
    return WriteIniInt(kSektion, "FVMinDiff", int(std::lround(minDiff * 100.0)), nullptr);
}

void ResetVerzahnungDefaults() {
    TheCaches() = Caches();
}
