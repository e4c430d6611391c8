// Tracing a picture block: the coloured region under a design point becomes
// closed help lines, through the vectorising library's exports. Every image
// and edge list the library hands out goes back through its release
// functions on every path, a cancel included.

#include <algorithm>
#include <cmath>

#include "document/bild/BildBaustein.h"
#include "geometry/ContourAnalysis.h"
#include "geometry/OffsetContour.h"
#include "model/Progress.h"
#include "model/StatusProgress.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "pictures/DibImage.h"
#include "platform/core/Profile.h"
#include "vuzevedur/Vuzevedur.h"

namespace {

constexpr const char* kSektion = "AutoTrace";
// The profile's colour tolerance in the library's units, its cleaning value
// as a fraction of the picture, and the curve fit's tolerances relative to
// the picture's smaller side.
constexpr double kToleranzFaktor = 0.255;
constexpr double kSaeubernFaktor = 0.00001;
constexpr double kFitToleranz = 0.003;
constexpr double kFitAbstand = 0.02;
// The progress stages of the tracing.
constexpr int kFortschrittBereich = 300;
constexpr int kFortschrittPhase = 100;
// Every traced point is a pixel centre of a closed contour.
constexpr WORD kSpurPunktArt = 0x404;
// The contour clean-up of traced outlines: near points, deviation, straight
// length and loop tolerance, in design units.
constexpr double kSaeubernAbstand = 5.0;
constexpr double kSaeubernAbweichung = 0.1;
constexpr double kSaeubernGerade = 50.0;
constexpr double kSaeubernSchleife = 1.0;

// The release of what the library handed out, whatever path the tracing takes.
struct RgbaFreigabe {
    DI_IMAGE_VUQ_RGBA* image = nullptr;
    ~RgbaFreigabe() { FreeImage_RGBA(image); }
};
struct KantenFreigabe {
    CEDGE_RGBA_List* edges = nullptr;
    ~KantenFreigabe() { FreeEdgeList(edges); }
};
struct FortschrittEnde {
    ~FortschrittEnde() { DestroyStatusProgress(); }
};

// Without any progress display (no user interface) nothing can cancel, so
// the tracing goes on; with one, its continue flag decides.
bool HatFortschrittsanzeige() {
    return GetStatusProgress() != nullptr || GetCurrentProgressDlg() != nullptr;
}
bool MeldeFortschritt(float fraction) {
    return !HatFortschrittsanzeige() || ReportProgress(fraction);
}
bool FortschrittsSchritt() {
    return !HatFortschrittsanzeige() || StepProgress();
}

// The chain's length in pixels, closed.
double KettenLaenge(const CEDGE_RGBA& edge) {
    double length = 0.0;
    for (const CEDGE_POINT* p = edge.m_pFirst; p != nullptr; p = p->m_pNext) {
        const CEDGE_POINT* q = p->m_pNext != nullptr ? p->m_pNext : edge.m_pFirst;
        length += std::hypot(double(q->m_X) - p->m_X, double(q->m_Y) - p->m_Y);
        if (p == edge.m_pLast) {
            break;
        }
    }
    return length;
}

int ZaehleKnoten(const CEDGE_RGBA_List& edges) {
    int count = 0;
    for (POSITION pos = edges.GetHeadPosition(); pos != nullptr;) {
        const auto* edge = static_cast<const CEDGE_RGBA*>(edges.GetNext(pos));
        for (const CEDGE_POINT* p = edge->m_pFirst; p != nullptr; p = p->m_pNext) {
            ++count;
            if (p == edge->m_pLast) {
                break;
            }
        }
    }
    return count;
}

// One edge's chain as design points at the pixel centres; false on a cancel.
bool KetteAlsPolygon(const CEDGE_RGBA& edge, const CTransform2D& m, CSFloatVectArray& polygon) {
    for (const CEDGE_POINT* p = edge.m_pFirst; p != nullptr; p = p->m_pNext) {
        const CFloatVect design = m.Transform(CFloatVect(p->m_X + 0.5f, -(p->m_Y + 0.5f)));
        polygon.Add(CSFloatVect(design, WORD(p->m_Flags | kSpurPunktArt)));
        if (!FortschrittsSchritt()) {
            return false;
        }
        if (p == edge.m_pLast) {
            break;
        }
    }
    return true;
}

// Closed, cleaned, oriented (outer positive, holes negative) and offset
// outward; false for a polygon too short to be a contour.
bool FormeKontur(CSFloatVectArray& polygon, bool hole, double overlap) {
    if (polygon.GetSize() <= 2) {
        return false;
    }
    polygon.Add(polygon.GetAt(0));
    SimplifyContour(polygon, kSaeubernAbstand, kSaeubernAbweichung, kSaeubernGerade,
                    kSaeubernSchleife, nullptr);
    if (polygon.GetSize() <= 2) {
        return false;
    }
    const int orientation = polygon.ComputeOrientation();
    if ((orientation < 0) != hole) {
        polygon.Reverse();
    }
    if (overlap != 0.0) {
        // Outward for both: an outer contour of positive orientation grows
        // and a hole of negative orientation shrinks for a negative distance.
        OffsetContour(polygon, float(-overlap),
                      OffsetFlags::RemoveLoops | OffsetFlags::RebuildJoints, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr);
        SimplifyContour(polygon, kSaeubernAbstand, kSaeubernAbweichung, kSaeubernGerade,
                        kSaeubernSchleife, nullptr);
    }
    return polygon.GetSize() > 2;
}

}  // namespace

