// Replaying a glyph's stitch data as element input. The glyph records are
// the records a user's input would have produced: element begin and end,
// element parameters, construction points and machine functions. They are
// fed through a local element input context so that the objects come out
// exactly as if they had been entered by hand. Glyph data comes from font
// files: every table index taken from it is checked before use.

#include <algorithm>
#include <cmath>

#include "model/EingabeKontext.h"
#include "model/StichDaten.h"
#include "model/StichObject.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/datenbaustein/DatenBausteinKonvertierung.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

// ---- record classes of glyph data
constexpr WORD kAbschnittMarke = 0x8000;  // first word: a section point
// An element record must carry just one of these two bits: Read compares the masked word with bit
// 13 alone for a begin and with bit 14 alone for an end. A word with both bits or with neither is
// skipped.
constexpr WORD kFlagBits = 0x6000;
constexpr WORD kFlag13 = 0x2000;
constexpr WORD kFlag14 = 0x4000;
constexpr int kGruppeElement = 3;
constexpr int kGruppeParameter = 5;
constexpr int kGruppeSteuerung = 6;
constexpr int kSteuerKurvenpunkt = 1;
constexpr int kSteuerDurchgang = 16;

// Element states while replaying.
enum GlyphZustand : int {
    // The states reuse the object type codes, but a state need not match the type of m_current: an
    // E satin started through the line entry is a CSegmentObject while the state stays
    // kZustandLinie.
    kZustandRoh = kObjektStich,
    kZustandLinie = kObjektRunning,
    kZustandFlaeche = kObjektOutline,
    kZustandSatin = kObjektSegment,
};

// Element codes with their own rules.
constexpr int kCodeSatinElement = 20;
// Besides coming straight from a record, this code is set by ElementBeginn in place of 20 when a
// thread trim came just before the element.
constexpr int kCodeESatin = 22;

// Division commands of the underlay passes.
constexpr UINT kTeilungZickzack = 32920;
constexpr UINT kTeilungKontur = 32873;

// A satin's rail that begins this close to the satin's position keeps it.
constexpr float kAnkerToleranz = 0.5F;
// The least factor of a corrected curve point.
constexpr double kMinKurvenFaktor = 0.2;
constexpr int kQuerstichWinkel = 90;

// One object start of group 5 code 14, by parameter.
struct ElementStart {
    // The input kind decides which class NeuesObjekt creates, so it has to be in the context
    // before that call. ObjektStart overrides it for an E satin.
    uint16_t eingabe;
    int zustand;
    int schienenModus;
};
// The row index is the record's parameter, and m_auswahl later holds that index plus one.
// Inserting or reordering rows therefore shifts the comparisons with 2 in ObjektStart and
// Parameter.
constexpr ElementStart kElementStart[] = {
    {kEingabePaarweise, kZustandSatin, 1},
    {kEingabeMittellinie, kZustandSatin, 2},
    {kEingabeLinie, kZustandLinie, 0},
    {kEingabeAussenkontur, kZustandFlaeche, 0},
};

// Sign and magnitude, not two's complement: 0x0005 gives 5, 0x8005 gives -5, and 0x8000 gives 0.
int Vorzeichen15(WORD w) {
    return (w & 0x8000) != 0 ? -int(w & 0x7FFF) : int(w & 0x7FFF);
}

// Turns one glyph's records into objects of the letter. Read takes the records in order, and Ende
// has to follow the last one so that the open element is finished. At most one object is under
// construction, in m_current. The input context lives as long as the reader, so values set by
// parameter records hold for all later objects until another record or a new pass changes them.
class GlyphLeser {
public:
    GlyphLeser(CBuchstabe& letter, CFloatVect start) : m_letter(letter), m_pos(start) {
        static_cast<CParaSatz&>(m_ctx) = letter.GetParaSatz();
        m_ctx.SetMittellinienUnterleger(FALSE);
        m_ctx.m_Stichdichte.Set(letter.GetParaSatz().m_Stichdichte.Get());
        m_ctx.m_UnterlegerDichte.Set(letter.GetParaSatz().m_UnterlegerDichte.Get());
        m_ctx.m_nStichModus = 0;
        m_ctx.m_pBlock = &letter;
        m_ctx.m_nEingabeArt = kEingabeManuell;
        m_needle = letter.GetNeedle();
        m_abschnittStart = m_pos;
        m_elementStart = m_pos;
    }
    // Frees an element that is still held here; after a finish that cleared the pointer this does
    // nothing.
    ~GlyphLeser() { delete m_current; }
    GlyphLeser(const GlyphLeser&) = delete;
    GlyphLeser& operator=(const GlyphLeser&) = delete;

