// The stitch processor: evens out the step lengths of raw stitch data by
// inserting stitches (flag word 0) into steps longer than the maximum; the
// stitches already there keep their flag words. The list is rebuilt into a
// scratch buffer in one pass, so that long lists with many long steps cost
// linear time.
//
// A maximum below 1, and in the random mode a minimum below 1 or above the
// maximum, process nothing: they would divide by zero or draw steps of
// length 0 without end.
#include "geometry/SFloatVectArray.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Processing modes; the values are the numbers the callers pass.
enum StichProzessorModus : int {
    kProzessorAus = 0,
    kProzessorHalbieren = 1,  // one stitch in the middle of a long step
    kProzessorTeilen = 2,     // n stitches by a count kept from step to step
    kProzessorZufall = 3,     // random step lengths from the minimum to the maximum
};

// The dividing mode keeps its count while a step lies within this share of
// the maximum around maximum x 1.5^count.
constexpr double kTeilungsSpanne = 0.2;
constexpr double kTeilungsFaktor = 1.5;
// The random mode draws values 0 to 32767 and scales them by this.
constexpr int kZufallBereich = 32767;
// No step of a sane design needs more stitches than this; a damaged one
// (huge coordinates) must not exhaust the memory.
constexpr double kMaxEinfuegungen = 100000.0;

int s_nTeilung = 0;

// The runtime's generator, narrowed to the 15-bit range the scaling expects.
int Zufall() {
    return std::rand() % (kZufallBereich + 1);
}

struct Schritt {
    CFloatVect von;
    CFloatVect d;  // the step, from von to the next stitch
    double laenge;
    CSFloatVect Bei(double strecke) const { return CSFloatVect(von + d * (strecke / laenge), 0); }
};

void Halbieren(const Schritt& s, std::vector<CSFloatVect>& aus) {
    aus.push_back(CSFloatVect(s.von + s.d * 0.5, 0));
}

void Teilen(const Schritt& s, double maximum, std::vector<CSFloatVect>& aus) {
    const double erwartet = maximum * std::pow(kTeilungsFaktor, s_nTeilung);
    const double spanne = kTeilungsSpanne * maximum;
    if (s.laenge < erwartet - spanne || s.laenge > erwartet + spanne) {
        s_nTeilung = int(std::min(s.laenge / maximum, kMaxEinfuegungen));
    }
    const double nenner = s_nTeilung + 0.5;
    for (int i = 1; i <= s_nTeilung; ++i) {
        aus.push_back(CSFloatVect(s.von + s.d * (i / nenner), 0));
    }
}

void Zufaellig(const Schritt& s, int maximum, int minimum, std::vector<CSFloatVect>& aus) {
    const double ende = s.laenge - minimum;
    double strecke = 0.0;
    for (int n = 0; n < int(kMaxEinfuegungen); ++n) {
        strecke += minimum + int(int64_t(Zufall()) * (maximum - minimum) / kZufallBereich);
        if (!(strecke < ende)) {
            break;
        }
        aus.push_back(s.Bei(strecke));
    }
}

}  // namespace

void CDatenBaustein::ResetSubdivisionCount() {
    s_nTeilung = 0;
}

void CDatenBaustein::ProcessStitchList(CSFloatVectArray& stiche, int mode, int maxLength,
                                       int minLength) {
    if (maxLength < 1 || stiche.GetSize() < 2) {
        return;
    }
    if (mode == kProzessorZufall && (minLength < 1 || minLength > maxLength)) {
        return;
    }
    if (mode != kProzessorHalbieren && mode != kProzessorTeilen && mode != kProzessorZufall) {
        return;
    }
    const int n = stiche.GetSize();
    std::vector<CSFloatVect> aus;
    aus.reserve(size_t(n) * 2);
    aus.push_back(stiche.GetAt(0));
    for (int i = 1; i < n; ++i) {
        const CSFloatVect bis = stiche.GetAt(i);
        const CFloatVect von = stiche.GetAt(i - 1);
        const Schritt s{von, bis - von, (bis - von).GetLength()};
        if (s.laenge > maxLength) {
            switch (mode) {
                case kProzessorHalbieren:
                    Halbieren(s, aus);
                    break;
                case kProzessorTeilen:
                    Teilen(s, maxLength, aus);
                    break;
                default:
                    Zufaellig(s, maxLength, minLength, aus);
                    break;
            }
        }
        aus.push_back(bis);
    }
    if (int(aus.size()) > n) {
        stiche.SetSize(int(aus.size()));
        for (int i = 0; i < int(aus.size()); ++i) {
            stiche.ElementAt(i) = aus[size_t(i)];
        }
    }
}
