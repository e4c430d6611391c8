// Row ends inside the interlock zones of a gradient area: the records a zone
// leaves on the rows, and the ends placed from them, so that the rows of two
// neighbouring areas mesh like teeth.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "plenmora/gradientareas/FarbVerlaufParameter.h"
#include "plenmora/gradientareas/Verzahnung.h"
#include "plenmora/gradientareas/VerzahnungsPaarung.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

// A row crossing this close to the zone still ends inside it.
constexpr double kZonenToleranz = 1.0;
// A partner outline met nearer than this to the first crossing is where the
// zone begins, not a limit inside it.
constexpr double kAnfangsToleranz = 1e-6;

// The curve continued straight along its end tangents (once, by length)
// as an open spline; false for fewer than 2 distinct points.
bool VerlaengerteKurve(const CSFloatVectArray& points, double length, CSpline& out) {
    const int n = int(points.GetSize());
    if (n < 2) {
        return false;
    }
    const CSFloatVect a = points.GetAt(0);
    const CSFloatVect b = points.GetAt(1);
    const CSFloatVect y = points.GetAt(n - 2);
    const CSFloatVect z = points.GetAt(n - 1);
    CFloatVect anfang(double(a.x) - b.x, double(a.y) - b.y);
    CFloatVect ende(double(z.x) - y.x, double(z.y) - y.y);
    if (anfang.GetLength() <= 0.0 || ende.GetLength() <= 0.0) {
        return false;
    }
    anfang = anfang * (length / anfang.GetLength());
    ende = ende * (length / ende.GetLength());
    CSFloatVectArray copy;
    copy.SetSize(0, n + 2);
    copy.Add(CSFloatVect(CFloatVect(a.x, a.y) + anfang, a.kind));
    copy.Append(points);
    copy.Add(CSFloatVect(CFloatVect(z.x, z.y) + ende, z.kind));
    return out.Create(copy, 0, -1, -1) == 1;
}

// Where the row first meets curve, along the row; -1.0 without a meeting.
double ErsterSchnitt(const CHashZeile& row, const CSpline& curve, const CFloatVect& direction) {
    CXSplineLineArray xs;
    row.Schneide(curve, direction, xs);
    return xs.GetSize() > 0 ? xs.GetAt(0).distance : -1.0;
}

// The direction of a record whose crossings coincide: towards the row's
// last crossing when that lies nearer the crossing than its first.
int16_t RichtungBeiGleichenKreuzungen(const CHashZeile& row, double crossing) {
    const CHashElement* first = row.GetFirstElement();
    const CHashElement* last = row.GetLastElement();
    if (first == nullptr || last == nullptr || first == last ||
        first->m_fAbstand == last->m_fAbstand) {
        return 0;
    }
    return std::abs(last->m_fAbstand - crossing) < std::abs(first->m_fAbstand - crossing) ? 1
                                                                                          : -1;
}

// The row's crossing inside [from, to] (either order, with the tolerance)
// nearest to target; null without one.
CHashElement* KreuzungInZone(const CHashZeile& row, double from, double to, double target) {
    const double lo = std::min(from, to) - kZonenToleranz;
    const double hi = std::max(from, to) + kZonenToleranz;
    CHashElement* best = nullptr;
    for (POSITION pos = row.m_Elemente.GetHeadPosition(); pos != nullptr;) {
        CHashElement* e = row.m_Elemente.GetNext(pos);
        if (e == nullptr || e->IsExtra() || e->m_fAbstand < lo || e->m_fAbstand > hi) {
            continue;
        }
        if (best == nullptr ||
            std::abs(e->m_fAbstand - target) < std::abs(best->m_fAbstand - target)) {
            best = e;
        }
    }
    return best;
}

void EntferneMarken(CHashZeile& row, int32_t key) {
    for (POSITION pos = row.m_Marken.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CHashMarke* m = row.m_Marken.GetNext(pos);
        if (m != nullptr && m->m_nKey == key) {
            row.m_Marken.RemoveAt(here);
            delete m;
        }
    }
}

// A row's record of the zone in work, with its working copy.
struct ZonenZeile {
    CHashZeile* row = nullptr;
    CHashMarke* mark = nullptr;
    CVerzahnungsZeile rec;
};

CVerzahnungsZeile AlsRecord(const CHashMarke& m) {
    CVerzahnungsZeile r;
    r.m_nSchluessel = m.m_nKey;
    r.m_fErste = m.m_dErsteKreuzung;
    r.m_fZweite = m.m_dZweiteKreuzung;
    r.m_fGrenze = m.m_dGrenze;
    r.m_nRichtung = m.m_nRichtung;
    r.m_fEnde = m.m_dAbstand;
    return r;
}

