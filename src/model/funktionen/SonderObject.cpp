/*
 * Implements the design object for a single machine function, held as a code, a parameter and the
 * value that was in force before it. Counting and writing pass the objects in stitch order with a
 * shared context: each one records the old value, emits its records and then applies its parameter
 * to the context's machine state. Stepping forward applies the parameter and stepping backward
 * applies the recorded old value, so backward steps depend on that value having been filled in.
 * Sequin functions take separate branches throughout, because their parameter packs state, variant
 * and device into one byte.
 */
#include "model/funktionen/SonderObject.h"

#include <utility>

#include "geometry/GeoMath.h"
#include "geometry/Transform2D.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/ProgrammHilfen.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/funktionen/SonderFunktionen.h"
#include "model/stichdaten/BewegungsSchreiber.h"
#include "model/stichdaten/DatenArray.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/core/Archive.h"

// The last argument is the schema number stored with the class; the fields written by Serialize
// belong to it.
IMPLEMENT_SERIAL(CSonderObject, CDataObject, 1)

namespace {

// The sequin box of a drop made from a record, before its sizes are known.
constexpr float kPaillettenBoxAusRecord = 40.0f;
// Parameter bit of a sequin drop (states 2 and 3).
constexpr BYTE kPaillettenAbwurf = 0x02;
// The parameter of a repeat jump that means "the same".
constexpr int kRapportGleich = 128;
constexpr int kKopfAlle = 255;
bool IsPaillettenAbwurf(BYTE funktion, BYTE parameter) {
    return funktion == kFunktionPaillette && (parameter & kPaillettenAbwurf) != 0;
}

// A sequin sub-code's parts.
int Einrichtung(BYTE p) {
    // The device sits in the high nibble: 0x25 gives 2.
    return p >> 4;
}
// Variants 0 and 1 count as the same one, just as the info text gives both the suffix " a" for an
// on or off function.
int VarianteOder1(BYTE p) {
    const int v = (p >> 2) & 3;
    return v == 0 ? 1 : v;
}

}  // namespace

CSonderObject::CSonderObject() : CDataObject(kObjektSonder) {}

CSonderObject::CSonderObject(const StichDaten& record) : CDataObject(kObjektSonder) {
    SetFromStichDaten(record);
}

CSonderObject::CSonderObject(const LStichDaten& record) : CDataObject(kObjektSonder) {
    SetFromStichDaten(record.GetStichDaten());
}

CSonderObject::CSonderObject(const CEingabeKontext* context) : CDataObject(context, kObjektSonder) {}

// Sets the three values alone. The extent and m_AusStichdaten stay as they were, so a caller that
// needs them adjusted does it separately.
void CSonderObject::SetFunktion(BYTE code, BYTE parameter, BYTE wert) {
    m_Funktion = code;
    m_Parameter = parameter;
    m_Wert = wert;
}

void CSonderObject::SetFromStichDaten(const StichDaten& record) {
    int code = record.GetFunktion();
    // Maximum stitch and speed live in a second group of record codes. That group is consulted
    // when the first one holds no function, and its codes are mapped to the function codes used
    // everywhere else.
    if (code == 0) {
        const int code2 = record.GetFunktion2();
        code = code2 == kGruppe2MaxStich   ? kFunktionMaxStich
               : code2 == kGruppe2Drehzahl ? kFunktionDrehzahl
                                           : 0;
    }
    // A record without a function leaves code 0. IsEmpty reports such an object, and both writers
    // skip it.
    if (code == 0) {
        SetFunktion(0, 0, 0);
        m_AusStichdaten = 0;
    } else {
        SetFunktion(BYTE(code), BYTE(record.GetParameter()), BYTE(record.GetZweitesByte()));
        m_AusStichdaten = 1;
    }
    SetzeAusdehnung(true);
}

// The reverse of SetFromStichDaten: the two functions of the second group go back under their
// group code, all others under the code itself.
StichDaten CSonderObject::GetStichDaten() const {
    StichDaten record(0, 0);
    if (m_Funktion == kFunktionMaxStich) {
        record.SetFunktion2(kGruppe2MaxStich, m_Parameter, m_Wert);
    } else if (m_Funktion == kFunktionDrehzahl) {
        record.SetFunktion2(kGruppe2Drehzahl, m_Parameter, m_Wert);
    } else {
        record.SetFunktion(m_Funktion, m_Parameter, m_Wert);
    }
    return record;
}