    // False after the end code.
    bool Read(StichDaten record);
    void Ende();

private:
    void Stich(StichDaten record);
    void ESatinSchritt(CFloatVect punkt);
    bool Funktion(StichDaten record);
    void ElementBeginn(StichDaten record);
    void ElementEnde();
    void Parameter(StichDaten record);
    void ObjektStart(int parameter);
    void Durchgang(int parameter);
    void Kurvenpunkt(StichDaten record);
    // The address of m_current is handed over so that the letter can take the object and change
    // the pointer. The context must not keep pointing to an object that is finished, so its
    // pointer is dropped as well.
    void Beende(CFloatVect end, bool finish = true, bool setEnd = true) {
        m_letter.FinishElement(&m_current, end, finish, setEnd);
        m_ctx.m_pObject = nullptr;
    }
    void NeuesObjekt(const char* name, bool eStich);
    void PunktHinzu(CFloatVect punkt);
    // Appends a ready object to the letter's list without passing through FinishElement. The open
    // element has to be finished first, or the function would stand in front of stitches that come
    // before it.
    void Haenge(CDataObject* object) {
        object->SetStartpunkt(m_pos);
        object->UpdateExtent(0);
        m_letter.GetDataList()->AddTail(object);
    }
    // The state changes at an object start, not at the element's begin record. Stitches between
    // the two are still handled as raw stitches if the reader was in the raw state before.
    bool ImElement() const { return m_zustand != kZustandRoh; }

    CBuchstabe& m_letter;
    CEingabeKontext m_ctx;
    CFloatVect m_pos;
    CFloatVect m_elementStart;
    CFloatVect m_abschnittStart;
    CDataObject* m_current = nullptr;  // owned until finished
    int m_zustand = kZustandRoh;
    int m_code = 0;
    int m_needle = 1;
    // One more than the parameter of the last object start in this element, 0 before the first: 1
    // and 2 are the satin entries, 3 the line, 4 the outline. A test for at most 2 thus means a
    // satin or nothing started yet.
    int m_auswahl = 0;  // the element selector
    int m_swing = 0;    // the next swing entry
    int m_schienenModus = 0;
    bool m_abschnittOffen = false;
    // False while an underlay pass is skipped. The records are still read, so position and element
    // state stay right for the next pass, but no object is created.
    bool m_bauen = true;
    // Set by a thread trim and used up by the next object start. A raw stitch in between clears
    // it.
    bool m_eStich = false;
    bool m_positionAusstehend = false;  // the next point is the object's position
    bool m_kurvenpunkt = false;         // the next stitch is a control point
};

bool GlyphLeser::Read(StichDaten record) {
    if (m_kurvenpunkt && record.IsStich()) {
        m_kurvenpunkt = false;
        Kurvenpunkt(record);
        return true;
    }
    // The curve mark applies to the directly following record only. If that is not a stitch, the
    // mark lapses here, so a later stitch is not taken for a control point.
    m_kurvenpunkt = false;
    if (record.IsStich()) {
        Stich(record);
        return true;
    }
    const int code = record.w1 & 0xFF;
    switch (record.GetGruppe()) {
        case kGruppeFunktion:
            return Funktion(record);
        case kGruppeElement:
            if ((record.w1 & kFlagBits) == kFlag13) {
                ElementBeginn(record);
            } else if ((record.w1 & kFlagBits) == kFlag14) {
                ElementEnde();
            }
            return true;
        case kGruppeParameter:
            Parameter(record);
            return true;
        case kGruppeSteuerung:
            if (code == kSteuerKurvenpunkt) {
                m_kurvenpunkt = true;
            } else if (code == kSteuerDurchgang) {
                // The running object is finished before Durchgang changes the density and the
                // build switch, so it still belongs to the old pass.
                Beende(m_pos);
                Durchgang(record.GetParameter());
            }
            return true;
        default:
            return true;
    }
}