// Moves the row's crossing at the zone's far side to the end, when the end
// keeps the crossings in their order along the row.
void VerschiebeKreuzung(CHashZeile& row, const CVerzahnungsZeile& r, const CFloatVect& direction) {
    if (!CVerzahnungsZeile::IstGesetzt(r.m_fEnde)) {
        return;
    }
    CHashElement* e = KreuzungInZone(row, r.m_fErste, r.m_fZweite, r.m_fZweite);
    if (e == nullptr) {
        return;
    }
    double lo = -HUGE_VAL;
    double hi = HUGE_VAL;
    for (POSITION pos = row.m_Elemente.GetHeadPosition(); pos != nullptr;) {
        const CHashElement* other = row.m_Elemente.GetNext(pos);
        if (other == e) {
            continue;
        }
        if (other->m_fAbstand <= e->m_fAbstand) {
            lo = std::max(lo, double(other->m_fAbstand));
        } else {
            hi = std::min(hi, double(other->m_fAbstand));
        }
    }
    if (r.m_fEnde <= lo || r.m_fEnde >= hi) {
        return;
    }
    e->m_fAbstand = float(r.m_fEnde);
    e->m_Punkt = row.GetPunktBeiAbstand(r.m_fEnde, direction);
}

// The turns of the rows' records recs (one per row of zeilen): consecutive
// rows paired from the first row that holds a record; a row whose neighbour
// holds none turns alone. Both areas of a zone share the rows of their
// group, so the pairing is the same on both sides.
std::vector<CVerzahnungsWende> Wenden(const std::vector<ZonenZeile>& zeilen,
                                      const std::vector<CVerzahnungsZeile*>& recs) {
    std::vector<CVerzahnungsWende> turns;
    turns.reserve(zeilen.size());
    for (size_t i = 0; i < zeilen.size(); ++i) {
        CVerzahnungsWende w;
        w.m_pZeile1 = zeilen[i].row;
        w.m_pRecord1 = recs[i];
        if (i + 1 < zeilen.size() &&
            zeilen[i + 1].row->GetNummer() == zeilen[i].row->GetNummer() + 1) {
            ++i;
            w.m_pZeile2 = zeilen[i].row;
            w.m_pRecord2 = recs[i];
        }
        turns.push_back(w);
    }
    return turns;
}

}  // namespace

int CFarbVerlaufParameter::VerzahnungsZeilen(CHashList& rows, const CFarbVerlaufsNachbar& n,
                                             const CFloatVect& direction, bool getauscht) const {
    const CSFloatVectArray* own = n.m_pVerzahnung;
    if (own == nullptr) {
        return 0;
    }
    // The zone's second curve: the pair of the first, the same curve twice
    // for a curve without pair.
    const CSFloatVectArray* second = own;
    for (POSITION pos = m_Verzahnungslinien.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArrayList* pair = m_Verzahnungslinien.GetNext(pos);
        if (pair != nullptr && pair->GetCount() == 2) {
            if (pair->GetAt(0) == own) {
                second = pair->GetAt(1);
            } else if (pair->GetAt(1) == own) {
                second = pair->GetAt(0);
            }
        }
    }
    // Seen from the partner, the zone runs the other way.
    if (getauscht) {
        std::swap(own, second);
    }
    CSpline first;
    CSpline paired;
    if (!VerlaengerteKurve(*own, kKurvenVerlaengerung, first) ||
        !VerlaengerteKurve(*second, kKurvenVerlaengerung, paired)) {
        return 0;
    }
    CFarbVerlaufsGebiet* partner = getauscht ? m_pAktuellesGebiet : n.m_pPartner;
    if (partner != nullptr && partner->m_bUmrissGebaut == 0) {
        partner->KonturAufbauen();
    }
    const CSpline* partnerOutline =
        partner != nullptr && partner->m_bUmrissGebaut != 0 ? &partner->m_UmrissSpline : nullptr;

    int count = 0;
    CXSplineLineArray xs;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        CHashZeile* row = rows.GetNext(pos);
        if (row == nullptr) {
            continue;
        }
        EntferneMarken(*row, n.m_nLaufNr);
        const double s = ErsterSchnitt(*row, paired, direction);
        const double f = second == own ? s : ErsterSchnitt(*row, first, direction);
        const CHashElement* ende = s == -1.0 || f == -1.0 ? nullptr : KreuzungInZone(*row, f, s, s);
        if (ende == nullptr) {
            continue;
        }
        const int16_t richtung = s > f ? 1 : s < f ? -1 : RichtungBeiGleichenKreuzungen(*row, s);
        // Where the outline ends inside the zone (the zone leaves the contour
        // at a flat angle), the row's own crossing there is as deep as the
        // end may go: beyond it the stitches would leave the area.
        double grenze =
            (double(ende->m_fAbstand) - s) * richtung < 0.0 ? double(ende->m_fAbstand) : s;
        if (partnerOutline != nullptr && richtung != 0) {
            row->Schneide(*partnerOutline, direction, xs);
            const double zone = (s - f) * richtung;
            double naechste = HUGE_VAL;
            for (int k = 0; k < xs.GetSize(); ++k) {
                const double tiefe = (xs.GetAt(k).distance - f) * richtung;
                if (tiefe > kAnfangsToleranz && tiefe <= zone) {
                    naechste = std::min(naechste, tiefe);
                }
            }
            if (naechste != HUGE_VAL) {
                const double g = f + richtung * naechste - richtung * m_FVMindestRandAbstand;
                if ((g - f) * richtung < (grenze - f) * richtung) {
                    grenze = g;
                }
            }
        }
        CHashMarke* mark = row->AddMarke(n.m_nLaufNr, CHashMarke::kUngesetzt, richtung);
        mark->m_Zone[0] = n.m_pErstes != nullptr ? n.m_pErstes->m_VerzahnungVon : CSplinePos();
        mark->m_Zone[1] = n.m_pLetztes != nullptr ? n.m_pLetztes->m_VerzahnungBis : CSplinePos();
        mark->m_dErsteKreuzung = f;
        mark->m_dZweiteKreuzung = s;
        mark->m_dGrenze = grenze;
        ++count;
    }
    return count;
}

