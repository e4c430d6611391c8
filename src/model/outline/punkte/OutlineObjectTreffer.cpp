// The complex fill's hit test: which contour point, stitch-direction curve
// handle or cut-line handle lies under the mouse rectangle, and the contour
// point nearest to a stitch that was hit.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/outline/punkte/KonturWahl.h"
#include "model/outline/punkte/PunktWahl.h"
#include "model/ZwischenTreffer.h"

using namespace konturwahl;
using namespace zwischentreffer;

namespace {

// A handle counts as hit when the foot of the click lies within this share of
// the handle's line from one of its ends; between them the whole line is hit.
constexpr double kGriffAnteil = 0.25;
// Cuts up to this length have only their two ends as handles.
constexpr double kKurzerSchnitt = 4.0;

CFloatRect AlsFloatRect(const CRect& r) {
    return CFloatRect(r.left, r.top, r.right, r.bottom);
}

// The rectangle grown by a quarter of its size on each side.
CRect Vergroessert(const CRect& r) {
    CRect g = r;
    g.InflateRect(int(std::lround(r.Width() * kGriffAnteil)),
                  int(std::lround(r.Height() * kGriffAnteil)));
    return g;
}

bool Kreuzt(CFloatVect a, CFloatVect b, const CRect& r) {
    return IsImRect(a, r) || IsImRect(b, r) || CFloatLine(a, b).IntersectsRect(AlsFloatRect(r));
}

// Which part of the line a..b the click at the centre picks: the start, the
// end or the whole line.
int GriffAmFusspunkt(CFloatVect a, CFloatVect b, CFloatVect mitte) {
    const CFloatVect e = CFloatLine(a, b).GetFoot(mitte);
    const double viertel = (b - a).GetLength() * kGriffAnteil;
    if ((e - a).GetLength() < viertel) {
        return COutlineObject::kGriffStart;
    }
    if ((e - b).GetLength() < viertel) {
        return COutlineObject::kGriffEnde;
    }
    return COutlineObject::kGriffGanz;
}

// The first contour point in the rectangle, from point ab of contour k on
// (wrapping within it) and through the later contours.
bool SuchePunktAb(COutlineObject& fill, CEingabeKontext* context, const CRect& rect, KonturNr k,
                  int ab) {
    for (;;) {
        const CSFloatVectArray& kontur = *Kontur(fill, k);
        const int n = kontur.GetSize();
        for (int schritt = 0; schritt < n; ++schritt) {
            const int j = (std::min(ab, n) + schritt) % n;
            if (IsImRect(RundeVect(fill.GetStartpunkt() + kontur.GetAt(j)), rect)) {
                NimmPunkt(fill, context, k, j);
                context->SetEingabeArt(uint16_t(fill.GetEingabeKommando()));
                context->m_nStichlagenModus = kModusPunkte;
                return true;
            }
        }
        if (!Naechste(fill, k)) {
            return false;
        }
        ab = 0;
    }
}

}  // namespace

bool COutlineObject::KonstruktionSichtbar(const CEingabeKontext* context) const {
    return (context->m_dwFlags & DarstellungsFlag::Konstruktion) != 0 ||
           context->GetCurrentObject() == this;
}

BOOL COutlineObject::FindStichInRect(CEingabeKontext* context, const CRect* rect) {
    if (rect == nullptr) {
        return FALSE;
    }
    if (Stichmodus(context)) {
        return CStichObject::FindStichInRect(context, rect);
    }
    ResetSchnittBearbeitung();
    if (context->m_bSuchSperre != 0) {
        context->Reset(1);
        return FALSE;
    }
    const EditAuswahl& a = context->m_EditAuswahl;
    CSFloatVectArray* notiert = nullptr;
    if (a.m_Stichlage == 0 && a.m_Schnitt == 0 && a.m_Loch == 0 && a.m_Insel == 0 &&
        a.m_Lagelinie == 0 && a.m_Verzahnungslinie == 0) {
        notiert = GetKonturByIndex(int16_t(std::clamp(a.m_Nebenkontur, 0, Anzahl(*this, kNeben))));
    }
    if (KonstruktionSichtbar(context)) {
        bool treffer = false;
        switch (context->m_nStichlagenModus) {
        case kModusStichlagen:
            treffer = FindStichlagekurveInRect(context, *rect, notiert) ||
                      FindSchnittInRect(context, *rect) ||
                      FindKonturPunktInRect(context, *rect, notiert);
            break;
        case kModusSchnitte:
            treffer = FindSchnittInRect(context, *rect) ||
                      FindStichlagekurveInRect(context, *rect, notiert) ||
                      FindKonturPunktInRect(context, *rect, notiert);
            break;
        default:
            treffer = FindKonturPunktInRect(context, *rect, notiert) ||
                      FindSchnittInRect(context, *rect) ||
                      FindStichlagekurveInRect(context, *rect, notiert);
            break;
        }
        if (treffer) {
            return TRUE;
        }
    }
    if (CStichObject::FindStichInRect(context, rect)) {
        const CFloatVect mitte = RechteckMitte(*rect);
        SelectNaechsterKonturPunkt(context, CPoint(int(std::lround(mitte.x)), int(std::lround(mitte.y))));
        return TRUE;
    }
    context->Reset(1);
    return FALSE;
}

