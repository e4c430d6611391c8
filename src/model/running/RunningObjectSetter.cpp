// The running object's property setters: compare at the member's width and,
// only when the value differs, mark the coordinates changed and store.

#include "model/running/RunningObject.h"
#include "parameters/ParamValue.h"

namespace {

// Casts first, so that a value equal after narrowing counts as no change. Returns 1 when something
// was stored and 0 when the object was left untouched: length 40 set to 40 gives 0 and no mark, 45
// gives 1.
template <class M, class V>
int SetzeWert(CRunningObject& run, M& member, V value) {
    const M neu = static_cast<M>(value);
    if (member == neu) {
        return 0;
    }
    run.SetCoordEditState(1);
    member = neu;
    return 1;
}

}  // namespace

int CRunningObject::SetRunLaenge(uint16_t v) {
    return SetzeWert(*this, RunLaenge, v);
}
int CRunningObject::SetRunVerkuerzung(int16_t v) {
    return SetzeWert(*this, RunVerkuerzung, v);
}
int CRunningObject::SetRunStichlaengeIrreg(uint8_t v) {
    return SetzeWert(*this, RunStichlaengeIrreg, v);
}
int CRunningObject::SetRunSwingIrreg(uint8_t v) {
    return SetzeWert(*this, RunSwingIrreg, v);
}
int CRunningObject::SetQuerstichBreite(int16_t v) {
    return SetzeWert(*this, QuerstichBreite, v);
}
int CRunningObject::SetQuerstichWinkel(uint16_t v) {
    return SetzeWert(*this, QuerstichWinkel, v);
}
int CRunningObject::SetUeberstechFaktor(uint16_t v) {
    return SetzeWert(*this, UeberstechFaktor, v);
}
// Takes the value as given. The range of 1 to 19 and the odd count are applied only when a record
// is loaded, so callers must keep to them.
int CRunningObject::SetStichRepeat(uint16_t v) {
    return SetzeWert(*this, StichRepeat, v);
}
int CRunningObject::SetBohnenstich(uint8_t v) {
    return SetzeWert(*this, Bohnenstich, v);
}
int CRunningObject::SetBohnenstichBreite(uint16_t v) {
    return SetzeWert(*this, BohnenstichBreite, v);
}

// Name, sizes and flags count as one value: a difference in one of them stores all five with a
// single mark, and 0 means that all were equal.
int CRunningObject::SetRunningMakro(const CString& name, uint16_t width, uint16_t height,
                                    uint16_t spacing, uint8_t flags) {
    if (name == RunningMakro && width == RunMakroBreite && height == RunMakroHoehe &&
        spacing == RunMakroAbstand && flags == RunMakroFlags) {
        return 0;
    }
    SetCoordEditState(1);
    RunningMakro = name;
    RunMakroBreite = width;
    RunMakroHoehe = height;
    RunMakroAbstand = spacing;
    RunMakroFlags = flags;
    return 1;
}

// Entries that are not defined leave their pass as it is. All five are looked at whatever
// LinienRepeat says, so passes beyond the current count can be set ahead.
BOOL CRunningObject::SetSwingShift(const ParamValue<uint16_t> swing[5],
                                   const ParamValue<uint16_t> shift[5]) {
    bool changed = false;
    for (int i = 0; i < 5; ++i) {
        if (swing[i].IsShortDefined() && swing[i].Get() != Swing[i]) {
            Swing[i] = swing[i].Get();
            changed = true;
        }
        if (shift[i].IsShortDefined() && shift[i].Get() != Shift[i]) {
            Shift[i] = shift[i].Get();
            changed = true;
        }
    }
    // Marked once after the loop, and not at all when each defined entry matched.
    if (changed) {
        SetCoordEditState(1);
    }
    return changed ? TRUE : FALSE;
}
