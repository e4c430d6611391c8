/*
 * Fills an array of 43 tool bar slots from the layout kind, the machine kind and the state in
 * ProgBarLage, without touching a window or keeping state between calls. ProgBarLayout starts with
 * hidden slots, lets one builder per layout kind write its run through ProgSetze, and hides
 * whatever lies behind the index the builder answers. Groups of slots have fixed positions, so an
 * unused place stays hidden or empty instead of pulling later slots forward. The border and
 * division groups have public writers of their own, which also work on an array that is already
 * filled.
 */
#include "bars/ProgParaBarLayout.h"

#include <iterator>

namespace {

constexpr ProgBarSlot ProgSep(int width) {
    return {0, TBBS_SEPARATOR, width};
}
// Equal to a default ProgBarSlot, so a slot that a builder skips in a fresh array is hidden in the
// same way.
constexpr ProgBarSlot ProgVerborgen() {
    return {0, TBBS_SEPARATOR | TBBS_HIDDEN, 0};
}
constexpr ProgBarSlot ProgFeld(UINT id, int width) {
    return {id, TBBS_SEPARATOR, width};
}
constexpr ProgBarSlot ProgKnopf(UINT id, int image) {
    return {id, TBBS_BUTTON, image};
}
constexpr ProgBarSlot ProgAufklapp(UINT id, int image) {
    return {id, TBBS_BUTTON | TBBS_DROPDOWN, image};
}

// Writes the belegung from the index on and answers the index after them.
int ProgSetze(ProgBarSlots& belegung, int at, std::initializer_list<ProgBarSlot> items) {
    for (const ProgBarSlot& item : items) {
        // An item beyond slot 42 is dropped, but the index still advances, so the answer can
        // exceed 43. A negative index is not caught here.
        if (at < kProgBarSlotAnzahl) {
            belegung[size_t(at)] = item;
        }
        ++at;
    }
    return at;
}

// The conversion buttons of an input kind, from slot 27 on; the slot after them.
int ProgUmwandlung(ProgBarSlots& belegung, UINT art) {
    // The lists differ in length, so the caller has to go on from the answer: 32798 fills slots 27
    // to 30 and gives 31, while 32801 has no leading gap and gives 30.
    switch (art) {
    case 32798:
        return ProgSetze(belegung, 27, {ProgSep(8), ProgKnopf(33308, 31), ProgKnopf(33310, 32),
                                     ProgAufklapp(33309, 33)});
    case 32801:
        return ProgSetze(belegung, 27, {ProgKnopf(33337, 37), ProgKnopf(33316, 38), ProgAufklapp(33315, 39)});
    case 32820:
        return ProgSetze(belegung, 27, {ProgSep(8), ProgKnopf(33075, 34), ProgKnopf(33312, 35),
                                     ProgAufklapp(33311, 36)});
    case 32826:
        return ProgSetze(belegung, 27, {ProgSep(8), ProgKnopf(33314, 44), ProgAufklapp(33313, 43)});
    // IstElementLayout admits five kinds, which leaves 33077 for this case. A kind added there
    // without a case here would get these three buttons.
    default:  // 33077
        return ProgSetze(belegung, 27, {ProgKnopf(33338, 40), ProgKnopf(33343, 41), ProgAufklapp(33344, 42)});
    }
}

// Slots 0 to 8 have the same structure for the five kinds, 9 to 26 depend on the kind and on lage,
// and the conversion buttons start at 27. Machine kind 2 changes just slots 0 and 1, where the
// repeat button and box replace those of the needle.
int ProgElementLayout(ProgBarSlots& belegung, UINT art, int maschinenArt, const ProgBarLage& lage) {
    const bool schiffli = maschinenArt == 2;
    ProgSetze(belegung, 0,
              {schiffli ? ProgKnopf(33043, 7) : ProgKnopf(32916, 6),
               schiffli ? ProgFeld(33056, 52) : ProgFeld(32901, 36),
               ProgKnopf(32938, GetEingabeartBild(art)), ProgFeld(40007, 120), ProgFeld(32893, 160),
               ProgKnopf(32855, 8), ProgKnopf(32860, 14), ProgKnopf(32862, 15), ProgSep(8)});
    if (art == 32826) {
        // With the sequin automatic on, slot 11 holds the stitch type button 40065 in place of the
        // length box 32943, and slots 24 and 25 hide the macro button and its gap. Both variants
        // use the same number of slots, so 32942 stays in slot 26.
        const bool automatik = lage.sonderstichAutomatik;
        ProgSetze(belegung, 9,
                  {ProgKnopf(40058, 75), ProgSep(8),
                   automatik ? ProgKnopf(40065, 76) : ProgFeld(32943, 36),
                   ProgSep(automatik ? 8 : 30)});
        for (int i = 13; i <= 17; ++i) {
            belegung[size_t(i)] = ProgVerborgen();
        }
        // Kind 0 whatever lage.teilung says: line input hides the division button in slot 17, so
        // no division box may show in 18 to 22 either.
        ProgBarTeilungFelder(belegung, 0);
        ProgSetze(belegung, 23,
                  {ProgVerborgen(), automatik ? ProgVerborgen() : ProgKnopf(32940, 28),
                   automatik ? ProgVerborgen() : ProgSep(8), ProgKnopf(32942, 29)});
    } else {
        ProgSetze(belegung, 9, {ProgFeld(32898, 44), ProgSep(8), ProgKnopf(32878, RandBild(lage.randArt))});
        ProgBarRandFelder(belegung, lage.randArt);
        belegung[17] = ProgKnopf(32872, TeilungBild(lage.teilung));
        ProgBarTeilungFelder(belegung, lage.teilung);
        ProgSetze(belegung, 23,
                  {ProgKnopf(32892, 27), art == 32801 ? ProgKnopf(32940, 30) : ProgVerborgen(), ProgSep(8),
                   ProgKnopf(32894, 29)});
    }
    int ende = ProgUmwandlung(belegung, art);
    if (lage.verzahnung && art == 32801) {
        // For 32801 the conversion buttons end at 30, so this group takes slots 30 to 33 and the
        // answer becomes 34. If ende kept the 30, ProgBarLayout would hide the group again.
        ende = ProgSetze(belegung, ende, {ProgSep(8), ProgKnopf(33352, 73), ProgFeld(33353, 42), ProgSep(30)});
    }
    return ende;
}

// Fills slots 0 to 35 independently of the design's state, which is why it takes no lage. An
// entry's place in the list is its slot number, so an insertion shifts everything behind it.
int ProgManuellSchiffli(ProgBarSlots& belegung) {
    return ProgSetze(
        belegung, 0,
        {ProgKnopf(33043, 7),   ProgFeld(33056, 52),  ProgKnopf(32938, 0),  ProgSep(6),
         ProgKnopf(32906, 11),  ProgSep(6),           ProgKnopf(32902, 8),  ProgKnopf(32903, 9),
         ProgKnopf(32904, 12),  ProgSep(6),           ProgKnopf(32905, 14), ProgSep(6),
         ProgKnopf(32964, 42),  ProgFeld(33068, 42),  ProgKnopf(33048, 32), ProgKnopf(33045, 26),
         ProgKnopf(33046, 28),  ProgKnopf(33047, 30), ProgKnopf(33055, 40), ProgSep(6),
         ProgKnopf(33044, 25),  ProgFeld(33057, 44),  ProgKnopf(33049, 34), ProgFeld(33058, 28),
         ProgKnopf(33050, 35),  ProgFeld(33059, 36),  ProgKnopf(33051, 36), ProgFeld(33060, 28),
         ProgKnopf(33052, 37),  ProgFeld(33061, 20),  ProgKnopf(33054, 39), ProgFeld(33063, 36),
         ProgKnopf(33053, 38),  ProgFeld(33062, 52),  ProgSep(6),           ProgKnopf(32812, 24)});
}

// Each group starts at a fixed slot: 9 for the head functions, 19 for the maximum stitch, 23 for
// head selection and repeat jump, 28 for the speed and 31 for button 32812. The answers of the
// inner ProgSetze calls are ignored because a group left out must not move the next one; without
// machine kind 1, slots 23 to 27 simply keep their hidden default.
int ProgManuell(ProgBarSlots& belegung, int maschinenArt, const ProgBarLage& lage) {
    ProgSetze(belegung, 0,
              {ProgKnopf(32916, 6), ProgFeld(32901, 36), ProgKnopf(32938, 0), ProgSep(8),
               ProgKnopf(33201, 47), ProgKnopf(32906, 11), ProgSep(8), ProgKnopf(32902, 8),
               ProgKnopf(32903, 9)});
    if (lage.kKopf) {
        // Zero-width separators keep slot 19 onwards where the other head has them.
        ProgSetze(belegung, 9,
                  {ProgSep(8), ProgKnopf(33035, 18), ProgKnopf(33036, 20), ProgKnopf(33037, 22),
                   ProgSep(0), ProgSep(0), ProgSep(0), ProgSep(0), ProgSep(0), ProgSep(0)});
    } else {
        ProgSetze(belegung, 9,
                  {ProgKnopf(32904, 12), ProgKnopf(33034, 16), ProgSep(8), ProgKnopf(33255, 59),
                   ProgKnopf(33271, 63), ProgKnopf(33273, 67), ProgSep(4), ProgKnopf(32905, 57),
                   ProgKnopf(33270, 61), ProgKnopf(33272, 65)});
    }
    ProgSetze(belegung, 19, {ProgSep(8), ProgKnopf(32964, 42), ProgFeld(33068, 42), ProgSep(5)});
    if (maschinenArt == 1) {
        ProgSetze(belegung, 23,
                  {ProgKnopf(33090, 43), ProgFeld(33091, 36), ProgKnopf(33092, 44), ProgFeld(33093, 36),
                   ProgSep(5)});
    }
    if (lage.drehzahl) {
        ProgSetze(belegung, 28, {ProgKnopf(33155, 51), ProgFeld(33156, 44), ProgSep(5)});
    }
    belegung[31] = ProgKnopf(32812, 24);
    if (lage.betriebsart == 2) {
        return ProgSetze(belegung, 32,
                         {ProgSep(5), ProgKnopf(33174, 52), ProgKnopf(33176, 53), ProgKnopf(33178, 54)});
    }
    return 32;
}

int ProgLaser(ProgBarSlots& belegung) {
    return ProgSetze(belegung, 0,
                     {ProgKnopf(32916, 6), ProgFeld(32901, 36), ProgKnopf(32938, 0), ProgSep(8),
                      ProgKnopf(33201, 47), ProgKnopf(33256, 49), ProgSep(8), ProgFeld(33085, 20)});
}

// Decides both the builder and the bitmap, which keeps image numbers and strip together: image 8
// is the straight form in bitmap 205 but the stop sign in 203.
bool IstElementLayout(UINT art) {
    return art == 32798 || art == 32801 || art == 32820 || art == 32826 || art == 33077;
}

}  // namespace