namespace {

// The rows of rows that hold a record keyed key, with working copies.
std::vector<ZonenZeile> ZeilenMitRecord(CHashList& rows, int32_t key) {
    std::vector<ZonenZeile> zeilen;
    zeilen.reserve(size_t(rows.GetCount()));
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        CHashZeile* row = rows.GetNext(pos);
        CHashMarke* mark = row != nullptr ? row->FindMarke(key) : nullptr;
        if (mark != nullptr) {
            zeilen.push_back(ZonenZeile{row, mark, AlsRecord(*mark)});
        }
    }
    return zeilen;
}

}  // namespace

void CFarbVerlaufParameter::SetzeZeilenEnden(CHashList& rows, const CFarbVerlaufsNachbar& n,
                                             const CFloatVect& direction,
                                             const COutlineParameter* owner,
                                             CHashList* partnerRows) const {
    std::vector<ZonenZeile> zeilen = ZeilenMitRecord(rows, n.m_nLaufNr);
    if (zeilen.empty()) {
        return;
    }
    std::vector<CVerzahnungsZeile*> eigene(zeilen.size());
    for (size_t i = 0; i < zeilen.size(); ++i) {
        eigene[i] = &zeilen[i].rec;
    }
    std::vector<CVerzahnungsWende> turns = Wenden(zeilen, eigene);
    const bool partnerFertig = n.m_pPartner != nullptr && n.m_pPartner->m_bFertig != 0;
    if (n.m_nArt == 0) {
        // Not simulated: this side reaches towards a partner still to come.
        if (!partnerFertig) {
            VerlaengereGegenPartner(turns, m_FVStichUeberlapp, direction);
        }
    } else if (m_FVReihe.GetSize() > 0) {
        // The partner's records on the same rows, seen from its side: the
        // crossings exchanged, the direction turned, its limit this side's
        // first crossing.
        std::vector<ZonenZeile> partnerZeilen;
        if (partnerRows != nullptr) {
            // The partner's own rows, with the records its zone left there.
            partnerZeilen = ZeilenMitRecord(*partnerRows, n.m_nLaufNr);
        } else {
            partnerZeilen.resize(zeilen.size());
            for (size_t i = 0; i < zeilen.size(); ++i) {
                CVerzahnungsZeile& p = partnerZeilen[i].rec;
                partnerZeilen[i].row = zeilen[i].row;
                p.m_nSchluessel = zeilen[i].rec.m_nSchluessel;
                p.m_fErste = zeilen[i].rec.m_fZweite;
                p.m_fZweite = zeilen[i].rec.m_fErste;
                p.m_fGrenze = zeilen[i].rec.m_fErste;
                p.m_nRichtung = int16_t(-zeilen[i].rec.m_nRichtung);
            }
        }
        std::vector<CVerzahnungsZeile*> partnerRecs(partnerZeilen.size());
        for (size_t i = 0; i < partnerZeilen.size(); ++i) {
            partnerRecs[i] = &partnerZeilen[i].rec;
        }
        std::vector<CVerzahnungsWende> partnerTurns = Wenden(partnerZeilen, partnerRecs);
        std::vector<CVerzahnungsWende>& fest = partnerFertig ? partnerTurns : turns;
        std::vector<CVerzahnungsWende>& spaeter = partnerFertig ? turns : partnerTurns;
        const INT_PTR reihe = m_FVReihe.GetSize();
        for (size_t k = 0; k < fest.size(); ++k) {
            SetzeAnteil(fest[k], m_FVReihe.GetAt(INT_PTR(k) % reihe), m_FVStichUeberlapp / 2.0,
                        false);
        }
        // Only this side's ends reach the stitches: the partner's later
        // ends are not needed when this side is the fixed one.
        if (partnerFertig) {
            UeberlappeSpaetereSeite(fest, spaeter, direction, owner);
        }
        for (CVerzahnungsWende& t : fest) {
            for (CVerzahnungsZeile* r : {t.m_pRecord1, t.m_pRecord2}) {
                if (r != nullptr) {
                    r->SetVerzahnungsEnde(r->m_fEnde);
                }
            }
        }
        EntferneGraeben(turns, m_FVMindestDiffGraben, m_bErweiterterRand != 0);
    }
    for (ZonenZeile& z : zeilen) {
        z.rec.SetVerzahnungsEnde(z.rec.m_fEnde);
        z.mark->m_dAbstand = z.rec.m_fEnde;
        VerschiebeKreuzung(*z.row, z.rec, direction);
    }
}

