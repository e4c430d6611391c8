/*
 * Offers the punching work as plain functions: each punching export builds a worker on the stack,
 * runs the steps it needs and copies contours, layers or centre lines into the caller's objects
 * before the worker goes. Most check the error code right after construction, because building the
 * contours can already report errors. The error record is read again after the steps, so the
 * caller sees the latest state. Geschuetzt encloses these bodies, and a cancel flag set through
 * the functions at the end stops a run at its next check.
 */
#include "vaskort/exports/VaskortExports.h"

#include <memory>

#include "vaskort/exports/Vaskort.h"
#include "vaskort/abbruch/VaskortAbbruch.h"

namespace {

// The distance of the cut exports, which place no layers.
constexpr double kOhneAbstand = 0.0;
// Tolerance and angle rule of the layer exports, which cut nothing.
constexpr double kLagenToleranz = 1.0;
constexpr bool kLagenWinkelLinear = true;

// Runs an export body; an exception (a failed allocation) becomes the
// fallback result instead of crossing the library boundary.
template <class Body, class Result>
Result Geschuetzt(Result fallback, Body body) {
    // Unwinding destroys the worker and its contours before the fallback is returned. Output
    // objects keep whatever was written to them up to that moment.
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

// The contours of a result list as point arrays: the first into aussen, the
// others as new arrays into konturen.
void KonturenAusgeben(const CListeKonturenMitLagen& liste, CSFloatVectArray& aussen,
                      CSFloatVectArrayList& konturen) {
    // This relies on GetKonturenMitLagen putting the outer contour first. An empty list leaves
    // aussen as it was, and layers are not passed on.
    bool erste = true;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CKonturMitLagen* element = liste.GetNext(pos);
        if (erste) {
            element->GetKontur(aussen);
            erste = false;
            continue;
        }
        auto array = std::make_unique<CSFloatVectArray>();
        element->GetKontur(*array);
        konturen.AddTail(array.release());
    }
}

// The common part of the two cut exports.
bool Schneiden(const CSFloatVectArray& aussen, const CSFloatVectArrayList& figuren,
               const CSFloatVectArrayList& loecher, double toleranz, bool winkelLinear,
               bool massstabBehalten, CSFloatVectArray& ergebnisAussen,
               CSFloatVectArrayList& ergebnisKonturen, ErrorVaskort* fehler, bool nurLoecher) {
    // Emptying the results first means that the early returns below leave them empty. They must be
    // different objects from the inputs, which the worker reads only afterwards.
    ergebnisAussen.RemoveAll();
    ergebnisKonturen.DeleteAll();
    CVaskort vaskort(aussen, &figuren, &loecher, toleranz, winkelLinear, kOhneAbstand,
                     massstabBehalten, nullptr, nullptr);
    // fehler may be null, since GetFehler then does nothing. The decision below uses
    // GetFehlerCode, which fills a record of its own.
    vaskort.GetFehler(fehler);
    if (vaskort.GetFehlerCode() != 0) {
        return false;
    }
    if (nurLoecher) {
        // With false the cancel flags are ignored, so removing holes alone is not stopped by a
        // cancel.
        if (!vaskort.LoecherEntfernen(false)) {
            vaskort.GetFehler(fehler);
            return false;
        }
    } else {
        // Each step runs only if the one before succeeded, and a hole still present at the end
        // counts as failure.
        if (!vaskort.LoecherEntfernen(true) || !vaskort.VerzweigungenEntfernen() ||
            vaskort.HatLoecher()) {
            vaskort.GetFehler(fehler);
            return false;
        }
        // The layers are not handed out here, but this step can append new contours, and those
        // belong to the cut result.
        vaskort.GemeinsameLagenSuchen();
    }
    CListeKonturenMitLagen liste;
    vaskort.GetKonturenMitLagen(liste);
    // An error reported by a later step reaches fehler although the result is still true.
    vaskort.GetFehler(fehler);
    KonturenAusgeben(liste, ergebnisAussen, ergebnisKonturen);
    return true;
}

}  // namespace

