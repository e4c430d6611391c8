// The thirteen conversions: what each builds from the current object.

#include <algorithm>
#include <memory>

#include "geometry/ContourAnalysis.h"
#include "geometry/ObjectLists.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/lagen/LageOutl.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "vaskort/ergebnis/KonturMitLagen.h"
#include "views/undo/punch/PunchCommandName.h"
#include "views/undo/punch/UmwandlungCommand.h"

namespace {

// Point kind bits of the lines the conversions build.
constexpr uint16_t kGerade = 0x0001;
constexpr uint16_t kKurve = 0x0002;
constexpr uint16_t kGeschlossenePunkt = 0x0004;
constexpr uint16_t kEcke = 0x0008;
constexpr uint16_t kMittelmarke = 0x0100;
constexpr uint16_t kUmgewandelt = 0x0400;
constexpr uint16_t kTrennpunkt = 0x0800;
// A complex fill's line taken as a satin's centre line counts as closed
// within this distance.
constexpr double kKonturGeschlossen = 1.0;
// Row 11: the shortening for edge kinds that give none, and the simplification.
constexpr int16_t kRunVerkuerzungVorgabe = 25;
constexpr uint8_t kRandRund = 5;
constexpr uint8_t kRandStumpfGeteilt = 6;
constexpr double kVereinfachAbstand = 1.0;
constexpr double kVereinfachAbweichung = 0.2;
constexpr double kOhneSchleifen = -1.0;

// Kind and class must both fit. Any other object gives nullptr, so the callers need a single test.
CSegmentObject* AlsSatin(CDataObject* object) {
    return CDataObject::GetTyp(object) == kObjektSegment ? dynamic_cast<CSegmentObject*>(object)
                                                         : nullptr;
}

// Goes by the class alone, without comparing the kind. A null object stays null through the cast.
CRunningObject* AlsRunning(CDataObject* object) {
    return dynamic_cast<CRunningObject*>(object);
}

COutlineObject* AlsFuellung(CDataObject* object) {
    return CDataObject::GetTyp(object) == kObjektOutline ? dynamic_cast<COutlineObject*>(object)
                                                         : nullptr;
}

// The new object stands where the source stood and stitches with its needle.
void PlatzUndNadel(CStichObject& neu, const CStichObject& quelle) {
    // The qualified call runs the base version even where a class has its own. That matters for a
    // satin, whose SetStartpunkt takes a vector and seeks a point on its lines, as
    // StartpunktCommand uses it; here the plain position is wanted.
    neu.CDataObject::SetStartpunkt(quelle.GetStartpunkt());
    neu.SetNadel(quelle.GetNadelAtStich(-1));
}

void SetzeBits(CSFloatVectArray& linie, uint16_t bits) {
    for (int i = 0; i < int(linie.GetSize()); ++i) {
        linie.ElementAt(i).kind |= bits;
    }
}

void LoescheBits(CSFloatVectArray& linie, uint16_t bits) {
    for (int i = 0; i < int(linie.GetSize()); ++i) {
        linie.ElementAt(i).kind &= uint16_t(~bits);
    }
}

// The outer contour, hole, island or secondary contour the context is at.
CSFloatVectArray* AktuelleKontur(COutlineObject& fill, const CEingabeKontext* context) {
    const EditAuswahl& teil = context->m_EditAuswahl;
    return fill.GetKontur(teil.m_Loch, teil.m_Insel, 0, teil.m_Nebenkontur, 0);
}

// The current contour as the cut lines leave it (the piece at the current
// point); a copy of the contour itself for a standard fill or when the
// cuts cannot be carried out.
bool Konturlinie(COutlineObject& fill, const CEingabeKontext* context, CSFloatVectArray& out) {
    CSFloatVectArray* kontur = AktuelleKontur(fill, context);
    if (kontur == nullptr) {
        return false;
    }
    const int n = int(kontur->GetSize());
    if (fill.HasLagenListenOrSchnitte() && n > 0) {
        // The index is held within the contour: with 5 points, 7 becomes 4 and -1 becomes 0. The
        // test for n > 0 has to come first, because clamp needs a lower bound no greater than the
        // upper one.
        const int i = std::clamp(int(context->m_EditAuswahl.m_PunktIndex), 0, n - 1);
        if (fill.GetNaechstesTeilstueck(out, kontur->GetAt(i))) {
            return true;
        }
    }
    // Replaces whatever a failed cut has left in the output. An empty contour also ends here and
    // still returns true, so a caller that needs points must check the size itself.
    out.Copy(*kontur);
    return true;
}

// A satin made from a centre line takes the context's centre-line input,
// shortening and density, and its rails follow from the centre line.
void SatinAbschluss(CSegmentObject& satin, CEingabeKontext* context) {
    // This changes the context, not just the satin: the centre-line input stays set after the
    // conversion.
    context->SetEingabeArt(kEingabeMittellinie);
    satin.SetVerkuerzungAll(context->GetVerkuerzung(-1));
    satin.SetStichdichteAll(int16_t(context->m_Stichdichte));
    // Has to come last. Until here the rails are mere copies of the centre line and have no width
    // between them.
    satin.CalcRailsFromMittelLinie();
}

// The satin's three lines become copies of the line, the centre line with
// its marks, the rails without; then the satin is anchored at the offset.
void SatinAusLinie(CSegmentObject& satin, CSFloatVectArray& linie, CFloatVect versatz) {
    satin.Mittellinie().Copy(linie);
    // Works on the caller's line, and only after the centre line has been copied. In the other
    // order the centre line would lose its marks; after the call the caller's line no longer has
    // them.
    LoescheBits(linie, kMittelmarke);
    satin.Schiene0().Copy(linie);
    satin.Schiene1().Copy(linie);
    // Both calls take the same vector. A zero offset, which row 7 passes for a line it has not
    // reversed, leaves the satin at the source's start.
    satin.MoveBy(versatz);
    satin.MoveLinien(versatz, 0);
}

// A complex fill from the parameter set whose outer contour is the line.
CDataObject* FuellungAus(CEingabeKontext* context, const CStichObject& quelle,
                         const CSFloatVectArray& linie) {
    auto fill = std::make_unique<COutlineObject>(*context);
    PlatzUndNadel(*fill, quelle);
    fill->GetKontur(0, 0, 0, 0, 0)->Copy(linie);
    // The caller takes over ownership of the raw pointer.
    return fill.release();
}

// A running line from the parameter set along the line.
CDataObject* StepplinieAus(CEingabeKontext* context, const CStichObject& quelle,
                           const CSFloatVectArray& linie, const CSFloatVectArrayList* kurven) {
    auto running = std::make_unique<CRunningObject>(context);
    PlatzUndNadel(*running, quelle);
    // A null list of curves means that the line is the only curve.
    running->SetKurven(linie, kurven);
    return running.release();
}

double Abstand(CFloatVect a, CFloatVect b) {
    return (a - b).GetLength();
}

// ---- row 6: the sections of a satin given by pairs ----------------------------

struct Abschnitt {
    int von;
    int bis;
};

// A section ends before each split point; the last one needs two pairs.
std::vector<Abschnitt> Abschnitte(const CSFloatVectArray& schiene0) {
    std::vector<Abschnitt> abschnitte;
    const int n = int(schiene0.GetSize());
    int d = 0;
    for (int i = 0; i < n; ++i) {
        // With 7 pairs and a split point at 3 the sections are {0, 2} and {3, 6}. A split point at
        // 0 opens nothing, because i must be greater than d; this also keeps a section from being
        // empty.
        if ((schiene0.GetAt(i).kind & kTrennpunkt) != 0 && i > d) {
            abschnitte.push_back({d, i - 1});
            d = i;
        }
    }
    // A split point on the last pair leaves that pair in no section: 7 pairs split at 6 give only
    // {0, 5}. A single pair between two split points does form a section, such as {3, 3} for
    // splits at 3 and 4.
    if (n - d > 1) {
        abschnitte.push_back({d, n - 1});
    }
    return abschnitte;
}

// The point takes the straight or curve bit of the reference point.
void FormVon(CSFloatVect& p, const CSFloatVect& bezug) {
    // The two bits exclude each other afterwards, and a reference without the straight bit counts
    // as a curve. The other bits of the point stay.
    if ((bezug.kind & kGerade) != 0) {
        p.kind = uint16_t((p.kind | kGerade) & ~kKurve);
    } else {
        p.kind = uint16_t((p.kind | kKurve) & ~kGerade);
    }
}

// The closed contour of a section: first rail forward, second rail back,
// the first point again.
void AbschnittKontur(const CSegmentObject& satin, Abschnitt a, CSFloatVectArray& kontur) {
    // A section of m pairs gives 2m + 1 points. For {0, 2} these are first-rail points 0, 1, 2,
    // second-rail points 2, 1, 0 and first-rail point 0 again; row 6 computes its line positions
    // from this order. The second rail must reach at least to a.bis.
    const CSFloatVectArray& s0 = satin.Schiene0();
    const CSFloatVectArray& s1 = satin.Schiene1();
    const auto eckeOhneTrenn = [](CSFloatVect p) {
        p.kind = uint16_t((p.kind | kEcke) & ~kTrennpunkt);
        return p;
    };
    for (int i = a.von; i <= a.bis; ++i) {
        CSFloatVect p = s0.GetAt(i);
        if (i == a.von) {
            p = eckeOhneTrenn(p);
        }
        if (i == a.bis) {
            p.kind |= kEcke;
        }
        kontur.Add(p);
    }
    for (int i = a.bis; i >= a.von; --i) {
        CSFloatVect p = s1.GetAt(i);
        if (i > a.von) {
            // The second rail is walked backwards, so the stretch between i and i - 1 now begins
            // at i, while its form is noted at i - 1. Without this step, straight and curved
            // stretches would shift by one point. The point at a.von has no predecessor in the
            // section and keeps its own form.
            FormVon(p, s1.GetAt(i - 1));
        }
        if (i == a.bis) {
            p.kind |= kEcke;
        }
        if (i == a.von) {
            p = eckeOhneTrenn(p);
        }
        kontur.Add(p);
    }
    // The closing point is read from the rail anew, so it gets the same corner bit and loses the
    // same split bit as the first one.
    kontur.Add(eckeOhneTrenn(s0.GetAt(a.von)));
}

}  // namespace

