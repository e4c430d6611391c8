// A centre line handed in by the caller.

#include "geometry/ContourAnalysis.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// A given centre line gets a point every kVerdichtSchritt along segments that
// are longer than kVerdichtGrenze, so that the layer search finds enough
// places along it.
constexpr double kVerdichtGrenze = 200.0;
constexpr double kVerdichtSchritt = 100.0;

}  // namespace

void CKontur::MittelLinieVorgeben(const CSFloatVectArray& punkte) {
    MittelLinienDatenLoeschen();
    punkte.CopyTo(m_MittelLinie);
    // A centre line is no closed contour, whatever the caller's points say.
    SetPointKinds(m_MittelLinie, 0, PointKind::Closed);
    auto kurve = std::make_unique<CSpline>();
    kurve->Create(m_MittelLinie, 0, -1, -1);

    int eingefuegt = 0;  // points inserted in front of the current segment's start
    for (int i = 0; i < kurve->GetSegmentCount(); ++i) {
        const int start = i + eingefuegt;
        const uint16_t kind = uint16_t(m_MittelLinie.GetAt(start).kind & PointKind::SegmentBits);
        const double laenge = kurve->GetSegmentLength(i);
        int hier = 0;
        for (double s = 0.0; laenge - s > kVerdichtGrenze;) {
            s += kVerdichtSchritt;
            ++hier;
            m_MittelLinie.InsertAt(start + hier, CSFloatVect(kurve->GetPoint(s, i), kind));
        }
        eingefuegt += hier;
    }
    kurve->Create(m_MittelLinie, 0, -1, -1);
    m_MittelLinienKurve = std::move(kurve);
    ZerlegeInElemente(*m_MittelLinienKurve, m_MittelLinienElemente);
    MittelLinienStueckeBilden();
}
