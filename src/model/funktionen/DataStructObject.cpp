/*
 * Converts a numbered marker between its object form and stitch records, and keeps the context's
 * repeat number in step while the stitch data are walked. A repeat marker holds the number before
 * the boundary, the number after it and the jump between them. CountStichdaten takes the number
 * before from the context, so a counting pass in object order refreshes what WriteStichdaten then
 * puts out. In the other direction, SetFromStichDaten gathers the records of one boundary one at a
 * time. The Goto methods set the repeat number of the side that the walk enters.
 */
#include "model/funktionen/DataStructObject.h"

#include <utility>

#include "geometry/Transform2D.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/ProgrammHilfen.h"
#include "model/funktionen/FunktionsNutzung.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/funktionen/FunktionsTexte.h"
#include "model/stichdaten/BewegungsSchreiber.h"
#include "model/stichdaten/DatenArray.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CDataStructObject, CDataObject, 1)

namespace {

// Search filter bits that find markers.
constexpr uint32_t kSucheTextbaustein = 0x4000000;
constexpr uint32_t kSucheRapport = 0x10000000 | 0x200000;

// A 16-bit value record with only the given flags (kNurFlagA, kNurFlagB or
// both).
StichDaten Wert16(int flags, int code, int wert) {
    // The flags land in bits 13 and 14, the group from bit 8 upwards and the code in the low byte.
    // Masking flags and code keeps a larger argument from spilling into the neighbouring fields.
    StichDaten record(0, 0);
    record.w1 = WORD(0x8000 | ((flags & 3) << 13) | (kGruppeWert16 << 8) | (code & 0xFF));
    record.w0 = WORD(wert);
    return record;
}

constexpr int kBeideFlags = kNurFlagA | kNurFlagB;

}  // namespace

CDataStructObject::CDataStructObject() : CDataObject(kObjektDataStruct) {}

CDataStructObject::CDataStructObject(const StichDaten& record) : CDataObject(kObjektDataStruct) {
    if (record.GetFunktion16() != 0 || record.GetFunktion() == kFunktionRapportSprung16) {
        SetFromStichDaten(record);
    }
}

CDataStructObject::CDataStructObject(const LStichDaten& record)
    : CDataStructObject(record.GetStichDaten()) {}

CDataStructObject::CDataStructObject(const CEingabeKontext* context)
    : CDataObject(context, kObjektDataStruct) {}

void CDataStructObject::Set(BYTE typ, WORD nummer, WORD endNummer, int8_t sprung) {
    m_Typ = typ;
    m_Nummer = nummer;
    m_EndNummer = endNummer;
    m_Sprung = sprung;
}

// Each call fills one part and leaves the others, so the records of a repeat can arrive one after
// another: a record with 1 and bit 14 clear, a jump of 2 and a record with 5 and bit 14 set give
// end number 1, jump 2 and number 5.
void CDataStructObject::SetFromStichDaten(const StichDaten& record) {
    if (record.GetFunktion16() != 0) {
        m_Typ = BYTE(record.GetFunktion16());
        (record.HasFlag14() ? m_Nummer : m_EndNummer) = record.w0;
        m_AusStichdaten = 1;
    } else if (record.GetFunktion() == kFunktionRapportSprung16) {
        // A jump alone turns an empty marker into a repeat. On a text block the jump value is
        // ignored.
        if (m_Typ == kStructKeiner) {
            m_Typ = kStructRapport;
        }
        if (m_Typ == kStructRapport) {
            m_Sprung = int8_t(record.GetParameter());
        }
        m_AusStichdaten = 1;
    }
}

StichDaten CDataStructObject::GetStichDaten(BOOL start) const {
    StichDaten record(0, 0);
    if (m_Typ == kStructRapport && !start) {
        // The jump travels as a byte, so -2 goes out as 0xFE and the int8_t cast in
        // SetFromStichDaten makes it -2 again.
        record.SetFunktion(kFunktionRapportSprung16, BYTE(m_Sprung));
        return record;
    }
    return Wert16(kBeideFlags, m_Typ, m_Nummer);
}

BOOL CDataStructObject::CountFunktion(FunktionsNutzung* nutzung) const {
    if (m_Typ == kStructTextbaustein) {
        nutzung->SetzeFlag(kNutztTextbaustein);
    } else if (m_Typ == kStructRapport) {
        // Only the start number is registered here; the end number is not.
        nutzung->RapportNummer(m_Nummer);
        nutzung->SetzeFlag(kNutztRapport);
    }
    return TRUE;
}