void GlyphLeser::Stich(StichDaten record) {
    const bool marke = (record.w0 & kAbschnittMarke) != 0;
    StichDaten bewegung = record;
    // The section mark shares its word with the movement and has to be cleared before decoding, or
    // it would enter the coordinates.
    bewegung.w0 = WORD(bewegung.w0 & ~kAbschnittMarke);
    const StichVektor v(bewegung);
    const CFloatVect d(v.dx, v.dy);
    if (!ImElement()) {
        // Raw stitches add up from the last position. From (100,50), the movements (10,0) and
        // (20,0) lead to (110,50) and (130,50).
        m_pos += CFloatVect(StichVektor(record).dx, StichVektor(record).dy);
        m_eStich = false;
        if (m_bauen) {
            if (CDataObject::GetTyp(m_current) != kObjektStich) {
                // m_pos already includes this movement, so the preceding object is ended at the
                // position before it.
                Beende(m_pos - CFloatVect(StichVektor(record).dx, StichVektor(record).dy));
                auto* raw = new CStichObject(&m_ctx, kObjektStich);
                raw->SetNadel(int16_t(m_needle));
                // The new object begins where the stitch lands, so its first entry is (0,0). A
                // following movement of (5,0) is stored as (5,0), since the entries are offsets
                // from this start.
                raw->SetStartpunkt(m_pos);
                m_current = raw;
            }
            auto* raw = static_cast<CStichObject*>(m_current);
            raw->GetStiche().Add(CSFloatVect(m_pos - raw->GetStartpunkt(), 0));
            raw->SetEndOffset(m_pos - raw->GetStartpunkt());
            raw->ExtendBounds(m_pos - raw->GetStartpunkt());
        }
        return;
    }
    // Inside an element every point is measured from the element's start, not from the previous
    // point. With the start at (100,50), the records (10,0) and (20,0) give (110,50) and (120,50).
    const CFloatVect punkt = m_elementStart + d;
    m_pos = punkt;
    if (!m_bauen || m_current == nullptr) {
        return;
    }
    // Mode 1 can only come from a parameter record of code 17 here, as the line entry of the table
    // sets mode 0.
    if (m_zustand == kZustandLinie && m_code == kCodeESatin && m_schienenModus == 1) {
        ESatinSchritt(punkt);
    }
    bool hinzu = true;
    if (marke) {
        // In a satin only the first mark opens the section; later marks count as normal rail
        // points. For lines and fills each mark moves m_abschnittStart, the point at which
        // ElementEnde closes the element. A fill's mark does not become part of its outline.
        if (m_abschnittOffen && m_zustand == kZustandSatin) {
            // an ordinary point
        } else {
            m_abschnittStart = punkt;
            m_abschnittOffen = true;
            hinzu = m_zustand != kZustandFlaeche;
        }
    }
    if (hinzu) {
        PunktHinzu(punkt);
    }
    if (m_current != nullptr) {
        m_current->ExtendBounds(m_pos - m_current->GetStartpunkt());
    }
}

void GlyphLeser::ESatinSchritt(CFloatVect punkt) {
    // Each point closes the satin so far at its second rail's first point
    // and starts the next satin there.
    if (auto* satin = dynamic_cast<CSegmentObject*>(m_current);
        satin != nullptr && satin->Schiene1().GetSize() > 0) {
        // The rail stores offsets, so the object's start is added. The point has to be read before
        // Beende, which gives the satin away.
        const CFloatVect ende = CFloatVect(satin->Schiene1().GetAt(0)) + satin->GetStartpunkt();
        m_abschnittStart = ende;
        Beende(ende);
        NeuesObjekt("Satin Stitch", m_eStich);
        m_current->SetStartpunkt(m_elementStart);
        PunktHinzu(m_abschnittStart);
        // From here the section point is the new stitch, so the element's end closes the new satin
        // there. Stich adds that point to the satin itself after this call.
        m_abschnittStart = punkt;
        m_abschnittOffen = true;
    }
}

