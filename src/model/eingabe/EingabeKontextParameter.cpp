// Stitch parameters through the element input context: the bars and
// commands change a value without knowing whether an element is edited. The
// context keeps it in its own parameter set (what new elements receive) and
// hands it to a current element of a suitable kind; reading copies the
// element's value in first, so that the bars show the element.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/outline/OutlineObject.h"
#include "model/segment/SegmentObject.h"
#include "parameters/ParaSatz.h"

namespace {

// Division commands in the order of their kinds 0 ... 5.
constexpr UINT kTeilungsBefehle[] = {32873, 32874, 32875, 32876, 32877, 32920};
// Edge commands in the order of their kinds 0 ... 6.
constexpr UINT kRandBefehle[] = {32879, 32880, 32881, 32882, 32883, 33267, 33268};
// Bound for the m_Swing and m_Shift accesses and for the plain int arrays of GetSwingShiftAlle,
// whose signature spells the 5 out. The three have to change together.
constexpr int kSwingShiftLinien = 5;
// Density: the set holds hundredths of a millimetre.
constexpr double kDichteFaktor = 100.0;
// Macro and template flags: bit 7 switches them off; the running macro's
// height keeps its top two bits for flags of its own.
constexpr uint8_t kAus = 0x80;
// Keeps the low 14 bits, so the largest height it lets through is 16383.
constexpr uint16_t kHoeheMaske = 0x3FFF;
// The simple division's value: percentage in the low byte, minimum length
// in the high byte.
constexpr int kByte = 0xFF;
// Packing is first + (second << 8). Percentage 50 with minimum length 3 gives 3 * 256 + 50 = 818,
// and 818 splits back into 50 and 3.
constexpr int kByteBits = 8;

// Both ends belong to the range.
bool IstRunning(int art) {
    return art >= kObjektRunning && art <= kObjektRunningEnde;
}
// Open upwards: every type number from kObjektFlaeche on counts. The callers cast to
// CFlaechenObject after this test, so a new kind numbered above it has to derive from that class.
bool IstFlaeche(int art) {
    return art >= kObjektFlaeche;
}
// Turns a division kind into one bit of the mask that HoleTeilungsZeile takes. The kind is a shift
// count, so it must not be negative.
constexpr int Bit(int kind) {
    return 1 << kind;
}

// The index of a command in a table, -1 when it is none of them.
template <size_t N>
int BefehlsIndex(const UINT (&tabelle)[N], UINT command) {
    // A search instead of a subtraction, because the command numbers have gaps: 32877 is kind 4,
    // but kind 5 is 32920, not 32878.
    for (size_t i = 0; i < N; ++i) {
        if (tabelle[i] == command) {
            return int(i);
        }
    }
    return -1;
}

// An island record's values as the parameter set holds them.
void InselWerteInSatz(CParaSatz& set, int kind, int first, int second) {
    // What the pair means depends on the kind, and the fields that do not belong to it keep their
    // values. Three kinds share m_Stichlaenge, always from second. The regular division has no use
    // for first, so it is dropped.
    switch (kind) {
    case kTeilungEinfach:
        set.m_TeilungWert.Set(int16_t(first + (second << kByteBits)));
        break;
    case kTeilungIrregulaer:
        set.m_MinLaenge.Set(uint16_t(first));
        set.m_MaxLaenge.Set(uint16_t(second));
        break;
    case kTeilungRhythmisch:
        set.m_Rhythmus.Set(int16_t(first));
        set.m_Stichlaenge.Set(uint16_t(second));
        break;
    case kTeilungAbgestochen:
        set.m_AbstechWinkel.Set(uint16_t(first));
        set.m_Stichlaenge.Set(uint16_t(second));
        break;
    case kTeilungRegelmaessig:
        set.m_Stichlaenge.Set(uint16_t(second));
        break;
    default:
        break;
    }
}

// Serves macros and templates alike. A name alone is not enough: with flags 0x80 a named macro
// counts as off, with 0x05 as on, since only bit 7 is tested.
BOOL MakroAktiv(const CString& name, uint8_t flags) {
    return !name.IsEmpty() && (flags & kAus) == 0 ? TRUE : FALSE;
}

}  // namespace

// ---- the pattern every row follows

int CEingabeKontext::AktiveArt() const {
    // Yields 0 without an element and also in stitch mode, so the element is then neither read nor
    // changed by the functions that ask here. They use m_pObject right after testing the kind,
    // which relies on 0 lying outside all the element ranges.
    return m_pObject != nullptr && m_nStichModus == 0 ? CDataObject::GetTyp(m_pObject) : 0;
}