void CFarbVerlaufParameter::UeberlappeSpaetereSeite(std::vector<CVerzahnungsWende>& fest,
                                                    std::vector<CVerzahnungsWende>& spaeter,
                                                    const CFloatVect& direction,
                                                    const COutlineParameter* owner) const {
    std::vector<double> festOrte(fest.size());
    for (size_t k = 0; k < fest.size(); ++k) {
        festOrte[k] = WendenOrt(fest[k]);
    }
    std::vector<double> spaeterOrte(spaeter.size());
    std::vector<bool> gesetzt(spaeter.size());
    for (size_t k = 0; k < spaeter.size(); ++k) {
        spaeterOrte[k] = WendenOrt(spaeter[k]);
        gesetzt[k] = WendenTiefe(spaeter[k], false) != CVerzahnungsZeile::kUngesetzt;
    }
    const std::vector<CWendenPaar> links = m_FVMethodeStarkeVerzahnung != 0
                                               ? PaareStark(festOrte, spaeterOrte)
                                               : PaareEinfach(festOrte, spaeterOrte, gesetzt);
    for (const CWendenPaar& l : links) {
        const double overlap = m_FVStichUeberlapp + (l.m_bZweite ? m_FVStichUeberlappExtra : 0.0);
        Ueberlappe(spaeter[size_t(l.m_nSpaeter)], fest[size_t(l.m_nFest)], overlap, direction);
    }
    if (m_FVMethodeStarkeVerzahnung == 0 || owner == nullptr) {
        return;
    }
    // Where a later turn lies more than a row (with the spread) away from the
    // neighbour of its fixed turn, it covers the gap against that one too.
    const double faktor = m_fSpreizung * (m_bErweiterterRand != 0 ? 1.0 : 2.0);
    std::vector<bool> verknuepft(fest.size(), false);
    for (const CWendenPaar& l : links) {
        verknuepft[size_t(l.m_nFest)] = true;
    }
    for (size_t k = 0; k + 1 < fest.size(); ++k) {
        if (!verknuepft[k] || !verknuepft[k + 1]) {
            continue;
        }
        for (size_t seite = 0; seite < 2; ++seite) {
            const size_t von = seite == 0 ? k : k + 1;
            const size_t gegen = seite == 0 ? k + 1 : k;
            int best = -1;
            for (const CWendenPaar& l : links) {
                if (l.m_nFest == int(von) &&
                    (best < 0 || std::abs(spaeterOrte[size_t(l.m_nSpaeter)] - festOrte[gegen]) <
                                     std::abs(spaeterOrte[size_t(best)] - festOrte[gegen]))) {
                    best = l.m_nSpaeter;
                }
            }
            const CHashZeile* row = fest[gegen].m_pZeile1;
            if (best >= 0 && row != nullptr &&
                WeitAuseinander(spaeter[size_t(best)], fest[gegen], direction,
                                faktor * owner->GetZeilenAbstand(*row))) {
                Ueberlappe(spaeter[size_t(best)], fest[gegen], m_FVStichUeberlapp, direction);
            }
        }
    }
}