bool AutomatischPunchen(const CSFloatVectArray& aussen, const CSFloatVectArrayList& figuren,
                        const CSFloatVectArrayList& loecher, double toleranz, bool winkelLinear,
                        bool massstabBehalten, double abstand, CListeKonturenMitLagen& ergebnis,
                        ErrorVaskort* fehler) {
    return Geschuetzt(false, [&] {
        ergebnis.RemoveAll();
        CVaskort vaskort(aussen, &figuren, &loecher, toleranz, winkelLinear, abstand,
                         massstabBehalten, nullptr, nullptr);
        vaskort.GetFehler(fehler);
        if (vaskort.GetFehlerCode() != 0) {
            return false;
        }
        const bool ok = vaskort.Punchen(CVaskort::AlleSchritte);
        // After a failed or cancelled run no contours are handed out; the caller gets only the
        // error record.
        if (ok) {
            vaskort.GetKonturenMitLagen(ergebnis);
        }
        vaskort.GetFehler(fehler);
        return ok;
    });
}

bool SchnitteBerechnen(const CSFloatVectArray& aussen, const CSFloatVectArrayList& figuren,
                       const CSFloatVectArrayList& loecher, double toleranz, bool winkelLinear,
                       bool massstabBehalten, CSFloatVectArray& ergebnisAussen,
                       CSFloatVectArrayList& ergebnisKonturen, ErrorVaskort* fehler) {
    return Geschuetzt(false, [&] {
        // The last argument selects the full cut: holes, branches and common layers.
        return Schneiden(aussen, figuren, loecher, toleranz, winkelLinear, massstabBehalten,
                         ergebnisAussen, ergebnisKonturen, fehler, false);
    });
}

bool LoecherEntfernen(const CSFloatVectArray& aussen, const CSFloatVectArrayList& figuren,
                      const CSFloatVectArrayList& loecher, double toleranz, bool winkelLinear,
                      bool massstabBehalten, CSFloatVectArray& ergebnisAussen,
                      CSFloatVectArrayList& ergebnisKonturen, ErrorVaskort* fehler) {
    return Geschuetzt(false, [&] {
        // The last argument stops after the holes, so branches stay uncut.
        return Schneiden(aussen, figuren, loecher, toleranz, winkelLinear, massstabBehalten,
                         ergebnisAussen, ergebnisKonturen, fehler, true);
    });
}

void StichlagenBerechnen(const CSFloatVectArray& aussen, const CSFloatVectArrayList& figuren,
                         CSFloatVectArrayList* mittelLinien, bool massstabBehalten, double abstand,
                         CListeKonturenMitLagen& ergebnis, CSFloatVectArrayList& mittelLinienAus,
                         ErrorVaskort* fehler) {
    Geschuetzt(false, [&] {
        CVaskort vaskort(aussen, &figuren, nullptr, kLagenToleranz, kLagenWinkelLinear, abstand,
                         massstabBehalten, mittelLinien, nullptr);
        // Errors from construction do not stop this export: contours are still worked and handed
        // out. Only the centre lines depend on an error code of 0, and they are added behind those
        // already in mittelLinienAus.
        vaskort.LagenBerechnen(true);
        if (IstArbeiterAbgebrochen()) {
            ergebnis.DeleteAll();
            vaskort.GetFehler(fehler);
            return false;
        }
        vaskort.GetKonturenMitLagen(ergebnis);
        vaskort.GetFehler(fehler);
        if (vaskort.GetFehlerCode() == 0) {
            vaskort.GetMittelLinien(mittelLinienAus);
        }
        return true;
    });
}