// The type comes ahead of the optional fields because it decides on reading whether they follow.
// Both branches must keep the same order and widths, or everything after this object in the
// archive is read out of step.
void CDataStructObject::Serialize(CArchive& ar) {
    CDataObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_Typ << m_Nummer;
        if (m_Typ == kStructRapport) {
            // Stored sign-extended as a word: -2 becomes 0xFFFE, and the low byte 0xFE gives -2 on
            // reading.
            ar << m_EndNummer << WORD(int16_t(m_Sprung));
        }
        return;
    }
    ar >> m_Typ >> m_Nummer;
    if (m_Typ == kStructRapport) {
        WORD sprung = 0;
        ar >> m_EndNummer >> sprung;
        m_Sprung = int8_t(sprung & 0xFF);
    }
}

CDataObject* CDataStructObject::Clone() const {
    auto* copy = new CDataStructObject();
    copy->CopyFrom(this);
    return copy;
}

// The status is set to 1 and not copied, so a clone reports 1 from GetStichStatus even when its
// source reports 0.
void CDataStructObject::CopyFrom(const CDataObject* other) {
    CDataObject::CopyFrom(other);
    if (const auto* marke = dynamic_cast<const CDataStructObject*>(other)) {
        Set(marke->m_Typ, marke->m_Nummer, marke->m_EndNummer, marke->m_Sprung);
    }
    m_AusStichdaten = 1;
}

// A repeat puts out its end number and jump, then the remaining movement, then its start number.
// Another marker puts out the movement, if one is needed, and a single record with both flags.
int CDataStructObject::WriteStichdaten(CDatenArray* out, CFloatVect origin,
                                       CEingabeKontext* context) {
    if (m_Typ == kStructKeiner) {
        return 1;
    }
    const bool art2 = context->m_Zustand.m_Art == kZustandRapportByte;
    const CFloatVect ziel = AusgabePosition(context, m_Startpunkt + origin);
    // Read before the writer gets the context, so that NeedsSprung compares with the place where
    // output stood before this marker.
    const CFloatVect vorher = VorherigeSchreibPosition(context);
    CBewegungsSchreiber schreiber(out, context);
    schreiber.SchreibeStuecke(ziel);
    StichDaten record;
    // End number in the high byte, start number in the low one: 5 and 3 give 0x0503. This form
    // keeps only the low eight bits of each number.
    const int paar = (m_EndNummer & 0xFF) << 8 | (m_Nummer & 0xFF);
    if (m_Typ == kStructRapport) {
        if (art2) {
            record.SetFunktionMitFlags(kNurFlagA, kFunktionRapport, paar & 0xFF, paar >> 8);
            schreiber.Add(record);
        } else {
            schreiber.Add(Wert16(kNurFlagA, kWert16Rapport, m_EndNummer));
            record.SetFunktion(kFunktionRapportSprung16, BYTE(m_Sprung));
            schreiber.Add(record);
        }
        // NeedsSprung is true for every repeat, so clearing this first makes the condition below
        // hold and the rest of the movement is written even at an unchanged position.
        context->m_nErsterStich = 0;
    }
    if (NeedsSprung(origin, vorher) && context->m_nErsterStich == 0) {
        schreiber.SchreibeRest();
    }
    context->m_StichdatenPosition = ziel;
    context->m_nErsterStich = 0;
    if (m_Typ == kStructRapport) {
        if (art2) {
            record.SetFunktionMitFlags(kNurFlagB, kFunktionRapport, paar & 0xFF, paar >> 8);
            schreiber.Add(record);
        } else {
            schreiber.Add(Wert16(kNurFlagB, kWert16Rapport, m_Nummer));
        }
    } else {
        schreiber.Add(Wert16(kBeideFlags, m_Typ, m_Nummer));
    }
    return 1;
}