// Manual input entered from line input still counts as line input. Callers that compare
// m_nEingabeArt directly do not make this distinction.
BOOL CEingabeKontext::IsLinienEingabe() const {
    return m_nEingabeArt == kEingabeLinie ||
                   (m_nEingabeArt == kEingabeManuell && m_nVorherigeEingabeArt == kEingabeLinie)
               ? TRUE
               : FALSE;
}

// The selected island counted from 1, or 0 when the division belongs to the whole element. With
// three islands, selections 1 to 3 pass and 4 gives 0. A selected division, lay or interlock line
// takes precedence over the island.
int CEingabeKontext::TeilungsInsel() const {
    if (AktiveArt() != kObjektOutline) {
        return 0;
    }
    auto* fill = static_cast<COutlineObject*>(m_pObject);
    const EditAuswahl& a = m_EditAuswahl;
    // The count itself is a valid number, hence the comparison with > and not >=.
    if (a.m_Insel <= 0 || a.m_Insel > fill->GetInseln().GetCount() || a.m_Teilungslinie > 0 ||
        a.m_Lagelinie > 0 || a.m_Verzahnungslinie > 0) {
        return 0;
    }
    return a.m_Insel;
}

// Needs an active area element: the casts are unchecked, so callers test IstFlaeche first. The two
// island values are fetched only because the call delivers them along with the kind.
int CEingabeKontext::ElementTeilung() const {
    if (const int insel = TeilungsInsel()) {
        int first = 0;
        int second = 0;
        return static_cast<const COutlineObject*>(m_pObject)->GetInselTeilung(insel, first, second);
    }
    return static_cast<const CFlaechenObject*>(m_pObject)->GetTeilung();
}

// Takes pointers to members of CParaSatz and copies just those fields from the element into the
// context. The element must exist.
template <class... Felder>
void CEingabeKontext::HoleVomElement(Felder... felder) {
    // Starts as a copy of the context's own set, so a field the element does not write comes back
    // with the value it had. The detour keeps the fields not asked for from being overwritten too.
    CParaSatz werte(*this);
    m_pObject->GetParameter(&werte);
    ((this->*felder = werte.*felder), ...);
}

// Refreshes division values only when the element or the selected island uses one of the kinds in
// the mask. Otherwise the context keeps its own value: asking for the stitch length on an element
// with irregular division leaves m_Stichlaenge as it was.
template <class... Felder>
void CEingabeKontext::HoleTeilungsZeile(int kinds, Felder... felder) {
    if (!IstFlaeche(AktiveArt())) {
        return;
    }
    if (const int insel = TeilungsInsel()) {
        int first = 0;
        int second = 0;
        const int kind =
            static_cast<COutlineObject*>(m_pObject)->GetInselTeilung(insel, first, second);
        // For an island the field list plays no part: both values of its record go into the set,
        // so that GetRhythmus refreshes m_Stichlaenge as well.
        if ((kinds & Bit(kind)) != 0) {
            InselWerteInSatz(*this, kind, first, second);
        }
    } else if ((kinds & Bit(ElementTeilung())) != 0) {
        HoleVomElement(felder...);
    }
}

// Common path for changing the element: fuellen enters the new values in a set of its own, the
// element takes them, and reading back before and after tells whether anything really changed.
// Only then is the design marked as modified. The element must exist, and drawing is left to the
// caller.
template <class Fuellen>
BOOL CEingabeKontext::ElementNimmt(Fuellen fuellen) {
    CParaSatz aenderung(FALSE);
    // The element needs the selection to know which part is meant. It is copied before fuellen
    // runs, so that fuellen could still adjust it.
    aenderung.m_EditAuswahl = m_EditAuswahl;
    // The island records are written by the island rule alone.
    aenderung.m_EditAuswahl.m_Insel = 0;
    fuellen(aenderung);
    // Both comparison sets start from the same context values. Fields the element does not deliver
    // are therefore equal in both and cannot pass for a change.
    CParaSatz vorher(*this);
    m_pObject->GetParameter(&vorher);
    m_pObject->SetDefinedParameter(&aenderung);
    CParaSatz nachher(*this);
    m_pObject->GetParameter(&nachher);
    if (vorher == nachher) {
        return FALSE;
    }
    SetModified(TRUE);
    return TRUE;
}

// Needs a selected island, which callers check through TeilungsInsel. It changes values within a
// kind but never the kind itself: if the record holds another kind, or the same two values
// already, nothing is written and the result is FALSE.
BOOL CEingabeKontext::SetzeInselWerte(int kind, int first, int second) {
    const int insel = TeilungsInsel();
    auto* fill = static_cast<COutlineObject*>(m_pObject);
    int alt1 = 0;
    int alt2 = 0;
    if (fill->GetInselTeilung(insel, alt1, alt2) != kind || (alt1 == first && alt2 == second)) {
        return FALSE;
    }
    fill->SetInselTeilung(insel, kind, first, second);
    SetModified(TRUE);
    return TRUE;
}

