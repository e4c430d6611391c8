// The complex fill's exchange of values with a parameter set, its
// completeness, extent and edit rectangle, and the report of a calculation
// error.

#include <cmath>

#include "geometry/FloatRect.h"
#include "geometry/Spline.h"
#include "geometry/Transform2D.h"
#include "model/EingabeKontext.h"
#include "model/ProgrammHilfen.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/OutlineTexte.h"
#include "parameters/ParaSatz.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr double kGradProRadiant = 57.29577951308232;
// The fill angle is the angle of the rows, 90 degrees from the direction
// line, in tenths of a degree.
constexpr double kRechterWinkel = 90.0;
// Factor between degrees and the tenths held by the parameter set.
constexpr double kZehntel = 10.0;
// Error contour numbers from this on are islands (number - 0x7FFF).
constexpr int kInselNummerBasis = 0x8000;
// Gives islands numbers from 1 on: 0x8000 is island 1.
constexpr int kInselNummerVersatz = 0x7FFF;

// Error codes of the curve and contour checks.
constexpr int kFehlerStichlageGekruemmt = -16;
constexpr int kFehlerStichlagenUnzulaessig = -14;
constexpr int kFehlerStichlagenZuKurz = -13;
constexpr int kFehlerStichlageSchneidet = -12;
constexpr int kFehlerStichlageOhneSchnitt = -11;
constexpr int kFehlerKonturenSchneiden = -6;

// A special-layer value that stays as it is; the curve number of every curve.
constexpr int16_t kUnveraendert = -1;
// Passed to SetSonderlage in place of a curve number when the set asks for all special layers.
constexpr int kAlleKurven = -1;

constexpr const char* kQuellName = "Ob_outl";
constexpr const char* kSupportAdresse = "support@quillet.example";