// These two are written by WriteStichdaten as a pair of records, one before and one after the
// move, and therefore always ask for a move in NeedsSprung.
BOOL CSonderObject::IsZweiteilig() const {
    return m_Funktion == kFunktionNadelwechsel || m_Funktion == kFunktionBohren;
}

// TRUE when the machine already has the value this function would set. Functions that set no state
// value, such as a stop, are never redundant.
BOOL CSonderObject::IsRedundant(const CMaschinenZustand& zustand) const {
    const SonderFunktionsArt* art = FindSonderFunktion(m_Funktion);
    if (art == nullptr || !art->zustand) {
        return FALSE;
    }
    const uint32_t wert = GetZustandsWert(zustand, m_Funktion);
    // These three are compared in full width. A head selection of 258 must not match a parameter
    // of 2, although its low byte is 2.
    const bool ganz = m_Funktion == kFunktionNadelwechsel ||
                      m_Funktion == kFunktionKopfselektion || m_Funktion == kFunktionMaxStich;
    return (ganz ? wert == m_Parameter : BYTE(wert) == m_Parameter) ? TRUE : FALSE;
}

// The use column of the table decides what is recorded. The result is TRUE for an unknown code as
// well, so it does not tell whether anything was counted.
BOOL CSonderObject::CountFunktion(FunktionsNutzung* nutzung) const {
    const SonderFunktionsArt* art = FindSonderFunktion(m_Funktion);
    if (art == nullptr) {
        return TRUE;
    }
    switch (art->nutzung) {
    case Nutzung::Stop:
        nutzung->ZaehleStop();
        break;
    case Nutzung::Schnitt:
        nutzung->ZaehleSchnitt();
        break;
    case Nutzung::Nadel:
        nutzung->RegistriereNadel(m_Parameter);
        break;
    case Nutzung::Kopfart:
        nutzung->RegistriereKopfart(m_Parameter);
        break;
    case Nutzung::Flag:
        nutzung->SetzeFlag(art->flag);
        break;
    case Nutzung::Keine:
        break;
    }
    return TRUE;
}

void CSonderObject::Serialize(CArchive& ar) {
    CDataObject::Serialize(ar);
    // Both directions must keep the same order and widths, since the archive holds bare values
    // without names.
    if (ar.IsStoring()) {
        ar << m_Funktion << m_Parameter << m_Wert;
    } else {
        ar >> m_Funktion >> m_Parameter >> m_Wert;
    }
}

// The copy is allocated with new and belongs to the caller.
CDataObject* CSonderObject::Clone() const {
    auto* copy = new CSonderObject();
    copy->CopyFrom(this);
    return copy;
}

void CSonderObject::CopyFrom(const CDataObject* other) {
    CDataObject::CopyFrom(other);
    // From an object of another type only the base class part is taken over, and the function
    // values stay unchanged.
    if (const auto* sonder = dynamic_cast<const CSonderObject*>(other)) {
        SetFunktion(sonder->m_Funktion, sonder->m_Parameter, sonder->m_Wert);
        m_AusStichdaten = sonder->m_AusStichdaten;
    }
}

// The state change used while writing and counting. Unlike WendeAn it sets the cut mark for a
// thread cut and hands the whole sequin code to the state.
void CSonderObject::UebernimmZustand(CMaschinenZustand& zustand, BYTE wert) const {
    if (m_Funktion == kFunktionFadenschneiden) {
        zustand.SetSchnittMarke(TRUE);
    } else if (m_Funktion == kFunktionPaillette) {
        zustand.SetPaillette(wert);
    } else {
        SetZustandsWert(zustand, m_Funktion, wert);
    }
}