void CEingabeKontext::ZeichneElementAenderung(int mode) {
    // Erased before the change (1, 2) and drawn after it (0), directly or as
    // repaint areas, as the QuickDraw setting asks.
    DrawElement(mode);
}

// ---- division

int CEingabeKontext::GetTeilung() {
    // Reading also writes: the kind found is stored in m_Teilung, so an element drawn next starts
    // with the division of the one last shown. The island branch is needed because the parameter
    // set read from the element would not answer for the island.
    if (IstFlaeche(AktiveArt())) {
        if (TeilungsInsel() != 0) {
            m_Teilung.Set(int8_t(ElementTeilung()));
        } else {
            HoleVomElement(&CParaSatz::m_Teilung);
        }
    }
    return m_Teilung.Get();
}

// Reads the context's set alone, never the element. For the simple division first is the packed
// word and second stays 0, so a caller that needs both parts must split it. An unknown kind gives
// 0 and 0.
void CEingabeKontext::GetTeilungsWerte(int kind, int& first, int& second) const {
    first = 0;
    second = 0;
    switch (kind) {
    case kTeilungEinfach:
        first = m_TeilungWert.Get();
        break;
    case kTeilungIrregulaer:
        first = m_MinLaenge.Get();
        second = m_MaxLaenge.Get();
        break;
    case kTeilungRhythmisch:
        first = m_Rhythmus.Get();
        second = m_Stichlaenge.Get();
        break;
    case kTeilungAbgestochen:
        first = m_AbstechWinkel.Get();
        second = m_Stichlaenge.Get();
        break;
    case kTeilungRegelmaessig:
        second = m_Stichlaenge.Get();
        break;
    default:
        break;
    }
}

// The kind goes into the context even without a suitable element, so that new elements get it. An
// area element receives the kind alone, whereas an island record is written together with the
// values for it.
void CEingabeKontext::SetTeilung(int kind) {
    m_Teilung.Set(int8_t(kind));
    if (!IstFlaeche(AktiveArt())) {
        return;
    }
    if (const int insel = TeilungsInsel()) {
        int first = 0;
        int second = 0;
        // The record's old pair belongs to its old kind and would be misread under the new one, so
        // the values come from the context's set.
        GetTeilungsWerte(kind, first, second);
        if (kind == kTeilungEinfach) {
            // The record keeps percentage and minimum length apart.
            second = (first >> kByteBits) & kByte;
            // Must follow the line above, which still needs the high byte. With 818, second
            // becomes 3 first and then first becomes 50.
            first &= kByte;
        }
        auto* fill = static_cast<COutlineObject*>(m_pObject);
        int alt1 = 0;
        int alt2 = 0;
        // Choosing the division that is already set leaves the design unmodified.
        if (fill->GetInselTeilung(insel, alt1, alt2) != kind || alt1 != first || alt2 != second) {
            fill->SetInselTeilung(insel, kind, first, second);
            SetModified(TRUE);
        }
        return;
    }
    ElementNimmt([kind](CParaSatz& d) { d.m_Teilung.Set(int8_t(kind)); });
}

// Ignored for a command outside the table, where the index is -1, and in stitch mode, where not
// even the context's value changes.
void CEingabeKontext::OnStichteilung(UINT command) {
    const int kind = BefehlsIndex(kTeilungsBefehle, command);
    if (kind >= 0 && m_nStichModus == 0) {
        SetTeilung(kind);
    }
}

BOOL CEingabeKontext::IsTeilung(UINT command) {
    const int kind = GetTeilung();
    // The kind may come from an element, so it is checked against the table before it is used as
    // an index. Kind 5 matches command 32920 and no other.
    return kind >= 0 && kind < int(std::size(kTeilungsBefehle)) && kTeilungsBefehle[kind] == command
               ? TRUE
               : FALSE;
}

// Returns the packed word, percentage low and minimum length high, whether it came from an element
// or was put together from an island record.
int16_t CEingabeKontext::GetTeilungWert() {
    HoleTeilungsZeile(Bit(kTeilungEinfach), &CParaSatz::m_TeilungWert);
    return m_TeilungWert.Get();
}

void CEingabeKontext::SetTeilungWert(int16_t value) {
    m_TeilungWert.Set(value);
    if (!IstFlaeche(AktiveArt())) {
        return;
    }
    if (TeilungsInsel() != 0) {
        // The mask after the shift matters for large minimum lengths: percentage 50 with length
        // 200 is stored as -14286, the shift gives -56, and the mask turns that back into 200.
        SetzeInselWerte(kTeilungEinfach, value & kByte, (value >> kByteBits) & kByte);
    } else if (ElementTeilung() == kTeilungEinfach) {
        // Reached only when the element already uses the simple division. For any other kind the
        // value waits in the context until that division is chosen for an island or a new element.
        ElementNimmt([value](CParaSatz& d) { d.m_TeilungWert.Set(value); });
    }
}