UINT ProgBarBitmap(UINT layoutArt) {
    return IstElementLayout(layoutArt) ? kProgBitmapElement : kProgBitmapManuell;
}

ProgBarSlots ProgBarLayout(UINT layoutArt, int maschinenArt, const ProgBarLage& lage) {
    ProgBarSlots belegung{};
    int ende = 0;  // an unknown kind: every slot hidden
    if (IstElementLayout(layoutArt)) {
        ende = ProgElementLayout(belegung, layoutArt, maschinenArt, lage);
    } else if (layoutArt == kProgLayoutLaser) {
        ende = ProgLaser(belegung);
    } else if (layoutArt == kProgLayoutManuell) {
        ende = maschinenArt == 2 ? ProgManuellSchiffli(belegung) : ProgManuell(belegung, maschinenArt, lage);
    }
    // Covers the tail only; gaps inside a layout are already hidden by the initialisation of
    // belegung. The laser layout answers 8, for example, so 8 to 42 are hidden here.
    for (int i = ende; i < kProgBarSlotAnzahl; ++i) {
        belegung[size_t(i)] = ProgVerborgen();
    }
    return belegung;
}

// Every branch writes all five slots, so nothing of an earlier kind survives: going from 2 to 1
// hides slots 14 and 15. Kinds 3 to 6 have no boxes and share the last branch with 0.
void ProgBarRandFelder(ProgBarSlots& belegung, int randArt) {
    if (randArt == 1) {
        ProgSetze(belegung, 12, {ProgSep(3), ProgFeld(32884, 40), ProgVerborgen(), ProgVerborgen(), ProgSep(8)});
    } else if (randArt == 2) {
        ProgSetze(belegung, 12, {ProgSep(3), ProgFeld(32884, 40), ProgSep(3), ProgFeld(32885, 40), ProgSep(8)});
    } else {
        ProgSetze(belegung, 12, {ProgSep(3), ProgVerborgen(), ProgVerborgen(), ProgVerborgen(), ProgSep(5)});
    }
}

