// Scale, rotation and the extents of a design, the repeat layout and the
// head rules.

#include <algorithm>
#include <cmath>

#include "kalvo/darst/Messen.h"
#include "kalvo/datei/StichDateiLeser.h"
#include "kalvo/frame/KalvoApp.h"

namespace {

// KopfG extents: signed 16-bit x min, y min, x max, y max.
constexpr int kKopfGMinX = 6;
constexpr int kKopfGMinY = 8;
constexpr int kKopfGMaxX = 10;
constexpr int kKopfGMaxY = 12;
constexpr double kPi = 3.14159265359;
constexpr double kGradZuBogen = 0.005555555555555556;  // 1/180
constexpr int kMaxKopfMitMaske = 64;
constexpr int kRapportCodeGrenze = 1000;
constexpr int kRapportNadeln = 19;

// Repeat records.
constexpr int kCodeRapport = 133;        // group 1 with flag B: a repeat setting
constexpr int kCodeRapportSprung = 138;  // group 1: jump by repeat widths
constexpr int kGruppeWert16 = 16;
constexpr int kCodeRapportNadel = 2;  // group 16 with flag B: a repeat with needle

// The low byte comes first, and the cast to int16_t restores the sign: the bytes 0x9C, 0xFF give
// -100, where the plain int would be 65436.
int KopfI16(const KopfG& g, int offset) {
    return int16_t(g[size_t(offset)] | g[size_t(offset) + 1] << 8);
}

// r steps through (1,1), (1,2), (2,2), (1,3), ... give (position, row).
void ZaehleFolge(int schritte, int& position, int& reihe) {
    position = 1;
    reihe = 1;
    for (int i = 0; i < schritte; ++i) {
        if (++position > reihe) {
            ++reihe;
            position = 1;
        }
    }
}

bool IsRapport(const StichSatz& s) {
    return s.IsBefehl() && s.Gruppe() == 1 && s.FlagB() && s.Code() == kCodeRapport;
}

bool IsRapportSprung(const StichSatz& s) {
    return s.IsBefehl() && s.Gruppe() == 1 && s.Code() == kCodeRapportSprung;
}

bool IsRapportMitNadel(const StichSatz& s) {
    return s.IsBefehl() && s.Gruppe() == kGruppeWert16 && s.FlagB() &&
           s.Code() == kCodeRapportNadel;
}

}  // namespace

// The turns take y as pointing up: a quarter sends (10, 0) to (0, -10). Matrix results are cut
// toward zero, so callers pass absolute positions and take differences afterwards; transforming
// each stitch's own movement would let the cut fractions add up.
CPoint TransformierePunkt(const MusterDarstDaten& d, int64_t x, int64_t y) {
    switch (d.transformModus) {
        case TransformModus::kKeine:
            break;
        case TransformModus::kViertel:
            return CPoint(int(y), int(-x));
        case TransformModus::kHalb:
            return CPoint(int(-x), int(-y));
        case TransformModus::kDreiviertel:
            return CPoint(int(-y), int(x));
        case TransformModus::kMatrix:
            return CPoint(int(std::trunc(double(x) * d.m0 + double(y) * d.m1)),
                          int(std::trunc(double(x) * d.m2 + double(y) * d.m3)));
    }
    return CPoint(int(x), int(y));
}

// Rectangles here hold max y in top and min y in bottom, and every turn picks its sides so that
// this stays true. A quarter turns left 0, top 50, right 100, bottom -20 into -20, 0, 50, -100. In
// matrix mode r is ignored and the measured extents are returned.
CRect TransformiereRechteck(const MusterDarstDaten& d, const CRect& r) {
    switch (d.transformModus) {
        case TransformModus::kKeine:
            break;
        case TransformModus::kViertel:
            return CRect(r.bottom, -r.left, r.top, -r.right);
        case TransformModus::kHalb:
            return CRect(-r.right, -r.bottom, -r.left, -r.top);
        case TransformModus::kDreiviertel:
            return CRect(-r.top, r.right, -r.bottom, r.left);
        case TransformModus::kMatrix:
            return CRect(d.extMinX, d.extMaxY, d.extMaxX, d.extMinY);
    }
    return r;
}

// Codes 1 to 9 run row by row over a 3 by 3 grid, from the top left corner to the bottom right
// one. Code 0 and everything above 9 give the origin, not a point of the rectangle.
CPoint Referenzpunkt(const CRect& r, int code) {
    const int mitteX = (r.left + r.right) / 2;
    const int mitteY = (r.top + r.bottom) / 2;
    switch (code) {
        case 1:
            return CPoint(r.left, r.top);
        case 2:
            return CPoint(mitteX, r.top);
        case 3:
            return CPoint(r.right, r.top);
        case 4:
            return CPoint(r.left, mitteY);
        case 5:
            return CPoint(mitteX, mitteY);
        case 6:
            return CPoint(r.right, mitteY);
        case 7:
            return CPoint(r.left, r.bottom);
        case 8:
            return CPoint(mitteX, r.bottom);
        case 9:
            return CPoint(r.right, r.bottom);
        default:
            return CPoint(0, 0);
    }
}