int16_t CEingabeKontext::GetRhythmus() {
    HoleTeilungsZeile(Bit(kTeilungRhythmisch), &CParaSatz::m_Rhythmus);
    return m_Rhythmus.Get();
}

uint16_t CEingabeKontext::GetAbstechWinkel() {
    HoleTeilungsZeile(Bit(kTeilungAbgestochen), &CParaSatz::m_AbstechWinkel);
    return m_AbstechWinkel.Get();
}

// The element's kind decides which length is refreshed, the input kind which one is returned.
// Running lines keep their length in m_RunLaenge, apart from the stitch length that three of the
// division kinds share.
uint16_t CEingabeKontext::GetStichlaenge() {
    const int art = AktiveArt();
    if (IstRunning(art)) {
        HoleVomElement(&CParaSatz::m_RunLaenge);
    } else {
        HoleTeilungsZeile(Bit(kTeilungRhythmisch) | Bit(kTeilungAbgestochen) |
                              Bit(kTeilungRegelmaessig),
                          &CParaSatz::m_Stichlaenge);
    }
    return IsLinienEingabe() ? m_RunLaenge.Get() : m_Stichlaenge.Get();
}

void CEingabeKontext::GetMinMaxLaenge(uint16_t& minLaenge, uint16_t& maxLaenge) {
    HoleTeilungsZeile(Bit(kTeilungIrregulaer), &CParaSatz::m_MinLaenge, &CParaSatz::m_MaxLaenge);
    minLaenge = m_MinLaenge.Get();
    maxLaenge = m_MaxLaenge.Get();
}

void CEingabeKontext::SetMinMaxLaenge(uint16_t minLaenge, uint16_t maxLaenge) {
    m_MinLaenge.Set(minLaenge);
    m_MaxLaenge.Set(maxLaenge);
    if (!IstFlaeche(AktiveArt())) {
        return;
    }
    if (TeilungsInsel() != 0) {
        SetzeInselWerte(kTeilungIrregulaer, minLaenge, maxLaenge);
    } else if (ElementTeilung() == kTeilungIrregulaer) {
        // Both limits travel in one change, so the element never holds a new minimum next to an
        // old maximum.
        ElementNimmt([=](CParaSatz& d) {
            d.m_MinLaenge.Set(minLaenge);
            d.m_MaxLaenge.Set(maxLaenge);
        });
    }
}

// ---- edge

int CEingabeKontext::GetRandArt() {
    if (IstFlaeche(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_RandArt);
    }
    return m_RandArt.Get();
}

// The edge has no island records, so unlike SetTeilung this goes to the element as a whole,
// whatever is selected.
void CEingabeKontext::SetRandArt(int kind) {
    m_RandArt.Set(int8_t(kind));
    if (IstFlaeche(AktiveArt())) {
        ElementNimmt([kind](CParaSatz& d) { d.m_RandArt.Set(int8_t(kind)); });
    }
}

void CEingabeKontext::OnRandArt(UINT command) {
    const int kind = BefehlsIndex(kRandBefehle, command);
    if (kind >= 0 && m_nStichModus == 0) {
        SetRandArt(kind);
    }
}

BOOL CEingabeKontext::IsRandArt(UINT command) {
    const int kind = GetRandArt();
    return kind >= 0 && kind < int(std::size(kRandBefehle)) && kRandBefehle[kind] == command
               ? TRUE
               : FALSE;
}

// The three values are filled in either case. The result tells where they come from: TRUE for the
// element, FALSE for the context's own set.
BOOL CEingabeKontext::GetRandIrreg(int16_t& rand0, int16_t& rand1, CString& fransen) {
    BOOL geliefert = FALSE;
    if (IstFlaeche(AktiveArt())) {
        const int randArt = static_cast<CFlaechenObject*>(m_pObject)->RandArt;
        // Only edge kinds 1 and 2 exchange these values with the element. SetRandIrreg applies the
        // same test, so reading and writing agree.
        if (randArt == 1 || randArt == 2) {
            HoleVomElement(&CParaSatz::m_Rand0Irreg, &CParaSatz::m_Rand1Irreg,
                           &CParaSatz::m_RandFransenReihe);
            geliefert = TRUE;
        }
    }
    rand0 = m_Rand0Irreg.Get();
    rand1 = m_Rand1Irreg.Get();
    fransen = m_RandFransenReihe.Get();
    return geliefert;
}

