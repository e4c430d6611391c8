/*
 * Brings a figure's contours to a common working size, takes them through the punching steps and
 * gives them back in the caller's scale. The constructor fixes the scale first, then builds one
 * CKontur per contour into m_Konturen, which the steps share, extend and reorder. Loops whose
 * appended contours must be visited too walk the live list, the others a snapshot from Stand. Each
 * contour remembers the kind and index it was given with, so that an error can still be tied to
 * the caller's input after the list has changed. The cancel flag is polled between steps, and the
 * getters divide the scale out again.
 */
#include "vaskort/exports/Vaskort.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/FloatRect.h"
#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/konturen/Ueberlappung.h"

namespace {

// The cast is unchecked, so a list whose entries pass through here must hold CKontur objects and
// nothing else.
CKontur* Kontur(CObject* object) {
    return static_cast<CKontur*>(object);
}

// The contours of a list as they are now, for walks during which contours
// are appended.
std::vector<CKontur*> Stand(const CObList& liste) {
    // The pointers are borrowed: the snapshot is usable only as long as none of its contours is
    // deleted.
    std::vector<CKontur*> konturen;
    konturen.reserve(size_t(liste.GetCount()));
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        konturen.push_back(Kontur(liste.GetNext(pos)));
    }
    return konturen;
}

// Appends the contours of neue to liste and empties neue.
void Anhaengen(CObList& liste, CObList& neue) {
    // Taking from the head and adding at the tail keeps the order. Only pointers move, so
    // ownership passes to liste.
    while (!neue.IsEmpty()) {
        liste.AddTail(neue.RemoveHead());
    }
}

}  // namespace

CVaskort::CVaskort(const CSFloatVectArray& aussen, const CSFloatVectArrayList* figuren,
                   const CSFloatVectArrayList* loecher, double toleranz, bool winkelLinear,
                   double abstand, bool massstabBehalten, const CSFloatVectArrayList* mittelLinien,
                   const CSFloatVectArrayList* referenzKonturen)
    : m_Toleranz(toleranz), m_WinkelLinear(winkelLinear), m_Abstand(abstand) {
    // One line for the outer contour plus one per figure: two figures need three lines, and
    // without a figure list exactly one line is accepted.
    if (mittelLinien != nullptr &&
        mittelLinien->GetCount() != (figuren != nullptr ? figuren->GetCount() : 0) + 1) {
        mittelLinien = nullptr;
    }
    // The scale has to be known before anything below, because the tolerance, the distance and
    // KonturAnlegen all use it. With massstabBehalten it stays at its initial 1.0 and the products
    // below change nothing.
    if (!massstabBehalten) {
        m_Skalierung = Skalierung(aussen, figuren, loecher, referenzKonturen);
    }
    // Lengths grow with the figure: one 300 units wide gets the scale 20, so a tolerance of 0.5
    // becomes 10.
    m_Toleranz = toleranz * m_Skalierung;
    m_Abstand = abstand * m_Skalierung;

    if (aussen.GetSize() == 0) {
        return;
    }
    CSFloatVectArray outer(aussen);
    // A single point is doubled, giving the outer contour the two points that the other contours
    // need in order to be accepted.
    if (outer.GetSize() == 1) {
        outer.Add(outer.GetAt(0));
    }
    KonturAnlegen(outer, CKontur::AussenKontur, false, 0);
    // Arrays of fewer than 2 points are no contours and take no index.
    auto anlegen = [&](const CSFloatVectArrayList* liste, int art, bool loch, int16_t& index,
                       bool lagenGegeben) {
        if (liste == nullptr) {
            return;
        }
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            const CSFloatVectArray* punkte = liste->GetNext(pos);
            if (punkte->GetSize() < 2) {
                continue;
            }
            CKontur* kontur = KonturAnlegen(*punkte, art, loch, index++);
            // Neighbours count as finished: AlleStichlagenSuchen skips them in its layer search,
            // and MittelLinienVorgeben stops at the first of them.
            if (lagenGegeben) {
                kontur->SetLagenBerechnet(1);
            }
        }
    };
    // Figures count from 1 because the outer contour is 0, and the neighbours continue the same
    // counter: after two figures the first neighbour is 3. Holes have their own count from 0, so
    // an index is unique only together with the hole flag.
    int16_t figurIndex = 1;
    int16_t lochIndex = 0;
    anlegen(figuren, CKontur::Figur, false, figurIndex, false);
    anlegen(loecher, CKontur::Loch, true, lochIndex, false);
    anlegen(referenzKonturen, CKontur::Figur, false, figurIndex, true);
    if (mittelLinien != nullptr) {
        MittelLinienVorgeben(*mittelLinien);
    }
}

