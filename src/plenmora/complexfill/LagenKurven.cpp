// The contour elements of the complex fill: every contour record becomes one
// curve element whose nodes are the record's stitch-direction chords.

#include <utility>
#include <vector>

#include "geometry/GeoMath.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/KonturPunkte.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"

namespace {

// The chord kinds the fill knows; any other value counts as 0.
int32_t LagenArt(int16_t art) {
    return art >= 1 && art <= 3 ? art : 0;
}

// Closes the point list: a last point farther than kSchliessAbstand from the
// first gets a closing point after it, a nearer one is moved onto the first.
// Chord ends on the closing segment (-1) get its index.
void SchliesseKontur(CSFloatVectArray& points, std::vector<CLagenAbschnitt>& chords) {
    const int n = points.GetUpperBound();
    const CSFloatVect first = points.GetAt(0);
    if ((points.GetAt(n) - first).GetLength() > kSchliessAbstand) {
        points.Add(first);
    } else {
        points.ElementAt(n).x = first.x;
        points.ElementAt(n).y = first.y;
    }
    // The closing segment is the last one whether or not a point was added.
    const int16_t closing = int16_t(points.GetUpperBound() - 1);
    for (CLagenAbschnitt& chord : chords) {
        for (CSplinePos* pos : {&chord.m_Start, &chord.m_Ende}) {
            if (pos->segment == -1) {
                pos->segment = closing;
            }
        }
    }
}

// Removes point k (the short segment's removable end) and keeps the chord
// ends and the kind of the surviving neighbour i in order.
void EntfernePunkt(CSFloatVectArray& points, std::vector<CLagenAbschnitt>& chords, int i, int k) {
    const int n = points.GetUpperBound();
    const uint16_t weg = points.GetAt(k).kind;
    CSFloatVect& bleibt = points.ElementAt(i);
    if ((weg & PointKind::Straight) != 0) {
        bleibt.kind = uint16_t((bleibt.kind & ~PointKind::Curved) | PointKind::Straight);
    }
    const uint16_t vorKind = points.GetAt(i == 0 ? n - 1 : i - 1).kind;
    if ((weg & PointKind::Curved) != 0 && (bleibt.kind & PointKind::Straight) != 0 &&
        ((bleibt.kind & PointKind::Corner) != 0 || (vorKind & PointKind::Straight) != 0)) {
        bleibt.kind = uint16_t((bleibt.kind & ~PointKind::Straight) | PointKind::Curved);
    }
    const double c = SegmentVor(points, k);
    const double d = SegmentNach(points, k);
    for (CLagenAbschnitt& chord : chords) {
        PasseLagenPosAn(chord.m_Start, k, n, c, d);
        PasseLagenPosAn(chord.m_Ende, k, n, c, d);
    }
    points.RemoveAt(k);
    if (k == 0) {
        points.RemoveAt(points.GetUpperBound());
        points.Add(points.GetAt(0));
    }
}

// Segments shorter than kKurzesSegment lose a removable end point, or, beside
// a much longer segment, borrow length from it.
void EntferneKurzeSegmente(CSFloatVectArray& points, std::vector<CLagenAbschnitt>& chords) {
    int i = 0;
    while (i < points.GetUpperBound() && points.GetUpperBound() >= 2) {
        const int n = points.GetUpperBound();
        if (!((points.GetAt(i + 1) - points.GetAt(i)).GetLength() < kKurzesSegment)) {
            ++i;
            continue;
        }
        const bool a = IsPunktEntfernbar(points.GetAt(i)) &&
                       (i != 0 || IsPunktEntfernbar(points.GetAt(n)));
        const bool b = IsPunktEntfernbar(points.GetAt(i + 1)) &&
                       (i + 1 != n || IsPunktEntfernbar(points.GetAt(0)));
        if (!a && !b) {
            ++i;
            continue;
        }
        int k = b ? i + 1 : i;
        const int richtung = GetVerschiebeRichtung(points, k);
        if (richtung != 0 && VerschiebePunkt(points, k, richtung) != 0.0) {
            ++i;
            continue;
        }
        if (b && k == n) {
            k = 0;
        }
        EntfernePunkt(points, chords, i, k);
    }
}

}  // namespace