void CEingabeKontext::SetRandIrreg(int16_t rand0, int16_t rand1, const CString& fransen) {
    m_Rand0Irreg.Set(rand0);
    m_Rand1Irreg.Set(rand1);
    m_RandFransenReihe.Set(fransen);
    if (!IstFlaeche(AktiveArt())) {
        return;
    }
    // Asks the element's own edge kind, not m_RandArt of the context, which may differ when the
    // element has not been read yet.
    const int randArt = static_cast<CFlaechenObject*>(m_pObject)->RandArt;
    if (randArt == 1 || randArt == 2) {
        ElementNimmt([&](CParaSatz& d) {
            d.m_Rand0Irreg.Set(rand0);
            d.m_Rand1Irreg.Set(rand1);
            d.m_RandFransenReihe.Set(fransen);
        });
    }
}

// ---- stitch type name and group

BOOL CEingabeKontext::GetStichName(CString& name) {
    // TRUE means the name is the element's. FALSE means it is what the next new element would get,
    // chosen by the input kind.
    const int art = AktiveArt();
    if (IstFlaeche(art)) {
        HoleVomElement(&CParaSatz::m_StichName);
        name = m_StichName.Get();
        return TRUE;
    }
    if (IstRunning(art)) {
        HoleVomElement(&CParaSatz::m_RunName);
        name = m_RunName.Get();
        return TRUE;
    }
    name = m_nEingabeArt == kEingabeLinie ? m_RunName.Get() : m_StichName.Get();
    return FALSE;
}

// A new name brings a whole set of stitch parameters with it, so the element gets the complete set
// through SetParameter instead of a single value through ElementNimmt.
void CEingabeKontext::SetStichName(const CString& name) {
    const bool linie = IsLinienEingabe() != FALSE;
    // A reference, so the Set below writes into the context itself. The comparison before it keeps
    // an unchanged name from loading the stitch type again and overwriting values adjusted since.
    ParamValue<CString>& feld = linie ? m_RunName : m_StichName;
    if (name == feld.Get()) {
        return;
    }
    feld.Set(name);
    LoadStichart(GetElementArtFromCommand(linie ? UINT(kEingabeLinie) : UINT(m_nEingabeArt)));
    if (m_pObject == nullptr || m_nStichModus != 0) {
        return;
    }
    // Has to come before SetParameter, while the element still has the shape that is on the
    // screen.
    ZeichneElementAenderung(1);
    // The element's own fill angle stays: the set did not read it from the element.
    m_Uebernahme[UebStichlageFlaeche] = false;
    m_pObject->SetParameter(this);
    ZeichneElementAenderung(0);
    SetModified(TRUE);
}

BOOL CEingabeKontext::GetStichGruppe(CString& group) {
    const int art = AktiveArt();
    if (IstFlaeche(art)) {
        HoleVomElement(&CParaSatz::m_StichGruppe);
        group = m_StichGruppe.Get();
        return TRUE;
    }
    if (IstRunning(art)) {
        HoleVomElement(&CParaSatz::m_RunGruppe);
        group = m_RunGruppe.Get();
        return TRUE;
    }
    group = m_nEingabeArt == kEingabeLinie ? m_RunGruppe.Get() : m_StichGruppe.Get();
    return FALSE;
}

void CEingabeKontext::SetStichGruppe(const CString& group) {
    ParamValue<CString>& feld = m_nEingabeArt == kEingabeLinie ? m_RunGruppe : m_StichGruppe;
    if (group == feld.Get()) {
        return;
    }
    feld.Set(group);
    // The context has its new group by now. Without an active running or area element there is
    // nothing to redraw or to mark as modified.
    const int art = AktiveArt();
    if (!IstRunning(art) && !IstFlaeche(art)) {
        return;
    }
    // The two drawing calls frame the change, the first with the old stitches and the second with
    // the new ones.
    ZeichneElementAenderung(1);
    ElementNimmt([&](CParaSatz& d) {
        (IstRunning(art) ? d.m_RunGruppe : d.m_StichGruppe).Set(group);
    });
    ZeichneElementAenderung(0);
    SetModified(TRUE);
}

// ---- running lines

uint16_t CEingabeKontext::GetStichRepeat() {
    if (IstRunning(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_StichRepeat);
    }
    return m_StichRepeat.Get();
}

void CEingabeKontext::SetStichRepeat(uint16_t count) {
    // Setting the lowest bit makes the count odd: 4 becomes 5, 3 stays 3 and 0 becomes 1. It
    // cannot overflow, since 65535 is odd already. Context and element both get the adjusted
    // number.
    const uint16_t ungerade = uint16_t(count | 1u);
    m_StichRepeat.Set(ungerade);
    if (IstRunning(AktiveArt())) {
        ElementNimmt([ungerade](CParaSatz& d) { d.m_StichRepeat.Set(ungerade); });
    }
}