// ---- row 1 ------------------------------------------------------------------------

MittellinieZuPaarenCommand::MittellinieZuPaarenCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNameMittellinieZuPaaren, davor, danach) {}

CDataObject* MittellinieZuPaarenCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    CSegmentObject* satin = AlsSatin(context->GetCurrentObject());
    if (satin == nullptr) {
        return nullptr;
    }
    // The clone is changed and handed to the caller; the current object stays as it is.
    auto* kopie = static_cast<CSegmentObject*>(satin->Clone());
    kopie->ClearMittelLinienMarken(context->GetBlock());
    return kopie;
}

// ---- row 2 ------------------------------------------------------------------------

MittellinieZuStepplinieCommand::MittellinieZuStepplinieCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNameMittellinieZuStepplinie, davor, danach) {}

CDataObject* MittellinieZuStepplinieCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    CSegmentObject* satin = AlsSatin(context->GetCurrentObject());
    if (satin == nullptr) {
        return nullptr;
    }
    auto running = std::make_unique<CRunningObject>(context);
    PlatzUndNadel(*running, *satin);
    // A split point begins a further curve (and only that one).
    CSFloatVectArray haupt;
    CSFloatVectArrayList kurven;
    // Points go to wherever this pointer stands: first to the main curve, then to the curve opened
    // by the latest split point. Six points with a split at index 4 give a main curve of four
    // points and one further curve of two.
    CSFloatVectArray* ziel = &haupt;
    const CSFloatVectArray& mitte = satin->Mittellinie();
    for (int i = 0; i < int(mitte.GetSize()); ++i) {
        CSFloatVect p = mitte.GetAt(i);
        if ((p.kind & kTrennpunkt) != 0) {
            ziel = new CSFloatVectArray();
            kurven.AddTail(ziel);
            // The start of a separate curve already expresses the split, so the bit is taken off
            // the copied point.
            p.kind &= uint16_t(~kTrennpunkt);
        }
        ziel->Add(p);
    }
    // Only a single curve is ever reversed; with further curves the order of the satin is kept.
    if (kurven.IsEmpty() && haupt.GetSize() > 0) {
        // Inserted after, the line starts where the satin ended; inserted
        // before, an odd repeat count ends it at the satin's start.
        const CFloatVect position = satin->GetStartpunkt();
        const CFloatVect ende = satin->GetEndpunkt();
        // The line's points are relative to the satin's start, the end point is not, hence the
        // added position. With the start at (10, 0), a line from (0, 0) to (50, 0) and the end at
        // (58, 0), the distances are 2 to the last point and 48 to the first, so the satin ended
        // at the line's end. Equal distances count as not at the end.
        const bool amEnde = Abstand(ende, position + haupt.GetAt(haupt.GetSize() - 1)) <
                            Abstand(ende, position + haupt.GetAt(0));
        if ((IsDanach() != 0 && amEnde) || (IsDavor() != 0 && running->LinienRepeat % 2 == 1)) {
            haupt.Reverse();
        }
    }
    running->SetKurven(haupt, &kurven);
    // The further curves were allocated in the loop above and are given up here, after SetKurven
    // has read them.
    kurven.DeleteAll();
    return running.release();
}