// The state change used while stepping through stitches, forward with the parameter and backward
// with m_Wert. A thread cut leaves the state alone here.
void CSonderObject::WendeAn(CMaschinenZustand& zustand, BYTE wert) const {
    if (m_Funktion == kFunktionFadenschneiden) {
        return;
    }
    if (m_Funktion != kFunktionPaillette) {
        SetZustandsWert(zustand, m_Funktion, wert);
        return;
    }
    const bool an = (wert & 3) != 0;
    // The value is written only on a change between off and on, so a different nonzero value
    // already there survives another on function.
    if (an && zustand.m_Paillette == 0) {
        zustand.m_Paillette = 1;
    } else if (!an && zustand.m_Paillette != 0) {
        zustand.m_Paillette = 0;
    }
    // The state counts devices from 1 and the parameter from 0. For 0x15 the device nibble 1 is
    // stored as 2, and the size becomes 1.
    zustand.SetPaillettenEinrichtung(BYTE(Einrichtung(wert) + 1));
    zustand.SetPaillettenGroesse(BYTE((wert >> 2) & 3));
}

int CSonderObject::WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context) {
    if (m_Funktion == 0) {
        return 1;
    }
    CMaschinenZustand& zustand = context->m_Zustand;
    if (m_Funktion == kFunktionNadelwechsel) {
        // With the check enabled, a change to the needle already in use writes no record and
        // leaves the output position and the first-stitch mark untouched.
        if (context->m_bNadelWiederholungPruefen != 0 && m_Parameter == zustand.m_Nadel) {
            UebernimmZustand(zustand, m_Parameter);
            return 1;
        }
        // The old needle has to be saved before UebernimmZustand replaces it, because both records
        // carry it and a backward step restores it.
        m_Wert = BYTE(zustand.m_Nadel);
    }
    CBewegungsSchreiber schreiber(out, context);
    const CFloatVect ziel = AusgabePosition(context, m_Startpunkt + origin);
    // Decided before the position and the first-stitch mark are updated below, as both enter into
    // the answer. The first stitch never gets a move.
    const bool sprung =
        NeedsSprung(origin, VorherigeSchreibPosition(context)) && context->m_nErsterStich == 0;
    schreiber.SchreibeStuecke(ziel);
    StichDaten record;
    // The first half of the pair, marked with flag A, goes out before the rest of the move; the
    // second half, marked with flag B, follows at the target.
    if (IsZweiteilig()) {
        record.SetFunktionMitFlags(kNurFlagA, m_Funktion, m_Parameter, m_Wert);
        schreiber.Add(record);
    }
    if (sprung) {
        schreiber.SchreibeRest();
        if (zustand.m_NadelStatus != 0) {
            zustand.SetSchnittMarke(FALSE);
        }
    }
    context->m_StichdatenPosition = ziel;
    context->m_nErsterStich = 0;
    record = GetStichDaten();
    if (IsZweiteilig()) {
        record.SetFunktionMitFlags(kNurFlagB, m_Funktion, m_Parameter, m_Wert);
    }
    schreiber.Add(record);
    // The new value takes effect after the last record, so everything above is written under the
    // state that held before this function.
    UebernimmZustand(zustand, m_Parameter);
    return 1;
}

// Builds the long-record form of the output. In contrast to WriteStichdaten it adds one record for
// a two-part function too, writes the move as a single record and does not look for repeated
// needles.
int CSonderObject::AppendStichListe(CLDatenArray* out, CFloatVect origin,
                                    CEingabeKontext* context) {
    if (m_Funktion == 0) {
        return 1;
    }
    CMaschinenZustand& zustand = context->m_Zustand;
    const CFloatVect ziel = AusgabePosition(context, m_Startpunkt + origin);
    const bool sprung =
        NeedsSprung(origin, VorherigeSchreibPosition(context)) && context->m_nErsterStich == 0;
    if (sprung) {
        // The difference is taken from the rounded old position, which must be read before it is
        // overwritten below.
        const CFloatVect d = ziel - RundeVect(context->m_StichdatenPosition);
        out->Add(LStichDaten(int32_t(d.x), int32_t(d.y)));
        if (zustand.m_NadelStatus != 0) {
            zustand.SetSchnittMarke(FALSE);
        }
    }
    context->m_StichdatenPosition = ziel;
    context->m_nErsterStich = 0;
    LStichDaten record;
    record.SetFromStichDaten(GetStichDaten());
    // Maximum stitch and speed keep the record from GetStichDaten, since they belong to the second
    // function group; all other functions get theirs from MakeFunktionsSatz.
    if (m_Funktion != kFunktionMaxStich && m_Funktion != kFunktionDrehzahl) {
        record = MakeFunktionsSatz(m_Funktion, m_Parameter, m_Wert);
    }
    if (sprung) {
        // The function carries the position the move reached.
        record.dx = int32_t(ziel.x);
        record.dy = int32_t(ziel.y);
    }
    out->Add(record);
    UebernimmZustand(zustand, m_Parameter);
    return 1;
}

