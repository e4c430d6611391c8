#include "shell/shell/AutoScrollWerte.h"

#include "platform/core/Profile.h"

namespace {

UINT g_nZeit = kAutoScrollZeitVorgabe;
UINT g_nWeg = kAutoScrollWegVorgabe;
UINT g_nAktiv = kAutoScrollAktivVorgabe;

}  // namespace

UINT GetAutoScrollZeit() {
    return g_nZeit;
}

UINT GetAutoScrollWeg() {
    return g_nWeg;
}

UINT GetAutoScrollAktiv() {
    return g_nAktiv;
}

void SetAutoScrollZeit(UINT zeit) {
    g_nZeit = zeit;
}

void SetAutoScrollWeg(UINT weg) {
    g_nWeg = weg;
}

void SetAutoScrollAktiv(UINT aktiv) {
    g_nAktiv = aktiv;
}

void LoadAutoScrollWerte() {
    g_nZeit = GetProfileInt(kAutoScrollSektion, "Zeit", int(kAutoScrollZeitVorgabe));
    g_nWeg = GetProfileInt(kAutoScrollSektion, "Weg", int(kAutoScrollWegVorgabe));
    g_nAktiv = GetProfileInt(kAutoScrollSektion, "Aktiv", int(kAutoScrollAktivVorgabe));
}

void ResetAutoScrollWerte() {
    g_nZeit = kAutoScrollZeitVorgabe;
    g_nWeg = kAutoScrollWegVorgabe;
    g_nAktiv = kAutoScrollAktivVorgabe;
}
