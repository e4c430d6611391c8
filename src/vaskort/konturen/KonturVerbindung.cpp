/*
 * Carries stored contour places through node insertion, node deletion and a change of the start
 * node. Rules for a single position do the arithmetic, with t as a length along its segment.
 * Feature points, branch points, connections and cuts pass their places through these rules, and
 * the list functions do this record by record. A negative segment means no place and is left alone
 * by the rules. Deletion needs the curve from before and after it, because merged segments are
 * rescaled by their lengths.
 */
#include "vaskort/konturen/KonturVerbindung.h"

#include "geometry/Spline.h"
#include "vaskort/konturen/Kontur.h"

void PositionNachEinfuegenAnpassen(CSplinePos& pos, const CSplinePos& split) {
    if (pos.segment < 0 || split.segment < 0) {
        return;
    }
    // With a split at t 30 in segment 2, (50, 2) becomes (20, 3) and (10, 4) becomes (10, 5),
    // while (30, 2) stays as the end of the shortened segment.
    if (pos.segment > split.segment) {
        ++pos.segment;
    } else if (pos.segment == split.segment && pos.t > split.t) {
        pos.t -= split.t;
        ++pos.segment;
    }
}

bool PositionNachLoeschenAnpassen(int16_t& segment, double& t, int16_t erster, int16_t anzahl,
                                  const CSpline& alt, const CSpline& neu) {
    const int a = erster;
    // e is the last deleted node. Segment i runs from node i to node i + 1, so with nodes left on
    // both sides, segments a - 1 to e merge into segment a - 1 of neu.
    const int e = erster + anzahl - 1;
    const int n = alt.GetSegmentCount();
    if (anzahl < 1 || a > n || segment < 0) {
        return true;
    }
    const int s = segment;
    // Lost are places between two deleted nodes and, when the deletion reaches an end of the
    // curve, those on the segment next to it, which has no partner to merge with. A range running
    // past the last node loses every place.
    if (e > n || (a <= s && s < e) || (a == 0 && s <= e) || (s == a - 1 && e == n) ||
        (e == n && s >= e)) {
        segment = 0;
        t = 0.0;
        return false;
    }
    double alteLaenge = a > 0 ? alt.GetSegmentLength(a - 1) : 0.0;
    for (int i = a; i < e; ++i) {
        alteLaenge += alt.GetSegmentLength(i);
    }
    if (e < n) {
        alteLaenge += alt.GetSegmentLength(e);
    }
    const double neueLaenge = a > 0 ? neu.GetSegmentLength(a - 1) : 0.0;
    // A stretch without length keeps its positions at the merged node.
    const double f = alteLaenge > 0.0 ? neueLaenge / alteLaenge : 0.0;
    // If node 2 goes from between lengths 30 and 50 and the new segment measures 40, f is 0.5: t
    // 10 in segment 1 becomes 5, and t 20 in segment 2 becomes 40 - (50 - 20) * 0.5 = 25.
    if (s == a - 1) {
        t *= f;
    } else if (s == e) {
        t = neueLaenge - (alt.GetSegmentLength(e) - t) * f;
    }
    // For s == e this yields a - 1, the merged segment. Places before segment a - 1 keep both
    // values.
    if (s >= e) {
        segment = int16_t(s - anzahl);
    }
    return true;
}

bool PositionNachLoeschenAnpassen(CSplinePos& pos, int16_t erster, int16_t anzahl,
                                  const CSpline& alt, const CSpline& neu) {
    int16_t segment = pos.segment;
    double t = pos.t;
    const bool erhalten = PositionNachLoeschenAnpassen(segment, t, erster, anzahl, alt, neu);
    pos.segment = segment;
    pos.t = t;
    return erhalten;
}

void PositionNachRotationAnpassen(CSplinePos& pos, int16_t start, const CSpline& kurve) {
    const int n = kurve.GetSegmentCount();
    if (pos.segment < 0 || start < 0 || start >= n) {
        return;
    }
    // t stays, since rotation only renumbers segments. With 5 segments and start 2, segment 2
    // becomes 0, 4 becomes 2 and 0 becomes 3.
    pos.segment = int16_t(pos.segment >= start ? pos.segment - start : pos.segment + n - start);
}