// The array is ignored; a record's values come in through SetFromStichDaten.
int CSonderObject::ReadStichdaten(const CDatenArray*) {
    return 1;
}

BOOL CSonderObject::IsEmpty() const {
    return m_Funktion == 0 ? TRUE : FALSE;
}

// More than a count: it fills m_Wert with the value in force before this function and moves the
// context on. The objects must therefore be visited in stitch order. Without a context nothing is
// changed and the answer is 1.
int CSonderObject::CountStichdaten(CFloatVect origin, CEingabeKontext* context) {
    if (context == nullptr) {
        return 1;
    }
    CMaschinenZustand& zustand = context->m_Zustand;
    if (m_Funktion == kFunktionPaillette) {
        // Read before any branch changes the state, so that a backward step can return to it.
        m_Wert = zustand.GetPaillettenCode();
        const int state = m_Parameter & 3;
        if (state != 0 && zustand.m_Paillette == 0) {
            zustand.SetPaillette(m_Parameter);
        } else if (state == 0 && zustand.m_Paillette != 0) {
            // The off function takes the current device and variant.
            zustand.m_Paillette = 0;
            m_Parameter = zustand.GetPaillettenCode();
        } else if (state == 1) {
            zustand.SetPaillette(m_Parameter);
        } else if (state >= 2) {
            // The drop takes the device the machine has.
            m_Parameter = BYTE((zustand.GetPaillettenCode() & 0xF0) | (m_Parameter & 0x0F));
        }
    } else {
        const SonderFunktionsArt* art = FindSonderFunktion(m_Funktion);
        // A function without a state value keeps the m_Wert it had.
        if (art != nullptr && art->zustand) {
            m_Wert = BYTE(GetZustandsWert(zustand, m_Funktion));
        }
        UebernimmZustand(zustand, m_Parameter);
    }
    int n = 1;
    // A move to the function's position takes one record more, so the count is 2 then.
    if (NeedsSprung(origin, context->m_Position) && context->m_nErsterStich == 0) {
        ++n;
    }
    context->m_Position = GetRoundedPos(origin);
    context->m_nErsterStich = 0;
    return n;
}

// Brings only the needle up to date: the running needle becomes the old value and this function's
// needle the running one. Other functions pass through unchanged.
void CSonderObject::UpdateNadelStatus(CEingabeKontext* context) {
    if (m_Funktion == kFunktionNadelwechsel) {
        m_Wert = BYTE(context->m_Zustand.m_Nadel);
        context->m_Zustand.m_Nadel = m_Parameter;
    }
}

void CSonderObject::TransformRelativ(CBaustein*, const CTransform2D* envelope, CFloatVect origin) {
    // The envelope works on absolute positions, so the origin is added for the transformation and
    // taken off again afterwards.
    m_Startpunkt = CTransform2D::TransformBilinear(envelope, origin + m_Startpunkt) - origin;
    // A function occupies a single point, so its end offset is kept at zero after each change of
    // coordinates.
    m_EndOffset = CFloatVect();
}

int CSonderObject::Transform(CDatenBaustein*, const CTransform2D* transform) {
    m_Startpunkt = CTransform2D::Transform(transform, m_Startpunkt);
    m_EndOffset = CFloatVect();
    return 1;
}

void CSonderObject::RoundKoordinaten(CFloatVect reference) {
    CDataObject::RoundKoordinaten(reference);
    m_EndOffset = CFloatVect();
}

void CSonderObject::SetzeAusdehnung(bool ausRecord) {
    ResetExtent();
    // Only sequin drops cover an area; for all other functions the extent stays reset.
    if (!IsPaillettenAbwurf(m_Funktion, m_Parameter)) {
        return;
    }
    CFloatVect halb(kPaillettenBoxAusRecord, kPaillettenBoxAusRecord);
    if (!ausRecord) {
        const CSize groesse = GetPaillettenGroesseAussen(GetPaillettenModusAusCode(m_Parameter));
        // The box is centred on the point, hence half the size to each side: 30 by 20 gives 15 and
        // 10, extended once in each direction.
        halb = CFloatVect(groesse.cx / 2.0, groesse.cy / 2.0);
    }
    ExtendBounds(halb);
    ExtendBounds(CFloatVect() - halb);
}

