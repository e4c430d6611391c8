// Design objects from machine stitch data, and the common finish of every
// new object. Plain stitches become raw-stitch objects, machine functions
// function objects and markers, and the object descriptions that stitch data
// may carry (object start, parameters, construction points, object end)
// become satin, running and complex-fill objects again. The records come
// from design and machine files: every index, count and table value taken
// from them is checked before use.

#include <algorithm>
#include <cstdint>

#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/datenbaustein/DatenBausteinKonvertierung.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "model/stichdaten/DatenArray.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

// A running line whose first point lies this close to its position keeps
// its position.
constexpr float kAnkerToleranz = 0.5f;

// ---- the record classes

constexpr WORD kPunktMarke = 0x8000;  // first word of a construction point
constexpr int kGruppeObjekt = 3;
constexpr int kGruppeObjektParameter = 5;
constexpr WORD kFlagBits = 0x6000;  // flag bits 13-14
constexpr WORD kObjektStartFlags = 0x2000;
constexpr WORD kObjektEndeFlags = 0x4000;
constexpr int kSchienenpunkt = 0x0200;  // a satin's rail point

// The mode whose object starts build objects, and the mode that wants every
// function from the first record on.
constexpr int kModusObjekte = 2;
constexpr int kModusFunktionen = 4;

// Function codes with their own conversion rules.
constexpr int kFunktionFarbmarke = kFunktionRapport;              // 133
constexpr int kFunktionPaarParameter = kFunktionRapportSprung16;  // 138
constexpr int kFunktionBremswalzeZweiByte = 140;

// ---- context commands

// Division commands by division kind, and edge commands by edge kind.
constexpr uint16_t kTeilungKommando[] = {32873, 32874, 32875, 32876, 32877, 32920};
constexpr uint16_t kRandKommando[] = {32879, 32880, 32881, 32882, 32883, 33267, 33268};

// The object the start table makes for a start code AND 3.
struct ObjektStart {
    int32_t typ;
    const char* name;
    uint16_t eingabe;
    uint16_t teilung;
    uint16_t rand;
};
constexpr ObjektStart kObjektStart[] = {
    {kObjektSegment, "Satin Stitch", kEingabePaarweise, 32873, 32879},
    {kObjektSegment, "Satin Stitch", kEingabePaarweise, 32873, 32879},
    {kObjektOutline, "Complex Fill", kEingabeAussenkontur, 32876, 32883},
    {kObjektRunning, "Running", kEingabeLinie, 0, 0},
};

// Division and edge of a start code outside the object mode.
struct StartTeilung {
    int code;
    uint16_t teilung;
    uint16_t rand;
};
constexpr StartTeilung kStartTeilung[] = {
    {1, 32873, 32879}, {4, 32873, 32879}, {2, 32874, 32879},
    {3, 32875, 32879}, {5, 32873, 32881}, {10, 32876, 32883},
};

// Object kinds of the object-parameter record 14, by its kind byte.
struct NeuesObjekt {
    int32_t typ;
    uint16_t eingabe;
    int schiene;
};
constexpr NeuesObjekt kNeuesObjekt[] = {
    {kObjektSegment, kEingabePaarweise, 1},
    {kObjektSegment, kEingabeMittellinie, 2},
    {kObjektRunning, kEingabeLinie, 0},
    {kObjektOutline, kEingabeAussenkontur, 0},
};
// The first two kinds are the satin's: pairs and centre line.
constexpr int kSatinArten = 2;

// Object-parameter codes.
enum ParameterCode : int {
    kParStichdichte = 1,
    kParPunktformen = 2,
    kParVerkuerzung = 3,
    kParEcke = 4,
    kParStichlaenge = 5,
    kParTeilungWert = 6,
    kParBreite = 7,
    kParRand = 8,
    kParMinMaxLaenge = 9,
    kParWinkel = 10,
    kParRichtung = 11,
    kParSchieneA = 12,
    kParRepeat = 13,
    kParNeuesObjekt = 14,
    kParQuerstich = 15,
    kParSwingShift = 16,
    kParSchieneB = 17,
};
// Code 17 of a complex fill brackets a hole: its first byte says begin or
// end, its second the hole's number.
constexpr int kLochAnfang = 1;
constexpr int kLochEnde = 2;
// Code 13 sets the line repeat for this object number, else the stitch
// repeat.
constexpr int kNummerMultiLinie = 21;
constexpr int kQuerstichWinkel = 90;
constexpr int kSwingShiftAnzahl = 5;