void IndexNachRotation(int16_t& index, int16_t start, int16_t punktzahl) {
    if (index < 0) {
        return;
    }
    // The closing point repeats the first one, so the wrap uses punktzahl - 1. With 6 points and
    // start 2, index 1 becomes 4, while 0 and 5 both become 3. The caller must pass a start within
    // the contour.
    index = int16_t(index >= start ? index - start : index - start + punktzahl - 1);
}

void MerkPunktNachEinfuegenAnpassen(CMerkPunkt& p, const CSplinePos& split) {
    CSplinePos pos(p.m_T, p.m_Segment);
    PositionNachEinfuegenAnpassen(pos, split);
    p.m_T = pos.t;
    p.m_Segment = pos.segment;
}

bool MerkPunktNachLoeschenAnpassen(CMerkPunkt& p, int16_t erster, int16_t anzahl,
                                   const CSpline& alt, const CSpline& neu) {
    if (p.m_Art == MerkPunktArt::Keine) {
        return true;
    }
    if (!PositionNachLoeschenAnpassen(p.m_Segment, p.m_T, erster, anzahl, alt, neu)) {
        // Replaces the (0, 0) left by the position rule, which would otherwise read as a real
        // place on segment 0.
        p = CMerkPunkt();
        return false;
    }
    return true;
}

void MerkPunktNachRotationAnpassen(CMerkPunkt& p, int16_t start, const CSpline& kurve) {
    if (p.m_Segment < 0 || start < 0) {
        return;
    }
    CSplinePos pos(p.m_T, p.m_Segment);
    PositionNachRotationAnpassen(pos, start, kurve);
    p.m_Segment = pos.segment;
}

// ---- CZweigPunkt ----

void CZweigPunkt::Zuruecksetzen() {
    m_Art = MerkPunktArt::Keine;
    // With segment -1, later insertions and rotations pass over the point.
    m_Segment = -1;
    m_T = 0.0;
    m_Positionen.RemoveAll();
}

void CZweigPunkt::NachEinfuegenAnpassen(const CSplinePos& split) {
    MerkPunktNachEinfuegenAnpassen(*this, split);
    for (int i = 0; i < m_Positionen.GetSize(); ++i) {
        PositionNachEinfuegenAnpassen(m_Positionen.ElementAt(i), split);
    }
}

bool CZweigPunkt::NachLoeschenAnpassen(int16_t erster, int16_t anzahl, const CSpline& alt,
                                       const CSpline& neu) {
    if (m_Art == MerkPunktArt::Keine) {
        return true;
    }
    // The position rule is called directly because the feature-point version would reset only the
    // CMerkPunkt part and leave m_Positionen filled.
    bool erhalten = PositionNachLoeschenAnpassen(m_Segment, m_T, erster, anzahl, alt, neu);
    for (int i = 0; erhalten && i < m_Positionen.GetSize(); ++i) {
        CSplinePos& pos = m_Positionen.ElementAt(i);
        erhalten = PositionNachLoeschenAnpassen(pos, erster, anzahl, alt, neu);
    }
    if (!erhalten) {
        Zuruecksetzen();
    }
    return erhalten;
}

void CZweigPunkt::NachRotationAnpassen(int16_t start, const CSpline& kurve) {
    MerkPunktNachRotationAnpassen(*this, start, kurve);
    for (int i = 0; i < m_Positionen.GetSize(); ++i) {
        PositionNachRotationAnpassen(m_Positionen.ElementAt(i), start, kurve);
    }
}

// ---- CKonturVerbindung ----

bool CKonturVerbindung::IstGueltig() const {
    if (m_Kontur1 == nullptr || m_Kontur2 == nullptr || m_Pos1.segment < 0 || m_Pos2.segment < 0) {
        return false;
    }
    // A contour of 6 points has segments 0 to 4. t is not compared with the segment's length.
    return m_Pos1.segment < m_Kontur1->Punkte().GetSize() - 1 &&
           m_Pos2.segment < m_Kontur2->Punkte().GetSize() - 1;
}