AutoTraceEinstellungen AutoTraceEinstellungen::AusProfil() {
    AutoTraceEinstellungen e;
    e.m_nUeberlappung = int(GetProfileInt(kSektion, "Ueberlappung", e.m_nUeberlappung));
    e.m_nToleranz = int(GetProfileInt(kSektion, "Toleranz", e.m_nToleranz));
    e.m_nSaeubern = int(GetProfileInt(kSektion, "Saeubern", e.m_nSaeubern));
    e.m_nGlaetten = int(GetProfileInt(kSektion, "Glaetten", e.m_nGlaetten));
    e.m_nUndither = int(GetProfileInt(kSektion, "Undither", e.m_nUndither));
    return e;
}

bool CBildBaustein::AutoTrace(const CFloatVect& point, CObList& output) {
    // A missing picture has no pixels to trace, and a display without size
    // no pixel length.
    if (m_bMissing != 0 || !m_pDisplay->IsValid() || m_nWidth == 0 || m_nHeight == 0) {
        return false;
    }
    const int imageWidth = m_pDisplay->GetWidth();
    const int imageHeight = m_pDisplay->GetHeight();
    if (imageWidth <= 0 || imageHeight <= 0) {
        return false;
    }
    RgbaFreigabe image{m_pDisplay->ToRGBA()};
    if (image.image == nullptr) {
        return false;
    }
    const CFloatVect corner =
        m_Origin + CFloatVect(float(m_DisplayOffset.x), float(m_DisplayOffset.y));
    const double sx = double(m_nWidth) / imageWidth;
    const double sy = double(m_nHeight) / imageHeight;
    const CTransform2D m(sx, 0.0, 0.0, sy, corner.x, corner.y);
    const int seedX = int(std::floor((point.x - corner.x) / sx));
    const int seedY = int(std::floor(-(point.y - corner.y) / sy));

    const AutoTraceEinstellungen settings = AutoTraceEinstellungen::AusProfil();
    const double overlap = settings.m_nUeberlappung / 2.0;
    const double tolerance = settings.m_nToleranz * kToleranzFaktor;
    const int toleranceSquared = int(3.0 * tolerance * tolerance);
    const float cleaning = float(settings.m_nSaeubern * kSaeubernFaktor);

    // Three phases of 100 on one bar: each phase reports 0 to 100 from where
    // the last one ended.
    CreateStatusProgress(0);
    FortschrittEnde ende;
    SetProgressRange(0, kFortschrittBereich);
    StartProgressPhase(0);
    if (settings.m_nUndither != 0) {
        DI_IMAGE_VUQ_RGBA* processed = DI_ProcessBitmap(image.image, nullptr, MeldeFortschritt, false,
                                                        true, toleranceSquared, cleaning);
        FreeImage_RGBA(image.image);
        image.image = processed;
        if (image.image == nullptr) {
            return false;
        }
    }
    StartProgressPhase(kFortschrittPhase);
    KantenFreigabe edges{DI_MakeEdgelistFromPoint(image.image, nullptr, MeldeFortschritt, seedX,
                                                  seedY, toleranceSquared, cleaning)};
    FreeImage_RGBA(image.image);
    image.image = nullptr;
    if (edges.edges == nullptr) {
        return false;
    }
    const double side = std::min(m_nPixelWidth, m_nPixelHeight);
    StartProgressPhase(kFortschrittPhase);
    DI_CurveFitting(edges.edges, float(side * kFitToleranz), float(side * kFitToleranz),
                    side * kFitAbstand, double(settings.m_nGlaetten));
    const int nodes = ZaehleKnoten(*edges.edges);
    // The contours step once a node over the last third of the bar.
    SetProgressRange(-2 * nodes, nodes);
    StartProgressPhase(0);
    std::vector<BildKonturGruppe> groups;
    if (!EdgesToContours(edges.edges, m, overlap, groups) || groups.empty()) {
        return false;
    }
    bool added = false;
    for (const CSFloatVectArray& contour : groups.front().m_Konturen) {
        auto* line = new CHelplineBaustein;
        line->SetPolyline(contour);
        line->ResetTransform();
        output.AddTail(line);
        added = true;
    }
    return added;
}

