// A drawing line taken over into the element: its points are appended to
// the element's current line as if the user had clicked them, joined
// smoothly or with a corner, reversed or projected as the geometry asks.

#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"

namespace {

// A drawing line starts or ends at a point, or is closed, within this.
constexpr double kEndAbstand = 50.0;
// The element's current point is near the drawing line's start.
constexpr double kStartNaehe = 5.0;
// The element's current point lies near the drawing line.
constexpr double kLinienNaehe = 15.0;
// End tolerance along a segment and the gap that closes a loop.
constexpr double kEndToleranz = 10.0;
// The element's current point is not on the drawing line's first point.
constexpr double kStartAbstand = 2.0;
constexpr double kStartAnteil = 1.0;
// Directions that differ by more than this make a corner.
constexpr double kEckWinkel = 0.17453292519944444;   // 10 degrees
// Directions that differ by less than this follow the drawing line.
constexpr double kFolgeWinkel = 0.7853981633975;  // 45 degrees
// Form codes: both rails a curve, both straight.
constexpr int kFormKurve = 3;
constexpr int kFormGerade = 0;

bool IsKurve(const CSFloatVect& p) {
    return (p.kind & kArtKurve) != 0;
}

double Laenge(CFloatVect v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

double Abstand(CFloatVect a, CFloatVect b) {
    return Laenge(a - b);
}

CFloatVect Punkt(const CSFloatVectArray& linie, INT_PTR i) {
    const CSFloatVect& p = linie.GetAt(i);
    return CFloatVect(p.x, p.y);
}

// The direction of the line leaving point i (arriving at the last point);
// zero where the line has no direction there.
CFloatVect Tangente(const CSFloatVectArray& linie, INT_PTR i) {
    const INT_PTR n = linie.GetSize();
    if (n < 2 || i < 0 || i >= n) {
        return CFloatVect();
    }
    return i + 1 < n ? Punkt(linie, i + 1) - Punkt(linie, i) : Punkt(linie, i) - Punkt(linie, i - 1);
}

// The element's direction arriving at point i of its line (leaving the
// first point).
CFloatVect ElementTangente(const CSFloatVectArray* kontur, int i) {
    if (kontur == nullptr || kontur->GetSize() < 2 || i < 0 || i >= kontur->GetSize()) {
        return CFloatVect();
    }
    return i > 0 ? Punkt(*kontur, i) - Punkt(*kontur, i - 1) : Punkt(*kontur, 1) - Punkt(*kontur, 0);
}

// The angle between two directions; a zero direction turns nowhere.
double Winkel(CFloatVect a, CFloatVect b) {
    if (Laenge(a) == 0.0 || Laenge(b) == 0.0) {
        return 0.0;
    }
    return std::fabs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y));
}

struct Projektion {
    INT_PTR segment = 0;
    CFloatVect punkt;
    double abstand = 0.0;
    double entlang = 0.0;  // from the segment's first point
};

Projektion Projiziere(const CSFloatVectArray& linie, CFloatVect p) {
    Projektion beste;
    beste.abstand = -1.0;
    for (INT_PTR s = 0; s + 1 < linie.GetSize(); ++s) {
        const CFloatLine strecke(Punkt(linie, s), Punkt(linie, s + 1));
        const CFloatVect q = strecke.GetNearestPoint(p);
        const double d = Abstand(p, q);
        if (beste.abstand < 0.0 || d < beste.abstand) {
            beste.segment = s;
            beste.punkt = q;
            beste.abstand = d;
            beste.entlang = Abstand(q, Punkt(linie, s));
        }
    }
    return beste;
}

}  // namespace

int CEingabeKontext::UebernehmeZeichnungslinie(CHelplineBaustein* linie, BOOL endeBehalten) {
    if (linie == nullptr || m_pBlock == nullptr || m_pObject == nullptr) {
        return 0;
    }
    DrawElement(2);
    const int32_t autoSchliessen = m_bKeinAutoSchliessen;
    m_bKeinAutoSchliessen = 1;
    CSFloatVectArray punkte;
    linie->GetOutline(punkte);
    if (punkte.GetSize() > 0) {
        HaengeZeichnungslinieAn(punkte, endeBehalten);
    }
    m_bKeinAutoSchliessen = autoSchliessen;
    m_pBlock->RecalcExtents();
    m_pBlock->SetModified(TRUE);
    SetModified(TRUE);
    DrawElement(0);
    return 1;
}

CFloatVect CEingabeKontext::AktuellerPunkt() {
    return m_pObject->GetAktuellerStich(this) + m_BlockOrigin;
}

void CEingabeKontext::HaengeZeichnungslinienPunktAn(const CSFloatVect& p) {
    m_pObject->InsertPunkt(this, CFloatVect(p.x, p.y) - m_BlockOrigin);
    UebernehmePunktForm(p);
}

void CEingabeKontext::UebernehmePunktForm(const CSFloatVect& p) {
    const int form = IsKurve(p) ? kFormKurve : kFormGerade;
    m_pObject->SetVerbindungsart(this, form);
    SetzeFormWoerter(form);
    if ((p.kind & kArtEcke) != 0) {
        m_pObject->SetEckpunkt(this, TRUE);
    }
}

