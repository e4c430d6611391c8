// The placement of row ends inside an interlock zone.

#include <gtest/gtest.h>

#include <vector>

#include "plenmora/gradientareas/Verzahnung.h"

namespace {

// A record of a zone from erste to zweite along the row, limit at zweite.
CVerzahnungsZeile Zone(double erste, double zweite) {
    // m_fEnde is left as the type sets it up, so a test that depends on an earlier end assigns one
    // itself.
    CVerzahnungsZeile r;
    r.m_fErste = erste;
    r.m_fZweite = zweite;
    r.m_fGrenze = zweite;
    // The direction follows from the order of the crossings: Zone(10, 0) runs backwards with -1,
    // and equal crossings count as forwards.
    r.m_nRichtung = zweite >= erste ? 1 : -1;
    return r;
}

}  // namespace

TEST(SetzeAnteil, TurnsTakeTheSequenceOfFractionsPlusHalfTheOverlap) {
    struct Fall {
        const char* name;
        std::vector<double> reihe;
        double erste;
        double zweite;
        double halb;
        std::vector<double> enden;            // of successive turns, unclamped
        std::vector<double> nachDerKlemme;    // after the clamp
    };
    // In the first case 0.25 of the zone is 2.5, plus 7.5 gives 10; 0.75 gives 7.5 + 7.5 = 15,
    // which the clamp takes back to 10. Run backwards, both parts are subtracted: 10 - 2.5 - 1 =
    // 6.5. In the last case the fraction itself is cut to 0 or 1, so even the unclamped ends stay
    // at 0 and 10.
    const Fall faelle[] = {
        {"(0.25, 0.75) on a zone 0..10", {0.25, 0.75}, 0, 10, 7.5, {10, 15, 10, 15}, {10, 10, 10, 10}},
        {"the same without overlap", {0.25, 0.75}, 0, 10, 0, {2.5, 7.5, 2.5}, {2.5, 7.5, 2.5}},
        {"1.0 ends at the second crossing, the clamp at the limit", {1.0}, 0, 10, 7.5, {17.5, 17.5},
         {10, 10}},
        {"a zone run backwards", {0.25}, 10, 0, 1.0, {6.5}, {6.5}},
        {"fractions outside [0, 1] clamped again", {-1.0, 3.0}, 0, 10, 0, {0, 10}, {0, 10}},
    };
    for (const Fall& fall : faelle) {
        for (size_t i = 0; i < fall.enden.size(); ++i) {
            CVerzahnungsZeile a = Zone(fall.erste, fall.zweite);
            CVerzahnungsZeile b = Zone(fall.erste, fall.zweite);
            CVerzahnungsWende turn;
            turn.m_pRecord1 = &a;
            turn.m_pRecord2 = &b;
            // The sequence repeats, so with (0.25, 0.75) the third turn takes 0.25 again.
            const double f = fall.reihe[i % fall.reihe.size()];
            SetzeAnteil(turn, f, fall.halb, false);
            EXPECT_DOUBLE_EQ(a.m_fEnde, fall.enden[i]) << fall.name << " " << i;
            EXPECT_DOUBLE_EQ(b.m_fEnde, fall.enden[i]) << fall.name << " " << i;
            a.SetVerzahnungsEnde(a.m_fEnde);
            EXPECT_DOUBLE_EQ(a.m_fEnde, fall.nachDerKlemme[i]) << fall.name << " " << i;
            // The record b still holds its unclamped end here, so this checks that the flag gives
            // in one call what SetVerzahnungsEnde gave for a.
            SetzeAnteil(turn, f, fall.halb, true);
            EXPECT_DOUBLE_EQ(b.m_fEnde, fall.nachDerKlemme[i]) << fall.name << " " << i;
        }
    }
}

TEST(SetzeAnteil, RecordsWithoutBothCrossingsAndMissingRecordsKeepTheirEnd) {
    // With both crossings set, 0.5 of the zone plus 1 would give 6; the end has to stay at 4.
    CVerzahnungsZeile halb = Zone(0, 10);
    halb.m_fZweite = CVerzahnungsZeile::kUngesetzt;
    halb.m_fEnde = 4.0;
    CVerzahnungsWende turn;
    turn.m_pRecord1 = &halb;
    SetzeAnteil(turn, 0.5, 1.0, true);
    EXPECT_EQ(halb.m_fEnde, 4.0);
}

TEST(VerzahnungsZeile, TheClampKeepsUnsetEndsAndAnEndOnlyEverMovesDeeper) {
    CVerzahnungsZeile r = Zone(0, 10);
    r.SetVerzahnungsEnde(CVerzahnungsZeile::kUngesetzt);
    EXPECT_EQ(r.m_fEnde, CVerzahnungsZeile::kUngesetzt);
    r.SetVerzahnungsEnde(12.0);
    EXPECT_EQ(r.m_fEnde, 10.0);
    CVerzahnungsZeile rueck = Zone(10, 0);
    // Past the limit means below 0 here, because this zone runs from 10 down to 0.
    rueck.SetVerzahnungsEnde(-3.0);
    EXPECT_EQ(rueck.m_fEnde, 0.0);
    struct Fall {
        const char* name;
        double ende;
        double ziel;
        double erwartet;
    };
    // Direction is 1, so deeper means the larger value.
    const Fall faelle[] = {
        {"a later turn already deeper keeps its end", 8.0, 6.0, 8.0},
        {"a shallower end moves to the overlap point", 3.0, 6.0, 6.0},
        {"never beyond the limit", 3.0, 14.0, 10.0},
        {"an unset end takes the point", CVerzahnungsZeile::kUngesetzt, 6.0, 6.0},
        {"an unset point moves nothing", 3.0, CVerzahnungsZeile::kUngesetzt, 3.0},
    };
    for (const Fall& fall : faelle) {
        CVerzahnungsZeile z = Zone(0, 10);
        z.m_fEnde = fall.ende;
        z.SchiebeTiefer(fall.ziel);
        EXPECT_EQ(z.m_fEnde, fall.erwartet) << fall.name;
    }
}