void GlyphLeser::PunktHinzu(CFloatVect punkt) {
    if (m_current == nullptr) {
        return;
    }
    // The first point becomes the object's position, so its own offset is (0,0) and the later
    // points are measured from it.
    if (m_positionAusstehend) {
        m_current->SetStartpunkt(punkt);
        m_positionAusstehend = false;
    }
    m_ctx.m_pObject = m_current;
    // Fills get their outline points directly, as offsets with the current point form. Other
    // objects take the absolute point through InsertPunkt, which works with the object set in the
    // context.
    if (auto* fill = dynamic_cast<COutlineObject*>(m_current)) {
        fill->GetAussenkurve().Add(
            CSFloatVect(punkt - fill->GetStartpunkt(), m_ctx.m_wFlaechenForm));
        return;
    }
    m_current->InsertPunkt(&m_ctx, punkt);
}

bool GlyphLeser::Funktion(StichDaten record) {
    // Functions count only while a pass is being built. In a skipped pass a needle change or a
    // trim has no effect on the letter.
    if (!m_bauen || !record.HasFlag14()) {
        return true;
    }
    const int code = record.w1 & 0xFF;
    const int parameter = record.GetParameter();
    switch (code) {
        case kFunktionNadelwechsel:
            // A change to the needle already in use adds no function and does not split the
            // running object.
            if (parameter != m_needle) {
                Beende(m_pos);
                Haenge(new CSonderObject(record));
            }
            m_needle = parameter;
            return true;
        case kFunktionEnde:
            Beende(m_pos);
            return false;
        case kFunktionFadenschneiden:
            // Besides being appended like other functions, a trim marks the next satin element as
            // an E satin.
            m_eStich = true;
            break;
        default:
            break;
    }
    Beende(m_pos);
    Haenge(new CSonderObject(record));
    return true;
}

void GlyphLeser::ElementBeginn(StichDaten record) {
    // An element left open by the data is closed at its last section point before the start values
    // are moved to the current position.
    Beende(m_abschnittStart);
    m_code = record.w1 & 0xFF;
    if (m_eStich && m_code == kCodeSatinElement) {
        m_code = kCodeESatin;
    }
    m_elementStart = m_pos;
    m_abschnittStart = m_pos;
    m_abschnittOffen = false;
    m_auswahl = 0;
    m_swing = 0;
}

void GlyphLeser::ElementEnde() {
    // With a section open, the element ends at the section point and the position goes back there.
    // If the last mark was at (30,0) and the last point at (25,4), the next raw movement starts
    // from (30,0).
    if (m_abschnittOffen) {
        Beende(m_abschnittStart);
        m_pos = m_abschnittStart;
    } else {
        Beende(m_pos);
        m_abschnittStart = m_pos;
    }
    m_zustand = kZustandRoh;
    m_code = 0;
}

void GlyphLeser::NeuesObjekt(const char* name, bool eStich) {
    CDataObject* object = nullptr;
    // The input kind picks the class: a line gives a running object, an outline gives a fill, and
    // anything else gives a satin. The caller must have finished m_current, because the pointer is
    // overwritten below.
    if (m_ctx.m_nEingabeArt == kEingabeLinie) {
        m_ctx.m_RunName.Set(name);
        auto* run = new CRunningObject(&m_ctx);
        run->RunName = name;
        object = run;
    } else if (m_ctx.m_nEingabeArt == kEingabeAussenkontur) {
        m_ctx.m_StichName.Set(name);
        auto* fill = new COutlineObject(m_ctx);
        fill->StichName = name;
        object = fill;
    } else {
        if (eStich) {
            m_ctx.m_Teilung.Set(0);
        }
        m_ctx.m_StichName.Set(name);
        auto* satin = new CSegmentObject(m_ctx);
        satin->StichName = name;
        object = satin;
    }
    object->SetStartpunkt(m_pos);
    if (auto* stiche = dynamic_cast<CStichObject*>(object)) {
        stiche->SetNadel(int16_t(m_needle));
    }
    // Clears what the previous object left behind as its edit selection and current curve, so that
    // points are not inserted at an old place.
    m_ctx.m_EditAuswahl.m_PunktIndex = -1;
    m_ctx.m_EditAuswahl.m_Loch = 0;
    m_ctx.m_nAktuelleKurve = 0;
    m_current = object;
    m_positionAusstehend = true;
}