uint16_t CEingabeKontext::GetLinienRepeat() {
    if (IstRunning(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_LinienRepeat);
    }
    const uint16_t linien = m_LinienRepeat.Get();
    // Keeps the number of swing and shift lines in step with the repeats, up to the five that
    // exist: 8 repeats are returned as 8 but stored here as 5. SetLinienRepeat does not do this,
    // so the number follows at the next read.
    m_SwingShiftAnzahl.Set(std::min<uint16_t>(linien, kSwingShiftLinien));
    return linien;
}

void CEingabeKontext::SetLinienRepeat(uint16_t count) {
    m_LinienRepeat.Set(count);
    if (IstRunning(AktiveArt())) {
        ElementNimmt([count](CParaSatz& d) { d.m_LinienRepeat.Set(count); });
    }
}

uint16_t CEingabeKontext::GetUeberstechFaktor() {
    if (IstRunning(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_UeberstechFaktor);
    }
    return m_UeberstechFaktor.Get();
}

BOOL CEingabeKontext::GetRunStichlaengeIrreg() {
    if (IstRunning(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_RunStichlaengeIrreg);
    }
    return m_RunStichlaengeIrreg.Get() ? TRUE : FALSE;
}

BOOL CEingabeKontext::GetRunSwingIrreg() {
    if (IstRunning(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_RunSwingIrreg);
    }
    return m_RunSwingIrreg.Get() ? TRUE : FALSE;
}

BOOL CEingabeKontext::GetBohnenstich() {
    if (IstRunning(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_Bohnenstich);
    }
    return m_Bohnenstich.Get() ? TRUE : FALSE;
}

uint16_t CEingabeKontext::GetBohnenstichBreite() {
    if (IstRunning(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_BohnenstichBreite);
    }
    return m_BohnenstichBreite.Get();
}

int16_t CEingabeKontext::GetQuerstichBreite() {
    if (IstRunning(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_QuerstichBreite);
    }
    return m_QuerstichBreite.Get();
}

void CEingabeKontext::SetQuerstichBreite(int16_t value) {
    m_QuerstichBreite.Set(value);
    if (IstRunning(AktiveArt())) {
        ElementNimmt([value](CParaSatz& d) { d.m_QuerstichBreite.Set(value); });
    }
}

uint16_t CEingabeKontext::GetQuerstichWinkel() {
    if (IstRunning(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_QuerstichWinkel);
    }
    return m_QuerstichWinkel.Get();
}

void CEingabeKontext::SetQuerstichWinkel(uint16_t value) {
    m_QuerstichWinkel.Set(value);
    if (IstRunning(AktiveArt())) {
        ElementNimmt([value](CParaSatz& d) { d.m_QuerstichWinkel.Set(value); });
    }
}

void CEingabeKontext::SetSwingShift(int index, int swing, int shift) {
    // Five lines exist: any other index would write outside them.
    if (index < 0 || index >= kSwingShiftLinien) {
        return;
    }
    // The values are stored in 16 bits, so callers have to pass numbers from 0 to 65535 to get
    // them back unchanged.
    m_Swing[size_t(index)].Set(uint16_t(swing));
    m_Shift[size_t(index)].Set(uint16_t(shift));
    if (index > m_SwingShiftAnzahl.Get()) {
        m_SwingShiftAnzahl.Set(uint16_t(index));
    }
    if (IstRunning(AktiveArt())) {
        ElementNimmt([=](CParaSatz& d) {
            d.m_Swing[size_t(index)].Set(uint16_t(swing));
            d.m_Shift[size_t(index)].Set(uint16_t(shift));
        });
    }
}

// Both arrays must have room for five values, and all five are always written.
void CEingabeKontext::GetSwingShiftAlle(int swing[5], int shift[5]) {
    if (IstRunning(AktiveArt())) {
        CParaSatz werte(*this);
        m_pObject->GetParameter(&werte);
        const int linien = werte.m_LinienRepeat.Get();
        for (int i = 0; i < kSwingShiftLinien; ++i) {
            const bool inGebrauch = i < linien;
            m_Swing[size_t(i)].Set(inGebrauch ? werte.m_Swing[size_t(i)].Get() : uint16_t(0));
            m_Shift[size_t(i)].Set(inGebrauch ? werte.m_Shift[size_t(i)].Get() : uint16_t(0));
        }
    }
    for (int i = 0; i < kSwingShiftLinien; ++i) {
        swing[i] = m_Swing[size_t(i)].Get();
        shift[i] = m_Shift[size_t(i)].Get();
    }
}

// ---- satins and complex fills

int32_t CEingabeKontext::GetStichlageWinkel() {
    // Only segments keep the stitch angle as a number here. Outline fills take a direction vector,
    // through SetRichtung.
    if (AktiveArt() == kObjektSegment) {
        HoleVomElement(&CParaSatz::m_StichlageWinkel);
    }
    return m_StichlageWinkel.Get();
}