// The functions written in two halves around their move.
bool IsZweiteilig(int code) {
    return code == kFunktionNadelwechsel || code == kFunktionBohren || code == kFunktionFarbmarke;
}

int TeilungAusKommando(uint16_t command) {
    const auto* it = std::find(std::begin(kTeilungKommando), std::end(kTeilungKommando), command);
    return it == std::end(kTeilungKommando) ? -1 : int(it - std::begin(kTeilungKommando));
}

int RandAusKommando(uint16_t command) {
    const auto* it = std::find(std::begin(kRandKommando), std::end(kRandKommando), command);
    return it == std::end(kRandKommando) ? -1 : int(it - std::begin(kRandKommando));
}

// The context's division and edge from their commands; 0 leaves one alone.
void SetzeTeilungRand(CEingabeKontext& context, uint16_t teilung, uint16_t rand) {
    if (const int t = TeilungAusKommando(teilung); t >= 0) {
        context.m_Teilung.Set(int8_t(t));
    }
    if (const int r = RandAusKommando(rand); r >= 0) {
        context.m_RandArt.Set(int8_t(r));
    }
}

// The construction point of a record: its move with the point mark cleared.
CFloatVect Punkt(StichDaten record) {
    record.w0 = WORD(record.w0 & ~kPunktMarke);
    const StichVektor v(record);
    return CFloatVect(v.dx, v.dy);
}

// ---- the conversion's walk over the records

class StichdatenLeser {
public:
    StichdatenLeser(CDatenBaustein& block, CEingabeKontext& context, int mode, int calculate,
                    bool functionsWanted)
        : m_block(block),
          m_context(context),
          m_mode(mode),
          m_calculate(calculate),
          m_functionsWanted(functionsWanted),
          m_firstObject(!functionsWanted),
          m_pos(context.m_Position),
          m_objStart(m_pos),
          m_segStart(m_pos) {}
    ~StichdatenLeser() { delete m_current; }

    // False after the end function.
    bool Read(StichDaten record);
    // The current object finished; the end position.
    CFloatVect Finish();

private:
    void Funktion(StichDaten record);
    void Stichlaenge(StichDaten record);
    void Wert16(StichDaten record);
    void ObjektStartSatz(StichDaten record);
    void ObjektEndeSatz();
    void ObjektParameter(StichDaten record);
    void PunktSatz(StichDaten record);
    void PunktInObjekt(StichDaten record);

    // NormalizeObject of the current object with set end at the position.
    void Beende(bool finish);
    // Appends an object at the position, finished as it is.
    void Haenge(CDataObject* object);
    // The colour marker: new and previous colour code and their jump.
    void Farbmarke(int code, int jump);
    // A new object of the kind as the current one (the old one finished).
    void NeuesObjekt(int32_t typ, const char* name);
    void NeueRohstiche();
    bool IstRunning() const {
        return m_current != nullptr && m_current->GetTyp() == kObjektRunning;
    }

    CDatenBaustein& m_block;
    CEingabeKontext& m_context;
    const int m_mode;
    const int m_calculate;
    bool m_functionsWanted;
    bool m_firstObject;
    CFloatVect m_pos;
    CFloatVect m_objStart;
    CFloatVect m_segStart;
    CDataObject* m_current = nullptr;  // owned until finished
    bool m_objektOffen = false;        // between an object start and its end
    int m_nummer = -1;                 // object number of the open description
    int m_objektPunkte = 0;            // construction points of the current object
    bool m_paarOffen = false;          // a 16-bit pair record waits for its second half
    int m_paarParameter = 0;
    int m_schiene = 0;                   // the satin's current rail
    CSFloatVectArray* m_loch = nullptr;  // the fill's hole being read (the fill's)
    int m_swingIndex = 0;                // the next swing and shift entry
    bool m_ersteHaelfte = false;         // the first half of a two-half function was read
    bool m_stichNachHaelfte = false;     // and a stitch after it
};