// ---- row 3 ------------------------------------------------------------------------

MittellinieZuAussenkonturCommand::MittellinieZuAussenkonturCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNameMittellinieZuAussenkontur, davor, danach) {}

CDataObject* MittellinieZuAussenkonturCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    CSegmentObject* satin = AlsSatin(context->GetCurrentObject());
    // An outer contour is one closed line, so a centre line with split points or with open ends is
    // refused.
    if (satin == nullptr || satin->HasTrennpunkt() ||
        !satin->Mittellinie().IsClosedWithin(kGeschlossenToleranz)) {
        return nullptr;
    }
    return FuellungAus(context, *satin, satin->Mittellinie());
}

// ---- row 4 ------------------------------------------------------------------------

PaareZuMittellinieCommand::PaareZuMittellinieCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNamePaareZuMittellinie, davor, danach) {}

CDataObject* PaareZuMittellinieCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    CSegmentObject* satin = AlsSatin(context->GetCurrentObject());
    if (satin == nullptr) {
        return nullptr;
    }
    auto* kopie = static_cast<CSegmentObject*>(satin->Clone());
    // Only the clone changes its mode; the source keeps its pairs.
    kopie->SetMittelLinienModus();
    return kopie;
}

// ---- row 5 ------------------------------------------------------------------------