void CEingabeKontext::SetStichlageWinkel(uint16_t angle) {
    m_StichlageWinkel.Set(int32_t(angle));
    // The element's block is updated only after a real change, because ElementNimmt returns FALSE
    // when the element already had this angle.
    if (AktiveArt() == kObjektSegment &&
        ElementNimmt([angle](CParaSatz& d) { d.m_StichlageWinkel.Set(int32_t(angle)); })) {
        UpdateElementBlock();
    }
}

// Works on the element alone. No context field is written, so the direction is not handed on to
// new elements.
void CEingabeKontext::SetRichtung(CFloatVect direction) {
    if (AktiveArt() != kObjektOutline) {
        return;
    }
    auto* fill = static_cast<COutlineObject*>(m_pObject);
    if (fill->SetStichlageRichtung(direction) != 0) {
        SetModified(TRUE);
        UpdateElementBlock();
    }
}

int32_t CEingabeKontext::GetBreite() {
    if (AktiveArt() == kObjektSegment) {
        HoleVomElement(&CParaSatz::m_Breite);
    }
    return m_Breite.Get();
}

void CEingabeKontext::SetBreite(uint16_t width) {
    m_Breite.Set(int32_t(width));
    if (AktiveArt() != kObjektSegment) {
        return;
    }
    ZeichneElementAenderung(1);
    // The width changes the outline of the stitches, so the block's extents are worked out again
    // before the element is drawn.
    if (ElementNimmt([width](CParaSatz& d) { d.m_Breite.Set(int32_t(width)); }) &&
        m_pBlock != nullptr) {
        m_pBlock->RecalcExtents();
    }
    // Runs even when the width did not change, because the first call has already erased the
    // element.
    ZeichneElementAenderung(0);
}

double CEingabeKontext::GetStichdichte() {
    const int art = AktiveArt();
    if (art == kObjektOutline) {
        // During insertion the fill is asked only if no stitch lay is selected, the same case in
        // which SetStichdichte writes to it.
        if (!IsEinfuegen() || m_EditAuswahl.m_Stichlage == 0) {
            const int16_t dichte = static_cast<COutlineObject*>(m_pObject)->GetStichdichte(*this);
            // Zero or a negative answer is not taken as a density, and the context's last value is
            // shown instead.
            if (dichte > 0) {
                m_Stichdichte.Set(dichte);
            }
        }
    } else if (art == kObjektSegment && m_EditAuswahl.m_Teilungslinie == 0 &&
               m_EditAuswahl.m_PunktIndex >= 0) {
        m_Stichdichte.Set(
            static_cast<CSegmentObject*>(m_pObject)->GetStichdichte(m_EditAuswahl.m_PunktIndex));
    }
    // Stored hundredths become millimetres: 40 is returned as 0.4.
    return m_Stichdichte.Get() / kDichteFaktor;
}

void CEingabeKontext::SetStichdichte(double density) {
    // NaN would pass through the clamping unchanged, and converting it to an integer is undefined.
    if (std::isnan(density)) {
        return;
    }
    // Rounded, and held inside the 16-bit field instead of wrapping round.
    const double hundertstel =
        std::clamp(std::round(density * kDichteFaktor),
                   double(std::numeric_limits<int16_t>::min()),
                   double(std::numeric_limits<int16_t>::max()));
    // Rounding comes first because 0.29 * 100 is slightly below 29 in floating point and would be
    // cut to 28. A density of 400 gives 40000 and is held at 32767, so the conversion always fits.
    const auto wert = int16_t(hundertstel);
    m_Stichdichte.Set(wert);
    const int art = AktiveArt();
    if (art == kObjektOutline) {
        auto* fill = static_cast<COutlineObject*>(m_pObject);
        // When inserting, only stitch lay 0 may be written. With another one selected the new
        // density stays in the context.
        if (!IsEinfuegen()) {
            fill->SetStichdichte(m_EditAuswahl.m_Lagelinie, m_EditAuswahl.m_Stichlage, wert);
        } else if (m_EditAuswahl.m_Stichlage == 0) {
            fill->SetStichdichte(m_EditAuswahl.m_Lagelinie, 0, wert);
        }
    } else if (art == kObjektSegment) {
        static_cast<CSegmentObject*>(m_pObject)->SetStichdichte(m_EditAuswahl.m_PunktIndex, wert);
    }
    if (m_pObject != nullptr) {
        SetModified(TRUE);
    }
}

int16_t CEingabeKontext::GetVerkuerzung(int gate) {
    const int art = AktiveArt();
    // A negative gate skips the element and returns what the context holds.
    if (gate >= 0) {
        if (IstRunning(art)) {
            HoleVomElement(&CParaSatz::m_RunVerkuerzung);
        } else if (art == kObjektSegment || art == kObjektOutline) {
            HoleVomElement(&CParaSatz::m_Verkuerzung);
        }
    }
    return m_nEingabeArt == kEingabeLinie ? m_RunVerkuerzung.Get() : m_Verkuerzung.Get();
}