bool StichdatenLeser::Read(StichDaten record) {
    if (record.IsStich()) {
        PunktSatz(record);
        return true;
    }
    switch (record.GetGruppe()) {
        case kGruppeFunktion:
            if (record.HasFlag14() || m_paarOffen) {
                Funktion(record);
                return record.GetFunktion() != kFunktionEnde;
            }
            if (record.HasFlag13() && IsZweiteilig(record.GetFunktion())) {
                // The first half: the move up to the second half is the
                // function's own.
                m_ersteHaelfte = true;
                m_stichNachHaelfte = false;
            }
            return true;
        case kGruppeStichlaenge:
            Stichlaenge(record);
            return true;
        case kGruppeWert16:
            Wert16(record);
            return true;
        case kGruppeKopf:
            m_functionsWanted = true;
            return true;
        case kGruppeObjekt:
            if ((record.w1 & kFlagBits) == kObjektStartFlags) {
                ObjektStartSatz(record);
            } else if ((record.w1 & kFlagBits) == kObjektEndeFlags) {
                ObjektEndeSatz();
            }
            return true;
        case kGruppeObjektParameter:
            ObjektParameter(record);
            return true;
        default:
            return true;
    }
}

void StichdatenLeser::Beende(bool finish) {
    m_block.NormalizeObject(&m_current, m_pos, m_calculate, finish ? 1 : 0, 1);
    m_context.m_pObject = nullptr;
    m_objektPunkte = 0;
    m_loch = nullptr;
}

void StichdatenLeser::Haenge(CDataObject* object) {
    object->SetStartpunkt(m_pos);
    object->UpdateExtent(0);
    m_block.GetDataList()->AddTail(object);
}

void StichdatenLeser::Farbmarke(int code, int jump) {
    auto* marke = new CDataStructObject();
    const int vorher = m_context.m_Zustand.m_Rapport;
    marke->Set(kStructRapport, WORD(code), WORD(vorher), int8_t(jump));
    Haenge(marke);
    m_context.m_Zustand.m_Rapport = int16_t(code);
}

void StichdatenLeser::Funktion(StichDaten record) {
    const int code = record.GetFunktion();
    const int parameter = record.GetParameter();
    // Only a move read between the two halves belongs to the function and
    // is taken from the stitches; a stitch before the first half stays.
    Beende(IsZweiteilig(code) && m_ersteHaelfte && m_stichNachHaelfte);
    m_ersteHaelfte = false;
    CMaschinenZustand& zustand = m_context.m_Zustand;
    switch (code) {
        case kFunktionNadelstatus:
            zustand.m_NadelStatus = uint8_t(parameter);
            break;
        case kFunktionNadelwechsel:
            zustand.m_Nadel = uint32_t(parameter);
            break;
        case kFunktionBohren:
            zustand.m_Bohren = uint8_t(parameter);
            break;
        default:
            break;
    }
    if (!m_functionsWanted) {
        return;
    }
    if (code == kFunktionFarbmarke) {
        const int vorher = zustand.m_Rapport;
        Farbmarke(parameter, GetNadelNummer(WORD(parameter)) - GetNadelNummer(WORD(vorher)));
        return;
    }
    if (code == kFunktionPaarParameter && m_paarOffen) {
        m_paarParameter = parameter;
        return;
    }
    auto* funktion = new CSonderObject(record);
    if (code == kFunktionBremswalzeZweiByte) {
        funktion->SetFunktion(BYTE(kFunktionBremswalze), BYTE(parameter),
                              BYTE(record.GetZweitesByte()));
    }
    Haenge(funktion);
    // Functions put in by hand afterwards, with no object current, go
    // after the last function read.
    m_context.m_pGemerktesObject = funktion;
}

void StichdatenLeser::Stichlaenge(StichDaten record) {
    const int code = record.GetFunktion2();
    if ((code != kGruppe2MaxStich && code != kGruppe2Drehzahl) || m_objektOffen) {
        return;
    }
    Beende(false);
    if (m_functionsWanted) {
        Haenge(new CSonderObject(record));
    }
}

