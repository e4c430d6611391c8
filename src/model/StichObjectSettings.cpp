// The three display settings kept with the stitch objects, read from the
// program profile on first use and cached for the process.
#include "model/StichObject.h"
#include "platform/core/Profile.h"

namespace {

constexpr const char* kEinstellungen = "Einstellungen";
constexpr const char* kMaximalerStich = "MaximalerStich";
constexpr const char* kSticheAusblendenAb = "SticheAusblendenAb";
constexpr const char* kFadenschneidenAusblenden = "FadenschneidenAusblenden";
constexpr int kMaximalerStichVorgabe = 127;
constexpr int kSticheAusblendenAbVorgabe = 9999;

// -1 while the setting has not been read.
int s_maximalerStich = -1;
int s_sticheAusblendenAb = -1;
int s_fadenschneidenAusblenden = -1;

// Reads the profile only while the cache holds -1. A setting whose value is itself -1 looks unread
// and is fetched again at each call.
int Lese(int& cache, const char* key, int vorgabe) {
    if (cache == -1) {
        cache = int(GetProfileInt(kEinstellungen, key, vorgabe));
    }
    return cache;
}

}  // namespace

int CStichObject::GetMaximalerStich() {
    return Lese(s_maximalerStich, kMaximalerStich, kMaximalerStichVorgabe);
}

// Changes the cached value only, without writing the profile, so the value is gone after
// ResetEinstellungen; the other two setters write theirs through.
void CStichObject::SetMaximalerStich(int value) {
    s_maximalerStich = value;
}

int CStichObject::GetSticheAusblendenAb() {
    return Lese(s_sticheAusblendenAb, kSticheAusblendenAb, kSticheAusblendenAbVorgabe);
}

void CStichObject::SetSticheAusblendenAb(int value) {
    s_sticheAusblendenAb = value;
    WriteProfileInt(kEinstellungen, kSticheAusblendenAb, value);
}

BOOL CStichObject::IsFadenschneidenAusblenden() {
    return Lese(s_fadenschneidenAusblenden, kFadenschneidenAusblenden, 0) != 0 ? TRUE : FALSE;
}

void CStichObject::SetFadenschneidenAusblenden(BOOL hide) {
    // Reduced to 0 or 1, because a BOOL can hold any int and -1 would read as not yet loaded.
    s_fadenschneidenAusblenden = hide ? 1 : 0;
    WriteProfileInt(kEinstellungen, kFadenschneidenAusblenden, s_fadenschneidenAusblenden);
}

// Drops the cached values and leaves the profile alone; the next getter call reads its setting
// again.
void CStichObject::ResetEinstellungen() {
    s_maximalerStich = -1;
    s_sticheAusblendenAb = -1;
    s_fadenschneidenAusblenden = -1;
}