int16_t RundeZehntel(double v) {
    return int16_t(v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

// 90 minus the angle of the direction, in degrees.
double FuellWinkel(CFloatVect richtung) {
    // The direction (1, 0) gives 90 and (0, 1) gives 0. Results run from -90 to 270 and are not
    // brought into a smaller range, so two directions that differ by 180 degrees have different
    // angles.
    return kRechterWinkel - std::atan2(richtung.y, richtung.x) * kGradProRadiant;
}

// Grows a rectangle that starts empty.
class RechteckSammler {
public:
    // The first point replaces the rectangle instead of extending it; otherwise the default
    // rectangle would be counted in.
    void Add(CFloatVect p) {
        if (m_leer) {
            m_rect = CFloatRect(p.x, p.y, p.x, p.y);
            m_leer = false;
        } else {
            m_rect.IncludePoint(p.x, p.y);
        }
    }
    // Two opposite corners are enough to take in the whole rectangle.
    void Add(const CFloatRect& r) {
        Add(r.TopLeft());
        Add(r.BottomRight());
    }
    void AddPunkte(const CSFloatVectArray& punkte) {
        for (int i = 0; i < punkte.GetSize(); ++i) {
            Add(CFloatVect(punkte.GetAt(i)));
        }
    }
    // The points are collected relative to the fill's start point, and the offset is applied to a
    // copy, so the collected rectangle stays unshifted.
    CFloatRect Get(CFloatVect versatz) const {
        CFloatRect r = m_rect;
        r.OffsetRect(versatz.x, versatz.y);
        return r;
    }

private:
    CFloatRect m_rect;
    // True until the first point; Get does not check it, so a collector without points returns its
    // default rectangle, shifted.
    bool m_leer = true;
};

}  // namespace

// ---- the shortening

int COutlineObject::SetVerkuerzung(int16_t value) {
    // An equal value returns 0 before the edit state is touched, so only a real change marks the
    // fill and returns 1.
    if (value == m_Verkuerzung) {
        return 0;
    }
    SetCoordEditState(1);
    m_Verkuerzung = value;
    return 1;
}

// ---- parameter set

int16_t COutlineObject::GetStichdichte(const EditAuswahl& auswahl) {
    // Without stitch-direction curves the density belongs to a direction line. Selections 0 and 1
    // both read the first density, selection 3 reads index 2, and a negative or too large number
    // gives -1.
    if (GetStichlagekurvenAnzahl() == 0) {
        const int linie = auswahl.m_Lagelinie == 0 ? 0 : auswahl.m_Lagelinie - 1;
        if (auswahl.m_Lagelinie < 0 || linie >= m_Stichdichten.GetSize()) {
            return -1;
        }
        return m_Stichdichten.GetAt(linie);
    }
    // With curves the density belongs to the selected curve. If the selection names none, curve 1
    // answers for the fill; -1 is left for the case that this is missing too.
    const CLageOutl* kurve = GetStichlagekurve(auswahl.m_Stichlage, nullptr, nullptr, nullptr);
    if (kurve == nullptr) {
        kurve = GetStichlagekurve(1, nullptr, nullptr, nullptr);
    }
    return kurve == nullptr ? int16_t(-1) : kurve->GetDichte();
}

void COutlineObject::GetParameter(CParaSatz* set) {
    if (set == nullptr) {
        return;
    }
    // The base class fills in its part first; the fill's own values are written over it.
    CFlaechenObject::GetParameter(set);
    // With -1 or 0 the set keeps the density it came with, which ParameterAnwenden relies on for
    // its comparison.
    const int16_t dichte = GetStichdichte(set->m_EditAuswahl);
    if (dichte > 0) {
        set->m_Stichdichte.Set(dichte);
    }
    set->m_Verkuerzung.Set(m_Verkuerzung);
    set->m_Flaechenoptimiert.Set(m_Distanzkompensation != 0);
    // Only a fill with one simple direction has an angle to give: the direction (1, 0) is stored
    // as 900. The transfer flag goes with it, because ParameterAnwenden takes no angle without
    // that flag.
    if (HatEinfacheStichlage()) {
        set->m_StichlageFlaeche.Set(RundeZehntel(FuellWinkel(GetStichlageRichtung()) * kZehntel));
        set->m_Uebernahme[CParaSatz::UebStichlageFlaeche] = true;
    }
    if (HasLagenListen()) {
        SonderlageNachSatz(*set);
        // Cleared so that a set read here and applied again changes the selected curve only, not
        // every curve.
        set->m_Uebernahme[CParaSatz::AlleSonderlagen] = false;
    }
    set->m_FVMethodeStarkeVerzahnung.Set(m_FVMethodeStarkeVerzahnung != 0);
    set->m_FVStichUeberlapp.Set(m_FVStichUeberlapp);
    set->m_FVStichUeberlappExtra.Set(m_FVStichUeberlappExtra);
    set->m_FVStichWegfallenErlaubt.Set(m_FVStichWegfallenErlaubt != 0);
    set->m_FVErsatzStichLaenge.Set(m_FVErsatzStichLaenge);
    set->m_FVRasterlinienGesamt.Set(m_FVRasterlinienGesamt != 0);
    set->m_FVUnterlegerUeberGruppe.Set(m_FVUnterlegerUeberGruppe != 0);
    set->m_FVReihe.Set(m_FVReihe);
    set->m_FVMindestDiffGraben.Set(m_FVMindestDiffGraben);
    set->m_FVMindestRandAbstand.Set(m_FVMindestRandAbstand);
    set->m_FVMindestBreite.Set(m_FVMindestBreite);
}

// Applies each field of the set, defined or not; null is ignored.
void COutlineObject::SetParameter(const CParaSatz* set) {
    if (set != nullptr) {
        ParameterAnwenden(*set, false);
    }
}

// Applies just the defined fields, so undefined ones leave the fill's values alone. This is also
// the path that reaches the island division.
void COutlineObject::SetDefinedParameter(const CParaSatz* set) {
    if (set != nullptr) {
        ParameterAnwenden(*set, true);
    }
}

// Shared body of both setters. It compares the set with the fill's current state and calls the
// setters with side effects only for real differences, while the plain members at the end are
// simply assigned.
void COutlineObject::ParameterAnwenden(const CParaSatz& set, bool onlyDefined) {
    // Starts as a copy of the set so that it carries the same selection, and GetParameter then
    // reads the same line or curve the set is meant for. A field GetParameter does not write keeps
    // the set's value, compares equal and triggers no setter. It has to be read before the base
    // class applies anything.
    CParaSatz alt(set);
    GetParameter(&alt);
    if (onlyDefined) {
        CFlaechenObject::SetDefinedParameter(&set);
    } else {
        CFlaechenObject::SetParameter(&set);
    }
    // In a full transfer each field counts; otherwise only a defined one.
    const auto gilt = [onlyDefined](const auto& feld) { return !onlyDefined || feld.IsDefined(); };
    const EditAuswahl& auswahl = set.m_EditAuswahl;
    if (gilt(set.m_Stichdichte) && set.m_Stichdichte.Get() != alt.m_Stichdichte.Get()) {
        SetStichdichte(auswahl.m_Lagelinie, auswahl.m_Stichlage, set.m_Stichdichte.Get());
    }
    if (gilt(set.m_Verkuerzung) && set.m_Verkuerzung.Get() != alt.m_Verkuerzung.Get()) {
        SetVerkuerzung(set.m_Verkuerzung.Get());
    }
    if (gilt(set.m_Flaechenoptimiert) &&
        set.m_Flaechenoptimiert.Get() != alt.m_Flaechenoptimiert.Get()) {
        m_Distanzkompensation = set.m_Flaechenoptimiert.Get() ? 1 : 0;
    }
    // The angle is compared in the tenths the set holds, so that a set read
    // from the fill turns nothing.
    if (HatEinfacheStichlage() && set.m_Uebernahme[CParaSatz::UebStichlageFlaeche] &&
        gilt(set.m_StichlageFlaeche) &&
        set.m_StichlageFlaeche.Get() != alt.m_StichlageFlaeche.Get()) {
        // The existing direction is turned by the difference of the two angles rather than built
        // anew from the angle. With 450 in the set and a current angle of 90 degrees, the rotation
        // is -45.
        const CFloatVect richtung = GetStichlageRichtung();
        CTransform2D drehung;
        drehung.SetRotation(set.m_StichlageFlaeche.Get() / kZehntel - FuellWinkel(richtung));
        SetStichlageRichtung(drehung.Transform(richtung));
    }
    if (HasLagenListen()) {
        SonderlageAusSatz(set, onlyDefined);
    }
    // A full set leaves the island division as it is.
    if (onlyDefined) {
        InselTeilungAusSatz(set);
    }
    // Converts to the member's own type, so a bool field lands as 0 or 1 in an integer flag.
    const auto nimm = [&](const auto& feld, auto& wert) {
        if (gilt(feld)) {
            wert = std::remove_cvref_t<decltype(wert)>(feld.Get());
        }
    };
    nimm(set.m_FVMethodeStarkeVerzahnung, m_FVMethodeStarkeVerzahnung);
    nimm(set.m_FVStichUeberlapp, m_FVStichUeberlapp);
    nimm(set.m_FVStichUeberlappExtra, m_FVStichUeberlappExtra);
    nimm(set.m_FVStichWegfallenErlaubt, m_FVStichWegfallenErlaubt);
    nimm(set.m_FVErsatzStichLaenge, m_FVErsatzStichLaenge);
    nimm(set.m_FVRasterlinienGesamt, m_FVRasterlinienGesamt);
    nimm(set.m_FVUnterlegerUeberGruppe, m_FVUnterlegerUeberGruppe);
    nimm(set.m_FVReihe, m_FVReihe);
    nimm(set.m_FVMindestDiffGraben, m_FVMindestDiffGraben);
    nimm(set.m_FVMindestRandAbstand, m_FVMindestRandAbstand);
    nimm(set.m_FVMindestBreite, m_FVMindestBreite);
    Markiere();
}

// Reads the special layer of the selected curve. Without one only the active flag is cleared, and
// the set's type and mitre values stay as they were.
void COutlineObject::SonderlageNachSatz(CParaSatz& set) {
    int16_t form = 0;
    int16_t ueberlappung = 0;
    int16_t rundung = 0;
    if (!GetSonderlage(set.m_EditAuswahl.m_Stichlage, form, ueberlappung, rundung) ||
        form == SonderlageKeine) {
        set.m_SonderlageAktiv.Set(false);
        return;
    }
    set.m_SonderlageAktiv.Set(true);
    set.m_SonderlageTyp.Set(form);
    set.m_GehrungUeberlappung.Set(ueberlappung);
    set.m_GehrungEckenrundung.Set(rundung);
}

// Works out type, overlap and rounding for one call of SetSonderlage. In a full transfer all three
// come straight from the set, and an inactive special layer becomes SonderlageKeine.
void COutlineObject::SonderlageAusSatz(const CParaSatz& set, bool onlyDefined) {
    const bool aktiv = set.m_SonderlageAktiv.Get();
    int16_t typ = aktiv ? set.m_SonderlageTyp.Get() : int16_t(SonderlageKeine);
    int16_t ueberlappung = set.m_GehrungUeberlappung.Get();
    int16_t rundung = set.m_GehrungEckenrundung.Get();
    if (onlyDefined) {
        // If none of the four fields is defined, the curves are not touched at all.
        if (!set.m_SonderlageAktiv.IsDefined() && !set.m_SonderlageTyp.IsDefined() &&
            !set.m_GehrungUeberlappung.IsDefined() && !set.m_GehrungEckenrundung.IsDefined()) {
            return;
        }
        // An undefined field is passed on as -1, which leaves the curve's value unchanged.
        const int16_t typDefiniert =
            set.m_SonderlageTyp.IsDefined() ? set.m_SonderlageTyp.Get() : kUnveraendert;
        // Defined as active with an undefined type gives -1, so the curve keeps its type. Defined
        // as inactive gives SonderlageKeine whatever the type says. With the active flag
        // undefined, the type field decides alone.
        if (set.m_SonderlageAktiv.IsDefined()) {
            typ = aktiv ? typDefiniert : int16_t(SonderlageKeine);
        } else {
            typ = typDefiniert;
        }
        ueberlappung = set.m_GehrungUeberlappung.IsDefined() ? ueberlappung : kUnveraendert;
        rundung = set.m_GehrungEckenrundung.IsDefined() ? rundung : kUnveraendert;
    }
    const int nummer =
        set.m_Uebernahme[CParaSatz::AlleSonderlagen] ? kAlleKurven : set.m_EditAuswahl.m_Stichlage;
    SetSonderlage(nummer, typ, ueberlappung, rundung);
}

// Changes the division of the selected island. Islands are numbered from 1, so selection 0 or a
// number beyond the list does nothing.
void COutlineObject::InselTeilungAusSatz(const CParaSatz& set) {
    const int insel = set.m_EditAuswahl.m_Insel;
    if (insel < 1 || insel > m_Inseln.GetCount()) {
        return;
    }
    int erster = 0;
    int zweiter = 0;
    // The present kind and its two values are read first, so a field the set leaves undefined
    // keeps what the island has.
    int art = GetInselTeilung(insel, erster, zweiter);
    if (set.m_Teilung.IsDefined()) {
        art = set.m_Teilung.Get();
    }
    const auto nimm = [](const auto& feld, int& wert) {
        if (feld.IsDefined()) {
            wert = int(feld.Get());
        }
    };
    // The two numbers mean something different for each kind, so the kind decides which fields of
    // the set feed them. For the irregular kind they are the shortest and longest length, for the
    // rhythmic one the rhythm and the stitch length.
    switch (art) {
    case kTeilungEinfach:
        nimm(set.m_TeilungWert, erster);
        break;
    case kTeilungIrregulaer:
        nimm(set.m_MinLaenge, erster);
        nimm(set.m_MaxLaenge, zweiter);
        break;
    case kTeilungRhythmisch:
        nimm(set.m_Rhythmus, erster);
        nimm(set.m_Stichlaenge, zweiter);
        break;
    case kTeilungAbgestochen:
        nimm(set.m_AbstechWinkel, erster);
        nimm(set.m_Stichlaenge, zweiter);
        break;
    case kTeilungRegelmaessig:
        // This kind uses the stitch length alone, so the first value is cleared rather than kept
        // from an earlier kind.
        erster = 0;
        nimm(set.m_Stichlaenge, zweiter);
        break;
    default:
        erster = 0;
        zweiter = 0;
        break;
    }
    SetInselTeilung(insel, art, erster, zweiter);
}

// ---- completeness and extent

BOOL COutlineObject::IsComplete() const {
    // A fill without outer points is never complete. With curve lists it needs at least one curve;
    // without them it must have no cuts.
    if (m_Aussenkurve.GetSize() == 0) {
        return FALSE;
    }
    if (HasLagenListen()) {
        return GetStichlagekurvenAnzahl() >= 1 ? TRUE : FALSE;
    }
    return GetSchnittAnzahl() == 0 ? TRUE : FALSE;
}

int COutlineObject::UpdateExtent(int arg) {
    const int result = CFlaechenObject::UpdateExtent(arg);
    // A nonzero argument stops after the base class, and the contours are not measured.
    if (arg != 0) {
        return result;
    }
    const auto erweitere = [this](const CSFloatVectArray& kontur) {
        // One or two points form no curve to measure, so the points themselves extend the bounds.
        // An empty contour adds nothing.
        if (kontur.GetSize() <= 2) {
            for (int i = 0; i < kontur.GetSize(); ++i) {
                ExtendBounds(kontur.GetAt(i));
            }
            return;
        }
        // The curve can swing out beyond its points, so the bounds come from the spline and not
        // from the points.
        const CSpline kurve(kontur, true);
        const RECT r = kurve.GetBoundingRect(-1, -1);
        ExtendBounds(float(r.left), float(r.top));
        ExtendBounds(float(r.right), float(r.bottom));
    };
    erweitere(m_Aussenkurve);
    for (const CSFloatVectArrayList* liste : {&m_Nebenkonturen, &m_Lochkurven, &m_Inseln}) {
        for (int i = 0; i < liste->GetCount(); ++i) {
            erweitere(*liste->GetAt(i));
        }
    }
    // The end point can lie outside all contours and is taken in separately.
    ExtendBounds(m_EndOffset);
    return result;
}

// Gives the rectangle of whatever is being edited. Stitch mode and a selected division line are
// left to the base classes; otherwise the input mode picks curves, cuts or a contour. In those
// cases the result is written only on success, after being moved by the start point.
BOOL COutlineObject::GetBoundingRect(CEingabeKontext* context, CFloatRect* out) {
    if (context == nullptr || out == nullptr) {
        return FALSE;
    }
    const EditAuswahl& auswahl = context->m_EditAuswahl;
    if (context->m_nStichModus != 0) {
        return CStichObject::GetBoundingRect(context, out);
    }
    if (auswahl.m_Teilungslinie > 0) {
        return CFlaechenObject::GetBoundingRect(context, out);
    }
    RechteckSammler rect;
    switch (context->GetStichlagenModus()) {
    case kModusStichlagen: {
        CSFloatVectArray* kontur = nullptr;
        CLagenListe* liste = nullptr;
        // The selected curve serves to find its contour; the rectangle then covers all curves on
        // that contour.
        GetStichlagekurve(auswahl.m_Stichlage, &kontur, &liste, nullptr);
        if (liste == nullptr || kontur == nullptr) {
            return FALSE;
        }
        const CSpline spline(*kontur, true);
        for (int k = 0; k < liste->GetCount(); ++k) {
            CFloatVect a;
            CFloatVect b;
            // A curve that yields no end points is passed over and the others still count.
            if (!liste->GetAt(k)->GetPunkte(spline, a, b)) {
                continue;
            }
            const CFloatVect d = b - a;
            const double laenge = d.GetLength();
            // A length of 4 with a minimum of 10 moves each end out by 3. Coinciding ends have no
            // direction, so the x axis stands in and the division by zero is avoided.
            if (laenge < m_MinLinienLaenge) {
                // A short curve is drawn at the shortest length, both ends
                // moved out by half the difference.
                const CFloatVect richtung = laenge > 0.0 ? d * float(1.0 / laenge)
                                                         : CFloatVect(1.0f, 0.0f);
                const CFloatVect mehr = richtung * float((m_MinLinienLaenge - laenge) * 0.5);
                a -= mehr;
                b += mehr;
            }
            rect.Add(a);
            rect.Add(b);
        }
        break;
    }
    case kModusSchnitte: {
        // A cut must be selected, but the rectangle then spans all of them. Cuts are numbered from
        // 1.
        if (auswahl.m_Schnitt == 0) {
            return FALSE;
        }
        for (int i = 1; i <= GetSchnittAnzahl(); ++i) {
            CFloatVect a;
            CFloatVect b;
            if (GetSchnitt(i)->GetEndpoints(a, b)) {
                rect.Add(a);
                rect.Add(b);
            }
        }
        break;
    }
    default: {
        // Automatic gradient lines are framed together, each by the points of its first array;
        // otherwise only the selected line is framed, further below.
        if (auswahl.m_Verzahnungslinie > 0 && m_bFVLinienAuto != 0) {
            POSITION pos = m_Verzahnungslinien.GetHeadPosition();
            while (pos != nullptr) {
                const CSFloatVectArray* erste = m_Verzahnungslinien.GetNext(pos)->GetAt(0);
                if (erste != nullptr) {
                    rect.AddPunkte(*erste);
                }
            }
            break;
        }
        const CSFloatVectArray* kontur =
            GetKontur(auswahl.m_Loch, auswahl.m_Insel, auswahl.m_Lagelinie, auswahl.m_Nebenkontur,
                      auswahl.m_Verzahnungslinie);
        // Too few points for a curve: their plain extent is used.
        if (kontur->GetSize() < 3) {
            rect.AddPunkte(*kontur);
        } else {
            // Gradient and direction lines are open, contours are closed, and the spline has to be
            // built accordingly to get the right extent.
            const bool linie =
                (auswahl.m_Verzahnungslinie > 0 && GetVerzahnungslinienAnzahl() > 0) ||
                (auswahl.m_Lagelinie > 0 && !m_Lagelinien.IsEmpty());
            const CSpline spline(*kontur, !linie);
            rect.Add(spline.GetFloatBoundingRect(-1, -1));
        }
        break;
    }
    }
    *out = rect.Get(m_Startpunkt);
    return TRUE;
}

// ---- the error report

int COutlineObject::ReportFehler(CEingabeKontext* context) {
    // The code is cleared before any box opens, so an error is reported only once. The value 1 is
    // returned for an error in the cuts, a loop or crossing contours when there is a context;
    // everything else returns 0.
    const int code = FehlerCode;
    FehlerCode = 0;
    const auto meldung = [](UINT id) { AfxMessageBox(LoadResString(id), MB_OK); };
    // The code is shown as a hexadecimal magnitude, so -16 appears as 10. The line number is
    // passed in by each case, because __LINE__ inside the lambda would be the same for all of
    // them.
    const auto fehlerBox = [code](UINT id, int zeile) {
        CString text;
        text.Format("Fehler %X\n%s %d %s\n\n", code < 0 ? -code : code, kQuellName, zeile,
                    __DATE__);
        text += LoadResString(id);
        if (id == kTextOutlineFehlerHinweis) {
            text += kSupportAdresse;
        }
        MessageBox(nullptr, text, LoadResString(kTextOutlineFehlerTitel), MB_OK | MB_ICONEXCLAMATION);
    };
    switch (code) {
    case kFehlerSchnitteFehlen:
        meldung(kTextSchnittFehlt);
        break;
    case kFehlerSchnitteLoeschen:
        meldung(kTextSchnitteNichtGeloescht);
        break;
    case kFehlerStichlageGekruemmt:
        fehlerBox(kTextStichlageGekruemmt, __LINE__);
        break;
    case kFehlerStichlagenUnzulaessig:
        fehlerBox(kTextStichlagenUnzulaessig, __LINE__);
        break;
    case kFehlerStichlagenZuKurz:
        fehlerBox(kTextStichlagenZuKurz, __LINE__);
        break;
    case kFehlerStichlageSchneidet:
        fehlerBox(kTextStichlageSchneidet, __LINE__);
        break;
    case kFehlerStichlageOhneSchnitt:
        fehlerBox(kTextStichlageOhneSchnitt, __LINE__);
        break;
    case kFehlerSchleife:
        fehlerBox(kTextKonturSchleife, __LINE__);
        break;
    case kFehlerKonturenSchneiden:
        fehlerBox(kTextKonturenSchneiden, __LINE__);
        break;
    default:
        fehlerBox(kTextOutlineFehlerHinweis, __LINE__);
        break;
    }
    // Without a context there is no selection to move, so the message is all that happens.
    if (context == nullptr) {
        return 0;
    }
    EditAuswahl& auswahl = context->m_EditAuswahl;
    switch (code) {
    case kFehlerSchnitteFehlen:
        context->m_nStichlagenModus = kModusPunkte;
        context->SetAlleLagen(0);
        // For this error the number is a hole's own number. The other selections are cleared so
        // that this hole alone is selected.
        auswahl.m_Loch = FehlerKontur;
        auswahl.m_Nebenkontur = 0;
        auswahl.m_Insel = 0;
        auswahl.m_Teilungslinie = 0;
        auswahl.m_Lagelinie = 0;
        auswahl.m_Verzahnungslinie = 0;
        auswahl.m_PunktIndex = 0;
        return 0;
    case kFehlerSchnitteLoeschen:
        context->m_nStichlagenModus = kModusSchnitte;
        // Here the number names a cut, counted from 1. One out of range leaves the selected cut as
        // it was, though the mode has already changed.
        if (FehlerKontur >= 1 && FehlerKontur <= GetSchnittAnzahl()) {
            auswahl.m_Schnitt = int16_t(FehlerKontur);
        }
        return 1;
    case kFehlerSchleife:
    case kFehlerKonturenSchneiden: {
        context->SetEingabeArt(uint16_t(GetEingabeKommando()));
        context->m_nStichlagenModus = kModusPunkte;
        context->SetAlleLagen(0);
        // Everything is cleared first because only one kind of contour is selected below. For
        // error contour 0 all stay 0, which stands for the outer contour.
        auswahl.m_Loch = 0;
        auswahl.m_Nebenkontur = 0;
        auswahl.m_Insel = 0;
        auswahl.m_Teilungslinie = 0;
        auswahl.m_Lagelinie = 0;
        auswahl.m_Verzahnungslinie = 0;
        const int loecher = int(m_Lochkurven.GetCount());
        // Islands are tested first, since their numbers also exceed the hole count. With 3 holes,
        // 2 selects hole 2, 5 selects secondary contour 2 and 0x8001 selects island 2.
        if (FehlerKontur >= kInselNummerBasis) {
            auswahl.m_Insel = FehlerKontur - kInselNummerVersatz;
        } else if (FehlerKontur > loecher) {
            auswahl.m_Nebenkontur = FehlerKontur - loecher;
        } else if (FehlerKontur > 0) {
            auswahl.m_Loch = FehlerKontur;
        }
        auswahl.m_PunktIndex = FehlerPunkt;
        return 1;
    }
    default:
        return 0;
    }
}

// Works out where the first stitch falls, as start point plus origin plus stitch 0, and asks for a
// jump unless the previous position is within 1.0 of it. With start (10, 20), origin (100, 0) and
// stitch (1, 2) that place is (111, 22). Without stitches a default vector takes the place of
// stitch 0.
BOOL COutlineObject::NeedsSprung(CFloatVect origin, CFloatVect previous) {
    const CFloatVect stich0 = m_Stiche.GetSize() > 0 ? CFloatVect(m_Stiche.GetAt(0)) : CFloatVect();
    const CFloatVect erster = RundeVect(m_Startpunkt + origin + stich0);
    return erster.IsNear(previous, 1.0) ? FALSE : TRUE;
}

int COutlineObject::AppendInfoText(CEingabeKontext* context, int kind, CString& text) {
    // Text is added in stitch mode only; in other modes, or without a context, the string stays
    // unchanged and 0 is returned.
    if (context != nullptr && context->m_nStichModus != 0) {
        return CStichObject::AppendInfoText(context, kind, text);
    }
    return 0;
}
