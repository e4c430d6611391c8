/*
 * Supplies the button sets of the tool palettes and the item list of the main tool bar as pointers
 * to static arrays, so no caller has anything to free. Each set function picks a pair of id and
 * image arrays that run in step, position by position. WerkzeugSatz chooses by input tool and
 * falls back to the standard set. The zoom set alone is writable: SetZoomSatzButton and
 * ResetZoomSatz alter the arrays whose addresses ZoomSatz hands out, so a holder of the set finds
 * the new values on its next read.
 */
#include "app/PalettenSaetze.h"

#include <array>
#include <iterator>

namespace {

// Forms the rest of a set function's body: the name is pasted to its two arrays, and the build
// stops when their lengths differ. Since it returns, the cases in WerkzeugSatz need no break.
#define SATZ(name)                                                   \
    static_assert(std::size(name##Ids) == std::size(name##Images)); \
    return {name##Ids, name##Images, int(std::size(name##Ids))}

const UINT kStandardIds[] = {32798, 32820, 32801, 33077, 32826, 32812,
                             32827, 32902, 32903, 32962, 32775, 32777};
const int kStandardImages[] = {21, 22, 23, 60, 24, 6, 8, 9, 10, 19, 17, 18};

const UINT kZeichenIds[] = {33011, 33012, 33114, 32827, 33010, 33013, 33008, 33009,
                            33143, 33124, 33128, 33073, 33096, 33097, 33039, 33087};
const int kZeichenImages[] = {0, 1, 33, 8, 28, 7, 24, 26, 41, 37, 38, 35, 6, 25, 54, 56};

const UINT kAlphabetIds[] = {33179, 33181, 33180, 32781, 33086, 32929, 33203,
                             33204, 32856, 32857, 32862, kPlatzhalter1, 33306, 32928,
                             33185, 33300, 32799, 32827, 33209, 33210};
// The placeholder at index 11 takes image 40, as the placeholders of the other sets do.
const int kAlphabetImages[] = {47, 49, 48, 59, 31, 12, 50, 51, 0, 1,
                               7, 40, 52, 11, 44, 53, 55, 8, 45, 46};

const UINT kPaarIds[] = {32856, 32857, 32858, 32859, 32862, 33306, 32928, 32865,
                         32827, 33071, 32930, 32820, 33073, 33113, 32894, 32804};
// The picture belongs to the set, not to the command: 32856 takes image 2 here but image 0 in the
// outline and line sets.
const int kPaarImages[] = {2, 3, 4, 5, 7, 52, 11, 20, 8, 30, 13, 22, 35, 36, 34, 16};

// The centre line's set: the segment pairs' with "paarweise" in the twelfth place.
const UINT kMitteIds[] = {32856, 32857, 32858, 32859, 32862, 33306, 32928, 32865,
                          32827, 33071, 32930, 32798, 33073, 33113, 32894, 32804};
const int kMitteImages[] = {2, 3, 4, 5, 7, 52, 11, 20, 8, 30, 13, 21, 35, 36, 34, 16};

const UINT kAussenIds[] = {32856, 32857, 32862, 33306, 32928, 32865, 32827,
                           32931, 32782, 33086, 32929, 33069, 32930, 33073,
                           33113, 33350, 33363, 33358, 32894, kPlatzhalter3, 32804};
const int kAussenImages[] = {0,  1,  7,  52, 11, 20, 8,  14, 32, 31, 12,
                             29, 13, 35, 36, 61, 65, 62, 34, 40, 16};

const UINT kLinieIds[] = {32856, 32857, 32862, kPlatzhalter1, 33306, 32928, 32865,
                          32827, 32932, 33360, 33073, 33113, 32894, 32804};
const int kLinieImages[] = {0, 1, 7, 40, 52, 11, 20, 8, 15, 63, 35, 36, 34, 16};

const UINT kGegliedertIds[] = {32856, 32857, 32862, 33306, 32928, 32865, 32827, 33358,
                               kPlatzhalter2, 33179, 33181, 33180, 32781, 33086, 32929, 32930,
                               33185, 33300, 33073, 33113, 32894, 33203, 33204, 32804};
const int kGegliedertImages[] = {0,  1,  7,  52, 11, 20, 8,  62, 40, 47, 49, 48,
                                 59, 31, 12, 13, 44, 53, 35, 36, 34, 50, 51, 16};

// Editing modes; the separators 10 pixels wide.
const UINT kModusIds[] = {32835, 32836, 32837, 32838, 0, 32851, 0, 33095, 32989};
const int kModusImages[] = {0, 1, 2, 3, 10, 4, 10, 5, 6};

constexpr UINT kZoomStartIds[] = {32828, 32829, 32830, 32831, 32840, 32833};
constexpr int kZoomStartImages[] = {0, 1, 2, 3, 4, 5};
// Working copies; the constexpr arrays above keep the start values for ResetZoomSatz.
std::array<UINT, std::size(kZoomStartIds)> s_zoomIds = std::to_array(kZoomStartIds);
std::array<int, std::size(kZoomStartImages)> s_zoomImages = std::to_array(kZoomStartImages);

// Seven separators and 20 buttons, so 33215 takes image 19. A new button shifts the images of
// those after it; too short a list would be filled up with zeros, that is, separators.
const UINT kMainToolBar[kMainToolBarCount] = {
    32768, 32769, 32771, 32793, 32772, 32927, 0,     33024, 32774, 0,     32779, 33146, 32776, 32775,
    32777, 0,     32795, 33161, 33002, 0,     32958, 0,     32845, 0,     57669, 0,     33215};

}  // namespace

ButtonSatz StandardSatz() {
    SATZ(kStandard);
}
ButtonSatz ZeichenlinienSatz() {
    SATZ(kZeichen);
}
ButtonSatz AlphabetSatz() {
    SATZ(kAlphabet);
}

ButtonSatz WerkzeugSatz(int tool) {
    switch (tool) {
    case 32798: SATZ(kPaar);
    case 32801: SATZ(kAussen);
    case 32820: SATZ(kMitte);
    case 32826: SATZ(kLinie);
    case 33077: SATZ(kGegliedert);
    default: return StandardSatz();
    }
}

ButtonSatz ModusSatz() {
    SATZ(kModus);
}

ButtonSatz ZoomSatz() {
    return {s_zoomIds.data(), s_zoomImages.data(), int(s_zoomIds.size())};
}

void SetZoomSatzButton(int index, UINT id, int image) {
    // The sign is tested before the cast, which would turn -1 into a huge index. Other indexes are
    // ignored.
    if (index >= 0 && size_t(index) < s_zoomIds.size()) {
        s_zoomIds[size_t(index)] = id;
        s_zoomImages[size_t(index)] = image;
    }
}

void ResetZoomSatz() {
    s_zoomIds = std::to_array(kZoomStartIds);
    s_zoomImages = std::to_array(kZoomStartImages);
}

const UINT* MainToolBarButtons() {
    return kMainToolBar;
}
