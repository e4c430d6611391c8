#include <memory>
#include <new>
#include <optional>

#include "platform/core/Tick.h"
#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/edges/Background.h"
#include "vuzevedur/edges/DistanceMap.h"
#include "vuzevedur/edges/EdgeTracer.h"
#include "vuzevedur/postprocess/RegionWork.h"
#include "vuzevedur/records/Colour.h"
#include "vuzevedur/records/Images.h"
#include "vuzevedur/records/Settings.h"
#include "vuzevedur/records/Timing.h"
#include "vuzevedur/regions/RegionFill.h"

namespace {

using CEdgeListPtr = std::unique_ptr<CEDGE_RGBA_List>;

// The progress points of the two exports: the first three are tested.
struct CFortschrittsPunkte {
    float m_Bilder;
    float m_Regionen;
    float m_Nachbearbeitet;
};
constexpr CFortschrittsPunkte kAlleRegionen{0.3f, 0.6f, 0.8f};
constexpr CFortschrittsPunkte kPunktRegion{0.1f, 0.5f, 0.8f};
constexpr float kFertig = 1.0f;

// The region of the point is number 2 (every other pixel is region 1).
constexpr int kPunktRegionNummer = 2;

// The edge list of one call: the work picture, the region map and table live
// as long as it. The caller's picture is only read, so it serves as the
// colour source and the picture the regions are built from; the work picture
// B receives the region colours, which the statistics paint at every pixel
// (every pixel lies in a region then), so it is not copied first.
class CKantenListenErzeugung {
public:
    CKantenListenErzeugung(const DI_IMAGE_VUQ_RGBA& picture, AbstaendeZuGrenzen* distances,
                           VuzevedurProgress progress, int tolerance, float sizeFraction)
        : m_Picture(picture),
          m_Distances(distances),
          m_Progress(progress),
          m_Settings(CArbeitsEinstellungen::For(picture.m_Width, picture.m_Height, tolerance,
                                                sizeFraction)),
          m_Start(GetTickCount()) {}

    // The edges of every region but the background ones.
    CEdgeListPtr Alle(bool outerBackgroundOnly, bool findBackground, PIXEL background) {
        if (!ErzeugeArbeitsbilder() || !Report(kAlleRegionen.m_Bilder)) {
            return nullptr;
        }
        const CHintergrundWahl choice =
            WaehleHintergrund(outerBackgroundOnly, findBackground, background);
        const int regionCount = MakeRegions(m_Picture, *m_M, m_Settings.m_Toleranz);
        SchreibeZeit("Nach MakeRegions", m_Start);
        if (!Report(kAlleRegionen.m_Regionen)) {
            return nullptr;
        }
        return Fertigstellen(regionCount, 1, -1, choice, kAlleRegionen);
    }

    // The edges of the region of similar colour around (x, y), inside the
    // picture.
    CEdgeListPtr AmPunkt(int x, int y) {
        if (!ErzeugeArbeitsbilder() || !Report(kPunktRegion.m_Bilder)) {
            return nullptr;
        }
        const int regionCount = PunktRegion(m_Picture, *m_M, x, y, m_Settings.m_Toleranz);
        if (!Report(kPunktRegion.m_Regionen)) {
            return nullptr;
        }
        return Fertigstellen(regionCount, kPunktRegionNummer, kPunktRegionNummer,
                             CHintergrundWahl{}, kPunktRegion);
    }

private:
    bool Report(float fraction) { return m_Progress == nullptr || m_Progress(fraction); }

    bool ErzeugeArbeitsbilder() {
        m_B = MakeRgbaImageToOverwrite(m_Picture.m_Width, m_Picture.m_Height);
        if (!m_B) {
            return false;
        }
        m_M = std::make_unique<CRegionMap>(m_Picture.m_Width, m_Picture.m_Height,
                                           EBlockNutzung::Ganz);
        return true;
    }

    // The detected colour (when asked and found) or the given one; no
    // background when the detection finds none.
    CHintergrundWahl WaehleHintergrund(bool outerBackgroundOnly, bool findBackground,
                                       PIXEL background) const {
        CHintergrundWahl choice;
        choice.m_Toleranz = m_Settings.m_Toleranz;
        choice.m_Farbe = background;
        if (findBackground) {
            const std::optional<PIXEL> found = FindeHintergrund(m_Picture, m_Settings.m_Toleranz);
            if (!found) {
                return choice;
            }
            choice.m_Farbe = *found;
        }
        choice.m_Modus =
            outerBackgroundOnly ? EHintergrundModus::Aussen : EHintergrundModus::Alle;
        return choice;
    }