void StichlagenBerechnen(const CSFloatVectArray& kontur, bool massstabBehalten, double abstand,
                         CSPArrayList& lagen, CSFloatVectArrayList* andereKonturen,
                         ErrorVaskort* fehler) {
    Geschuetzt(false, [&] {
        // The neighbours go in as reference contours: they count for the scale and take part in
        // the search for meeting places, but get no layer search of their own.
        CVaskort vaskort(kontur, nullptr, nullptr, kLagenToleranz, kLagenWinkelLinear, abstand,
                         massstabBehalten, nullptr, andereKonturen);
        // The old layers go before the error check, so a failed or cancelled call leaves lagen
        // empty rather than outdated.
        lagen.RemoveAll(true);
        vaskort.GetFehler(fehler);
        if (vaskort.GetFehlerCode() != 0) {
            return false;
        }
        // The second pass is left out because it splits areas off into further contours, while the
        // caller receives the layers of a single contour.
        vaskort.LagenBerechnen(false);
        if (IstArbeiterAbgebrochen()) {
            vaskort.GetFehler(fehler);
            return false;
        }
        CListeKonturenMitLagen liste;
        vaskort.GetKonturenMitLagen(liste);
        // The head is the caller's contour; the list is empty if that contour had no points.
        // GetLagen copies the layers, so they outlive liste, and the converted neighbours are
        // dropped with it.
        if (!liste.IsEmpty()) {
            liste.GetHead()->GetLagen(lagen);
        }
        vaskort.GetFehler(fehler);
        return true;
    });
}

bool SchlauchVaskorten(const CSFloatVectArray& aussen, const CSFloatVectArray& innen,
                       CSFloatVectArray* mittelLinie, bool innenVerbinden, double toleranz,
                       bool winkelLinear, bool massstabBehalten, double abstand,
                       CListeKonturenMitLagen& ergebnis, ErrorVaskort* fehler) {
    return Geschuetzt(false, [&] {
        ergebnis.RemoveAll();
        CSFloatVectArrayList loch;
        loch.AddTail(new CSFloatVectArray(innen));
        CSFloatVectArrayList linien;
        // There is no figure list, so the worker expects exactly one centre line, which goes to
        // the outer contour.
        if (mittelLinie != nullptr) {
            linien.AddTail(new CSFloatVectArray(*mittelLinie));
        }
        // Deletes the temporary arrays on every way out, exceptions included. It is declared after
        // the two lists and before the worker, so the worker is destroyed first and the lists
        // last.
        struct Aufraeumen {
            CSFloatVectArrayList& a;
            CSFloatVectArrayList& b;
            ~Aufraeumen() {
                a.DeleteAll();
                b.DeleteAll();
            }
        } aufraeumen{loch, linien};

        CVaskort vaskort(aussen, nullptr, &loch, toleranz, winkelLinear, abstand, massstabBehalten,
                         mittelLinie != nullptr ? &linien : nullptr, nullptr);
        vaskort.GetFehler(fehler);
        if (vaskort.GetFehlerCode() != 0) {
            // Self-intersections are accepted when the inner contour can be
            // joined in: the contours go out without layers.
            if (vaskort.NurSelbstschnittFehler() &&
                vaskort.InnenKonturImSchlauchVerbinden(innenVerbinden, true)) {
                // fehler keeps the self-intersection record read above, so the caller can receive
                // true together with the code -10.
                vaskort.GetKonturenMitLagen(ergebnis);
                return true;
            }
            return false;
        }
        if (!vaskort.InnenKonturImSchlauchVerbinden(innenVerbinden, false)) {
            vaskort.GetFehler(fehler);
            return false;
        }
        // Both ways of finding common layers are used here, first this one and then the overlap
        // step inside LagenBerechnen.
        vaskort.GemeinsameLagenSuchen();
        vaskort.LagenBerechnen(true);
        if (IstArbeiterAbgebrochen()) {
            vaskort.GetFehler(fehler);
            return false;
        }
        vaskort.GetKonturenMitLagen(ergebnis);
        vaskort.GetFehler(fehler);
        return true;
    });
}

void VaskortAbbrechen() {
    // This only sets the flag. A running export returns when it next checks, not at once.
    VaskortAbbruchSetzen();
}

bool IsVaskortAbbrechen() {
    return IstArbeiterAbgebrochen();
}

void ResetVaskortAbbrechen() {
    // None of the exports above clears the flag, so this has to be called before a new run that
    // follows a cancelled one.
    VaskortAbbruchLoeschen();
}