void StichdatenLeser::Wert16(StichDaten record) {
    if (!m_functionsWanted) {
        return;
    }
    const int code = record.GetFunktion16();
    if (code == kWert16Textbaustein) {
        Beende(false);
        Haenge(new CDataStructObject(record));
    } else if (code == kWert16Rapport) {
        if (record.HasFlag14()) {
            Beende(false);
            Farbmarke(record.w0, m_paarParameter);
            m_paarOffen = false;
        } else {
            m_paarOffen = true;
        }
    }
}

void StichdatenLeser::NeuesObjekt(int32_t typ, const char* name) {
    if (m_current != nullptr && m_current->IsEmpty()) {
        // The object of the start record, replaced by the kind record
        // before it got any point.
        delete m_current;
        m_current = nullptr;
        m_context.m_pObject = nullptr;
    }
    Beende(false);
    m_context.Reset(0);
    CDataObject* object = nullptr;
    switch (typ) {
        case kObjektSegment: {
            m_context.m_StichName.Set(name);
            auto* satin = new CSegmentObject(m_context);
            satin->StichName = name;
            object = satin;
            break;
        }
        case kObjektOutline: {
            m_context.m_StichName.Set(name);
            auto* fill = new COutlineObject(m_context);
            fill->StichName = name;
            object = fill;
            break;
        }
        default: {
            m_context.m_RunName.Set(name);
            auto* run = new CRunningObject(&m_context);
            run->RunName = name;
            object = run;
            break;
        }
    }
    object->SetStartpunkt(m_pos);
    // Construction points are points of the object, not stitches.
    m_context.m_nStichModus = 0;
    m_current = object;
    m_objektPunkte = 0;
    m_schiene = 0;
}

void StichdatenLeser::ObjektStartSatz(StichDaten record) {
    Beende(false);
    const int code = record.w1 & 0xFF;
    if (m_mode == kModusObjekte) {
        const ObjektStart& start = kObjektStart[code & 3];
        m_context.SetEingabeArt(start.eingabe);
        SetzeTeilungRand(m_context, start.teilung, start.rand);
        NeuesObjekt(start.typ, start.name);
    } else {
        for (const StartTeilung& s : kStartTeilung) {
            if (s.code == code) {
                SetzeTeilungRand(m_context, s.teilung, s.rand);
            }
        }
    }
    m_objektOffen = true;
    m_nummer = code;
    m_swingIndex = 0;
    m_objStart = m_pos;
    m_segStart = m_pos;
}

void StichdatenLeser::ObjektEndeSatz() {
    Beende(true);
    m_pos = m_segStart;
    m_objektOffen = false;
}