int COutlineObject::TestStichlagekurvenGriff(int n, const CRect& rect) {
    CFloatVect a;
    CFloatVect b;
    if (!GetLagenPunkte(*this, n, a, b)) {
        return -1;
    }
    a = a + m_Startpunkt;
    b = b + m_Startpunkt;
    const CRect gross = Vergroessert(rect);
    if (IsImRect(a, gross)) {
        return kGriffStart;
    }
    if (IsImRect(b, gross)) {
        return kGriffEnde;
    }
    const double laenge = (b - a).GetLength();
    if (laenge > 0.0 && laenge < m_MinLinienLaenge) {
        const CFloatVect halb = (b - a) * ((m_MinLinienLaenge - laenge) * 0.5 / laenge);
        a = a - halb;
        b = b + halb;
    }
    if (!Kreuzt(a, b, gross)) {
        return -1;
    }
    return GriffAmFusspunkt(a, b, RechteckMitte(rect));
}

bool COutlineObject::FindStichlagekurvenGriff(int erste, const CRect& rect, int& n, int& griff) {
    const int anzahl = GetStichlagekurvenAnzahl();
    for (int schritt = 0; schritt < anzahl; ++schritt) {
        const int k = (erste - 1 + schritt) % anzahl + 1;
        const int g = TestStichlagekurvenGriff(k, rect);
        if (g >= 0) {
            n = k;
            griff = g;
            return true;
        }
    }
    return false;
}

bool COutlineObject::FindStichlagekurveInRect(CEingabeKontext* context, const CRect& rect,
                                              const CSFloatVectArray* notiert) {
    const int anzahl = GetStichlagekurvenAnzahl();
    if (anzahl == 0) {
        return false;
    }
    int erste = context->m_EditAuswahl.m_Stichlage;
    if (erste < 1 || erste > anzahl) {
        const int16_t kontur = GetKonturIndex(notiert);
        erste = kontur >= 0 ? GetErsteStichlagekurveDerKontur(kontur) : 1;
        erste = erste < 1 || erste > anzahl ? 1 : erste;
    }
    int n = 0;
    int griff = 0;
    if (!FindStichlagekurvenGriff(erste, rect, n, griff)) {
        return false;
    }
    context->Reset(0);
    context->m_EditAuswahl.m_Stichlage = n;
    context->m_EditAuswahl.m_PunktIndex = griff;
    context->SetEingabeArt(uint16_t(GetEingabeKommando()));
    context->m_nStichlagenModus = kModusStichlagen;
    context->m_bSonderlage = IsSonderlage(n) ? 1 : 0;
    return true;
}

bool COutlineObject::FindSchnittGriff(int erste, const CRect& rect, int& n, int& griff) {
    const int anzahl = GetSchnittAnzahl();
    const CFloatVect mitte = RechteckMitte(rect);
    for (int schritt = 0; schritt < anzahl; ++schritt) {
        const int k = (erste - 1 + schritt) % anzahl + 1;
        CFloatVect a;
        CFloatVect b;
        if (!GetSchnitt(k)->GetEndpoints(a, b)) {
            continue;
        }
        a = a + m_Startpunkt;
        b = b + m_Startpunkt;
        if (!Kreuzt(a, b, rect)) {
            continue;
        }
        n = k;
        if ((b - a).GetLength() > kKurzerSchnitt) {
            griff = GriffAmFusspunkt(a, b, mitte);
        } else {
            griff = (mitte - a).GetLength() < (mitte - b).GetLength() ? kGriffStart : kGriffEnde;
        }
        return true;
    }
    return false;
}

bool COutlineObject::FindSchnittInRect(CEingabeKontext* context, const CRect& rect) {
    const int anzahl = GetSchnittAnzahl();
    if (anzahl == 0) {
        return false;
    }
    const int aktuell = context->m_EditAuswahl.m_Schnitt;
    const int erste = aktuell >= 1 && aktuell <= anzahl ? aktuell : 1;
    int n = 0;
    int griff = 0;
    if (!FindSchnittGriff(erste, rect, n, griff)) {
        return false;
    }
    ResetSchnittBearbeitung();
    context->Reset(0);
    context->m_EditAuswahl.m_Schnitt = int16_t(n);
    context->m_EditAuswahl.m_PunktIndex = griff;
    context->SetEingabeArt(uint16_t(GetEingabeKommando()));
    context->m_nStichlagenModus = kModusSchnitte;
    return true;
}

bool COutlineObject::SucheTeilungslinie(CEingabeKontext* context, const CRect& rect, int linie) {
    EditAuswahl& a = context->m_EditAuswahl;
    const EditAuswahl vorher = a;
    if (a.m_Teilungslinie != linie) {
        a = EditAuswahl{};
        a.m_Teilungslinie = linie;
        a.m_PunktIndex = 0;
    }
    if (CFlaechenObject::FindStichInRect(context, &rect)) {
        context->m_nStichlagenModus = kModusPunkte;
        return true;
    }
    a = vorher;
    return false;
}