PaareZuStepplinieCommand::PaareZuStepplinieCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNamePaareZuStepplinie, davor, danach) {}

CDataObject* PaareZuStepplinieCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    CSegmentObject* satin = AlsSatin(context->GetCurrentObject());
    // Empty rails are refused because the code below reads their first and last points without
    // asking.
    if (satin == nullptr || satin->HasTrennpunkt() || satin->Schiene0().GetSize() == 0 ||
        satin->Schiene1().GetSize() == 0) {
        return nullptr;
    }
    // Along the first rail, back along the second, closed at the start.
    CSFloatVectArray weg(satin->Schiene0());
    // For rails a and b of three points the path becomes a0 a1 a2 b2 b1 b0 a0. Corners are set at
    // a2, b2 and b0, where the path turns from rail to rail. The second rail's first point must be
    // marked before and after the reversal, since a different point stands at index 0 each time.
    weg.ElementAtLast().kind |= kEcke;
    CSFloatVectArray zweite(satin->Schiene1());
    zweite.ElementAt(0).kind |= kEcke;
    zweite.Reverse();
    zweite.ElementAt(0).kind |= kEcke;
    weg.Append(zweite);
    weg.Add(weg.GetAt(0));
    return StepplinieAus(context, *satin, weg, nullptr);
}