void StichdatenLeser::ObjektParameter(StichDaten record) {
    const int code = record.w1 & 0xFF;
    const int erster = record.GetParameter();
    const int zweiter = record.GetZweitesByte();
    switch (code) {
        case kParStichdichte:
            // The record carries the stitch distance in hundredths.
            m_context.m_Stichdichte.Set(record.GetWert());
            break;
        case kParPunktformen: {
            uint16_t* formen[] = {&m_context.m_wRunningForm, &m_context.m_wFlaechenForm,
                                  &m_context.m_wSchiene1Form, &m_context.m_wSchiene2Form};
            for (int i = 0; i < 4; ++i) {
                const uint16_t bits = MapPointForm(uint16_t((record.w0 >> (4 * i)) & 0x0F));
                *formen[i] = uint16_t((*formen[i] & ~0x0007) | bits);
            }
            break;
        }
        case kParVerkuerzung:
            if (IstRunning()) {
                m_context.m_RunVerkuerzung.Set(int16_t(erster));
            } else {
                m_context.m_Verkuerzung.Set(int16_t(erster));
            }
            break;
        case kParEcke: {
            // Bit 0 the point of the first line, bit 1 that of the second
            // rail.
            uint16_t* formen[] = {&m_context.m_wRunningForm, &m_context.m_wFlaechenForm,
                                  &m_context.m_wSchiene1Form};
            if ((record.w0 & 1) != 0) {
                for (uint16_t* form : formen) {
                    *form = uint16_t(*form | TeilungsPunkt::Ecke);
                }
            }
            if ((record.w0 & 2) != 0) {
                m_context.m_wSchiene2Form =
                    uint16_t(m_context.m_wSchiene2Form | TeilungsPunkt::Ecke);
            }
            break;
        }
        case kParStichlaenge:
            if (IstRunning()) {
                m_context.m_RunLaenge.Set(uint16_t(erster));
            } else {
                m_context.m_Stichlaenge.Set(uint16_t(erster));
                m_context.m_Rhythmus.Set(int16_t(int8_t(zweiter)));
            }
            break;
        case kParTeilungWert:
            // Sign and magnitude: the point mark carries the sign.
            m_context.m_TeilungWert.Set(
                int16_t((record.w0 & kPunktMarke) != 0 ? -(record.w0 & 0x7FFF) : erster));
            break;
        case kParBreite:
            m_context.m_Breite.Set(int32_t(record.GetWert()));
            break;
        case kParMinMaxLaenge:
            m_context.m_MinLaenge.Set(uint16_t(erster));
            m_context.m_MaxLaenge.Set(uint16_t(zweiter));
            break;
        case kParWinkel:
            m_context.m_StichlageWinkel.Set(int32_t(record.GetWert()));
            break;
        case kParRand: {
            // Bit 14 chooses the edge, bits 0-13 carry a signed value.
            m_context.m_RandArt.Set(
                int8_t(RandAusKommando((record.w0 & 0x4000) != 0 ? 32881 : 32880)));
            m_context.m_Rand0Irreg.Set(int16_t(((record.w0 & 0x3FFF) ^ 0x2000) - 0x2000));
            break;
        }
        case kParRichtung:
            // The fill's stitch direction, a signed byte per axis.
            if (auto* fill = dynamic_cast<COutlineObject*>(m_current)) {
                fill->SetStichlageRichtung(CFloatVect(int8_t(erster), int8_t(zweiter)));
            }
            break;
        case kParSchieneB:
            if (auto* fill = dynamic_cast<COutlineObject*>(m_current)) {
                // The points between begin and end are the hole's.
                m_loch = nullptr;
                if (erster == kLochAnfang) {
                    m_loch = new CSFloatVectArray();
                    fill->GetLochkurven().AddTail(m_loch);
                }
                break;
            }
            [[fallthrough]];
        case kParSchieneA:
            m_schiene = std::min(m_schiene + 1, 2);
            m_context.m_EditAuswahl.m_Loch = m_schiene;
            break;
        case kParRepeat:
            if (m_nummer == kNummerMultiLinie) {
                m_context.m_LinienRepeat.Set(uint16_t(erster));
            } else {
                m_context.SetStichRepeat(uint16_t(erster));
            }
            break;
        case kParNeuesObjekt: {
            // Only before the first point: later the record marks a change
            // inside the object.
            if (m_objektPunkte == 0 && erster < int(std::size(kNeuesObjekt))) {
                const struct NeuesObjekt& neu = kNeuesObjekt[erster];
                m_context.SetEingabeArt(neu.eingabe);
                NeuesObjekt(neu.typ, GetObjektName(m_nummer));
                m_schiene = neu.schiene == 2 ? 2 : 0;
            } else if (m_objektPunkte > 0 && erster < kSatinArten &&
                       dynamic_cast<CSegmentObject*>(m_current) != nullptr) {
                // A satin going over between pairs and its centre line: the
                // points after it are of the new kind (low byte).
                const struct NeuesObjekt& neu = kNeuesObjekt[erster];
                m_context.SetEingabeArt(neu.eingabe);
                m_schiene = neu.schiene == 2 ? 2 : 0;
            }
            m_swingIndex = 0;
            break;
        }
        case kParQuerstich:
            // The width with its side in bit 0 of the second byte.
            m_context.m_QuerstichWinkel.Set(uint16_t(kQuerstichWinkel));
            m_context.m_QuerstichBreite.Set(int16_t((zweiter & 1) != 0 ? -erster : erster));
            break;
        case kParSwingShift:
            // The pairs fill the five entries in their order.
            if (m_swingIndex < kSwingShiftAnzahl) {
                m_context.m_Swing[size_t(m_swingIndex)].Set(uint16_t(zweiter));
                m_context.m_Shift[size_t(m_swingIndex)].Set(uint16_t(erster));
                ++m_swingIndex;
            }
            break;
        default:
            break;
    }
    if (m_current != nullptr && m_current->GetTyp() >= kObjektRunning) {
        m_current->SetDefinedParameter(&m_context);
    }
}