int CDataStructObject::AppendStichListe(CLDatenArray* out, CFloatVect origin,
                                        CEingabeKontext* context) {
    if (m_Typ == kStructKeiner) {
        return 1;
    }
    if (m_Typ == kStructRapport) {
        out->Add(MakeFunktionsSatz(kFunktionRapportSprung16, BYTE(m_Sprung), 0));
        context->m_nErsterStich = 0;
    }
    const CFloatVect ziel = AusgabePosition(context, m_Startpunkt + origin);
    // Must be settled before the position and the first-stitch mark are overwritten below.
    const bool sprung =
        NeedsSprung(origin, VorherigeSchreibPosition(context)) && context->m_nErsterStich == 0;
    if (sprung) {
        const CFloatVect d = ziel - RundeVect(context->m_StichdatenPosition);
        out->Add(LStichDaten(int32_t(d.x), int32_t(d.y)));
    }
    context->m_StichdatenPosition = ziel;
    context->m_nErsterStich = 0;
    LStichDaten record;
    record.MakeFunktion16Record(m_Typ, m_Nummer);
    // The movement record holds a difference, this one the absolute target: from (10, 0) to (25,
    // 5) the list gets (15, 5) and then a marker record with (25, 5).
    if (sprung) {
        record.dx = int32_t(ziel.x);
        record.dy = int32_t(ziel.y);
    }
    out->Add(record);
    return 1;
}

int CDataStructObject::ReadStichdaten(const CDatenArray*) {
    return 1;
}

BOOL CDataStructObject::IsEmpty() const {
    return m_Typ == kStructKeiner ? TRUE : FALSE;
}

// Counting also changes state: it moves the context's position on and, for a repeat, updates both
// the marker and the current repeat number. Without a context it answers 1 and changes nothing.
int CDataStructObject::CountStichdaten(CFloatVect origin, CEingabeKontext* context) {
    if (context == nullptr) {
        return 1;
    }
    int n = 1;
    if (m_Typ == kStructRapport) {
        // The number in force becomes the end number before the marker's own replaces it: with 1
        // current and marker number 2, the end number becomes 1 and the state 2. Swapping these
        // lines would lose the 1.
        m_EndNummer = WORD(context->m_Zustand.m_Rapport);
        context->m_Zustand.m_Rapport = int16_t(m_Nummer);
        n = 2;
    }
    if (NeedsSprung(origin, context->m_Position) && context->m_nErsterStich == 0) {
        ++n;
    }
    context->m_Position = GetRoundedPos(origin);
    context->m_nErsterStich = 0;
    return n;
}

void CDataStructObject::UpdateNadelStatus(CEingabeKontext*) {}

void CDataStructObject::TransformRelativ(CBaustein*, const CTransform2D* envelope,
                                         CFloatVect origin) {
    // The envelope works on absolute positions, so the origin is added for the transformation and
    // taken off again. The end offset is zero because a marker has a single point.
    m_Startpunkt = CTransform2D::TransformBilinear(envelope, origin + m_Startpunkt) - origin;
    m_EndOffset = CFloatVect();
}

int CDataStructObject::Transform(CDatenBaustein*, const CTransform2D* transform) {
    m_Startpunkt = CTransform2D::Transform(transform, m_Startpunkt);
    m_EndOffset = CFloatVect();
    return 1;
}

void CDataStructObject::RoundKoordinaten(CFloatVect reference) {
    CDataObject::RoundKoordinaten(reference);
    m_EndOffset = CFloatVect();
}

int CDataStructObject::UpdateExtent(int) {
    ResetExtent();
    return 1;
}

void CDataStructObject::SetzeRapport(CEingabeKontext* context, WORD nummer) const {
    if (m_Typ == kStructRapport) {
        context->m_Zustand.m_Rapport = int16_t(nummer);
    }
}

CFloatVect CDataStructObject::GetAktuellerStich(CEingabeKontext* context) {
    SetzeAktuell(context);
    SetzeRapport(context, m_Nummer);
    return m_Startpunkt;
}

BOOL CDataStructObject::GetStichPos(CEingabeKontext*, CFloatVect* out, BOOL) {
    *out = m_Startpunkt;
    return FALSE;
}

BOOL CDataStructObject::GotoErsterStich(CEingabeKontext* context) {
    GetAktuellerStich(context);
    return FALSE;
}

BOOL CDataStructObject::GotoLetzterStich(CEingabeKontext* context) {
    GetAktuellerStich(context);
    return FALSE;
}

// Going forward enters the section behind the marker, going back the one before it: with end
// number 1 and number 2, this sets 2 and GotoVorherigerStich sets 1.
BOOL CDataStructObject::GotoNaechsterStich(CEingabeKontext* context) {
    SetzeRapport(context, m_Nummer);
    return FALSE;
}

