/*
 * Turns a complex fill into the record its structured calculation is called with. The fill is
 * cleaned in place first, since the head and the contour records are read from what is left. Each
 * boundary contour then gives one contour record, and the error codes met on the way are merged
 * into the head. Curves made by the automatic punching are written back to the fill, while the
 * raised densities, the closing point and the reversal exist only in copies.
 */
#include "model/outline/berechnung/CxOutlineStructBau.h"

#include "geometry/Spline.h"
#include "model/flaechen/FlaechenStructBau.h"
#include "model/outline/OutlineObject.h"
#include "plenmora/records/FillStructs.h"
#include "vaskort/exports/VaskortExports.h"

namespace {

// Density for automatically punched curves when the fill has no density of its own.
constexpr int16_t kDichteVorgabe = 500;
// Densities below the floor are raised to the replacement.
constexpr int16_t kDichteMin = 100;
// A curve density of 99 becomes 200, while 100 stays as it is.
constexpr int16_t kDichteErsatz = 200;
// The automatic punching places the layers this far from a figure's ends.
constexpr double kLagenAbstand = 3.0;
// A contour whose ends lie further apart is closed by a copy of its first
// point.
constexpr double kSchliessAbstand = 5.0;
// A contour with no more points than this gets a record without sections.
constexpr int kKurzPunkte = 2;
// The underlay bits that together ask for the contour underlay's optimised
// count, and the bit they add.
constexpr uint16_t kUnterlegerOptimiert = 0x0020 | 0x0040 | 0x0008;
constexpr uint16_t kUnterlegerOptimiertBit = 0x0001;
constexpr int kRecordWert = -1;

// Takes a list that has already left the fill; null does nothing.
void LoescheListe(CLagenListe* liste) {
    if (liste != nullptr) {
        liste->DeleteAll();
        delete liste;
    }
}

// Contours without points (or with one) leave the fill; an empty outer
// contour takes the last secondary contour's place. False when nothing is
// left to fill.
bool EntferneLeereKonturen(COutlineObject& fill) {
    CSFloatVectArrayList& neben = fill.GetNebenkonturen();
    CLagenListenListe& listen = fill.GetLagenListen();
    // Runs backwards so that a removal does not shift the contours still to be visited. The outer
    // contour comes last, when the secondary contour that may replace it has already passed the
    // check.
    for (int c = int(neben.GetCount()); c >= 0; --c) {
        const CSFloatVectArray* kontur = fill.GetKonturByIndex(int16_t(c));
        if (kontur == nullptr || kontur->GetSize() > 1) {
            continue;
        }
        // Secondary contour c stands at position c - 1 of its list, but its curves stand at
        // position c, because curve list 0 belongs to the outer contour.
        if (c >= 1) {
            POSITION pos = neben.FindIndex(c - 1);
            delete neben.GetAt(pos);
            neben.RemoveAt(pos);
            // There can be fewer curve lists than contours.
            if (c < listen.GetCount()) {
                LoescheListe(listen.RemoveAt(c));
            }
            continue;
        }
        // The caller then returns before it writes to the record.
        if (neben.IsEmpty()) {
            return false;
        }
        CSFloatVectArray* letzte = neben.RemoveTail();
        fill.GetAussenkurve().Copy(*letzte);
        delete letzte;
        // The contour keeps its own curves: its list becomes the first one,
        // in place of the empty contour's.
        if (listen.GetCount() > 1) {
            // With lists 0, 1, 2 the first is deleted and the last moves to the front, giving 2,
            // 1: the outer contour now has the points and curves of contour 2, and contour 1 still
            // finds its own at position 1.
            LoescheListe(listen.RemoveAt(0));
            listen.AddHead(listen.RemoveAt(int(listen.GetCount()) - 1));
        }
        fill.UpdateSchnittListe();
    }
    return true;
}

}  // namespace

void BuildCxOutlineStruct(COutlineObject& fill, CxOutlineStruct& record, int flags) {
    fill.EntferneNahePunkte();
    if (!EntferneLeereKonturen(fill)) {
        return;
    }
    fill.RemoveInvalidLagen();
    LeseRampenWerte(fill);
    BuildFlaechenStruct(fill, record);
    // Reset before the contour loop, which compares each new code with the status already stored.
    record.m_Status = 0;
    record.m_FehlerKontur = 0;
    record.m_FehlerPunkt = 0;
    record.m_DeckstichSwing = fill.DeckstichSwing;
    record.m_Verkuerzung = uint16_t(fill.GetVerkuerzung());
    // All three bits are needed: 0x0068 becomes 0x0069, while 0x0060 stays unchanged.
    if ((record.m_UnterlegerArt & kUnterlegerOptimiert) == kUnterlegerOptimiert) {
        record.m_UnterlegerArt |= kUnterlegerOptimiertBit;
    }
    // The bound is inclusive because index 0 is the outer contour and the secondary ones follow
    // from 1.
    for (int i = 0; i <= fill.GetNebenkonturen().GetCount(); ++i) {
        auto* element = new CLagenKurve();
        int code = 0;
        int kontur = 0;
        int punkt = 0;
        // A complete element passes to the record's list; an incomplete one is deleted here.
        if (CalcStichlagen(fill, *element, i, flags, kRecordWert, code, kontur, punkt)) {
            record.m_LagenKurven.AddTail(element);
        } else {
            delete element;
        }
        // Checked for complete elements too, because the automatic punching can report a code and
        // still leave usable curves. The codes 3, -12, 1 of three contours leave -12 with its
        // contour and point.
        if (code != 0 && record.m_Status >= 0) {
            record.m_Status = code;
            record.m_FehlerKontur = kontur;
            record.m_FehlerPunkt = punkt;
        }
    }
}