void GlyphLeser::ObjektStart(int parameter) {
    const ElementStart& art = kElementStart[parameter];
    bool starten = true;
    // A satin entry opens a new object only at the element's first start or after a line or
    // outline. Parameter 0 followed by 1 stays in the same satin and just switches the input kind.
    // Parameter 2 starts a new object each time, and parameter 3 does so unless a line or outline
    // came last.
    if (parameter <= 1) {
        starten = m_auswahl == 0 || m_auswahl > 2;
    } else if (parameter == 3) {
        starten = m_auswahl <= 2;
    }
    if (starten) {
        if (!m_abschnittOffen) {
            m_abschnittStart = m_pos;
        }
        const bool eSatin = parameter == 2 && m_code == kCodeESatin;
        m_ctx.m_nEingabeArt = eSatin ? uint16_t(kEingabePaarweise) : art.eingabe;
        if (parameter <= 1) {
            m_ctx.m_Verkuerzung.Set(100);
        }
        if (m_bauen) {
            Beende(m_abschnittStart);
            NeuesObjekt(eSatin ? "Satin Stitch" : GetObjektName(m_code), eSatin && m_eStich);
        }
        // Cleared only after NeuesObjekt has used it, and also in a skipped pass.
        m_eStich = false;
        m_zustand = art.zustand;
    } else if (parameter == 3) {
        m_zustand = art.zustand;
    }
    m_auswahl = parameter + 1;
    m_ctx.m_nEingabeArt = parameter == 2 && m_code == kCodeESatin ? uint16_t(kEingabePaarweise)
                                                                  : art.eingabe;
    m_schienenModus = art.schienenModus;
}

void GlyphLeser::Parameter(StichDaten record) {
    const int code = record.w1 & 0xFF;
    const int erster = record.GetParameter();
    const int zweiter = record.GetZweitesByte();
    switch (code) {
        case 2: {
            // The low four bits give the form for lines, fills and the first rail, the high four
            // bits the form for the second rail. With 0x21, code 1 goes to the first group and
            // code 2 to the second rail. Only the low three bits of each form are replaced.
            const uint16_t a = MapPointForm(uint16_t(erster & 0x0F));
            const uint16_t b = MapPointForm(uint16_t((erster >> 4) & 0x0F));
            m_ctx.m_wRunningForm = uint16_t((m_ctx.m_wRunningForm & ~0x0007) | a);
            m_ctx.m_wFlaechenForm = uint16_t((m_ctx.m_wFlaechenForm & ~0x0007) | a);
            m_ctx.m_wSchiene1Form = uint16_t((m_ctx.m_wSchiene1Form & ~0x0007) | a);
            m_ctx.m_wSchiene2Form = uint16_t((m_ctx.m_wSchiene2Form & ~0x0007) | b);
            break;
        }
        case 4:
            if ((erster & 1) != 0) {
                m_ctx.m_wRunningForm = uint16_t(m_ctx.m_wRunningForm | TeilungsPunkt::Ecke);
                m_ctx.m_wFlaechenForm = uint16_t(m_ctx.m_wFlaechenForm | TeilungsPunkt::Ecke);
                m_ctx.m_wSchiene1Form = uint16_t(m_ctx.m_wSchiene1Form | TeilungsPunkt::Ecke);
            }
            if ((erster & 2) != 0) {
                m_ctx.m_wSchiene2Form = uint16_t(m_ctx.m_wSchiene2Form | TeilungsPunkt::Ecke);
            }
            break;
        case 6:
            m_ctx.SetTeilungWert(int16_t(Vorzeichen15(record.w0)));
            break;
        case 7:
            // Once a line or outline has started in this element, a width record no longer
            // applies.
            if (m_auswahl <= 2) {
                m_ctx.SetBreite(record.w0);
            }
            break;
        case 8:
            m_ctx.m_Rand0Irreg.Set(int16_t(Vorzeichen15(record.w0)));
            m_ctx.m_Rand1Irreg.Set(int16_t(Vorzeichen15(record.w0)));
            m_ctx.m_RandFransenReihe.Set(CString());
            break;
        case 9:
            m_ctx.SetMinMaxLaenge(uint16_t(erster), uint16_t(zweiter));
            break;
        case 10:
            if (m_auswahl <= 2) {
                m_ctx.SetStichlageWinkel(record.w0);
            }
            break;
        case 11:
            // A signed byte per axis, as fills write their direction.
            m_ctx.m_pObject = m_current;
            m_ctx.SetRichtung(CFloatVect(int8_t(erster), int8_t(zweiter)));
            break;
        case 13:
            if (m_zustand == kZustandFlaeche) {
                m_ctx.SetLinienRepeat(uint16_t(erster));
            } else {
                // Setting bit 0 keeps the repeat count odd and above zero: 0 gives 1, 2 gives 3,
                // and 3 stays 3. A fill takes its count unchanged.
                m_ctx.SetStichRepeat(uint16_t(erster | 1));
            }
            break;
        case 14:
            // ObjektStart indexes the table without a test of its own, so a parameter of 4 or more
            // is dropped here.
            if (erster < int(std::size(kElementStart))) {
                ObjektStart(erster);
            }
            break;
        case 15:
            m_ctx.SetQuerstichWinkel(
                uint16_t((zweiter & 1) != 0 ? -kQuerstichWinkel : kQuerstichWinkel));
            m_ctx.SetQuerstichBreite(int16_t(erster));
            break;
        case 16:
            // Only five entries exist: the context refuses any further index.
            m_ctx.m_pObject = m_current;
            m_ctx.SetSwingShift(m_swing, zweiter, erster);
            ++m_swing;
            break;
        case 17:
            if (erster == 1) {
                m_schienenModus = zweiter;
            } else if (erster == 2) {
                m_schienenModus = 0;
            }
            break;
        default:
            break;
    }
}