BOOL CDataStructObject::GotoVorherigerStich(CEingabeKontext* context) {
    SetzeRapport(context, m_EndNummer);
    return FALSE;
}

int16_t CDataStructObject::Gefunden(const CEingabeKontext* context) const {
    if (!IsFunktionsSuche(context->m_Suche.art)) {
        return 0;
    }
    const uint32_t filter = uint32_t(context->m_Suche.funktion);
    if (m_Typ == kStructTextbaustein && (filter & kSucheTextbaustein) != 0) {
        return kStructTextbaustein;
    }
    if (m_Typ == kStructRapport && (filter & kSucheRapport) != 0) {
        return kStructRapport;
    }
    return 0;
}

// A marker passed over sets the repeat number; on a hit the number stays as it was. The backward
// search sets the end number in both cases.
int16_t CDataStructObject::GotoNaechsteFunktion(CEingabeKontext* context) {
    const int16_t found = Gefunden(context);
    if (found == 0) {
        SetzeRapport(context, m_Nummer);
    }
    return found;
}

int16_t CDataStructObject::GotoVorherigeFunktion(CEingabeKontext* context) {
    SetzeRapport(context, m_EndNummer);
    return Gefunden(context);
}

BOOL CDataStructObject::NeedsSprung(CFloatVect origin, CFloatVect previous) {
    if (m_Typ == kStructRapport) {
        return TRUE;
    }
    return IsWeitergerueckt(GetRoundedPos(origin), previous) ? TRUE : FALSE;
}

BOOL CDataStructObject::IsSameFunktion(StichDaten r) {
    constexpr int kUnabhaengig = 1, kGleich = 2, kAnders = 3, kSprung = 4;
    constexpr WORD kJeder = 0xFFFF;
    if (r.GetFunktion16() != m_Typ) {
        return r.GetFunktion() == kFunktionRapportSprung16 && m_Typ == kStructRapport
                   ? kSprung
                   : kUnabhaengig;
    }
    if (m_Typ == kStructTextbaustein) {
        return r.w0 == kJeder ? kGleich : kAnders;
    }
    // A repeat is compared by its end number, with 0xFFFF matching any: for end number 4, a record
    // value of 4 gives 2 and a value of 5 gives 3.
    return r.w0 == kJeder || r.w0 == m_EndNummer ? kGleich : kAnders;
}

int CDataStructObject::AppendInfoText(CEingabeKontext*, int kind, CString& text) {
    CString name;
    if (m_Typ == kStructTextbaustein) {
        name.Format("%s %5u", static_cast<const char*>(LoadResString(kTextTextbaustein)),
                    unsigned(m_Nummer));
    } else if (m_Typ == kStructRapport) {
        name.Format("%s %u", static_cast<const char*>(LoadResString(kTextRapport)),
                    unsigned(m_Nummer));
    } else {
        name = "unknown";
    }
    CString zeile;
    // The name is padded to 25 characters so that lines align: "Rapport 12" has 10 and gets 15
    // blanks. Kind 1 puts the line in front of the text, other kinds behind it.
    zeile.Format(" %-25s\n", static_cast<const char*>(name));
    text = kind == 1 ? zeile + text : text + zeile;
    return 3;
}

int CDataStructObject::DrawStichCursor(CEingabeKontext* context, int kind, CGummiband* band) {
    return FunktionsCursor(context, kind, band, RundeVect(m_Startpunkt + context->m_BlockOrigin));
}

BOOL CDataStructObject::FindStichInRect(CEingabeKontext* context, const CRect* rect) {
    // Set before the test, so a marker outside the rectangle still passes its repeat number on to
    // the objects searched after it.
    SetzeRapport(context, m_Nummer);
    if (IsImRect(RundeVect(m_Startpunkt), *rect)) {
        SetzeAktuell(context);
        return TRUE;
    }
    return FALSE;
}

void CDataStructObject::GetParameter(CParaSatz*) {}
void CDataStructObject::SetParameter(const CParaSatz*) {}
void CDataStructObject::SetDefinedParameter(const CParaSatz*) {}

// Walked backwards, a boundary from 1 to 2 with jump 3 becomes one from 2 to 1 with jump -3.
void CDataStructObject::Reverse() {
    std::swap(m_Nummer, m_EndNummer);
    m_Sprung = int8_t(-m_Sprung);
    m_AusStichdaten = 1;
}
