#pragma once
// The program-wide defaults of three interlocking parameters, kept in the
// program profile section "Verzahnung" and cached for the life of the
// process. New parameter sets start with the interlocking sequence and gap
// correction last entered (CParaSatz::SetVerzahnung stores them here).

#include "platform/core/String.h"

// "FVReihe"; an empty cache (also an empty profile value) is read again on
// every call.
CString GetFVReiheDefault();
// "FVMinDiff" in hundredths; 0.0 counts as an empty cache and is read again.
double GetFVMinDiffDefault();
// "FVMinRandAbst" in hundredths, with the same rule.
double GetFVMinRandAbstDefault();

// Writes "FVReihe" to the profile and keeps it in the cache. False when the
// profile could not be written (the cache holds the value all the same).
bool RememberFVReihe(const CString& reihe);
// Keeps the value in the cache and writes it times 100, rounded with halves
// away from zero, as "FVMinDiff".
bool RememberFVMinDiff(double minDiff);

// Empties the three caches, as at process start (tests).
void ResetVerzahnungDefaults();