void StichdatenLeser::NeueRohstiche() {
    auto* raw = new CStichObject(&m_context, kObjektStich);
    raw->SetStartpunkt(m_pos);
    // Only the design's first object starts where the records start; every
    // later one begins with the jump written to its first stitch.
    if (m_firstObject) {
        raw->GetStiche().Add(CSFloatVect(0.0f, 0.0f, 0));
    }
    m_context.SetEingabeArt(kEingabeManuell);
    m_context.m_nStichModus = 1;
    m_firstObject = false;
    m_current = raw;
}

void StichdatenLeser::PunktSatz(StichDaten record) {
    if (m_current == nullptr) {
        if (!m_functionsWanted) {
            return;
        }
        NeueRohstiche();
    }
    if (m_current->GetTyp() == kObjektStich) {
        const StichVektor v(record);
        m_pos += CFloatVect(v.dx, v.dy);
        auto* raw = static_cast<CStichObject*>(m_current);
        raw->GetStiche().Add(CSFloatVect(m_pos - raw->GetStartpunkt(), 0));
        m_stichNachHaelfte = m_ersteHaelfte;
    } else {
        PunktInObjekt(record);
    }
    m_current->SetEndOffset(m_pos - m_current->GetStartpunkt());
}

void StichdatenLeser::PunktInObjekt(StichDaten record) {
    const bool marke = (record.w0 & kPunktMarke) != 0;
    const CFloatVect punkt = m_objStart + Punkt(record);
    const int32_t typ = m_current->GetTyp();
    ++m_objektPunkte;
    m_pos = punkt;
    if (typ == kObjektOutline && m_mode == kModusObjekte && m_objektPunkte == 1) {
        // The fill's start, and the first point of its outer contour: the
        // writer gives that point as (0, 0) from the start.
        m_current->SetStartpunkt(punkt);
        m_segStart = punkt;
        static_cast<COutlineObject*>(m_current)->GetAussenkurve().Add(
            CSFloatVect(0.0F, 0.0F, m_context.m_wFlaechenForm));
        return;
    }
    if (typ == kObjektOutline && marke) {
        m_segStart = punkt;
        return;
    }
    if (typ == kObjektRunning && m_objektPunkte == 1) {
        m_current->SetStartpunkt(punkt);
    }
    if (marke) {
        m_segStart = punkt;
    }
    if (auto* fill = dynamic_cast<COutlineObject*>(m_current)) {
        // The points of the outer contour or of the hole being read, in
        // their order.
        CSFloatVectArray& kontur = m_loch != nullptr ? *m_loch : fill->GetAussenkurve();
        kontur.Add(CSFloatVect(punkt - fill->GetStartpunkt(), m_context.m_wFlaechenForm));
        return;
    }
    // The object's own point input keeps its lines consistent.
    m_context.m_pObject = m_current;
    m_context.m_EditAuswahl.m_Loch = m_schiene;
    m_current->InsertPunkt(&m_context, punkt);
    if (auto* satin = dynamic_cast<CSegmentObject*>(m_current);
        satin != nullptr && marke && m_objektOffen) {
        CSFloatVectArray* linie = satin->GetLinie(m_schiene);
        const int k = m_context.m_EditAuswahl.m_PunktIndex;
        if (linie != nullptr && k >= 0 && k < linie->GetSize()) {
            CSFloatVect& p = linie->ElementAt(k);
            p.kind = uint16_t(p.kind | kSchienenpunkt);
        }
    }
}

CFloatVect StichdatenLeser::Finish() {
    Beende(false);
    return m_pos;
}

}  // namespace

// ---- the tables of the records

uint16_t MapPointForm(uint16_t code) {
    switch (code) {
        case 1:
            return TeilungsPunkt::Kurve;
        case 2:
            return TeilungsPunkt::Kurve | TeilungsPunkt::Geschlossen;
        default:
            return TeilungsPunkt::Gerade;
    }
}

