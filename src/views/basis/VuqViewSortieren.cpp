// Sorting a set of blocks inside the stitch order by one of seven rules.

#include <algorithm>
#include <list>

#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/basis/VuqView.h"

namespace {

// A null pointer or a block of another kind gives null, which Vergleich takes as a pair to leave
// alone.
CDatenBaustein* AlsDaten(CBaustein* block) {
    return dynamic_cast<CDatenBaustein*>(block);
}

float MinX(CBaustein* block) {
    CFloatVect point;
    block->GetMinCorner(point);
    return point.x;
}

float MaxX(CBaustein* block) {
    CFloatVect point;
    block->GetMaxCorner(point);
    return point.x;
}

float CentreX(CBaustein* block) {
    CFloatVect point;
    block->GetCenter(point);
    return point.x;
}

// CBausteinList::Sort moves a later block before the current one when the
// comparison is negative; blocks that are not both data blocks stay.
template <class Vor>
int Vergleich(CBaustein* current, CBaustein* later, Vor vor) {
    CDatenBaustein* a = AlsDaten(current);
    CDatenBaustein* b = AlsDaten(later);
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    // The arguments are swapped: the rule is asked whether the later block belongs before the
    // current one. With needles 3 (current) and 1 (later), 1 < 3 gives -1 and the later block
    // moves ahead; with 2 and 2 the result is 0, so equal blocks are not exchanged. A rule passed
    // in must therefore be a strict comparison.
    return vor(b, a) ? -1 : 0;
}

int NachNadel(CBaustein* a, CBaustein* b) {
    return Vergleich(a, b, [](CDatenBaustein* x, CDatenBaustein* y) {
        return x->GetFirstNeedle() < y->GetFirstNeedle();
    });
}
int NachMinX(CBaustein* a, CBaustein* b) {
    return Vergleich(a, b, [](CDatenBaustein* x, CDatenBaustein* y) { return MinX(x) < MinX(y); });
}
// Right to left goes by right edges, not left ones: a block from 0 to 50 comes before one from 10
// to 40, though its left edge lies further left.
int NachMaxXAb(CBaustein* a, CBaustein* b) {
    return Vergleich(a, b, [](CDatenBaustein* x, CDatenBaustein* y) { return MaxX(x) > MaxX(y); });
}
int NachMitteAuf(CBaustein* a, CBaustein* b) {
    return Vergleich(a, b,
                     [](CDatenBaustein* x, CDatenBaustein* y) { return CentreX(x) < CentreX(y); });
}
int NachMitteAb(CBaustein* a, CBaustein* b) {
    return Vergleich(a, b,
                     [](CDatenBaustein* x, CDatenBaustein* y) { return CentreX(x) > CentreX(y); });
}
int NachNummerAuf(CBaustein* a, CBaustein* b) {
    return Vergleich(a, b, [](CDatenBaustein* x, CDatenBaustein* y) {
        return x->GetNumber() < y->GetNumber();
    });
}
int NachNummerAb(CBaustein* a, CBaustein* b) {
    return Vergleich(a, b, [](CDatenBaustein* x, CDatenBaustein* y) {
        return x->GetNumber() > y->GetNumber();
    });
}

// A row of blocks with the vertical band it covers.
struct Zeile {
    // The smaller y of the band; InZeilen takes both limits from the row's first block and
    // afterwards only widens them.
    float unten = 0;
    float oben = 0;
    CBausteinList bloecke;
};

// Blocks join the first row whose band overlaps theirs, edges included.
std::list<Zeile> InZeilen(const CBausteinList& set) {
    std::list<Zeile> zeilen;
    for (POSITION pos = set.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = set.GetNextBaustein(pos);
        CFloatVect lo;
        CFloatVect hi;
        block->GetMinCorner(lo);
        block->GetMaxCorner(hi);
        // The first two tests find an edge of the block inside the band, the last two an edge of
        // the band inside the block, which catches a block taller than the row. Rows are tried in
        // the order they were started and are not merged later: with bands 0 to 10 and 20 to 30, a
        // block from 5 to 25 joins the first.
        auto zeile = std::find_if(zeilen.begin(), zeilen.end(), [&](const Zeile& z) {
            return (lo.y >= z.unten && lo.y <= z.oben) || (hi.y >= z.unten && hi.y <= z.oben) ||
                   (z.unten >= lo.y && z.unten <= hi.y) || (z.oben >= lo.y && z.oben <= hi.y);
        });
        if (zeile == zeilen.end()) {
            Zeile& neu = zeilen.emplace_back();
            // A new row starts with its block's own limits; widening from the default 0 would
            // stretch the band to y = 0 and draw in unrelated blocks.
            neu.unten = lo.y;
            neu.oben = hi.y;
            zeile = std::prev(zeilen.end());
        }
        // The band grows with its blocks, so the order of the set matters: a row from 0 to 10
        // takes a block from 10 to 25 and then also one from 20 to 30, which does not touch the
        // first.
        zeile->unten = std::min(zeile->unten, lo.y);
        zeile->oben = std::max(zeile->oben, hi.y);
        zeile->bloecke.AddTail(block);
    }
    return zeilen;
}

// Rules 1 to 3: the rows in the order they were started, each ordered.
void NachZeilen(CBausteinList& set, UINT rule, float referenz) {
    std::list<Zeile> zeilen = InZeilen(set);
    // The rows hold the block pointers by now; without emptying the set, the refill below would
    // enter every block twice.
    set.RemoveAll();
    for (Zeile& zeile : zeilen) {
        if (rule == kSortZeilenLinksRechts) {
            zeile.bloecke.Sort(NachMinX);
        } else if (rule == kSortZeilenRechtsLinks) {
            zeile.bloecke.Sort(NachMaxXAb);
        } else {
            // From the reference outwards: the left side first.
            CBausteinList links;
            CBausteinList rechts;
            for (POSITION pos = zeile.bloecke.GetHeadPosition(); pos != nullptr;) {
                CBaustein* block = zeile.bloecke.GetNextBaustein(pos);
                (CentreX(block) <= referenz ? links : rechts).AddTail(block);
            }
            // With the reference at 50 and centres 10, 40, 60 and 90 the row becomes 40, 10, 60,
            // 90. A centre exactly on the reference counts as left.
            links.Sort(NachMitteAb);
            rechts.Sort(NachMitteAuf);
            zeile.bloecke.RemoveAll();
            zeile.bloecke.AddTail(&links);
            zeile.bloecke.AddTail(&rechts);
        }
        set.AddTail(&zeile.bloecke);
    }
}

// Rule 6: two runs on either side of the reference meet in the middle;
// anything else goes by number.
void NachReferenzUndNummer(CBausteinList& set, float referenz) {
    std::list<CBausteinList> laeufe;
    bool rechtsVorher = false;
    for (POSITION pos = set.GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = set.GetNextBaustein(pos);
        const bool rechts = CentreX(block) > referenz;
        if (laeufe.empty() || rechts != rechtsVorher) {
            laeufe.emplace_back();
        }
        laeufe.back().AddTail(block);
        rechtsVorher = rechts;
    }
    if (laeufe.size() != 2) {
        set.Sort(NachNummerAuf);
        return;
    }
    // The run listed first is reversed, whichever side it lies on: numbers 1, 2, 3 and 4, 5, 6
    // become 3, 2, 1, 4, 5, 6.
    laeufe.front().Sort(NachNummerAb);
    laeufe.back().Sort(NachNummerAuf);
    set.RemoveAll();
    set.AddTail(&laeufe.front());
    set.AddTail(&laeufe.back());
}

}  // namespace