void GlyphLeser::Durchgang(int parameter) {
    const CParaSatz& satz = m_letter.GetParaSatz();
    switch (parameter) {
        case 0:
        case 3:
            // Parameters 0 and 3 return to the letter's own density and division, undoing what an
            // underlay pass put into the context.
            m_bauen = true;
            m_ctx.m_Stichdichte.Set(satz.m_Stichdichte.Get());
            m_ctx.m_Teilung.Set(satz.m_Teilung.Get());
            break;
        case 1:
            m_bauen = satz.HasZickzackUnterleger();
            m_ctx.m_Stichdichte.Set(satz.m_UnterlegerDichte.Get());
            m_ctx.OnStichteilung(kTeilungZickzack);
            break;
        case 2:
            // The contour pass is skipped when the letter has a centre-line underlay, even if its
            // contour underlay is on.
            m_bauen = satz.HasKonturUnterleger() && !satz.HasMittellinienUnterleger();
            m_ctx.m_Stichdichte.Set(satz.m_UnterlegerDichte.Get());
            m_ctx.OnStichteilung(kTeilungKontur);
            break;
        default:
            break;
    }
}

void GlyphLeser::Kurvenpunkt(StichDaten record) {
    const StichVektor v(record);
    const CFloatVect d(v.dx, v.dy);
    // A control point is measured from the current position, unlike the points in Stich, which are
    // measured from the element's start.
    m_pos += d;
    if (!m_bauen || m_current == nullptr ||
        (m_zustand != kZustandLinie && m_zustand != kZustandSatin)) {
        return;
    }
    // The curve placement's factor (KurvenFaktor) needs a curve operation
    // the elements do not offer yet: the point goes in as a curve point.
    const uint16_t form = m_ctx.m_wSchiene1Form;
    m_ctx.m_wSchiene1Form = uint16_t((form & ~0x0007) | TeilungsPunkt::Kurve);
    m_ctx.m_wRunningForm = uint16_t((m_ctx.m_wRunningForm & ~0x0007) | TeilungsPunkt::Kurve);
    PunktHinzu(m_pos);
}