CRect KopfRechteck(const MusterDarstDaten& d) {
    return CRect(KopfI16(d.kopf.kopfG, kKopfGMinX), KopfI16(d.kopf.kopfG, kKopfGMaxY),
                 KopfI16(d.kopf.kopfG, kKopfGMaxX), KopfI16(d.kopf.kopfG, kKopfGMinY));
}

// In matrix mode the header's extents no longer fit the design, so the ones stored in the state
// are used. GetDataInit derives the start and end points from this result, so the scale must be
// set before it runs.
CRect MusterRechteck(const MusterDarstDaten& d) {
    if (d.transformModus == TransformModus::kMatrix) {
        return CRect(d.extMinX, d.extMaxY, d.extMaxX, d.extMinY);
    }
    return KopfRechteck(d);
}

namespace {

// The defaults are the neutral repeat: a code outside 0 to 999 leaves them as they are and yields
// factor 1 and needle 1.
struct RapportCode {
    int pos1 = 1;
    int reihe1 = 1;
    int pos2 = 1;
    int reihe2 = 1;
};

// The two decimal parts of a repeat code counted through the sequence; a
// code of 1000 or more (or below 0) stands for (1, 1) and (1, 1).
RapportCode ZerlegeRapportCode(int p) {
    RapportCode code;
    if (p >= 0 && p < kRapportCodeGrenze) {
        // The last two digits give the first pair, the hundreds the second. Code 203: 3 steps make
        // (1, 3) and 2 steps make (2, 2), so the factor is 3 * 2 = 6 and the needle 1 + (1 * 3 +
        // 0) % 19 = 4.
        ZaehleFolge(p % 100, code.pos1, code.reihe1);
        ZaehleFolge(p / 100, code.pos2, code.reihe2);
    }
    return code;
}

}  // namespace

int RapportFaktor(int p) {
    const RapportCode c = ZerlegeRapportCode(p);
    return c.reihe1 * c.reihe2;
}

int RapportNadel(int p) {
    const RapportCode c = ZerlegeRapportCode(p);
    // The remainder wraps the count, so the result stays within 1 to 19.
    return 1 + ((c.pos2 - 1) * c.reihe1 + c.pos1 - 1) % kRapportNadeln;
}

// Selection 0 means no selection and gives head 1; a number that is not in the header's table
// gives 0, which is no head.
int ErsterKopf(const MusterDarstDaten& d, int k) {
    if (k == 0) {
        return 1;
    }
    const KopfSelektion* selektion = d.kopf.kopfSelektionen.Find(WORD(k));
    return selektion != nullptr ? FirstActiveHead(*selektion) : 0;
}

// With selection 0 every n is accepted, even one outside 1 to 64, because that test comes first.
// An unknown selection contains no head.
bool IsKopfInSelektion(const MusterDarstDaten& d, int n, int k) {
    if (k == 0) {
        return true;
    }
    if (n < 1 || n > kMaxKopfMitMaske) {
        return false;
    }
    const KopfSelektion* selektion = d.kopf.kopfSelektionen.Find(WORD(k));
    return selektion != nullptr && selektion->IsKopf(n);
}

int BestimmeGroesstenRapportFaktor(const MusterDarstDaten& d) {
    // A design without repeat records keeps factor 1.
    int groesster = 1;
    CStichDateiLeser leser(d.designPfad, d.stichBytes);
    leser.FuerAlleBloecke([&](const StichSatz& s, uint32_t) {
        if (IsRapport(s)) {
            groesster = std::max(groesster, RapportFaktor(s.Parameter()));
        } else if (IsRapportMitNadel(s)) {
            groesster = std::max(groesster, RapportFaktor(s.Parameter16()));
        }
    });
    return groesster;
}