const char* GetObjektName(int number) {
    static const char* const kNamen[kObjektNamenAnzahl] = {
        "Manuell",      "Satin Stitch", "divided Satin", "unsyst. div. Satin", "Satin Stitch",
        "irreg. Satin", "Satin Stitch", "Satin Stitch",  "Satin Stitch",       "Satin Stitch",
        "Complex Fill", "Complex Fill", "Complex Fill",  "Satin Stitch",       "Satin Stitch",
        "Satin Stitch", "Satin Stitch", "Satin Stitch",  "Satin Stitch",       "Satin Stitch",
        "Running",      "Multi Line",   "Satin Stitch",  "E-Stitch",
    };
    return number >= 0 && number < kObjektNamenAnzahl ? kNamen[number] : "";
}

// ---- the data block's operations

void CDatenBaustein::NormalizeObject(CDataObject** object, CFloatVect endPoint, int calculate,
                                     int finish, int setEnd) {
    if (object == nullptr || *object == nullptr) {
        return;
    }
    CDataObject* o = *object;
    if (finish != 0 && o->IsEmpty()) {
        delete o;
        *object = nullptr;
        return;
    }
    const auto berechne = [&] {
        if (calculate != 0) {
            o->CalcStiche(this, 1, CFloatVect(0, 0));
        }
    };
    const auto setzeEnde = [&] {
        if (setEnd != 0) {
            o->SetEndpunkt(endPoint);
        }
    };
    switch (o->GetTyp()) {
        case kObjektStich:
            if (auto* raw = dynamic_cast<CStichObject*>(o)) {
                if (finish != 0 && raw->GetStichAnzahl() > 1) {
                    raw->GetStiche().RemoveAt(raw->GetStichAnzahl() - 1);
                    endPoint = CFloatVect(raw->GetStiche().GetAt(raw->GetStichAnzahl() - 1)) +
                               raw->GetStartpunkt();
                }
                raw->UpdateExtent(0);
            }
            setzeEnde();
            break;
        case kObjektRunning:
            if (auto* run = dynamic_cast<CRunningObject*>(o);
                run != nullptr && run->Linie.GetSize() > 0) {
                const CFloatVect erster = run->Linie.GetAt(0);
                if (!erster.IsNear(CFloatVect(0, 0), kAnkerToleranz)) {
                    // The line starts at its first point.
                    run->SetStartpunkt(run->GetStartpunkt() + erster);
                    run->MoveKurven(erster, FALSE);
                }
            }
            setzeEnde();
            berechne();
            break;
        case kObjektOutline:
        case kObjektSegment:
            setzeEnde();
            berechne();
            break;
        default:
            break;
    }
    m_Objects.AddTail(o);
    *object = nullptr;
}

int CDatenBaustein::ConvertStitchesToObjects(CFloatVect* endPosition, CEingabeKontext* context,
                                             const CDatenArray* data, int mode, int first, int end,
                                             int calculate) {
    if (context == nullptr || data == nullptr) {
        return first;
    }
    const int size = data->GetSize();
    // The range from the caller (and so from the records' own counts) is
    // kept inside the array.
    const int von = std::clamp(first, 0, size);
    const int bis = end <= 0 ? size : std::clamp(end, von, size);
    context->SetEingabeArt(kEingabeManuell);
    context->m_pBlock = this;
    const int32_t stichModus = context->m_nStichModus;
    StichdatenLeser leser(*this, *context, mode, calculate, mode == kModusFunktionen || first != 0);
    int i = von;
    while (i < bis) {
        const bool weiter = leser.Read(data->GetAt(i));
        ++i;
        if (!weiter) {
            break;
        }
    }
    const CFloatVect ende = leser.Finish();
    context->m_nStichModus = stichModus;
    context->m_pObject = nullptr;
    RecalcExtents();
    SetEndPoint(ende);
    ResetTransform();
    if (endPosition != nullptr) {
        *endPosition = ende;
    }
    return i;
}

int CDatenBaustein::ReplayMachineState(const CDatenArray* data, CEingabeKontext* context) {
    return m_Objects.ReadStichdaten(data, context);
}