void CKonturVerbindung::NachEinfuegenAnpassen(const CKontur* k, const CSplinePos& split) {
    // Two separate tests, so that a connection with both ends on k has both of them moved.
    if (m_Kontur1 == k) {
        PositionNachEinfuegenAnpassen(m_Pos1, split);
        MerkPunktNachEinfuegenAnpassen(m_Punkt1, split);
    }
    if (m_Kontur2 == k) {
        PositionNachEinfuegenAnpassen(m_Pos2, split);
        MerkPunktNachEinfuegenAnpassen(m_Punkt2, split);
    }
}

void CKonturVerbindung::IndizesVerschieben(const CKontur* k, int16_t ab, int16_t anzahl) {
    auto verschieben = [&](CSplinePos& pos, CMerkPunkt& p) {
        // Whole segments move, without a split: with ab 3 and anzahl 2, segment 3 becomes 5 and 2
        // stays. An unset end at -1 stays too, provided ab is not negative.
        if (pos.segment >= ab) {
            pos.segment = int16_t(pos.segment + anzahl);
        }
        if (p.m_Segment >= ab) {
            p.m_Segment = int16_t(p.m_Segment + anzahl);
        }
    };
    if (m_Kontur1 == k) {
        verschieben(m_Pos1, m_Punkt1);
    }
    if (m_Kontur2 == k) {
        verschieben(m_Pos2, m_Punkt2);
    }
}

void CKonturVerbindung::NachLoeschenAnpassen(const CKontur* k, int16_t index, const CSpline& alt,
                                             const CSpline& neu) {
    if (m_Kontur1 == k) {
        // End and feature point are adapted independently and the results are not passed on. The
        // connection keeps its contours and cost even if a place is lost.
        PositionNachLoeschenAnpassen(m_Pos1, index, 1, alt, neu);
        MerkPunktNachLoeschenAnpassen(m_Punkt1, index, 1, alt, neu);
    }
    if (m_Kontur2 == k) {
        PositionNachLoeschenAnpassen(m_Pos2, index, 1, alt, neu);
        MerkPunktNachLoeschenAnpassen(m_Punkt2, index, 1, alt, neu);
    }
}

void CKonturVerbindung::NachRotationAnpassen(const CKontur* k, int16_t start,
                                             const CSpline& kurve) {
    if (m_Kontur1 == k) {
        PositionNachRotationAnpassen(m_Pos1, start, kurve);
        MerkPunktNachRotationAnpassen(m_Punkt1, start, kurve);
    }
    if (m_Kontur2 == k) {
        PositionNachRotationAnpassen(m_Pos2, start, kurve);
        MerkPunktNachRotationAnpassen(m_Punkt2, start, kurve);
    }
}

// ---- CZweigSchnitt ----

void CZweigSchnitt::Zuruecksetzen() {
    m_ZweigPunkt.Zuruecksetzen();
    m_GegenPunkt = CMerkPunkt();
    // Segment -1 makes IstGueltig false and lets later adaptations pass the cut by.
    m_Pos1 = CSplinePos(0.0, -1);
    m_Pos2 = CSplinePos(0.0, -1);
    m_Kosten = -1.0;
}

bool CZweigSchnitt::IstGueltig(const CKontur* kontur) const {
    // kontur must not be null. Only the two ends are tested, not the branch point or counter
    // point.
    const int segmente = kontur->Punkte().GetSize() - 1;
    return m_Pos1.segment >= 0 && m_Pos2.segment >= 0 && m_Pos1.segment < segmente &&
           m_Pos2.segment < segmente;
}

void CZweigSchnitt::NachEinfuegenAnpassen(const CSplinePos& split) {
    m_ZweigPunkt.NachEinfuegenAnpassen(split);
    MerkPunktNachEinfuegenAnpassen(m_GegenPunkt, split);
    PositionNachEinfuegenAnpassen(m_Pos1, split);
    PositionNachEinfuegenAnpassen(m_Pos2, split);
}