bool CalcStichlagen(COutlineObject& fill, CLagenKurve& element, int contour, int /*flags*/,
                    int value, int& code, int& errorContour, int& errorPoint) {
    const CShortArray& dichten = fill.GetStichdichten();
    const int16_t dichte = dichten.GetSize() > 0 ? dichten.GetAt(0) : kDichteVorgabe;
    code = 0;
    errorContour = 0;
    errorPoint = 0;
    // Error numbers count the outer contour as 0, then the holes, then the secondary contours:
    // with 3 holes, secondary contour 2 is number 5. The error report undoes this by subtracting
    // the hole count.
    const int nummer = contour == 0 ? 0 : int(fill.GetLochkurven().GetCount()) + contour;
    element.m_Wert = int16_t(value);
    CSFloatVectArray* kontur = fill.GetKonturByIndex(int16_t(contour));
    if (kontur == nullptr) {
        return false;
    }
    CLagenListe* liste = fill.GetLagenListe(kontur);
    if (liste == nullptr) {
        code = 1;
        errorContour = nummer;
        return false;
    }
    if (liste->IsEmpty() && kontur->GetSize() >= 2) {
        // Only borrows the fill's other contours, so it is emptied again after the call.
        CSFloatVectArrayList andere;
        for (int16_t i = 0; i <= fill.GetNebenkonturen().GetCount(); ++i) {
            if (i != contour) {
                andere.AddTail(fill.GetKonturByIndex(i));
            }
        }
        CSPArrayList lagen;
        ErrorVaskort bericht;
        StichlagenBerechnen(*kontur, false, kLagenAbstand, lagen, &andere, &bericht);
        andere.RemoveAll();
        fill.SetStichlagenInKontur(kontur, lagen, dichte);
        lagen.RemoveAll(true);
        // An error does not end the work here; curves that were produced still go into the record.
        if (bericht.code != 0) {
            code = bericht.code;
            errorPoint = bericht.segment;
            errorContour = nummer;
        }
    }
    // The density floor and the segment changes below act on this copy, so the fill keeps its own
    // values.
    CLagenListe kopie;
    kopie.CopyFrom(*liste);
    if (kopie.IsEmpty()) {
        return false;
    }
    for (int k = 0; k < kopie.GetCount(); ++k) {
        CLageOutl* kurve = kopie.GetAt(k);
        if (kurve->GetDichte() < kDichteMin) {
            kurve->SetDichte(kDichteErsatz);
        }
    }
    kontur->FreeExtra();
    CSFloatVectArray& punkte = element.m_Punkte;
    punkte.Copy(*kontur);
    // Taken before the closing point is added, so a two-point contour still counts as short when
    // it grows to three.
    const bool kurz = punkte.GetSize() <= kKurzPunkte;
    const int16_t orientierung = fill.GetKonturOrientierung(kontur);

    // Index of the last segment: 5 points form 4 segments, so it is 3.
    int16_t letztes = int16_t(punkte.GetSize() - 2);
    const CFloatVect erster(punkte.GetAt(0));
    if ((CFloatVect(punkte.GetLast()) - erster).GetLength() > kSchliessAbstand) {
        punkte.Add(punkte.GetAt(0));
        letztes = int16_t(punkte.GetSize() - 2);
        // Segment -1 stands for the closing stretch from the last point to the first. The added
        // point makes it a real segment, so such positions get its index.
        for (int k = 0; k < kopie.GetCount(); ++k) {
            CLageOutl* kurve = kopie.GetAt(k);
            if (kurve->GetStartSegment() == -1) {
                kurve->SetStartSegment(letztes);
            }
            if (kurve->GetEndSegment() == -1) {
                kurve->SetEndSegment(letztes);
            }
        }
    }
    const bool umgekehrt = orientierung < 0;
    if (umgekehrt) {
        punkte.Reverse();
    }
    const int anzahl = int(kopie.GetCount());
    // On a reversed contour the curves are read from the last to the first, so the sections follow
    // the new running direction.
    for (int j = 0; j < anzahl && !kurz; ++j) {
        CLageOutl* kurve = kopie.GetAt(umgekehrt ? anzahl - 1 - j : j);
        CLagenAbschnitt abschnitt;
        kurve->GetRelPositionen(abschnitt.m_Start, abschnitt.m_Ende);
        if (umgekehrt) {
            // The reversed contour runs its segments backwards: a relative
            // position mirrors within its segment and across the contour.
            for (CSplinePos* p : {&abschnitt.m_Start, &abschnitt.m_Ende}) {
                // With last segment 3, a position at segment 1, t 0.25 becomes segment 2, t 0.75.
                p->t = 1.0 - p->t;
                p->segment = int16_t(letztes - p->segment);
            }
        }
        abschnitt.m_Dichte = kurve->GetDichte();
        abschnitt.m_Art = kurve->GetSonderlageTyp();
        abschnitt.m_Wort1 = kurve->GetGehrungUeberlappung();
        abschnitt.m_Wort2 = kurve->GetGehrungEckenrundung();
        element.m_Abschnitte.Add(abschnitt);
    }
    kopie.DeleteAll();
    return true;
}