int CSonderObject::UpdateExtent(int) {
    SetzeAusdehnung(false);
    return 1;
}

CFloatVect CSonderObject::GetAktuellerStich(CEingabeKontext* context) {
    SetzeAktuell(context);
    WendeAn(context->m_Zustand, m_Parameter);
    return m_Startpunkt;
}

BOOL CSonderObject::GetStichPos(CEingabeKontext*, CFloatVect* out, BOOL) {
    *out = m_Startpunkt;
    return TRUE;
}

// With one point only, the first and the last stitch are the same position, and both calls make it
// current and apply the parameter.
BOOL CSonderObject::GotoErsterStich(CEingabeKontext* context) {
    GetAktuellerStich(context);
    return FALSE;
}

BOOL CSonderObject::GotoLetzterStich(CEingabeKontext* context) {
    GetAktuellerStich(context);
    return FALSE;
}

BOOL CSonderObject::GotoNaechsterStich(CEingabeKontext* context) {
    WendeAn(context->m_Zustand, m_Parameter);
    return FALSE;
}

BOOL CSonderObject::GotoVorherigerStich(CEingabeKontext* context) {
    // Goes back over the function by restoring the value from before it. This is right only while
    // m_Wert matches the preceding state, which CountStichdaten sets up.
    WendeAn(context->m_Zustand, m_Wert);
    return FALSE;
}

bool CSonderObject::IsGesucht(const CEingabeKontext* context) const {
    const int modus = context->m_Suche.art;
    if (!IsFunktionsSuche(modus)) {
        return false;
    }
    const SonderFunktionsArt* art = FindSonderFunktion(m_Funktion);
    // A search bit of 0 in the table can never pass this test, so such functions are not found.
    if (art == nullptr || (uint32_t(context->m_Suche.funktion) & art->suchBit) == 0) {
        return false;
    }
    if (m_Funktion == kFunktionNadelstatus) {
        return modus == kSucheFunktionen;
    }
    if (m_Funktion == kFunktionPaillette && modus == kSucheEinAus) {
        // The on/off search accepts the states 0 and 1 and passes over the drops, states 2 and 3.
        return (m_Parameter & 3) <= 1;
    }
    return true;
}

int16_t CSonderObject::GotoNaechsteFunktion(CEingabeKontext* context) {
    // A hit returns before the parameter is applied, so the state remains the one in front of the
    // function. The backward search undoes the function first and then tests, and so ends in the
    // same state.
    if (IsGesucht(context)) {
        return m_Funktion;
    }
    WendeAn(context->m_Zustand, m_Parameter);
    return 0;
}

int16_t CSonderObject::GotoVorherigeFunktion(CEingabeKontext* context) {
    WendeAn(context->m_Zustand, m_Wert);
    return IsGesucht(context) ? m_Funktion : 0;
}

BOOL CSonderObject::NeedsSprung(CFloatVect origin, CFloatVect previous) {
    if (IsZweiteilig()) {
        return TRUE;
    }
    return IsWeitergerueckt(GetRoundedPos(origin), previous) ? TRUE : FALSE;
}