CVaskort::~CVaskort() {
    while (!m_Konturen.IsEmpty()) {
        delete m_Konturen.RemoveTail();
    }
}

double CVaskort::Skalierung(const CSFloatVectArray& aussen, const CSFloatVectArrayList* figuren,
                            const CSFloatVectArrayList* loecher,
                            const CSFloatVectArrayList* referenzKonturen) {
    // Holes and neighbours are united with the outer contour, so a distant neighbour makes the
    // scale smaller for the whole figure.
    CFloatRect box = aussen.GetBoundingRect();
    auto vereinen = [&](const CFloatRect& r) {
        if (!r.IsNull()) {
            box |= r;
        }
    };
    if (figuren != nullptr) {
        vereinen(figuren->GetBoundingRect());
    }
    if (loecher != nullptr) {
        vereinen(loecher->GetBoundingRect());
    }
    if (referenzKonturen != nullptr) {
        for (POSITION pos = referenzKonturen->GetHeadPosition(); pos != nullptr;) {
            vereinen(referenzKonturen->GetNext(pos)->GetBoundingRect());
        }
    }
    // The absolute values make the scale independent of the sign in which the rectangle gives its
    // sides.
    const double breite = std::fabs(box.Width());
    const double hoehe = std::fabs(box.Height());
    // A figure without extent (a single point) cannot be brought to the
    // working size: it keeps its scale.
    if (breite == 0.0 && hoehe == 0.0) {
        return 1.0;
    }
    return std::min(breite != 0.0 ? kArbeitsGroesse / breite : kArbeitsGroesse / hoehe,
                    hoehe != 0.0 ? kArbeitsGroesse / hoehe : kArbeitsGroesse / breite);
}

void CVaskort::InArbeitsMass(CSFloatVectArray& punkte) const {
    // Transform takes its factors in percent, so a scale of 20 is passed as 2000. GetMittelLinien
    // undoes this with the reciprocal.
    punkte.Transform(m_Skalierung * 100.0, m_Skalierung * 100.0, 0.0, 0.0, CFloatVect(0.0, 0.0));
}

CKontur* CVaskort::KonturAnlegen(const CSFloatVectArray& punkte, int art, bool herkunftLoch,
                                 int16_t herkunftIndex) {
    CSFloatVectArray kopie(punkte);
    InArbeitsMass(kopie);
    // Tolerance and distance are handed over in working units, so both members must already be
    // scaled when a contour is built.
    auto kontur = std::make_unique<CKontur>(kopie, art, m_Toleranz, m_WinkelLinear, true, m_Abstand,
                                            &m_Konturen, int16_t(0));
    kontur->SetHerkunft(herkunftLoch, herkunftIndex);
    CKontur* k = kontur.release();
    // The outer contour goes to the head because MittelLinienVorgeben pairs the first centre line
    // with the first contour.
    if (art == CKontur::AussenKontur) {
        m_Konturen.AddHead(k);
    } else {
        m_Konturen.AddTail(k);
    }
    return k;
}

void CVaskort::MittelLinienVorgeben(const CSFloatVectArrayList& mittelLinien) {
    POSITION linie = mittelLinien.GetHeadPosition();
    for (POSITION pos = m_Konturen.GetHeadPosition(); pos != nullptr && linie != nullptr;) {
        CKontur* kontur = Kontur(m_Konturen.GetNext(pos));
        const CSFloatVectArray* punkte = mittelLinien.GetNext(linie);
        // Lines and contours are paired by position. Holes and neighbours stand behind the figures
        // in the list, so the first of either ends the pairing.
        if (kontur->IstInnenkurve() || kontur->GetLagenBerechnet() != 0) {
            break;
        }
        CSFloatVectArray kopie(*punkte);
        InArbeitsMass(kopie);
        kontur->MittelLinieVorgeben(kopie);
    }
}