bool CZweigSchnitt::AnGeloeschtePunkteAnpassen(int16_t erster, int16_t anzahl, const CSpline& alt,
                                               const CSpline& neu) {
    // After a loss, the parts behind it still hold places of alt, so nothing short of a full reset
    // leaves the cut consistent. A cut that was already reset yields true, having no place left to
    // lose; IstGueltig tells whether it is usable.
    const bool erhalten = m_ZweigPunkt.NachLoeschenAnpassen(erster, anzahl, alt, neu) &&
                          MerkPunktNachLoeschenAnpassen(m_GegenPunkt, erster, anzahl, alt, neu) &&
                          PositionNachLoeschenAnpassen(m_Pos1, erster, anzahl, alt, neu) &&
                          PositionNachLoeschenAnpassen(m_Pos2, erster, anzahl, alt, neu);
    if (!erhalten) {
        Zuruecksetzen();
    }
    return erhalten;
}

void CZweigSchnitt::NachRotationAnpassen(int16_t start, const CSpline& kurve) {
    m_ZweigPunkt.NachRotationAnpassen(start, kurve);
    MerkPunktNachRotationAnpassen(m_GegenPunkt, start, kurve);
    PositionNachRotationAnpassen(m_Pos1, start, kurve);
    PositionNachRotationAnpassen(m_Pos2, start, kurve);
}

// ---- Lists ----

void VerbindungenKopieren(CVerbindungsListe& ziel, const CVerbindungsListe& quelle) {
    for (POSITION pos = quelle.GetHeadPosition(); pos != nullptr;) {
        // Entries already in ziel stay. The copies refer to the same CKontur objects as the
        // originals.
        ziel.AddTail(new CKonturVerbindung(*quelle.GetNext(pos)));
    }
}

void VerbindungenNachEinfuegen(CVerbindungsListe& liste, const CKontur* k,
                               const CSplinePos& split) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        liste.GetNext(pos)->NachEinfuegenAnpassen(k, split);
    }
}

void VerbindungenNachLoeschen(CVerbindungsListe& liste, const CKontur* k, int16_t index,
                              const CSpline& alt, const CSpline& neu) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        liste.GetNext(pos)->NachLoeschenAnpassen(k, index, alt, neu);
    }
}

void VerbindungenNachRotation(CVerbindungsListe& liste, const CKontur* k, int16_t start,
                              const CSpline& kurve) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        liste.GetNext(pos)->NachRotationAnpassen(k, start, kurve);
    }
}

void ZweigPunkteKopieren(CZweigPunktListe& ziel, const CZweigPunktListe& quelle) {
    for (POSITION pos = quelle.GetHeadPosition(); pos != nullptr;) {
        ziel.AddTail(new CZweigPunkt(*quelle.GetNext(pos)));
    }
}

void ZweigSchnitteKopieren(CZweigSchnittListe& ziel, const CZweigSchnittListe& quelle) {
    for (POSITION pos = quelle.GetHeadPosition(); pos != nullptr;) {
        ziel.AddTail(new CZweigSchnitt(*quelle.GetNext(pos)));
    }
}

void ZweigSchnitteNachEinfuegen(CZweigSchnittListe& liste, const CSplinePos& split) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        liste.GetNext(pos)->NachEinfuegenAnpassen(split);
    }
}

void ZweigSchnitteNachLoeschen(CZweigSchnittListe& liste, int16_t index, const CSpline& alt,
                               const CSpline& neu) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        // The fixed count of 1 means that alt and neu must differ by just the node at index.
        liste.GetNext(pos)->AnGeloeschtePunkteAnpassen(index, 1, alt, neu);
    }
}

void ZweigSchnitteNachRotation(CZweigSchnittListe& liste, int16_t start, const CSpline& kurve) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        liste.GetNext(pos)->NachRotationAnpassen(start, kurve);
    }
}

bool HatZweigSchnitt(const CZweigSchnittListe& liste, const CMerkPunkt& p) {
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CZweigPunkt& z = liste.GetNext(pos)->m_ZweigPunkt;
        // t is compared without tolerance, so p must have gone through the same adaptations as the
        // cut's branch point. A reset cut matches only a point of kind Keine with segment -1 and t
        // 0.
        if (z.m_Art == p.m_Art && z.m_Segment == p.m_Segment && z.m_T == p.m_T) {
            return true;
        }
    }
    return false;
}