// Slots 18 to 22 are rewritten in full for each kind. The length box 32891 keeps slot 21 for kinds
// 3, 4 and 5, so kind 5, which has no other box, hides 19 and 20 in front of it.
void ProgBarTeilungFelder(ProgBarSlots& belegung, int teilung) {
    switch (teilung) {
    case 1:
        ProgSetze(belegung, 18, {ProgSep(3), ProgFeld(32886, 40), ProgSep(3), ProgFeld(33076, 29), ProgSep(30)});
        break;
    case 2:
        ProgSetze(belegung, 18, {ProgSep(3), ProgFeld(32887, 36), ProgSep(13), ProgFeld(32888, 36), ProgSep(30)});
        break;
    case 3:
        ProgSetze(belegung, 18, {ProgSep(3), ProgFeld(32889, 18), ProgSep(3), ProgFeld(32891, 36), ProgSep(30)});
        break;
    case 4:
        ProgSetze(belegung, 18, {ProgSep(3), ProgFeld(32890, 28), ProgSep(16), ProgFeld(32891, 36), ProgSep(30)});
        break;
    case 5:
        ProgSetze(belegung, 18, {ProgSep(3), ProgVerborgen(), ProgVerborgen(), ProgFeld(32891, 36), ProgSep(30)});
        break;
    default:
        ProgSetze(belegung, 18, {ProgSep(3), ProgVerborgen(), ProgVerborgen(), ProgVerborgen(), ProgSep(5)});
        break;
    }
}

int GetEingabeartBild(UINT command) {
    switch (command) {
    case 32798: return 1;
    case 32820: return 2;
    case 32801: return 3;
    case 33077: return 4;
    case 32826: return 5;
    default: return 0;
    }
}

int TeilungBild(int teilung) {
    // Indexed by division kind and not in image order: kind 2 gives 24 and kind 5 gives 23. A
    // value outside 0 to 5 gets the image of kind 0, matching the default case of
    // ProgBarTeilungFelder.
    static constexpr int kBilder[] = {21, 22, 24, 25, 26, 23};
    return teilung >= 0 && teilung < int(std::size(kBilder)) ? kBilder[teilung] : kBilder[0];
}

int RandBild(int randArt) {
    // Kinds 5 and 6 have their images at 82 and 83, apart from the run 16 to 20. A value such as
    // -1 or 7 falls back to 16.
    static constexpr int kBilder[] = {16, 17, 18, 19, 20, 82, 83};
    return randArt >= 0 && randArt < int(std::size(kBilder)) ? kBilder[randArt] : kBilder[0];
}