void CMusterDarst::SetFaktoren(double skalaX, double skalaY, double winkel, unsigned short codes) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    // The low byte is the start code, the high byte the end flags. With 0x8A05 the design starts
    // at its centre (5), the end code 10 makes the end point equal to the start point, and bit
    // 0x80 asks for the return to the first needle.
    d.startCode = uint8_t(codes & 0xFF);
    d.endFlags = uint8_t(codes >> 8);
    if (skalaX == 100.0 && skalaY == 100.0 && winkel == 0.0) {
        d.transformModus = TransformModus::kKeine;
        return;
    }
    // Scales are percentages and the angle is in degrees. The scale is applied before the turn,
    // and a positive angle turns clockwise with y up: 200, 100 and 90 degrees move (10, 0) to
    // about (0, -20).
    const double a = winkel * kPi * kGradZuBogen;
    d.m0 = skalaX * std::cos(a) * 0.01;
    d.m1 = skalaY * std::sin(a) * 0.01;
    d.m2 = skalaX * std::sin(a) * -0.01;
    d.m3 = skalaY * std::cos(a) * 0.01;
    // The mode has to be set before the measuring below, since TransformierePunkt reads it;
    // otherwise the extents would be those of the untransformed design.
    d.transformModus = TransformModus::kMatrix;
    const int art = d.zeichenZustand.datenArt;
    if (!(art <= 3 || art == 10)) {
        return;
    }
    // The measured rectangle starts at the origin, the design's start point.
    CStichDateiLeser leser(d.designPfad, d.stichBytes);
    if (!leser.IsOffen()) {
        return;
    }
    int32_t minX = 0, maxY = 0, maxX = 0, minY = 0;
    int64_t x = 0, y = 0;
    const bool gelesen = leser.FuerAlleBloecke([&](const StichSatz& s, uint32_t) {
        if (!s.IsStich()) {
            return;
        }
        x += s.Dx();
        y += s.Dy();
        // Each stitch end is transformed by itself, because turning the corners of the header
        // rectangle by a slanted angle would give too large a box.
        const CPoint p = TransformierePunkt(d, x, y);
        minX = std::min<int32_t>(minX, p.x);
        maxX = std::max<int32_t>(maxX, p.x);
        minY = std::min<int32_t>(minY, p.y);
        maxY = std::max<int32_t>(maxY, p.y);
    });
    if (!gelesen) {
        minX = maxY = maxX = minY = 0;  // a failed read measures nothing
    }
    d.extMinX = minX;
    d.extMaxY = maxY;
    d.extMaxX = maxX;
    d.extMinY = minY;
}

CRect CMusterDarst::GetMusterRect() {
    KALVO_MODUL;
    return MusterRechteck(*m_p);
}

void CMusterDarst::GetMusterSize(CSize* groesse) {
    KALVO_MODUL;
    if (groesse == nullptr) {
        return;
    }
    const CRect r = MusterRechteck(*m_p);
    groesse->cx = r.right - r.left;
    // Top holds the larger y, so the height is top minus bottom.
    groesse->cy = r.top - r.bottom;
}

// On entry links and rechts hold the design's own extent. The pass follows the shift s and the
// repeat factor c through the records and collects in l and r how far the copies reach to either
// side. Example: 5 repeats of width 100, factor 1, then a jump by 3, give l = -200 and r = 500, so
// an extent of -50 to 50 becomes -250 to 550.
int CMusterDarst::BestimmeMaxMustersizeMitRapportSprung(long& links, long& rechts,
                                                        const char* /*name*/) {
    KALVO_MODUL;
    const MusterDarstDaten& d = *m_p;
    const long haelfte = d.rapportAnzahl / 2;
    const long w = d.rapportBreite;
    long c = 1;
    long s = 0;
    int vorherigeNadel = 1;
    bool sprung = false;
    long l = 0;
    long r = 0;
    const auto erweitere = [&] {
        r = std::max(r, s + haelfte * w * c);
        l = std::min(l, s - haelfte * w * c);
    };
    CStichDateiLeser leser(d.designPfad, d.stichBytes);
    bool ende = false;
    const bool gelesen = leser.FuerAlleBloecke(
        [&](const StichSatz& satz, uint32_t) {
            if (IsRapport(satz)) {
                c = RapportFaktor(satz.Parameter());
                // Before the first jump the copies lie around the origin and are measured at once.
                // After a jump a new factor is just remembered and takes effect in the extent with
                // the next jump.
                if (!sprung) {
                    r = std::max(r, haelfte * w * c);
                    l = std::min(l, -haelfte * w * c);
                }
            } else if (IsRapportSprung(satz)) {
                // The parameter is a signed byte: 0xFE jumps two widths to the left.
                s += long(int8_t(satz.Parameter())) * w;
                sprung = true;
                erweitere();
            } else if (IsRapportMitNadel(satz)) {
                c = RapportFaktor(satz.Parameter16());
                const int f = RapportNadel(satz.Parameter16());
                if (!satz.FlagA()) {
                    // Changing to a higher needle shifts to the left: from needle 1 to 4 at width
                    // 100, s falls by 300. With flag A set there is no shift, but the needle still
                    // becomes the base for the next difference.
                    s += long(vorherigeNadel - f) * w;
                    sprung = true;
                    erweitere();
                }
                vorherigeNadel = f;
            }
        },
        &ende);
    // Without a complete pass up to the end record, the caller gets 0 and the bare offsets found
    // so far, and the design's own extent passed in is overwritten.
    if (!gelesen || !ende) {
        links = l;
        rechts = r;
        return 0;
    }
    // The copies' extent is the design's own extent moved by each copy's offset.
    links = l + links;
    rechts = r + rechts;
    return 1;
}

int CMusterDarst::BestimmeMaxMustersizeFuerMehrkopfKleinstick(long& links, long& rechts) {
    KALVO_MODUL;
    // The incoming links is not read: the width is one repeat width per head, laid out leftwards
    // from rechts. 4 heads of width 100 with rechts at 50 give links = -350.
    links = rechts - long(m_p->kopfAnzahl) * long(m_p->rapportBreite);
    m_p->mehrkopfZeichnen = 1;
    return 1;
}
