#pragma once
// The modes of an area fill's rows as the fill record stores them: the edge
// kind (m_RandArt) and the division kind (m_Teilung). The values are the
// stored numbers; a record may hold a number outside the list, which every
// question below answers as the placement always has (no kind of its own).

#include <cstdint>

// How the rows of a fill end and turn into one another.
enum class RandArt : uint8_t {
    // Each row starts where the current point projects onto it; no turn.
    Einfach = 0,
    // As Einfach, the row ends on side 0 frayed by fringe draws.
    FransenEinseitig = 1,
    // As Einfach, the row ends on both sides frayed.
    FransenBeidseitig = 2,
    // The turn follows the contour: row ends reach into contour corners and
    // wide gaps to the neighbouring rows are closed.
    Kontur = 3,
    // As Kontur, with corner stitches from the previous row's end into the
    // row start; a row's last position is left to the next row's corner.
    Ecke = 4,
    // Arc turns: the row ends are pulled back and joined by an arc.
    Bogen = 5,
    // The travel from the previous row into the row start is split into
    // stitches of the edge stitch length.
    Geteilt = 6,
    // As Ecke, the row ends on side 0 frayed.
    EckeFransenEinseitig = 7,
    // As Ecke, the row ends on both sides frayed.
    EckeFransenBeidseitig = 8,
};

// How a row is divided into stitches between its ends.
enum class TeilungsArt : uint8_t {
    // No division: the row is one stitch.
    Keine = 0,
    // One split, placed by the division value (TeilungEinfach).
    Einfach = 1,
    // Random steps between the minimum and the maximum length.
    Irregulaer = 2,
    // A grid of the stitch length whose origin moves by the rhythm.
    RasterRhythmus = 3,
    // A grid of the stitch length whose origin moves by the row shift, so
    // that its points line up at the fill's angle.
    RasterVerschiebung = 4,
    // Whole stitches of about the stitch length and a half one.
    Laenge = 5,
};

// The simple edge kinds (0-2): the row starts where the current point
// projects onto it, and the link to the next row starts at the row's entry.
constexpr bool IsEinfacherRand(RandArt art) {
    return art == RandArt::Einfach || art == RandArt::FransenEinseitig ||
           art == RandArt::FransenBeidseitig;
}

// The edge kinds that place rows without fringe (0, 3, 4, 5, 6); the others
// fray the row end and start a curved row at the current point.
constexpr bool IsOhneFransen(RandArt art) {
    switch (art) {
        case RandArt::Einfach:
        case RandArt::Kontur:
        case RandArt::Ecke:
        case RandArt::Bogen:
        case RandArt::Geteilt:
            return true;
        default:
            return false;
    }
}

// The corner edge kinds (4, 7, 8).
constexpr bool IsEckRand(RandArt art) {
    return art == RandArt::Ecke || art == RandArt::EckeFransenEinseitig ||
           art == RandArt::EckeFransenBeidseitig;
}

// The edge kinds whose turn moves the row's ends while it waits in the ring
// (3, 4, 5, 7, 8): the row takes its ends from its ring slot.
constexpr bool IsWendeMitEnden(RandArt art) {
    return art == RandArt::Kontur || art == RandArt::Bogen || IsEckRand(art);
}

// The division kinds that divide a row into stitches of a length (2 and
// above); kinds 0 and 1 leave rows of any length in one or two stitches.
constexpr bool IsLaengenTeilung(TeilungsArt art) {
    return art != TeilungsArt::Keine && art != TeilungsArt::Einfach;
}
