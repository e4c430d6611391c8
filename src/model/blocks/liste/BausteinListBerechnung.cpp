// The calculation pass of a block list: every block is calculated in turn,
// and between consecutive data blocks that take part the pass decides by the
// gap between them whether the first is joined to the next without a
// tie-off, tied off, or tied off with a thread trim. Everything it decides is
// stored in the blocks (connection objects, start securing, end functions).

#include "model/DarstellungsKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/liste/BuchstabenAnschluss.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/docview/View.h"

namespace {

// Drawing-context flags of a block drawn right after its calculation.
constexpr DWORD kStichbereich = 0x100;           // restrict to a stitch range
constexpr DWORD kVerbindungZuerst = 0x1000000;   // connection from the pen first
constexpr DWORD kEigenerZustand = 0x4000000;     // objects in their own needle state

// Mode arguments of CDatenBaustein::ConnectTo.
constexpr int kAnschliessen = 0;
constexpr int kVerstechen = 1;

bool IsBuchstabe(const CBaustein* block) {
    const short typ = block->GetTyp();
    return typ == kTypBuchstabe || typ == kTypLeerzeichen;
}

// A letter whose 'stop after' or 'trim after' flag keeps it apart.
bool HaeltAbstand(CDatenBaustein* block) {
    auto* letter = dynamic_cast<IBuchstabenAnschluss*>(block);
    return IsBuchstabe(block) && letter != nullptr && (letter->GetStop() || letter->GetTrim());
}

}  // namespace

struct CBausteinList::Durchlauf {
    int flags = 0;
    CBaustein* start = nullptr;
    POSITION next = nullptr;     // the element the lookahead fetches next
    CBaustein* current = nullptr;
    CBaustein* ahead = nullptr;
    bool aheadIsLast = false;    // no element follows the lookahead
    bool ended = false;          // a space letter ended a pass from a start block
    CDatenBaustein* pending = nullptr;
    int endState = 0;            // EndFunktionFlag bits for the pending block
    int result = 0;
};

void CBausteinList::GetGapVector(CFloatVect& gap, CDatenBaustein* a, CDatenBaustein* b) {
    CFloatVect from;
    CFloatVect to;
    a->GetEndPoint(from);
    b->GetStartPoint(to);
    b->ClipStartToFill(from, to);
    gap = to - from;
}

void CBausteinList::HoleVorschau(Durchlauf& d) {
    d.ahead = nullptr;
    while (d.next != nullptr) {
        CBaustein* candidate = GetNextBaustein(d.next);
        if (IsSpaceLetter(candidate)) {
            if (d.start != nullptr) {
                d.ended = true;
                return;
            }
            continue;
        }
        d.ahead = candidate;
        break;
    }
    d.aheadIsLast = d.next == nullptr;
    if (d.ahead == nullptr || (d.flags & kBerechneMitAnschluss) == 0) {
        return;
    }
    auto* letter = dynamic_cast<IBuchstabenAnschluss*>(d.ahead);
    if (IsBuchstabe(d.ahead) && letter != nullptr) {
        letter->JoinWithPrevious(*this, true);
        return;
    }
    auto* data = dynamic_cast<CDatenBaustein*>(d.ahead);
    auto* previous = dynamic_cast<CDatenBaustein*>(d.current);
    if (data != nullptr && previous != nullptr) {
        data->JoinWithPrevious(previous, CFloatVect(0, 0), false);
    }
}

void CBausteinList::VerbindeBlock(Durchlauf& d) {
    auto* data = dynamic_cast<CDatenBaustein*>(d.current);
    bool fresh = true;
    if (d.pending == nullptr) {
        if (TakesPart(data)) {
            d.pending = data;
        }
    } else if (data != nullptr) {
        CDatenBaustein* p = d.pending;
        CFloatVect gap;
        GetGapVector(gap, p, data);
        const double length = gap.GetLength();
        if (length > p->GetTrimLimit()) {
            p->ConnectTo(kVerstechen, CFloatVect(0, 0), nullptr);
            d.endState = kEndeFunktion5;
        } else if (length > p->GetTieOffLimit()) {
            p->ConnectTo(kVerstechen, CFloatVect(0, 0), nullptr);
            d.endState = 0;
        } else {
            if (!HaeltAbstand(p)) {
                p->ConnectTo(kAnschliessen, gap * 0.5f, nullptr);
            }
            fresh = false;
            d.endState = 0;
        }
        // A letter or frame before a last plain block of almost no stitches
        // leaves its needle status to be set at its end.
        if (d.aheadIsLast && data->GetTyp() == kTypNormal &&
            data->CountStichdaten(nullptr, nullptr) < 2 && IsLetterOrFrame(p)) {
            d.endState |= kEndeNadelStatus;
        }
        p->UpdateEndFunctions(d.endState);
        d.pending = TakesPart(data) ? data : nullptr;
    } else {
        d.pending->UpdateEndFunctions(d.endState);
        d.pending = nullptr;
        fresh = false;
    }
    if (data != nullptr) {
        data->UpdateConnectionObjects(fresh);
    }
}

void CBausteinList::ZeichneImFenster(CView* window, CBaustein* block) const {
    CClientDC dc(window);
    window->OnPrepareDC(&dc, nullptr);
    CDarstellungsKontext context;
    context.m_dwFlags = (context.m_dwFlags & ~kStichbereich) | kVerbindungZuerst | kEigenerZustand;
    block->Draw(&dc, &context);
}

int CBausteinList::CalcStitches(int flags, CView* window, CBaustein* start) {
    if (IsEmpty()) {
        return 0;
    }
    Durchlauf d;
    d.flags = flags;
    d.start = start;
    if (start == nullptr) {
        d.next = GetHeadPosition();
    } else {
        POSITION at = Find(start);
        if (at == nullptr) {
            return 0;
        }
        GetNext(at);
        d.next = at;
        d.current = at == nullptr ? nullptr : GetNextBaustein(d.next);
    }
    while (true) {
        HoleVorschau(d);
        if (d.ended || (d.ahead == nullptr && d.current == nullptr)) {
            break;
        }
        if (d.current != nullptr) {
            const bool skip =
                (flags & kBerechneNurBuchstaben) != 0 && d.current->GetTyp() == kTypNormal;
            if (!skip && d.current->Calculate(nullptr)) {
                d.result = 1;
            }
            VerbindeBlock(d);
            if (window != nullptr) {
                ZeichneImFenster(window, d.current);
            }
        }
        d.current = d.ahead;
        if (start != nullptr) {
            break;
        }
    }
    if (d.pending != nullptr) {
        d.pending->ConnectTo(kVerstechen, CFloatVect(0, 0), nullptr);
        if (IsLetterOrFrame(d.pending)) {
            d.pending->UpdateEndFunctions(0);
        }
    }
    return d.result;
}
