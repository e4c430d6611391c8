// Platzhalter: the worker's steps of a later punching stage. They leave the
// contours as they are (holes stay holes), so that the exports already run
// end to end; each is replaced where its stage is built.

#include "vaskort/exports/Vaskort.h"

// Platzhalter: hole removal; every hole stays.
bool CVaskort::LoecherEntfernen(bool) {
    return true;
}

// Platzhalter: the tube connection; the inner contour stays a hole.
bool CVaskort::InnenKonturImSchlauchVerbinden(bool, bool) {
    return true;
}