void GlyphLeser::Ende() {
    // The remaining element is finished fully only for an S font whose letter bit 5 is set. The
    // context then lets go of the object and the letter.
    m_letter.FinishElement(&m_current, m_pos, m_letter.IsSFont() && m_letter.TestLetterBit5(),
                           true);
    m_ctx.m_pObject = nullptr;
    m_ctx.m_pBlock = nullptr;
}

}  // namespace

double KurvenFaktor(const GlyphFaktoren& f, CFloatVect offset, double distance) {
    // Scales the offset first and then lowers the factor by distance over length. With a factor
    // product of 1 and a scaled length of 10, a distance of 3 gives 0.7; a distance of 9 would
    // give 0.1 and is raised to 0.2. An offset of zero length returns 0.0, a result the lower
    // limit rules out for any other offset.
    const double laenge = std::hypot(offset.x * f.sx, offset.y * f.sy);
    if (laenge == 0.0) {
        return 0.0;
    }
    return std::max(f.verhaeltnis * f.verdickung - distance / laenge, kMinKurvenFaktor);
}

GlyphFaktoren CBuchstabe::CalcGlyphFactors() const {
    const GlyphSkala s = CalcGlyphScale();
    GlyphFaktoren f;
    f.sx = s.sx / 100.0 * m_fScaleX;
    f.sy = s.sy / 100.0 * m_fScaleY;
    // Both values count as percentages, so 100 and 100 give a factor of 1.0.
    f.verdickung = m_nVerdickung * m_nFontValueB * 0.0001;
    // A value of 50 gives 2.0. Zero cannot be divided by and takes the fixed ratio instead.
    f.verhaeltnis = m_nFontValueA == 0 ? kVerhaeltnisOhneWertA : 100.0 / m_nFontValueA;
    f.runAbstand = m_ParaSatz.m_RunAbst.Get();
    f.satinAbstand = 1.5 * m_ParaSatz.m_ULFlaecheRandAbstand.Get();
    return f;
}

void CBuchstabe::BuildFromStitchData(const CDatenArray& data, CFloatVect start) {
    GlyphLeser leser(*this, start);
    const int n = data.GetSize();
    for (int i = 0; i < n; ++i) {
        // The end code stops the reading even if more records follow. Data without an end code are
        // read to their last record, and Ende runs in both cases.
        if (!leser.Read(data.GetAt(i))) {
            break;
        }
    }
    leser.Ende();
    // Has to come after Ende, which hands over the last object. The type test is needed because
    // other object classes also derive from CStichObject; only a raw stitch run loses its last
    // stitch.
    if (IsSFont() && TestLetterBit5() && !m_Objects.IsEmpty()) {
        if (auto* raw = dynamic_cast<CStichObject*>(m_Objects.GetTail());
            raw != nullptr && raw->GetTyp() == kObjektStich && raw->GetStichAnzahl() > 0) {
            raw->GetStiche().RemoveAt(raw->GetStichAnzahl() - 1);
            raw->SetStichStatus(0);
        }
    }
}

void CBuchstabe::FinishElement(CDataObject** element, CFloatVect endPoint, bool finish,
                               bool setEnd) {
    if (element == nullptr) {
        return;
    }
    CDataObject* e = *element;
    // An empty element skips this preparation but still goes to NormalizeObject together with its
    // end point.
    if (e != nullptr && e->GetTyp() >= kObjektStich) {
        if (auto* satin = dynamic_cast<CSegmentObject*>(e);
            satin != nullptr && satin->Schiene0().GetSize() > 0) {
            const CFloatVect p = satin->Schiene0().GetAt(0);
            // A first rail point at (0.3,0) is within the tolerance and leaves the satin alone.
            // One at (3,0) shifts the satin and its lines by that offset, after which the extent
            // has to be computed again.
            if (!p.IsNear(CFloatVect(0, 0), kAnkerToleranz)) {
                satin->MoveBy(p);
                satin->MoveLinien(p, FALSE);
                satin->UpdateExtent(0);
            }
        }
        e->SetStichStatus(0);
    }
    NormalizeObject(element, endPoint, 0, finish ? 1 : 0, setEnd ? 1 : 0);
}