// The input kind picks the context's field, the element's kind picks the field handed to the
// element. The two can differ, for example when a segment is selected during line input.
void CEingabeKontext::SetVerkuerzung(int16_t value) {
    (m_nEingabeArt == kEingabeLinie ? m_RunVerkuerzung : m_Verkuerzung).Set(value);
    const int art = AktiveArt();
    if (IstRunning(art)) {
        ElementNimmt([value](CParaSatz& d) { d.m_RunVerkuerzung.Set(value); });
    } else if (art == kObjektSegment || art == kObjektOutline) {
        ElementNimmt([value](CParaSatz& d) { d.m_Verkuerzung.Set(value); });
    }
    if (m_pObject != nullptr) {
        SetModified(TRUE);
    }
}

// ---- macros and templates

int CEingabeKontext::GetMakro(MakroWerte& out) {
    const int art = AktiveArt();
    if (IstRunning(art)) {
        HoleVomElement(&CParaSatz::m_RunningMakro, &CParaSatz::m_RunMakroBreite,
                       &CParaSatz::m_RunMakroHoehe, &CParaSatz::m_RunMakroAbstand,
                       &CParaSatz::m_RunMakroFlags);
    } else if (IstFlaeche(art)) {
        HoleVomElement(&CParaSatz::m_MakroName, &CParaSatz::m_MakroBreite,
                       &CParaSatz::m_MakroHoehe, &CParaSatz::m_MakroAbstandBreite,
                       &CParaSatz::m_MakroAbstand, &CParaSatz::m_MakroVerschub,
                       &CParaSatz::m_MakroFlags);
    }
    // Clears leftovers of the caller: line input has no abstandBreite and no verschub, so these
    // keep their initial values.
    out = MakroWerte{};
    if (m_nEingabeArt == kEingabeLinie) {
        out.name = m_RunningMakro.Get();
        out.breite = m_RunMakroBreite.Get();
        // Removes the two flag bits: a stored 0xC064 gives 0x0064, a height of 100.
        out.hoehe = uint16_t(m_RunMakroHoehe.Get() & kHoeheMaske);
        out.abstand = m_RunMakroAbstand.Get();
        out.flags = m_RunMakroFlags.Get();
        return MakroAktiv(out.name, out.flags) ? kEingabeLinie : 0;
    }
    out.name = m_MakroName.Get();
    out.breite = m_MakroBreite.Get();
    out.hoehe = m_MakroHoehe.Get();
    out.abstandBreite = m_MakroAbstandBreite.Get();
    out.abstand = m_MakroAbstand.Get();
    out.verschub = m_MakroVerschub.Get();
    out.flags = m_MakroFlags.Get();
    return MakroAktiv(out.name, out.flags) ? m_nEingabeArt : 0;
}

BOOL CEingabeKontext::IsMakroAktiv() {
    MakroWerte werte;
    // Called for its side effect of bringing the element's macro fields into the set. Its result
    // follows the input kind, while here the element's kind comes first and the input kind decides
    // only when neither a running nor an area element is active.
    GetMakro(werte);
    const int art = AktiveArt();
    const bool running = IstRunning(art) || (!IstFlaeche(art) && m_nEingabeArt == kEingabeLinie);
    return running ? MakroAktiv(m_RunningMakro.Get(), m_RunMakroFlags.Get())
                   : MakroAktiv(m_MakroName.Get(), m_MakroFlags.Get());
}

BOOL CEingabeKontext::GetSchablone(CString& name, uint16_t& breite, uint8_t& verschub,
                                   uint8_t& flags) {
    if (IstFlaeche(AktiveArt())) {
        HoleVomElement(&CParaSatz::m_SchabloneName, &CParaSatz::m_SchabloneBreite,
                       &CParaSatz::m_SchabloneVerschub, &CParaSatz::m_SchabloneFlags);
    }
    // The values are delivered even when the template is off, so a dialog can show a name that is
    // switched off.
    name = m_SchabloneName.Get();
    breite = m_SchabloneBreite.Get();
    verschub = m_SchabloneVerschub.Get();
    flags = m_SchabloneFlags.Get();
    return MakroAktiv(name, flags);
}

BOOL CEingabeKontext::IsSchabloneAktiv() {
    CString name;
    uint16_t breite = 0;
    uint8_t verschub = 0;
    uint8_t flags = 0;
    // The values are thrown away, but the call still refreshes the template fields of the set from
    // the element.
    return GetSchablone(name, breite, verschub, flags);
}