bool CBildBaustein::EdgesToContours(const CEDGE_RGBA_List* edges, const CTransform2D& m,
                                    double overlap, std::vector<BildKonturGruppe>& groups) {
    groups.clear();
    if (edges == nullptr) {
        return true;
    }
    const CFloatVect zero = m.Transform(CFloatVect(0.0f, 0.0f));
    const CFloatVect diagonal = m.Transform(CFloatVect(1.0f, 1.0f));
    const double p = std::hypot(double(diagonal.x) - zero.x, double(diagonal.y) - zero.y);
    const double a = p * p;
    for (POSITION pos = edges->GetHeadPosition(); pos != nullptr;) {
        const auto* outer = static_cast<const CEDGE_RGBA*>(edges->GetNext(pos));
        if (outer->m_Hole != 0) {
            continue;
        }
        BildKonturGruppe group;
        group.m_Farbe = RGB(outer->m_Colour.m_R, outer->m_Colour.m_G, outer->m_Colour.m_B);
        group.m_dUmfang = KettenLaenge(*outer) * p * 2.0;
        group.m_dFlaeche = double(outer->m_RegionPixels) * a;
        std::vector<const CEDGE_RGBA*> chains{outer};
        for (POSITION h = edges->GetHeadPosition(); h != nullptr;) {
            const auto* hole = static_cast<const CEDGE_RGBA*>(edges->GetNext(h));
            if (hole->m_Hole != 0 && hole->m_Region == outer->m_Region) {
                chains.push_back(hole);
            }
        }
        if (group.m_dFlaeche > kMinSpurFlaeche) {
            for (const CEDGE_RGBA* chain : chains) {
                CSFloatVectArray polygon;
                if (!KetteAlsPolygon(*chain, m, polygon)) {
                    groups.clear();
                    return false;
                }
                if (FormeKontur(polygon, chain->m_Hole != 0, overlap)) {
                    group.m_Konturen.emplace_back(polygon);
                }
            }
        }
        if (!group.m_Konturen.empty()) {
            groups.push_back(std::move(group));
        }
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const BildKonturGruppe& x, const BildKonturGruppe& y) {
                         return x.m_dUmfang > y.m_dUmfang;
                     });
    return true;
}
