#pragma once
// What the complex fill's point editing reads of the element input context:
// the current contour as one kind and number (the five numbers of the part
// selection, the later kinds taking precedence), the walk over all contours
// in stepping order, and the context's switches the editing honours.

#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/outline/OutlineObject.h"

namespace konturwahl {

// The contour kinds in walk order.
enum KonturArt : int {
    kAussen = 0,
    kNeben = 1,
    kLoch = 2,
    kInsel = 3,
    kLagelinie = 4,
    kVerzahnung = 5,
};

// A contour of the fill: its kind and its 1-based number (0 for the outer
// contour).
struct KonturNr {
    int art = kAussen;
    int n = 0;
    bool operator==(const KonturNr& o) const { return art == o.art && n == o.n; }
};

// How many contours of the kind the fill has.
inline int Anzahl(COutlineObject& fill, int art) {
    switch (art) {
    case kNeben:
        return fill.GetNebenkonturen().GetCount();
    case kLoch:
        return fill.GetLochkurven().GetCount();
    case kInsel:
        return fill.GetInseln().GetCount();
    case kLagelinie:
        return fill.GetLagelinien().GetCount();
    case kVerzahnung:
        return fill.GetVerzahnungslinienAnzahl();
    default:
        return 1;
    }
}

// The context's current contour: the latest kind whose number names one.
inline KonturNr Aktuell(COutlineObject& fill, const EditAuswahl& a) {
    const int nummern[] = {0, a.m_Nebenkontur, a.m_Loch, a.m_Insel, a.m_Lagelinie,
                           a.m_Verzahnungslinie};
    for (int art = kVerzahnung; art > kAussen; --art) {
        if (nummern[art] > 0 && nummern[art] <= Anzahl(fill, art)) {
            return {art, nummern[art]};
        }
    }
    return {};
}

inline CSFloatVectArray* Kontur(COutlineObject& fill, KonturNr k) {
    switch (k.art) {
    case kNeben:
        return fill.GetNebenkonturen().GetAt(k.n - 1);
    case kLoch:
        return fill.GetLochkurven().GetAt(k.n - 1);
    case kInsel:
        return fill.GetInseln().GetAt(k.n - 1);
    case kLagelinie:
        return fill.GetLagelinien().GetAt(k.n - 1);
    case kVerzahnung:
        return fill.GetVerzahnungslinie(k.n - 1);
    default:
        return &fill.GetAussenkurve();
    }
}

// Only the contour's own number is set; the others become 0.
inline void Setze(EditAuswahl& a, KonturNr k) {
    a.m_Nebenkontur = k.art == kNeben ? k.n : 0;
    a.m_Loch = k.art == kLoch ? k.n : 0;
    a.m_Insel = k.art == kInsel ? k.n : 0;
    a.m_Lagelinie = k.art == kLagelinie ? k.n : 0;
    a.m_Verzahnungslinie = k.art == kVerzahnung ? k.n : 0;
}

// Generated interlock lines are not stepped through.
inline bool Verborgen(const COutlineObject& fill, KonturNr k) {
    return k.art == kVerzahnung && fill.IsAutoVerzahnungslinie(k.n - 1);
}

// The next contour in walk order; false after the last.
inline bool Naechste(COutlineObject& fill, KonturNr& k) {
    KonturNr z = k;
    for (;;) {
        if (z.n < (z.art == kAussen ? 0 : Anzahl(fill, z.art))) {
            ++z.n;
        } else if (z.art < kVerzahnung) {
            z = {z.art + 1, 0};
            continue;
        } else {
            return false;
        }
        if (!Verborgen(fill, z)) {
            k = z;
            return true;
        }
    }
}

// The previous contour in walk order; false before the outer contour.
inline bool Vorherige(COutlineObject& fill, KonturNr& k) {
    KonturNr z = k;
    for (;;) {
        if (z.art == kAussen) {
            return false;
        }
        if (z.n > 1) {
            --z.n;
        } else {
            int art = z.art - 1;
            while (art > kAussen && Anzahl(fill, art) == 0) {
                --art;
            }
            z = {art, art == kAussen ? 0 : Anzahl(fill, art)};
        }
        if (!Verborgen(fill, z)) {
            k = z;
            return true;
        }
    }
}

// The last contour in walk order.
inline KonturNr Letzte(COutlineObject& fill) {
    KonturNr k;
    while (Naechste(fill, k)) {
    }
    return k;
}

// Ctrl is held in the owning view.
inline bool Strg(const CEingabeKontext* context) {
    const CEingabeView* owner = context->m_pView != nullptr ? context->m_pView : context->m_pFenster;
    return owner != nullptr && owner->IsCtrlGedrueckt();
}

// The all-layers setting, inverted while Ctrl is held.
inline bool AlleLagen(const CEingabeKontext* context) {
    return (context->m_bAlleLagen != 0) != Strg(context);
}

inline bool Stichmodus(const CEingabeKontext* context) {
    return context->m_nStichModus != 0;
}

// The point kind bits the next input point takes.
constexpr uint16_t kFormBits = 0x0007;
constexpr uint16_t kGeschlossen = 0x0004;

inline void FormVon(CEingabeKontext* context, const CSFloatVect& p) {
    context->m_wFlaechenForm = uint16_t((context->m_wFlaechenForm & ~kFormBits) | (p.kind & kFormBits));
}

// A direction line outside an interlock line: always a curve, no corners.
inline bool IstLagelinie(const EditAuswahl& a) {
    return a.m_Lagelinie > 0 && a.m_Verzahnungslinie == 0;
}

// The first point equals the last (the contour is geometrically closed).
inline bool Ringschluss(const CSFloatVectArray& c) {
    const int n = c.GetSize();
    return n >= 2 && c.GetAt(0).x == c.GetAt(n - 1).x && c.GetAt(0).y == c.GetAt(n - 1).y;
}

}  // namespace konturwahl