bool CVaskort::Punchen(int schritte) {
    if ((schritte & SchrittLoecher) == 0) {
        return true;
    }
    if (!LoecherEntfernen(true) || IstArbeiterAbgebrochen()) {
        return false;
    }
    if ((schritte & SchrittVerzweigungen) != 0 && !VerzweigungenEntfernen()) {
        return false;
    }
    if (IstArbeiterAbgebrochen()) {
        return false;
    }
    // Centre lines are worked out separately only if no layers are wanted. With AlleSchritte (15)
    // both bits are set and this block is skipped.
    if ((schritte & SchrittMittelLinien) != 0 && (schritte & SchrittStichlagen) == 0) {
        for (CKontur* kontur : Stand(m_Konturen)) {
            kontur->MittelLinieBerechnen();
        }
    }
    if (IstArbeiterAbgebrochen()) {
        return false;
    }
    if ((schritte & SchrittStichlagen) != 0) {
        GemeinsameLagenSuchen();
        AlleStichlagenSuchen(true);
    }
    // A layer step that was cancelled leaves partial layers: no success.
    return !IstArbeiterAbgebrochen();
}

// Rebuilds m_Konturen from the parts each contour yields. A contour that is to live on must itself
// be among its parts, since the old list is dropped. If A splits into A1 and A2 and the work is
// then cancelled, the list A B C becomes A1 A2 B C.
bool CVaskort::VerzweigungenEntfernen() {
    CObList gesammelt;
    POSITION pos = m_Konturen.GetHeadPosition();
    bool abgebrochen = false;
    while (pos != nullptr) {
        CKontur* kontur = Kontur(m_Konturen.GetNext(pos));
        CObList teile;
        kontur->VerzweigungenAufloesen(teile);
        Anhaengen(gesammelt, teile);
        // The flag is read only after the parts have been collected, so a cancel loses none of
        // them.
        if (IstArbeiterAbgebrochen()) {
            abgebrochen = true;
            break;
        }
    }
    // The contours not walked stay behind the collected ones, so that the
    // worker still owns every contour.
    while (pos != nullptr) {
        gesammelt.AddTail(m_Konturen.GetNext(pos));
    }
    m_Konturen.RemoveAll();
    Anhaengen(m_Konturen, gesammelt);
    return !abgebrochen;
}

void CVaskort::GemeinsameLagenSuchen() {
    double abgelehnterWinkel = 0.0;
    double angenommenerWinkel = 360.0;
    // New contours go to the tail, so the walk reaches them too.
    for (POSITION pos = m_Konturen.GetHeadPosition(); pos != nullptr;) {
        // The successor is fetched only after the new contours are appended. Fetched earlier, it
        // would be null for the last contour and the walk would miss what that contour has just
        // added. The contour at this position must therefore stay in the list during the call.
        const POSITION hier = pos;
        CObList neue;
        Kontur(m_Konturen.GetAt(hier))
            ->GemeinsameLageSuchen(abgelehnterWinkel, angenommenerWinkel, neue);
        Anhaengen(m_Konturen, neue);
        pos = hier;
        m_Konturen.GetNext(pos);
    }
}

// Neither loop looks at the cancel flag. Punchen and the exports check it afterwards and then
// withhold the partial layers.
void CVaskort::AlleStichlagenSuchen(bool zweiterDurchgang) {
    for (CKontur* kontur : Stand(m_Konturen)) {
        if (kontur->GetLagenBerechnet() == 0) {
            kontur->StichlagenSuchen();
            kontur->HakenKorrigieren();
        }
    }
    if (!zweiterDurchgang) {
        return;
    }
    for (POSITION pos = m_Konturen.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        CObList neue;
        Kontur(m_Konturen.GetAt(hier))->VergesseneGebieteAbtrennen(neue);
        Anhaengen(m_Konturen, neue);
        pos = hier;
        m_Konturen.GetNext(pos);
    }
}