// ---- row 6 ------------------------------------------------------------------------

PaareZuGegliedertCommand::PaareZuGegliedertCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNamePaareZuGegliedert, davor, danach) {}

CDataObject* PaareZuGegliedertCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    CSegmentObject* satin = AlsSatin(context->GetCurrentObject());
    if (satin == nullptr) {
        return nullptr;
    }
    auto fill = std::make_unique<COutlineObject>(*context);
    PlatzUndNadel(*fill, *satin);
    fill->SetEndOffset(satin->GetEndOffset());
    CListeKonturenMitLagen liste;
    for (const Abschnitt& a : Abschnitte(satin->Schiene0())) {
        const int m = a.bis - a.von + 1;
        CSFloatVectArray kontur;
        AbschnittKontur(*satin, a, kontur);
        // One stitch-direction line per pair: from its second-rail point
        // to its first-rail point.
        CSPArrayList lagen;
        // The contour holds the first rail at 0 to m - 1 and the second rail backwards at m to 2m
        // - 1, so pair k lies at k and 2m - 1 - k. With m = 3 the lines run from 5 to 0, 4 to 1
        // and 3 to 2. The closing point at 2m is not used.
        for (int k = 0; k < m; ++k) {
            auto* lage = new CSPArray();
            lage->Add(CSplinePos(0.0, 2 * m - 1 - k, 0));
            lage->Add(CSplinePos(0.0, k, 0));
            lagen.AddTail(lage);
        }
        auto* abschnitt = new CKonturMitLagen();
        abschnitt->SetKontur(kontur);
        abschnitt->SetLagen(lagen);
        lagen.RemoveAll(true);
        liste.AddTail(abschnitt);
    }
    // The lines exist in the fill only after this call, so the densities of the pairs can be set
    // only below it.
    fill->SetFromKonturenMitLagen(liste, int16_t(context->m_Stichdichte));
    // Each pair's density goes to its line, counted over all sections.
    for (int i = 0; i < int(satin->Schiene0().GetSize()); ++i) {
        CSFloatVectArray* kontur = nullptr;
        CLagenListe* lagenListe = nullptr;
        int k = 0;
        if (CLageOutl* lage = fill->GetStichlagekurve(i + 1, &kontur, &lagenListe, &k)) {
            lage->SetDichte(satin->GetStichdichte(i));
        }
    }
    fill->SetKonturenClosed(1);
    return fill.release();
}

// ---- row 7 ------------------------------------------------------------------------

StepplinieZuMittellinieCommand::StepplinieZuMittellinieCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNameStepplinieZuMittellinie, davor, danach) {}

CDataObject* StepplinieZuMittellinieCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    CRunningObject* running = AlsRunning(context->GetCurrentObject());
    if (running == nullptr) {
        return nullptr;
    }
    auto satin = std::make_unique<CSegmentObject>(*context);
    PlatzUndNadel(*satin, *running);
    // The curves joined; each further curve begins at a split point.
    CSFloatVectArray linie(*running->GetKurve(0));
    // The count covers only the curves after the main one, which is curve 0; the loop therefore
    // includes the count itself.
    for (int c = 1; c <= running->GetKurvenAnzahl(); ++c) {
        // Taken as a copy so that the split bit does not end up in the running line.
        CSFloatVectArray kurve(*running->GetKurve(c));
        if (kurve.GetSize() > 0) {
            kurve.ElementAt(0).kind |= kTrennpunkt;
        }
        linie.Append(kurve);
    }
    // Set on the joined line, so that points from the further curves are marked too. SatinAusLinie
    // takes kMittelmarke off again for the rails but leaves kUmgewandelt on all three lines.
    SetzeBits(linie, kMittelmarke | kUmgewandelt);
    CFloatVect versatz(0, 0);
    CFloatVect ende = running->GetEndpunkt();
    const CFloatVect position = running->GetStartpunkt();
    // An inserted satin starts where the line ended when the line ended at
    // its last point.
    if (running->GetKurvenAnzahl() == 0 && (IsDavor() != 0 || IsDanach() != 0) &&
        linie.GetSize() > 0) {
        const CFloatVect letzter = position + linie.GetAt(linie.GetSize() - 1);
        // The comparison is exact; an end merely close to the last point does not turn the line.
        // With the start at (100, 0), points from (0, 0) to (40, 0) and the end at (140, 0), the
        // reversed line begins with (40, 0). The satin is then anchored at (140, 0) and ends at
        // (100, 0), the old start.
        if (ende.x == letzter.x && ende.y == letzter.y) {
            linie.Reverse();
            versatz = linie.GetAt(0);
            ende = position;
        }
    }
    SatinAusLinie(*satin, linie, versatz);
    // Set after the satin has been moved, because the value is already the final position.
    satin->SetEndpunkt(ende);
    SatinAbschluss(*satin, context);
    return satin.release();
}

// ---- row 8 ------------------------------------------------------------------------

StepplinieZuAussenkonturCommand::StepplinieZuAussenkonturCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNameStepplinieZuAussenkontur, davor, danach) {}

CDataObject* StepplinieZuAussenkonturCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    CRunningObject* running = AlsRunning(context->GetCurrentObject());
    // Further curves are refused, as a contour takes a single line, and that line must be closed
    // within the tolerance.
    if (running == nullptr || running->GetKurvenAnzahl() != 0 ||
        !running->GetKurve(0)->IsClosedWithin(kGeschlossenToleranz)) {
        return nullptr;
    }
    return FuellungAus(context, *running, *running->GetKurve(0));
}

// ---- rows 9 and 13 -------------------------------------------------------------------

StandardZuGegliedertCommand::StandardZuGegliedertCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNameStandardZuGegliedert, davor, danach) {}

CDataObject* StandardZuGegliedertCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    COutlineObject* fill = AlsFuellung(context->GetCurrentObject());
    // Rows 9 and 13 are opposites with opposite tests: each refuses a fill that already has the
    // form it would produce.
    if (fill == nullptr || fill->HasLagenListenOrSchnitte()) {
        return nullptr;
    }
    auto* kopie = static_cast<COutlineObject*>(fill->Clone());
    kopie->SwitchToLagenListen();
    return kopie;
}

GegliedertZuStandardCommand::GegliedertZuStandardCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNameGegliedertZuStandard, davor, danach) {}

CDataObject* GegliedertZuStandardCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    COutlineObject* fill = AlsFuellung(context->GetCurrentObject());
    if (fill == nullptr || !fill->HasLagenListenOrSchnitte()) {
        return nullptr;
    }
    auto* kopie = static_cast<COutlineObject*>(fill->Clone());
    // The clone gives up its direction lines here and has its cuts carried out, so the result no
    // longer passes row 13's own test.
    kopie->ClearLagenAndApplySchnitte();
    return kopie;
}

// ---- row 10 -----------------------------------------------------------------------

AussenkonturZuStepplinieCommand::AussenkonturZuStepplinieCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNameAussenkonturZuStepplinie, davor, danach) {}

CDataObject* AussenkonturZuStepplinieCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    COutlineObject* fill = AlsFuellung(context->GetCurrentObject());
    CSFloatVectArray linie;
    // The line is the one at the context's current selection, so with a hole selected the hole's
    // contour becomes the running line. The null test must stand first, because the call
    // dereferences the fill.
    if (fill == nullptr || !Konturlinie(*fill, context, linie)) {
        return nullptr;
    }
    return StepplinieAus(context, *fill, linie, nullptr);
}

// ---- row 11 -----------------------------------------------------------------------