void CEingabeKontext::HaengeZeichnungslinieAn(CSFloatVectArray& L, BOOL endeBehalten) {
    m_BlockOrigin = m_pBlock->GetOrigin();
    const INT_PTR n = L.GetSize();
    const CFloatVect a = AktuellerPunkt();

    // Orientation: the end that lies at the element's current point leads.
    const bool geschlossen = n >= 2 && Abstand(Punkt(L, n - 1), Punkt(L, 0)) < kEndAbstand;
    bool angehaengt = false;
    if (Abstand(Punkt(L, 0), a) < kEndAbstand) {
        angehaengt = true;
    } else if (Abstand(Punkt(L, n - 1), a) < kEndAbstand) {
        L.Reverse();
        angehaengt = true;
    }
    const bool schleife = !angehaengt && geschlossen;

    // A closed drawing line closes an element that has no line yet.
    CSFloatVectArray* kontur = m_pObject->GetAktuelleKontur(this);
    if (geschlossen && (kontur == nullptr || kontur->GetSize() < 2) &&
        (L.GetAt(0).kind & kArtGeschlossen) != 0) {
        m_pObject->SetKonturClosed(this, TRUE);
        SetzeGeschlossenWoerter(TRUE);
    }

    // The first drawing-line point to append (k) and the direction there.
    const int index = m_EditAuswahl.m_PunktIndex;
    const int konturPunkte = kontur == nullptr ? 0 : int(kontur->GetSize());
    INT_PTR k = 0;
    CFloatVect tangente;
    bool aufProjektion = false;
    bool altesEnde = false;
    // A drawing line of one point has no segment to project onto.
    const bool startModus = kontur == nullptr || (IsFlaechenEingabe() && !endeBehalten) ||
                            index < 0 || konturPunkte < 2 || angehaengt || n < 2;
    if (startModus) {
        if (index >= 0) {
            if (index != 0 && Abstand(Punkt(L, 0), a) >= kStartNaehe) {
                k = 0;
            } else {
                m_pObject->SetPunkt(this, Punkt(L, 0) - m_BlockOrigin);
                kontur = m_pObject->GetAktuelleKontur(this);
                if (konturPunkte > 1 &&
                    Winkel(ElementTangente(kontur, m_EditAuswahl.m_PunktIndex), Tangente(L, 0)) >
                        kEckWinkel) {
                    m_pObject->SetEckpunkt(this, TRUE);
                }
                k = 1;
            }
        }
        tangente = Tangente(L, k);
    } else {
        Projektion pr = Projiziere(L, a);
        const CFloatVect segmentRichtung = Tangente(L, pr.segment);
        if (index == 0 ||
            (pr.abstand < kLinienNaehe &&
             Winkel(segmentRichtung, ElementTangente(kontur, index)) < kFolgeWinkel)) {
            m_pObject->SetPunkt(this, pr.punkt - m_BlockOrigin);
            aufProjektion = true;
            altesEnde = true;
        }
        if (pr.segment == n - 2) {
            const double segmentLaenge = Laenge(segmentRichtung);
            if (segmentLaenge - kEndToleranz < pr.entlang) {
                altesEnde = false;
            }
            L.Reverse();
            pr.entlang = segmentLaenge - pr.entlang;
            pr.segment = 0;
        } else if (pr.entlang < kEndToleranz) {
            altesEnde = false;
        }
        k = pr.segment == 0 && Abstand(Punkt(L, 0), a) >= kStartAbstand &&
                    pr.entlang <= kStartAnteil && !aufProjektion
                ? pr.segment
                : pr.segment + 1;
        tangente = Tangente(L, pr.segment);
    }

    // The current point takes the form of the point before k.
    const CSFloatVect& formPunkt = L.GetAt(k > 0 ? k - 1 : 0);
    const int form = IsKurve(formPunkt) ? kFormKurve : kFormGerade;
    m_pObject->SetVerbindungsart(this, form);
    SetzeFormWoerter(form);

    // A break in direction where the drawing line joins the line's end.
    kontur = m_pObject->GetAktuelleKontur(this);
    const int jetzt = m_EditAuswahl.m_PunktIndex;
    if (!aufProjektion && kontur != nullptr && kontur->GetSize() >= 2 &&
        jetzt == int(kontur->GetSize()) - 1 && Laenge(tangente) > 0.0 && k < n &&
        Winkel(ElementTangente(kontur, jetzt), tangente) > kEckWinkel) {
        m_pObject->SetEckpunkt(this, TRUE);
        L.ElementAt(int(k)).kind = WORD(L.GetAt(k).kind | kArtEcke);
    }

    for (INT_PTR j = k; j < n; ++j) {
        HaengeZeichnungslinienPunktAn(L.GetAt(j));
    }

    // A closed loop continues from its start up to where it was joined.
    if (schleife && k > 0) {
        INT_PTR erster = 0;
        if ((L.GetAt(0).kind & kArtGeschlossen) == 0) {
            m_pObject->SetEckpunkt(this, TRUE);
            L.ElementAt(0).kind = WORD(L.GetAt(0).kind | kArtEcke);
        }
        if (Abstand(Punkt(L, 0), AktuellerPunkt()) < kEndToleranz) {
            UebernehmePunktForm(L.GetAt(0));
            erster = 1;
        }
        for (INT_PTR j = erster; j < k - 1; ++j) {
            HaengeZeichnungslinienPunktAn(L.GetAt(j));
        }
        if (k - 1 >= erster && Abstand(Punkt(L, k - 1), AktuellerPunkt()) >= kEndToleranz) {
            HaengeZeichnungslinienPunktAn(L.GetAt(k - 1));
        }
    }
    if (altesEnde && schleife) {
        m_pObject->InsertPunkt(this, a - m_BlockOrigin);
    }
}