void CVaskort::UeberlappungenBearbeiten() {
    std::vector<std::unique_ptr<CUeberlappung>> gefunden;
    for (CKontur* kontur : Stand(m_Konturen)) {
        CIntArray marken;
        kontur->MarkenPaare(marken);
        for (int k = 0; k < marken.GetSize(); ++k) {
            auto u = std::make_unique<CUeberlappung>();
            // A find is kept only on success. Holding each one by pointer keeps its address fixed
            // while the vector grows.
            if (kontur->UeberlappungSuchen(int16_t(marken.GetAt(k)), *u, m_Konturen)) {
                gefunden.push_back(std::move(u));
            }
        }
    }
    // Only once every meeting place is known are the common layers placed.
    for (auto& u : gefunden) {
        LagenBeiUeberlappungSetzen(u.get());
    }
}

// Common layers at the meeting places are set before the search fills in the rest. Punchen does
// not take this route: it uses GemeinsameLagenSuchen instead.
void CVaskort::LagenBerechnen(bool zweiterDurchgang) {
    UeberlappungenBearbeiten();
    AlleStichlagenSuchen(zweiterDurchgang);
}

bool CVaskort::HatLoecher() const {
    for (CKontur* kontur : Stand(m_Konturen)) {
        // This asks for the present kind, not the origin, so a hole that has become part of a
        // figure no longer counts.
        if (kontur->IstInnenkurve()) {
            return true;
        }
    }
    return false;
}

void CVaskort::ElementeBilden() {
    for (CKontur* kontur : Stand(m_Konturen)) {
        kontur->ElementeBilden();
    }
}

// An error-free worker also yields true, so callers test GetFehlerCode first.
bool CVaskort::NurSelbstschnittFehler() const {
    for (CKontur* kontur : Stand(m_Konturen)) {
        const int16_t code = kontur->GetFehlerCode();
        if (code != VaskortFehler::Keiner && code != VaskortFehler::Selbstschnitt) {
            return false;
        }
    }
    return true;
}

void CVaskort::GetFehler(ErrorVaskort* err) const {
    if (err == nullptr) {
        return;
    }
    *err = ErrorVaskort();
    for (CKontur* kontur : Stand(m_Konturen)) {
        ErrorVaskort eigener;
        kontur->GetFehler(eigener);
        // Once a negative code is stored, later contours cannot replace it: with the codes 0, -10,
        // -10 the second contour is the one named.
        if (eigener.code != 0 && err->code >= 0) {
            *err = eigener;
            // Contours change kind and order during the work (holes become
            // part of figures, pieces are appended): name the contour the
            // caller gave.
            err->isHole = kontur->GetHerkunftLoch() ? 1 : 0;
            err->contourIndex = kontur->GetHerkunftIndex();
        }
    }
}

int16_t CVaskort::GetFehlerCode() const {
    ErrorVaskort err;
    GetFehler(&err);
    return err.code;
}

void CVaskort::GetKonturenMitLagen(CListeKonturenMitLagen& ergebnis) {
    ergebnis.DeleteAll();
    const std::vector<CKontur*> konturen = Stand(m_Konturen);
    // The reciprocal undoes the working scale: at 20 it is 0.05, and 6000 units become 300 again.
    const double zurueck = 1.0 / m_Skalierung;
    auto ausgeben = [&](CKontur* kontur) {
        auto element = std::make_unique<CKonturMitLagen>();
        kontur->GetKurveMitLage(*element);
        element->Scale(zurueck, zurueck);
        return element;
    };
    // The outer contour is looked up by kind because the steps may have reordered the list. If
    // there is none, the search gives end() and the loop below appends all contours in list order.
    const auto aussen = std::find_if(konturen.begin(), konturen.end(),
                                     [](CKontur* k) { return k->IstAussenkontur(); });
    if (aussen != konturen.end()) {
        ergebnis.AddHead(ausgeben(*aussen).release());
    }
    for (auto it = konturen.begin(); it != konturen.end(); ++it) {
        if (it != aussen) {
            ergebnis.AddTail(ausgeben(*it).release());
        }
    }
}

void CVaskort::GetMittelLinien(CSFloatVectArrayList& mittelLinien) const {
    for (CKontur* kontur : Stand(m_Konturen)) {
        // A copy is scaled back, which leaves the contour's own line in working units for later
        // steps.
        auto linie = std::make_unique<CSFloatVectArray>(kontur->MittelLinie());
        linie->Transform(100.0 / m_Skalierung, 100.0 / m_Skalierung, 0.0, 0.0,
                         CFloatVect(0.0, 0.0));
        mittelLinien.AddTail(linie.release());
    }
}