AussenkonturZuStepplinienfuellungCommand::AussenkonturZuStepplinienfuellungCommand(BYTE davor,
                                                                                   BYTE danach)
    : UmwandlungCommand(kNameAussenkonturZuStepplinienfuellung, davor, danach) {}

CDataObject* AussenkonturZuStepplinienfuellungCommand::Umwandeln(CVuqView*,
                                                                 CEingabeKontext* context) {
    COutlineObject* fill = AlsFuellung(context->GetCurrentObject());
    if (fill == nullptr) {
        return nullptr;
    }
    // Built without the context, unlike the other new running lines; stitch length and shortening
    // come from the fill instead.
    auto running = std::make_unique<CRunningObject>();
    PlatzUndNadel(*running, *fill);
    const int laenge = fill->Stichlaenge;
    running->SetRunLaenge(uint16_t(laenge));
    // The rounded and the blunt split edges keep their edge stitch in
    // proportion; a stitch length of 0 has none and takes the others' value.
    const bool randProportional = fill->RandArt == kRandRund || fill->RandArt == kRandStumpfGeteilt;
    // The shortening is the edge stitch in percent of the stitch length, rounded down: 15 on a
    // length of 40 gives 1500 / 40 = 37. The test for laenge > 0 also keeps the division from a
    // zero divisor.
    running->SetRunVerkuerzung(randProportional && laenge > 0
                                   ? int16_t(int(fill->RandStichLaenge) * 100 / laenge)
                                   : kRunVerkuerzungVorgabe);
    // The path follows the fill's calculated stitches, not its contour. A copy is simplified, so
    // the fill keeps its own stitches.
    CSFloatVectArray weg(fill->GetStiche());
    SetPointKinds(weg, kGerade, 0xFFFF);
    // The limit passed here grows with the stitch length: a length of 40 gives 80.
    SimplifyContour(weg, kVereinfachAbstand, kVereinfachAbweichung, 2.0 * laenge, kOhneSchleifen,
                    nullptr);
    running->SetKurven(weg, nullptr);
    return running.release();
}

// ---- row 12 -----------------------------------------------------------------------

AussenkonturZuMittellinieCommand::AussenkonturZuMittellinieCommand(BYTE davor, BYTE danach)
    : UmwandlungCommand(kNameAussenkonturZuMittellinie, davor, danach) {}

CDataObject* AussenkonturZuMittellinieCommand::Umwandeln(CVuqView*, CEingabeKontext* context) {
    COutlineObject* fill = AlsFuellung(context->GetCurrentObject());
    CSFloatVectArray linie;
    // Konturlinie reports success for an empty contour too, and the first and last points are read
    // below, so the size is tested separately.
    if (fill == nullptr || !Konturlinie(*fill, context, linie) || linie.GetSize() == 0) {
        return nullptr;
    }
    auto satin = std::make_unique<CSegmentObject>(*context);
    PlatzUndNadel(*satin, *fill);
    SetzeBits(linie, kMittelmarke | kUmgewandelt);
    // Only a line that is closed by position but not yet marked so gets the bit, and then on all
    // its points. The last point becomes a corner, where the line meets its own beginning.
    if (linie.IsClosedWithin(kKonturGeschlossen) &&
        (linie.GetAt(0).kind & kGeschlossenePunkt) == 0) {
        SetzeBits(linie, kGeschlossenePunkt);
        linie.ElementAtLast().kind |= kEcke;
    }
    // The satin is always anchored at the line's first point, whereas row 7 does so only after a
    // reversal. With the fill's start at (200, 100), a first point of (30, 0) and a last point of
    // (30, 40), the satin starts at (230, 100) and ends at (230, 140).
    const CFloatVect versatz = linie.GetAt(0);
    const CFloatVect ende = fill->GetStartpunkt() + linie.GetAt(linie.GetSize() - 1);
    SatinAusLinie(*satin, linie, versatz);
    satin->SetEndpunkt(ende);
    // Needs the finished centre line, so it follows SatinAusLinie and builds the rails as the last
    // step.
    SatinAbschluss(*satin, context);
    return satin.release();
}