void CCxOutlineParameter::AddLagenKurve(CLagenKurve& record, int32_t& counter) {
    if (record.m_Punkte.GetUpperBound() < 2) {
        return;
    }
    // The element works on its own copy, so that loading leaves the caller's
    // record as it was.
    auto element = std::make_unique<CCurveElement>();
    element->CreateSourceArrays();
    CSFloatVectArray& points = *element->m_pSourcePoints;
    points.Copy(record.m_Punkte);
    std::vector<CLagenAbschnitt> chords;
    chords.reserve(size_t(record.m_Abschnitte.GetSize()));
    for (INT_PTR i = 0; i < record.m_Abschnitte.GetSize(); ++i) {
        chords.push_back(record.m_Abschnitte[i]);
    }

    SchliesseKontur(points, chords);
    EntferneKurzeSegmente(points, chords);
    if (points.GetUpperBound() < 2) {
        return;
    }

    if (element->m_FirstRail.Create(points, CSpline::OptionClosed, -1, -1) == 0 ||
        element->m_SecondRail.Create(points, CSpline::OptionClosed, -1, -1) == 0) {
        return;
    }
    element->m_pFirstRail = &element->m_FirstRail;
    element->m_pSecondRail = &element->m_SecondRail;
    element->m_nLastSource = int16_t(points.GetUpperBound());
    element->m_nNr = uint16_t(counter);
    element->m_nKonturWert = record.m_Wert;
    element->m_bBesucht = 0;
    element->m_nErledigt = 0;
    element->m_nKonturWort = 1;
    element->SetGebiet(-1);

    CLagenAbschnittArray cleaned;
    for (const CLagenAbschnitt& chord : chords) {
        cleaned.Add(chord);
    }
    BaueKurvenKnoten(element->m_Nodes, element->m_FirstRail, cleaned);
    m_LagenKurven.AddTail(element.release());
    ++counter;
}

void CCxOutlineParameter::BaueKurvenKnoten(CCurveNodeArray& nodes, const CSpline& contour,
                                           const CLagenAbschnittArray& chords) {
    nodes.RemoveAll();
    const double total = contour.GetLength();
    for (INT_PTR i = 0; i < chords.GetSize(); ++i) {
        const CLagenAbschnitt& chord = chords[i];
        CCurveNode node;
        node.m_dForward = contour.GetLengthAtRelPos(chord.m_Ende);
        node.m_dBackward = contour.GetLengthAtRelPos(chord.m_Start);
        node.m_nRowDistance = chord.m_Dichte;
        node.m_nArt = LagenArt(chord.m_Art);
        node.m_nFaecherWort = chord.m_Wort1;
        node.m_nEinzugWort = chord.m_Wort2;
        nodes.Add(node);
    }
    const int n = nodes.GetSize();
    if (n < 2) {
        return;
    }
    // The nodes are packed: their lengths are swapped through copies.
    auto tauschePaar = [&nodes](int i, int j) {
        CCurveNode a = nodes.GetAt(i);
        CCurveNode b = nodes.GetAt(j);
        const double forward = a.m_dForward;
        const double backward = a.m_dBackward;
        a.m_dForward = b.m_dForward;
        a.m_dBackward = b.m_dBackward;
        b.m_dForward = forward;
        b.m_dBackward = backward;
        nodes.SetAt(i, a);
        nodes.SetAt(j, b);
    };
    // Walking forward from the first chord's A end, the last chord's B end
    // comes first when the chords run along the contour; otherwise they were
    // given the other way round.
    const double zuA = GetWrappedDistance(nodes.GetAt(0).m_dBackward,
                                          nodes.GetAt(n - 1).m_dBackward, total, 1);
    const double zuB = GetWrappedDistance(nodes.GetAt(0).m_dBackward,
                                          nodes.GetAt(n - 1).m_dForward, total, 1);
    if (zuA < zuB) {
        for (int i = 0; i < n / 2; ++i) {
            tauschePaar(i, n - 1 - i);
        }
    }
    // The inner chords in the order of their B ends after the previous one;
    // the first and the last keep their places.
    for (int i = 1; i <= n - 2; ++i) {
        const double von = nodes.GetAt(i - 1).m_dForward;
        double best = GetWrappedDistance(von, nodes.GetAt(i).m_dForward, total, 1);
        int found = -1;
        for (int j = i + 1; j <= n - 2; ++j) {
            const double d = GetWrappedDistance(von, nodes.GetAt(j).m_dForward, total, 1);
            if (d < best) {
                best = d;
                found = j;
            }
        }
        if (found >= 0) {
            tauschePaar(i, found);
        }
    }
}

void CCxOutlineParameter::SetDichteAusLage(int16_t density) {
    m_SchabloneVorbereitet = 1;
    PrepareSchablone(double(density));
}

void CCxOutlineParameter::PrepareLagenKurven() {
    for (POSITION pos = m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        const POSITION here = pos;
        CCurveElement* element = m_LagenKurven.GetNext(pos);
        CCurveNodeArray& nodes = element->m_Nodes;
        for (int i = nodes.GetUpperBound(); i >= 0; --i) {
            const CCurveNode node = nodes.GetAt(i);
            if (node.m_dForward == 0.0 && node.m_dBackward == 0.0) {
                nodes.RemoveAt(i, 1);
            }
        }
        element->AddEndLagen(GetMinStichlaenge());
        if (nodes.GetSize() < 2) {
            m_LagenKurven.RemoveAt(here);
            delete element;
        }
    }
}