// Works on a copy of the caller's list and leaves the stitch order alone until the sorted sequence
// is ready, so each FALSE return leaves it as it was. Afterwards the blocks stand together in one
// stretch, even if they were scattered before.
BOOL CVuqView::SortBausteine(CObList* blocks, UINT rule, const float* referenceX) {
    CBausteinList* folge = GetStickreihenfolge();
    if (folge == nullptr || blocks == nullptr || blocks->GetCount() < 2) {
        return FALSE;
    }
    CBausteinList set;
    for (POSITION pos = blocks->GetHeadPosition(); pos != nullptr;) {
        set.AddTail(blocks->GetNext(pos));
    }
    POSITION erster = folge->Find(set.GetHead());
    if (erster == nullptr) {
        return FALSE;
    }

    // The insertion point: the first block before the set's run that is
    // not in the set (none: the head).
    CBaustein* einfuegenNach = nullptr;
    // Walks back from the block the caller listed first, skipping members of the set. In the order
    // A B C D, the set C, B is inserted after A; the set D, A after C, which moves A behind C.
    for (POSITION pos = erster; pos != nullptr;) {
        folge->GetPrev(pos);
        if (pos == nullptr) {
            break;
        }
        CObject* davor = folge->GetAt(pos);
        if (set.Find(davor) == nullptr) {
            einfuegenNach = static_cast<CBaustein*>(davor);
            break;
        }
    }

    CRect umriss;
    set.GetBoundRect(umriss, false);
    const float referenz = referenceX != nullptr ? *referenceX : float(umriss.CenterPoint().x);
    switch (rule) {
        case kSortNadel:
            // Only this rule gives up when Sort returns false; for the others its result is not
            // looked at.
            if (!set.Sort(NachNadel)) {
                return FALSE;
            }
            break;
        case kSortZeilenLinksRechts:
        case kSortZeilenRechtsLinks:
        case kSortZeilenVonReferenz:
            NachZeilen(set, rule, referenz);
            break;
        case kSortNummerAuf:
            set.Sort(NachNummerAuf);
            break;
        case kSortNummerAb:
            set.Sort(NachNummerAb);
            break;
        case kSortReferenzUndNummer:
            NachReferenzUndNummer(set, referenz);
            break;
        // An unknown rule keeps the caller's sequence, but the blocks are still gathered at the
        // insertion point.
        default:
            break;
    }

    // Out of the stitch order, then back in the new order after the point.
    for (POSITION pos = set.GetHeadPosition(); pos != nullptr;) {
        // Kept because GetNext moves pos on before the entry may be removed. A block that is not
        // in the stitch order is dropped from the set, and so is the second entry of a block
        // listed twice, since the first has already taken it out.
        POSITION hier = pos;
        CObject* block = set.GetNext(pos);
        if (POSITION in = folge->Find(block)) {
            folge->RemoveAt(in);
        } else {
            set.RemoveAt(hier);
        }
    }
    // The anchor is not a member of the set, so the removal above cannot have taken it out.
    POSITION nach = einfuegenNach == nullptr ? nullptr : folge->Find(einfuegenNach);
    for (POSITION pos = set.GetHeadPosition(); pos != nullptr;) {
        CObject* block = set.GetNext(pos);
        // Without an anchor only the first block goes to the head; its position then becomes the
        // anchor, as adding each one at the head would reverse the sequence.
        nach = nach == nullptr ? (folge->AddHead(block), folge->GetHeadPosition())
                               : folge->CObList::InsertAfter(nach, block);
    }
    // Numbering waits for the finished order.
    folge->NumberDataBlocks();
    QueueUpdates(GetBausteine());
    SetModifiedFlag(TRUE);
    return TRUE;
}