    // Post-processing, distance map and edges of the regions first to last
    // (-1: to the table's end, which the post-processing may have extended
    // with regions split off).
    CEdgeListPtr Fertigstellen(int regionCount, int first, int last,
                               const CHintergrundWahl& background,
                               const CFortschrittsPunkte& points) {
        CRegionsArbeit work(m_Picture, *m_B, *m_M, m_Regions, m_Settings);
        work.Run(regionCount, nullptr, 0.0f, 1.0f);
        if (!Report(points.m_Nachbearbeitet)) {
            return nullptr;
        }
        if (m_Distances != nullptr) {
            FuelleAbstandsKarte(*m_M, m_Regions, *m_Distances);
            SchreibeZeit("Nach Abstaenden", m_Start);
        }
        auto list = std::make_unique<CEDGE_RGBA_List>();
        CKantenVerfolgung tracing(*m_M, m_Regions);
        tracing.BaueListe(*list, first, last < 0 ? int(m_Regions.GetSize()) - 1 : last,
                          background);
        SchreibeZeit("Nach Kantenverfolgung", m_Start);
        Report(kFertig);  // the answer no longer matters
        return list;
    }

    const DI_IMAGE_VUQ_RGBA& m_Picture;
    AbstaendeZuGrenzen* m_Distances;
    VuzevedurProgress m_Progress;
    CArbeitsEinstellungen m_Settings;
    DWORD m_Start;
    CRgbaImagePtr m_B;
    std::unique_ptr<CRegionMap> m_M;
    CRegionArray m_Regions;
};

bool IstBild(const DI_IMAGE_VUQ_RGBA* picture) {
    return picture != nullptr && picture->m_Width >= 0 && picture->m_Height >= 0 &&
           (picture->m_Rows != nullptr || picture->m_Width == 0 || picture->m_Height == 0);
}

// A distance map is written at every pixel of the picture: one of another
// size would be written out of its bounds.
bool PasstKarte(const DI_IMAGE_VUQ_RGBA& picture, const AbstaendeZuGrenzen* map) {
    if (map == nullptr) {
        return true;
    }
    if (map->m_Width != picture.m_Width || map->m_Height != picture.m_Height) {
        return false;
    }
    const bool empty = map->m_Width == 0 || map->m_Height == 0;
    return empty || (map->m_Abstaende != nullptr && map->m_Regionen != nullptr);
}

}  // namespace

CEDGE_RGBA_List* DI_MakeEdgelist(DI_IMAGE_VUQ_RGBA* picture, AbstaendeZuGrenzen* distanceMap,
                                 VuzevedurProgress progress, int tolerance, float sizeFraction,
                                 bool outerBackgroundOnly, bool findBackground,
                                 PIXEL background) {
    if (!IstBild(picture) || !PasstKarte(*picture, distanceMap)) {
        return nullptr;
    }
    try {
        CKantenListenErzeugung making(*picture, distanceMap, progress, tolerance, sizeFraction);
        return making.Alle(outerBackgroundOnly, findBackground, background).release();
    } catch (...) {
        // Work pictures, maps and a half-built list are released by their owners.
        return nullptr;
    }
}

CEDGE_RGBA_List* DI_MakeEdgelistFromPoint(DI_IMAGE_VUQ_RGBA* picture,
                                          AbstaendeZuGrenzen* distanceMap,
                                          VuzevedurProgress progress, int x, int y, int tolerance,
                                          float sizeFraction) {
    if (!IstBild(picture) || !PasstKarte(*picture, distanceMap) || !IsInside(*picture, x, y)) {
        return nullptr;
    }
    try {
        CKantenListenErzeugung making(*picture, distanceMap, progress, tolerance, sizeFraction);
        return making.AmPunkt(x, y).release();
    } catch (...) {
        return nullptr;
    }
}

void FreeEdgeList(CEDGE_RGBA_List* list) {
    delete list;  // the list deletes its edges, each edge its points
}
