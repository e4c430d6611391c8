#include <new>

#include "platform/core/Tick.h"
#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/filters/Antidithering.h"
#include "vuzevedur/filters/DarkLines.h"
#include "vuzevedur/lines/ThinLines.h"
#include "vuzevedur/postprocess/RegionWork.h"
#include "vuzevedur/records/Images.h"
#include "vuzevedur/records/Settings.h"
#include "vuzevedur/records/Timing.h"
#include "vuzevedur/regions/RegionFill.h"
#include "vuzevedur/regions/RegionOutput.h"

namespace {

// Antidithering passes run at most this often.
constexpr int kAntiditheringPaesse = 3;

// The reduction of one call: the work pictures and maps live as long as it.
class CBildReduktion {
public:
    CBildReduktion(const DI_IMAGE_VUQ_RGBA& source, VuzevedurProgress progress, bool keepDark,
                   bool undither, int tolerance, float sizeFraction)
        : m_Source(source),
          m_Progress(progress),
          m_KeepDark(keepDark),
          m_Undither(undither),
          m_Settings(
              CArbeitsEinstellungen::For(source.m_Width, source.m_Height, tolerance, sizeFraction)),
          m_Start(GetTickCount()) {}

    // The reduced picture, or null on cancel or when a work picture is missing.
    CRgbaImagePtr Run(DI_IMAGE_VUQ_RGBA** regionPicture) {
        Report(0.02f);
        if (!ErzeugeArbeitsbilder()) {
            return nullptr;
        }
        // The source was copied with the work pictures; both points stay.
        Report(0.03f);
        Report(0.04f);
        BewahreDunkleLinien();
        GlaetteLinien();
        Report(0.2f);
        SchreibeZeit("Nach LinienAntidithering", m_Start);
        DuenneLinienSuchenUndVerdicken(*m_B, *m_M, *m_N, m_Settings.m_Toleranz);
        // A is first read from here on, as the colours the regions are
        // measured in; before, the steps read the source itself.
        m_A = MakeRgbaImageCopy(*m_B);
        if (!m_A) {
            return nullptr;
        }
        Report(0.4f);
        SchreibeZeit("Nach DuenneLinienSuchenUndVerdicken", m_Start);
        GlaetteFlaechen();
        Report(0.5f);
        m_C.reset();
        // Without the smoothing B still equals A here, and the restore would
        // change nothing.
        if (m_KeepDark && m_Undither) {
            StelleDunklePixelWiederHer(*m_A, *m_B, m_Settings.m_DunkelFarbe);
        }
        SchreibeZeit("Nach Antidithering", m_Start);
        const int regionCount = MakeRegions(*m_B, *m_M, m_Settings.m_Toleranz);
        SchreibeZeit("Nach MakeRegions", m_Start);
        if (!Report(0.6f)) {
            return nullptr;
        }
        CRegionArray regions;
        CRegionsArbeit work(*m_A, *m_B, *m_M, regions, m_Settings);
        work.Run(regionCount, m_Progress, 0.6f, 0.98f);
        Report(0.98f);
        VerteileRestpixel(*m_M, *m_A, *m_B);
        CRgbaImagePtr borders;
        if (regionPicture != nullptr) {
            borders = MakeRgbaImage(m_Source.m_Width, m_Source.m_Height);
            if (!borders) {
                return nullptr;
            }
            ZeichneRegionsGrenzen(*borders, *m_M, regions);
            *regionPicture = borders.release();
        }
        return std::move(m_B);
    }

private:
    bool Report(float fraction) { return m_Progress == nullptr || m_Progress(fraction); }

    bool ErzeugeArbeitsbilder() {
        const int width = m_Source.m_Width;
        const int height = m_Source.m_Height;
        m_B = MakeRgbaImageCopy(m_Source);
        // The third picture serves only the antidithering passes.
        if (m_Undither) {
            m_C = MakeRgbaImage(width, height);
        }
        if (!m_B || (m_Undither && !m_C)) {
            return false;
        }
        m_M = std::make_unique<CRegionMap>(width, height, EBlockNutzung::Ganz);
        // The line map is read at every pixel of the thin-line search.
        m_N = std::make_unique<CRegionMap>(width, height, EBlockNutzung::Ganz);
        return true;
    }

    // The darkest colour is spread by one pixel, so thin dark lines survive
    // the smoothing that follows.
    void BewahreDunkleLinien() {
        if (!m_KeepDark) {
            return;
        }
        m_Settings.m_DunkelFarbe = FindeDunkelsteFarbe(m_Source);
        Report(0.05f);
        VerbreiteDunkelFarbe(m_Source, *m_B, m_Settings.m_DunkelFarbe, m_Settings.m_Toleranz);
        Report(0.06f);
        Report(0.07f);
    }

    // Noise is averaged along lines before the lines are searched.
    void GlaetteLinien() {
        if (!m_Undither) {
            return;
        }
        CopyImage(*m_B, *m_C);
        LinienAntidithering(*m_B, *m_C);
        CopyImage(*m_C, *m_B);
    }

    // Dithered areas are smoothed while the picture stays rich in edges; the
    // lines found before keep their pixels.
    void GlaetteFlaechen() {
        if (!m_Undither) {
            return;
        }
        double share = Kantenanteil(*m_B);
        for (int pass = 0; pass < kAntiditheringPaesse && share > kKantenanteilGrenze; ++pass) {
            CopyImage(*m_B, *m_C);
            Antidithering(*m_B, *m_C, *m_N);
            CopyImage(*m_C, *m_B);
            share = Kantenanteil(*m_B);
        }
    }

    const DI_IMAGE_VUQ_RGBA& m_Source;
    VuzevedurProgress m_Progress;
    bool m_KeepDark;
    bool m_Undither;
    CArbeitsEinstellungen m_Settings;
    DWORD m_Start;
    CRgbaImagePtr m_A;
    CRgbaImagePtr m_B;
    CRgbaImagePtr m_C;
    std::unique_ptr<CRegionMap> m_M;
    std::unique_ptr<CRegionMap> m_N;
};

}  // namespace

DI_IMAGE_VUQ_RGBA* DI_ProcessBitmap(const DI_IMAGE_VUQ_RGBA* source,
                                    DI_IMAGE_VUQ_RGBA** regionPicture, VuzevedurProgress progress,
                                    bool keepDarkLines, bool undither, int tolerance,
                                    float sizeFraction) {
    if (source == nullptr || source->m_Width < 0 || source->m_Height < 0) {
        return nullptr;
    }
    try {
        CBildReduktion reduction(*source, progress, keepDarkLines, undither, tolerance,
                                 sizeFraction);
        return reduction.Run(regionPicture).release();
    } catch (...) {
        // Every work picture and map is released by its owner on the way out.
        return nullptr;
    }
}