// Compares a record with this object and answers with one of the codes below. For most functions
// the record's parameter is held against m_Wert, the value before the function, and not against
// m_Parameter.
BOOL CSonderObject::IsSameFunktion(StichDaten r) {
    constexpr int kUnabhaengig = 1, kGleich = 2, kAnders = 3, kRapportMarke = 5;
    const auto gleichWenn = [](bool gleich) { return gleich ? kGleich : kAnders; };
    const int p = r.GetParameter();
    if (r.GetGruppe() == kGruppeFunktion && r.GetFunktion() == m_Funktion) {
        switch (m_Funktion) {
        case kFunktionStop:
        case kFunktionFadenschneiden:
        case kFunktionApplikation:
            return kGleich;
        case kFunktionRapportsprung:
        case kFunktionRapportSprung16:
            return gleichWenn(p == kRapportGleich);
        case kFunktionKopfselektion:
            return gleichWenn(p == kKopfAlle);
        case kFunktionPaillette:
            break;
        default:
            return gleichWenn(p == m_Wert);
        }
        const int w = m_Wert & 3;
        const int rs = p & 3;
        const int s = m_Parameter & 3;
        // Off and off agree whatever device or variant the two codes carry.
        if (w == 0 && rs == 0) {
            return kGleich;
        }
        // Both are on or dropping, so device and variant decide: a parameter of 0x11 and a record
        // of 0x15 both have device 1, and the variants 0 and 1 count as equal, which gives
        // kGleich.
        if (w != 0 && rs != 0) {
            return gleichWenn(Einrichtung(m_Parameter) == Einrichtung(BYTE(p)) &&
                              VarianteOder1(m_Parameter) == VarianteOder1(BYTE(p)));
        }
        if ((s == 1 && rs == 0) || (s == 0 && rs == 1)) {
            return kGleich;
        }
        return gleichWenn(p == m_Wert);
    }
    // Reached when the first function code does not match; the second group is compared by its own
    // codes.
    const int code2 = r.GetFunktion2();
    if ((code2 == kGruppe2MaxStich && m_Funktion == kFunktionMaxStich) ||
        (code2 == kGruppe2Drehzahl && m_Funktion == kFunktionDrehzahl)) {
        return gleichWenn(p == m_Wert);
    }
    if (r.GetFunktion16() == kWert16Rapport && m_Funktion == kFunktionRapportSprung16) {
        return kRapportMarke;
    }
    return kUnabhaengig;
}

CString CSonderObject::GetFunktionsText() const {
    return SonderFunktionsText(m_Funktion, m_Parameter);
}

int CSonderObject::AppendInfoText(CEingabeKontext*, int kind, CString& text) {
    CString zeile;
    // The text is padded on the right to 15 characters, so short names line up; longer ones are
    // not cut.
    zeile.Format(" %-15s\n", static_cast<const char*>(GetFunktionsText()));
    // Kind 1 puts the line in front of the text collected so far, every other kind behind it.
    text = kind == 1 ? zeile + text : text + zeile;
    return 3;
}

int CSonderObject::DrawStichCursor(CEingabeKontext* context, int kind, CGummiband* band) {
    return FunktionsCursor(context, kind, band, RundeVect(m_Startpunkt + context->m_BlockOrigin));
}

BOOL CSonderObject::FindStichInRect(CEingabeKontext* context, const CRect* rect) {
    // Applied whether or not the point is hit, so the state is up to date when the search goes on
    // to the next object.
    WendeAn(context->m_Zustand, m_Parameter);
    if (IsImRect(RundeVect(m_Startpunkt), *rect)) {
        SetzeAktuell(context);
        return TRUE;
    }
    return FALSE;
}

void CSonderObject::GetParameter(CParaSatz*) {}
void CSonderObject::SetParameter(const CParaSatz*) {}
void CSonderObject::SetDefinedParameter(const CParaSatz*) {}

void CSonderObject::Reverse() {
    // Read backwards, a function leads from its new value to its old one: a change from needle 2
    // to 5 becomes one from 5 to 2.
    std::swap(m_Parameter, m_Wert);
    m_AusStichdaten = 1;
}

int CSonderObject::MirrorPailletten(CEingabeKontext* context, BYTE swapDevices, BYTE swapLeft,
                                    BYTE swapRight) {
    if (m_Funktion == kFunktionPaillette) {
        int device = Einrichtung(m_Parameter);
        if (swapDevices != 0) {
            // Device 1 becomes 0, and any other becomes 1.
            device = device == 1 ? 0 : 1;
        }
        int variant = (m_Parameter >> 2) & 3;
        // The device is tested after the swap, so the left and right switches refer to the side
        // the function ends up on.
        if ((swapLeft != 0 && device == 1) || (swapRight != 0 && device == 0)) {
            // Variant 2 becomes 1, 3 stays, and 0 and 1 become 2. With swapDevices and swapRight
            // set, 0x15 turns into device 0, variant 2 and state 1, which is 0x09.
            variant = variant == 2 ? 1 : variant == 3 ? 3 : 2;
        }
        m_Parameter = BYTE((device << 4) | (variant << 2) | (m_Parameter & 3));
    }
    // Runs for every function, after the change, so that the context takes over the mirrored
    // parameter.
    return GotoLetzterStich(context);
}