bool COutlineObject::FindKonturPunktInRect(CEingabeKontext* context, const CRect& rect,
                                           const CSFloatVectArray* notiert) {
    EditAuswahl& a = context->m_EditAuswahl;
    const bool punkte = context->m_nStichlagenModus == kModusPunkte && a.m_Teilungslinie == 0;
    const KonturNr k0 = punkte ? Aktuell(*this, a) : KonturNr{};
    const int ab = punkte ? std::max(a.m_PunktIndex, 0) : 0;
    if (SuchePunktAb(*this, context, rect, k0, ab)) {
        return true;
    }
    if (m_Aussenkurve.GetSize() > 0 && IsImRect(RundeVect(m_Startpunkt + m_EndOffset), rect)) {
        NimmPunkt(*this, context, KonturNr{}, m_Aussenkurve.GetSize() - 1);
        context->m_bEndpunktGetroffen = 1;
        context->m_nStichlagenModus = kModusPunkte;
        return true;
    }
    if (m_Aussenkurve.GetSize() > 0 && IsImRect(RundeVect(m_Startpunkt), rect)) {
        NimmPunkt(*this, context, KonturNr{}, 0);
        context->m_bStartpunktGetroffen = 1;
        context->m_nStichlagenModus = kModusPunkte;
        return true;
    }
    if (a.m_Teilungslinie > 0 && SucheTeilungslinie(context, rect, a.m_Teilungslinie)) {
        return true;
    }
    if ((!(k0 == KonturNr{}) || ab > 0) && SuchePunktAb(*this, context, rect, KonturNr{}, 0)) {
        return true;
    }
    if (Teilungslinien.GetCount() > 0 && SucheTeilungslinie(context, rect, 1)) {
        return true;
    }
    return FindKonturSegmentInRect(context, rect, notiert);
}

bool COutlineObject::FindKonturSegmentInRect(CEingabeKontext* context, const CRect& rect,
                                             const CSFloatVectArray* notiert) {
    CRect relativ = rect;
    relativ.OffsetRect(-int(std::lround(m_Startpunkt.x)), -int(std::lround(m_Startpunkt.y)));
    const CFloatVect mitte = RechteckMitte(relativ);
    KonturNr k;
    do {
        CSFloatVectArray* kontur = Kontur(*this, k);
        const int n = kontur->GetSize();
        if (n < 2) {
            continue;
        }
        CSpline spline;
        spline.Create(*kontur, k.art == kLagelinie ? 0 : CSpline::OptionClosed, -1, -1);
        if (spline.IntersectsRect(relativ.left, relativ.top, relativ.right, relativ.bottom) != 1) {
            continue;
        }
        double t = 0.0;
        int16_t segment = 0;
        spline.GetNearestPos(mitte, &t, &segment);
        const double laenge = spline.GetSegmentLength(segment);
        const bool amSchnitt = notiert != nullptr && kontur == notiert &&
                               IsSchnittAnPos(kontur, CSplinePos(t, segment), false);
        int i = segment;
        if (!amSchnitt && t > kSegmentMitte * laenge && i < n - 1) {
            ++i;
        }
        NimmPunkt(*this, context, k, std::min(i, n - 1));
        context->SetEingabeArt(uint16_t(GetEingabeKommando()));
        context->m_nStichlagenModus = kModusPunkte;
        const bool zwischen = !amSchnitt && t >= kZwischenAnfang * laenge && t <= kZwischenEnde * laenge;
        context->m_bSegmentGetroffen = zwischen ? 1 : 0;
        if (zwischen) {
            context->m_SegmentPunkt = mitte;
        }
        return true;
    } while (Naechste(*this, k));
    return false;
}

double COutlineObject::SelectNaechsterKonturPunkt(CEingabeKontext* context, CPoint p) {
    if (context->m_nStichlagenModus != kModusPunkte) {
        return -1.0;
    }
    context->SetEingabeArt(uint16_t(GetEingabeKommando()));
    const CFloatVect ziel(float(p.x), float(p.y));
    double beste = DBL_MAX;
    KonturNr besteKontur;
    int besterPunkt = -1;
    for (int art = kAussen; art <= kVerzahnung; ++art) {
        const int anzahl = art == kAussen ? 1 : Anzahl(*this, art);
        for (int n = 1; n <= anzahl; ++n) {
            const KonturNr k{art, art == kAussen ? 0 : n};
            const CSFloatVectArray& kontur = *Kontur(*this, k);
            for (int j = 0; j < kontur.GetSize(); ++j) {
                const double d = (m_Startpunkt + kontur.GetAt(j) - ziel).GetLength();
                if (besterPunkt < 0 || d < beste) {
                    beste = d;
                    besteKontur = k;
                    besterPunkt = j;
                }
            }
        }
    }
    const double teilung = FindNaechstenPunkt(context, ziel);
    if (besterPunkt < 0) {
        return teilung >= FLT_MAX ? -1.0 : teilung;
    }
    if (teilung < beste) {
        return teilung;
    }
    NimmPunkt(*this, context, besteKontur, besterPunkt);
    return beste;
}
