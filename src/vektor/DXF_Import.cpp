/*
 * Reads a DXF text as pairs of a group code and a value, turns its entities into help lines below
 * m_pGruppe, and finally centres and scales them to the size the user asks for. Import walks the
 * sections, LeseEntity picks a reader by entity name, and the readers hand their points to
 * NeueLinie, which passes the finished line to FuegeHinzu for counting. A reader that meets the
 * next 0 pair pushes it back, so that the loop above it can act on it. Blocks have to be read
 * before the insertions that use them, and the scale found in the header already takes part in the
 * range check of later values.
 */
#include "vektor/DXF_Import.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

#include "geometry/DoubleArray.h"
#include "geometry/FloatRect.h"
#include "geometry/Spline.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/ui/CmdTarget.h"
#include "vektor/AciFarben.h"
#include "vektor/GroesseDlg.h"
#include "vektor/VektorTexte.h"

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kGradZuRad = kPi / 180.0;
// A design coordinate is a 32-bit value, and extents and handles are
// computed around it: a file value whose design value passes 100 km (as
// the help line's largest radius) refuses its entity, a drawing whose
// scaled extents pass it is refused whole.
constexpr double kMaxDesignWert = CHelplineBaustein::kMaxRadius;
// The bulge window that counts as a half circle, and the limit of a bulge
// angle short of a full turn.
constexpr double kHalbkreisMin = 3.12159265359;
constexpr double kHalbkreisMax = 3.16159265359;
// Two pi less 0.05. Near a full turn the two ends of the chord almost coincide, and the centre
// could no longer be found from them.
constexpr double kMaxBogen = 6.23318530718;
// 22.5 degrees, the angle between neighbouring points on all but flat arcs.
constexpr double kAchtelPi = 0.39269908169875;
// Two scales this close in ratio count as equal (a circle may stay round).
constexpr double kGleicheSkala = 0.01;
// The gap a closed fit-point spline is closed over.
constexpr double kSplineSchluss = 1.0;
// One past the colour table, so NeueLinie sets no colour and the help line keeps the one it was
// created with.
constexpr int kFarbeVomLayer = 256;
// The margin a flat help line's frame gets around its points (file units).
constexpr double kRahmenRand = 1.0;

std::string Getrimmt(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) {
        return {};
    }
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Reads leading digits after optional blanks, so "  10" is 10 and a text without a number is 0.
// The clamp matters where long is wider than int.
int Ganzzahl(const std::string& s) {
    const long v = std::strtol(s.c_str(), nullptr, 10);
    return int(
        std::clamp<long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The point where the line through a with direction angle wa meets the line
// through b with direction angle wb; false for parallel lines.
bool Schnitt(const CFloatVect& a, double wa, const CFloatVect& b, double wb, CFloatVect& s) {
    const double dax = std::cos(wa), day = std::sin(wa);
    const double dbx = std::cos(wb), dby = std::sin(wb);
    const double nenner = dax * dby - day * dbx;
    // Both directions have length 1, so this is the sine of the angle between the lines and the
    // limit does not depend on the size of the drawing.
    if (std::abs(nenner) < 1e-12) {
        return false;
    }
    const double t = ((double(b.x) - a.x) * dby - (double(b.y) - a.y) * dbx) / nenner;
    s = CFloatVect(a.x + t * dax, a.y + t * day);
    return true;
}

// Direction from one point to the other in 0 to 2 pi; atan2 alone would give negative angles for
// the lower half, which the sweep in DxfBogenPunkte could not order.
double Richtung(const CFloatVect& von, const CFloatVect& nach) {
    double w = std::atan2(double(nach.y) - von.y, double(nach.x) - von.x);
    if (w < 0) {
        w += 2 * kPi;
    }
    return w;
}

// Adds the leaves of the block to the running count linien and returns the points of the help
// lines among them.
long PunkteVon(CBaustein* block, long& linien) {
    CObList blaetter;
    block->CollectLeaves(blaetter);
    long punkte = 0;
    for (POSITION pos = blaetter.GetHeadPosition(); pos != nullptr;) {
        auto* b = static_cast<CBaustein*>(blaetter.GetNext(pos));
        ++linien;
        if (b->IsHelpline()) {
            punkte += static_cast<CHelplineBaustein*>(b)->GetPointCount();
        }
    }
    return punkte;
}

}  // namespace

// Appends the points strictly between p and q on the arc of angle theta; the ends themselves are
// left to the caller. Positive theta runs counterclockwise, negative clockwise. From (1,0) to
// (0,1) with theta pi/2 the centre is (0,0), the radius 1, and four points are added at 11.25,
// 33.75, 56.25 and 78.75 degrees.
void DxfBogenPunkte(const CFloatVect& p, const CFloatVect& q, double theta, CSFloatVectArray& out) {
    CFloatVect mitte;
    double radius = 0.0;
    const double c = (p - q).GetLength();
    if (std::abs(theta) > kHalbkreisMin && std::abs(theta) < kHalbkreisMax) {
        // At a half circle the two lines to the centre both run along the chord and have no single
        // meeting point, so the middle of the chord is taken instead.
        mitte = CFloatVect((double(p.x) + q.x) / 2, (double(p.y) + q.y) / 2);
        radius = c / 2;
    } else {
        theta = std::clamp(theta, -kMaxBogen, kMaxBogen);
        // The centre is the tip of an isosceles triangle over the chord. The lines a1 and a2 are
        // its two equal sides, each tilted from the chord's perpendicular by half the arc angle.
        // Past pi the centre lies on the other side of the chord, so the rest of the full turn
        // takes the place of theta.
        const double alpha = std::atan2(double(p.y) - q.y, double(p.x) - q.x);
        double a1 = 0.0, a2 = 0.0;
        if (theta > 0 && theta < kPi) {
            a1 = alpha - theta / 2 + kPi / 2;
            a2 = alpha + theta / 2 + kPi / 2;
        } else if (theta >= kPi) {
            a1 = alpha + (2 * kPi - theta) / 2 + kPi / 2;
            a2 = alpha - (2 * kPi - theta) / 2 + kPi / 2;
        } else if (theta > -kPi) {
            a1 = alpha - theta / 2 + kPi / 2;
            a2 = alpha + theta / 2 + kPi / 2;
        } else {
            a1 = alpha - (theta + 2 * kPi) / 2 + kPi / 2;
            a2 = alpha + (theta + 2 * kPi) / 2 + kPi / 2;
        }
        if (!Schnitt(p, a1, q, a2, mitte)) {
            return;
        }
        // Half the chord over the sine of half the angle; in the example above 0.7071 / sin 45
        // degrees gives 1.
        radius = std::abs(theta) < kPi
                     ? std::abs((c / 2) / std::sin(theta / 2))
                     : std::abs((c / 2) / std::sin((2 * kPi - std::abs(theta)) / 2));
    }
    double start = Richtung(mitte, p);
    double ende = Richtung(mitte, q);
    // Bring both angles to one side of zero with the end further from zero than the start. The
    // loop below compares absolute values and depends on this for both directions.
    if (theta > 0) {
        if (ende < start) {
            ende += 2 * kPi;
        }
    } else {
        // Clockwise both angles go to the range down to -2 pi; if the end then lies nearer to zero
        // than the start, the arc passes direction 0 and the end needs another full turn.
        if (start > 0) {
            start -= 2 * kPi;
        }
        if (ende > 0) {
            ende -= 2 * kPi;
        }
        if (std::abs(start) > std::abs(ende)) {
            ende -= 2 * kPi;
        }
    }
    // An arc below 45 degrees is cut into two steps. As the loop starts half a step in, theta 0.4
    // gives points 0.1 and 0.3 after the start.
    double schritt = std::abs(theta) < kPi / 4 ? std::abs(theta) / 2 : kAchtelPi;
    schritt = std::copysign(schritt, theta);
    // With a step of zero the loop would not advance, and an infinite radius would yield unusable
    // points.
    if (schritt == 0.0 || !std::isfinite(radius)) {
        return;
    }
    for (double w = start + schritt / 2; std::abs(w) < std::abs(ende); w += schritt) {
        out.Add(
            CSFloatVect(mitte.x + radius * std::cos(w), mitte.y + radius * std::sin(w), kArtKurve));
    }
}

CDXF_Import::CDXF_Import() : CVektorImport(nullptr) {
    // Reset empties m_pGruppe, so the base class must have set that up before this body runs.
    AddVektorResources();
    Reset();
}

CDXF_Import::~CDXF_Import() = default;

// Brings the object back to its state before any reading, so one importer can read several files.
// Scale 1 and centre 0 hold until the header or FrageNachLesen supplies others. m_bUngueltig is
// not among these fields, because LeseEntity clears it for each entity.
void CDXF_Import::Reset() {
    m_pGruppe->DeleteChildren();
    m_Bloecke.clear();
    m_Mitte = CFloatVect(0, 0);
    m_dSkalaX = 1.0;
    m_dSkalaY = 1.0;
    m_bGroesseNachLesen = true;
    m_bGleicheSkala = false;
    m_bNichtKubisch = false;
    m_bPunktAnzahlFalsch = false;
    m_bUeberlauf = false;
    m_nLinien = 0;
    m_nPunkte = 0;
    m_Inhalt.clear();
    m_nPos = 0;
    m_bZurueck = false;
}

// Takes the extents in file units and gives back the wanted size in millimetres. On cancel it
// returns false and leaves both results untouched.
bool CDXF_Import::FrageGroesse(double breite, double hoehe, double& mmBreite, double& mmHoehe) {
    CDXFGroesseDlg dlg(nullptr, float(breite), float(hoehe));
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    mmBreite = dlg.GetWidth();
    mmHoehe = dlg.GetHeight();
    return true;
}

// ---- pairs -----------------------------------------------------------------

bool CDXF_Import::LeseZeile(std::string& zeile) {
    if (m_nPos >= m_Inhalt.size()) {
        return false;
    }
    size_t ende = m_Inhalt.find('\n', m_nPos);
    // A last line without a line end still counts as a line.
    if (ende == std::string::npos) {
        ende = m_Inhalt.size();
    }
    zeile.assign(m_Inhalt, m_nPos, ende - m_nPos);
    if (!zeile.empty() && zeile.back() == '\r') {
        zeile.pop_back();  // a CR LF file read as text
    }
    // May end up one past the text; the check at the top covers that too.
    m_nPos = ende + 1;
    return true;
}

// Delivers the pushed-back pair first, if there is one, and otherwise the next two lines. It
// returns false when the text ends, also when it ends between a code and its value.
bool CDXF_Import::LesePaar(Paar& paar) {
    if (m_bZurueck) {
        m_bZurueck = false;
        paar = m_Zurueck;
        return true;
    }
    std::string code;
    if (!LeseZeile(code) || !LeseZeile(paar.wert)) {
        return false;
    }
    paar.code = Ganzzahl(code);
    return true;
}

// There is room for a single pair. This is enough as long as a reader gives back the pair it has
// just read and then returns or leaves its loop.
void CDXF_Import::Zurueck(const Paar& paar) {
    m_Zurueck = paar;
    m_bZurueck = true;
}

// Checks a value both as it stands in the file and scaled: the factor is at least 1, so a scale of
// 0.5 does not let larger file values through. Before a size is known the scales are 1 and the raw
// value alone counts.
bool CDXF_Import::Gueltig(double v) const {
    return std::isfinite(v) &&
           std::abs(v) * std::max({m_dSkalaX, m_dSkalaY, 1.0}) <= kMaxDesignWert;
}

// A value out of range gives 0 and marks the whole entity invalid. The reader carries on so that
// its pairs are still consumed, and the entity is dropped at the end. Angles, bulges and knots
// pass through the same limit as coordinates.
double CDXF_Import::Zahl(const std::string& wert) {
    const double v = VektorZahl(wert);
    if (!Gueltig(v)) {
        m_bUngueltig = true;
        return 0.0;
    }
    return v;
}

// ---- the file --------------------------------------------------------------

void CDXF_Import::Import(const CString& path) {
    Reset();
    if (!LeseVektorDatei(path, m_Inhalt)) {
        ZeigeVektorMeldung(IDS_DXF_OEFFNEN);
        return;
    }
    CWaitCursor warten;
    Paar p;
    bool eof = false;
    while (!eof && !m_bUeberlauf && LesePaar(p)) {
        // Skips what is left between sections, and the contents of sections with a name not
        // handled below.
        if (p.code != 0) {
            continue;
        }
        if (p.wert == "EOF") {
            eof = true;
        } else if (p.wert == "SECTION") {
            Paar name;
            bool gefunden = false;
            while (!gefunden && LesePaar(name)) {
                gefunden = name.code == 2;
            }
            if (!gefunden) {
                return;
            }
            if (name.wert == "HEADER") {
                // False means that the user cancelled the size question or the text ended inside
                // the header.
                if (!LeseHeader()) {
                    m_pGruppe->DeleteChildren();
                    return;
                }
                // The size dialog may have changed the cursor; the reading that follows shows the
                // wait cursor again.
                warten.Restore();
            } else if (name.wert == "CLASSES" || name.wert == "TABLES" || name.wert == "OBJECTS") {
                // Layers are defined in TABLES, so their colours are not known here; see
                // kFarbeVomLayer.
                UeberspringeSektion();
            } else if (name.wert == "BLOCKS") {
                LeseBloecke();
            } else if (name.wert == "ENTITIES") {
                LeseEntities(*m_pGruppe);
            }
        }
    }
    if (m_bUeberlauf) {
        // Insertions nested into each other multiply without bound.
        m_pGruppe->DeleteChildren();
        ZeigeVektorMeldung(IDS_DXF_LESEFEHLER);
        return;
    }
    if (!eof) {
        ZeigeVektorMeldung(IDS_DXF_LESEFEHLER);
        return;
    }
    Abschluss();
}

// If the text ends before ENDSEC this simply returns; the next LesePaar in Import then fails and
// the missing EOF is reported there.
void CDXF_Import::UeberspringeSektion() {
    Paar p;
    while (LesePaar(p)) {
        if (p.code == 0 && p.wert == "ENDSEC") {
            return;
        }
    }
}

// Looks for the two corners of the drawing's extents and, if both are there, asks for the size at
// once. Returning true without a size leaves m_bGroesseNachLesen set, and the question comes after
// reading, with measured extents. False ends the import.
bool CDXF_Import::LeseHeader() {
    double maxX = 0, maxY = 0, minX = 0, minY = 0;
    bool maxGesehen = false, minGesehen = false;
    Paar p;
    while (LesePaar(p)) {
        if (p.code == 0 && p.wert == "ENDSEC") {
            if (!maxGesehen || !minGesehen) {
                return true;
            }
            m_bGroesseNachLesen = false;
            const double breite = maxX - minX;
            const double hoehe = maxY - minY;
            // Written as a negated comparison so that a NaN is refused as well as an empty or
            // reversed extent.
            if (!(breite > 0 && hoehe > 0) || !std::isfinite(breite) || !std::isfinite(hoehe)) {
                m_bGroesseNachLesen = true;
                return true;
            }
            m_Mitte = CFloatVect((minX + maxX) / 2, (minY + maxY) / 2);
            double mmBreite = 0, mmHoehe = 0;
            if (!FrageGroesse(breite, hoehe, mmBreite, mmHoehe)) {
                return false;
            }
            // Design units are tenths of a millimetre: a drawing 200 units wide that shall become
            // 100 mm gets 100 * 10 / 200 = 5 design units per file unit.
            m_dSkalaX = mmBreite * 10 / breite;
            m_dSkalaY = mmHoehe * 10 / hoehe;
            // Within one percent: 5.00 against 5.04 counts as equal, as 5.00 lies between 4.99 and
            // 5.09.
            m_bGleicheSkala = m_dSkalaY * (1 - kGleicheSkala) < m_dSkalaX &&
                              m_dSkalaX < m_dSkalaY * (1 + kGleicheSkala);
            return true;
        }
        if (p.code == 9 && (p.wert == "$EXTMAX" || p.wert == "$EXTMIN")) {
            const bool max = p.wert == "$EXTMAX";
            (max ? maxGesehen : minGesehen) = true;
            double& x = max ? maxX : minX;
            double& y = max ? maxY : minY;
            Paar q;
            while (LesePaar(q)) {
                if (q.code == 10) {
                    x = VektorZahl(q.wert);
                } else if (q.code == 20) {
                    y = VektorZahl(q.wert);
                } else if (q.code == 9 || q.code == 0) {
                    // A 9 pair here is the name of the next header variable, perhaps the other
                    // corner, and a 0 pair may be ENDSEC. The outer loop has to see either one.
                    Zurueck(q);
                    break;
                }
            }
        }
    }
    return false;
}

// Collects the block definitions that LeseInsert later copies. Their entities go through the same
// readers as drawing entities, with the block's own group as target, and so count towards the
// limits of FuegeHinzu too.
void CDXF_Import::LeseBloecke() {
    Paar p;
    while (!m_bUeberlauf && LesePaar(p)) {
        if (p.code != 0) {
            continue;
        }
        if (p.wert == "ENDSEC") {
            return;
        }
        if (p.wert != "BLOCK") {
            continue;
        }
        Block block;
        block.gruppe = std::make_unique<CGruppe>();
        CFloatVect basis(0, 0);
        bool ersteEntity = false;
        bool fertig = false;
        Paar q;
        while (!fertig && !m_bUeberlauf && LesePaar(q)) {
            if (q.code == 0 && q.wert == "ENDBLK") {
                fertig = true;
            } else if (q.code == 0) {
                // From here on codes 2, 10 and 20 can be left over from an entity that was not
                // read to its end, and must not change the block's name or base point.
                ersteEntity = true;
                if (!LeseEntity(q.wert, *block.gruppe)) {
                    return;
                }
            } else if (!ersteEntity && q.code == 2) {
                block.name = Getrimmt(q.wert);
            } else if (!ersteEntity && q.code == 10) {
                basis.x = float(VektorZahl(q.wert));
            } else if (!ersteEntity && q.code == 20) {
                basis.y = float(VektorZahl(q.wert));
            }
        }
        if (!fertig) {
            return;
        }
        // An empty block is not kept; insertions of it then find nothing and are passed over.
        if (!block.gruppe->IsEmpty() && std::isfinite(basis.x) && std::isfinite(basis.y)) {
            CGruppe& g = *block.gruppe;
            g.ClearMoved();
            // Puts the base point at (0,0) and makes it the reference point, so that LeseInsert
            // can scale and turn a copy about it and then move it by the insertion point.
            g.SetOrigin(g.GetOrigin() - basis);
            g.ClearMoved();
            g.SetRefPoint(CFloatVect(0, 0));
            g.RecalcExtents();
            g.ResetTransform();
            // Stored only once complete. An insertion inside a definition can therefore find
            // finished blocks but not the one being read, and a block cannot contain itself.
            m_Bloecke.push_back(std::move(block));
        }
    }
}

void CDXF_Import::LeseEntities(CGruppe& ziel) {
    Paar p;
    while (!m_bUeberlauf && LesePaar(p)) {
        // Passes over the remaining pairs of entities that are unknown or were finished early.
        if (p.code != 0) {
            continue;
        }
        if (p.wert == "ENDSEC") {
            return;
        }
        if (!LeseEntity(p.wert, ziel)) {
            return;
        }
    }
}

// Sends the entity to its reader, with the 0 pair that names it already consumed. False means that
// the text ended in the middle of an entity; an entity that is merely unusable is dropped and
// gives true, so that reading goes on.
bool CDXF_Import::LeseEntity(const std::string& art, CGruppe& ziel) {
    m_bUngueltig = false;
    if (art == "LINE") {
        return LeseLinie(ziel);
    }
    if (art == "TRACE" || art == "SOLID") {
        return LeseViereck(ziel);
    }
    if (art == "POLYLINE") {
        return LesePolyline(ziel);
    }
    if (art == "LWPOLYLINE") {
        return LeseLwPolyline(ziel);
    }
    if (art == "CIRCLE" || art == "ARC") {
        return LeseKreis(ziel, art == "ARC");
    }
    if (art == "ELLIPSE") {
        return LeseEllipse(ziel);
    }
    if (art == "SPLINE") {
        return LeseSpline(ziel);
    }
    if (art == "INSERT") {
        return LeseInsert(ziel);
    }
    return true;  // not read; its pairs are skipped up to the next 0 pair
}

// ---- help lines ------------------------------------------------------------

void CDXF_Import::FuegeHinzu(CGruppe& ziel, CBaustein* block) {
    // Takes ownership of block: it goes into the target or is deleted. An inserted copy counts
    // with all its lines, which is what stops nested blocks: ten insertions on each of six levels
    // would already make a million lines.
    m_nPunkte += PunkteVon(block, m_nLinien);
    if (m_nLinien > kMaxLinien || m_nPunkte > kMaxPunkte) {
        // The reading loops test this flag and stop; Import then discards the whole drawing.
        m_bUeberlauf = true;
        delete block;
        return;
    }
    ziel.GetChildren().AddTail(block);
}

// The common end of the readers that produce points. An entity with an invalid value or without
// points is dropped here, so readers may call this without checking first. A colour outside 0 to
// 255, such as a negative one, leaves the line's own colour unchanged.
void CDXF_Import::NeueLinie(CGruppe& ziel, const CSFloatVectArray& punkte, int farbe) {
    if (m_bUngueltig || punkte.GetSize() == 0) {
        return;
    }
    auto* linie = new CHelplineBaustein;
    if (farbe >= 0 && farbe < kAciAnzahl) {
        linie->SetLineColor(AciFarbe(farbe));
    }
    linie->SetPolyline(punkte);
    linie->ResetTransform();
    FuegeHinzu(ziel, linie);
}

// Adds one polyline vertex. A bulge describes the segment that begins at its vertex, but the arc
// can be computed only when the next vertex is known. So the angle waits in offen, which the
// caller keeps at 0 before the first vertex and passes on from call to call.
void CDXF_Import::SpeichereVertex(CSFloatVectArray& punkte, CFloatVect p, double bulge,
                                  double& offen) {
    // The bulge is the tangent of a quarter of the arc angle: 1 gives pi, a half circle, and
    // 0.4142 gives a quarter circle. Its sign carries the direction.
    const double theta = bulge != 0.0 ? 4 * std::atan(bulge) : 0.0;
    WORD art = theta != 0.0 ? kArtKurve : kArtGerade;
    // A vertex where an arc begins or ends is marked as a corner.
    if (theta != 0.0 || offen != 0.0) {
        art |= kArtEcke;
    }
    if (offen != 0.0 && punkte.GetSize() > 0) {
        // The arc's points have to go in before p; the last point in the array is still the
        // previous vertex, where the arc starts.
        DxfBogenPunkte(punkte.GetAt(punkte.GetSize() - 1), p, offen, punkte);
    }
    punkte.Add(CSFloatVect(p, art));
    offen = theta;
}

// Joins the last vertex to the first, along an arc if the last vertex left an angle open. If both
// already lie on exactly the same point, nothing is added, so no double point arises.
void CDXF_Import::SchliessePolyline(CSFloatVectArray& punkte, double letzterBogen) {
    if (punkte.GetSize() == 0) {
        return;
    }
    // Copies, because the array grows while both are still needed.
    const CSFloatVect erster = punkte.GetAt(0);
    const CSFloatVect letzter = punkte.GetAt(punkte.GetSize() - 1);
    if (erster.x == letzter.x && erster.y == letzter.y) {
        return;
    }
    if (letzterBogen != 0.0) {
        DxfBogenPunkte(letzter, erster, letzterBogen, punkte);
    }
    punkte.Add(erster);
}

// ---- entity readers --------------------------------------------------------

bool CDXF_Import::LeseBisNull(const std::function<void(const Paar&)>& paar) {
    // Hands each pair of the entity to the callback in file order. Readers that use this work on
    // the values after the 0 pair has been seen, so the order of the codes matters little to them.
    Paar p;
    while (LesePaar(p)) {
        if (p.code == 0) {
            Zurueck(p);
            return true;
        }
        paar(p);
    }
    return false;
}

// The line is finished with code 21, the y of its end, and not with the next 0 pair. The colour
// and the other coordinates must therefore come before it; what follows is skipped by the calling
// loop.
bool CDXF_Import::LeseLinie(CGruppe& ziel) {
    CSFloatVect a(0, 0, kArtGerade), b(0, 0, kArtGerade);
    int farbe = kFarbeVomLayer;
    Paar p;
    while (LesePaar(p)) {
        switch (p.code) {
            case 0:
                Zurueck(p);
                return true;  // a line without its end
            case 10:
                a.x = float(Zahl(p.wert));
                break;
            case 20:
                a.y = float(Zahl(p.wert));
                break;
            case 11:
                b.x = float(Zahl(p.wert));
                break;
            case 62:
                farbe = Ganzzahl(p.wert);
                break;
            case 21: {
                b.y = float(Zahl(p.wert));
                CSFloatVectArray punkte;
                punkte.Add(a);
                punkte.Add(b);
                NeueLinie(ziel, punkte, farbe);
                return true;
            }
            default:
                break;
        }
    }
    return false;
}

bool CDXF_Import::LeseViereck(CGruppe& ziel) {
    // The corners come as 10, 11, 12, 13 but run round as 10, 12, 13, 11.
    CSFloatVect ecke[4];
    int farbe = kFarbeVomLayer;
    Paar p;
    while (LesePaar(p)) {
        // The last digit names the corner for x and y codes alike. Code 11 or 21 goes to place 3
        // and code 13 or 23 to place 2, which gives the order round the outline.
        const int gruppe = p.code % 10;
        const int index = gruppe == 0 ? 0 : gruppe == 2 ? 1 : gruppe == 3 ? 2 : 3;
        if (p.code == 0) {
            Zurueck(p);
            return true;
        }
        if (p.code == 62) {
            farbe = Ganzzahl(p.wert);
        } else if (p.code >= 10 && p.code <= 13) {
            ecke[index].x = float(Zahl(p.wert));
            ecke[index].kind = kArtGerade;
        } else if (p.code >= 20 && p.code <= 23) {
            ecke[index].y = float(Zahl(p.wert));
            if (p.code == 23) {
                CSFloatVectArray punkte;
                for (const CSFloatVect& e : ecke) {
                    punkte.Add(e);
                }
                // The first corner again closes the outline.
                punkte.Add(ecke[0]);
                // Places 1 and 2 hold the corners 12 and 13, the third and fourth of the file. If
                // they are equal the shape is a triangle, and one of them goes, leaving four
                // points with the closing one.
                if (ecke[1].x == ecke[2].x && ecke[1].y == ecke[2].y &&
                    ecke[1].kind == ecke[2].kind) {
                    punkte.RemoveAt(2);
                }
                NeueLinie(ziel, punkte, farbe);
                return true;
            }
        }
    }
    return false;
}

// Here each vertex is an entity of its own, with its own 0 pair, up to SEQEND. Codes 10 and 20 of
// the POLYLINE itself are no vertex and are passed over by the outer loop.
bool CDXF_Import::LesePolyline(CGruppe& ziel) {
    bool geschlossen = false;
    int farbe = kFarbeVomLayer;
    double offen = 0.0;
    CSFloatVectArray punkte;
    Paar p;
    while (LesePaar(p)) {
        if (p.code == 70) {
            geschlossen = (Ganzzahl(p.wert) & 1) != 0;
        } else if (p.code == 62) {
            farbe = Ganzzahl(p.wert);
        } else if (p.code == 0 && p.wert == "VERTEX") {
            CFloatVect v(0, 0);
            double bulge = 0.0;
            Paar q;
            bool ende = false;
            while (!ende && LesePaar(q)) {
                if (q.code == 0) {
                    // The next VERTEX or the SEQEND is for the outer loop to handle.
                    Zurueck(q);
                    ende = true;
                } else if (q.code == 10) {
                    v.x = float(Zahl(q.wert));
                } else if (q.code == 20) {
                    v.y = float(Zahl(q.wert));
                } else if (q.code == 42) {
                    bulge = Zahl(q.wert);
                }
            }
            if (!ende) {
                return false;
            }
            SpeichereVertex(punkte, v, bulge, offen);
        } else if (p.code == 0) {
            // SEQEND, or an entity that follows a polyline left without it.
            if (p.wert != "SEQEND") {
                Zurueck(p);
            }
            // After the last vertex offen still holds its bulge angle, which belongs to the
            // closing segment.
            if (geschlossen) {
                SchliessePolyline(punkte, offen);
            }
            NeueLinie(ziel, punkte, farbe);
            return true;
        }
    }
    return false;
}

// The vertices have no 0 pairs here: each code 10 opens a vertex and thereby ends the one before,
// and the 0 pair ends the last one. With a count of 3, a fourth code 10 stores the third vertex
// and finishes the line, so surplus vertices are ignored.
bool CDXF_Import::LeseLwPolyline(CGruppe& ziel) {
    bool geschlossen = false;
    int farbe = kFarbeVomLayer;
    int anzahl = -1;
    int gelesen = 0;
    bool inVertex = false;
    CFloatVect v(0, 0);
    double bulge = 0.0;
    double offen = 0.0;
    CSFloatVectArray punkte;
    // Captures by reference, so it works with the points, colour and open angle as they are when
    // it is called.
    const auto abschliessen = [&]() {
        if (geschlossen) {
            SchliessePolyline(punkte, offen);
        }
        NeueLinie(ziel, punkte, farbe);
    };
    Paar p;
    while (LesePaar(p)) {
        if (p.code == 0) {
            if (inVertex) {
                SpeichereVertex(punkte, v, bulge, offen);
            }
            abschliessen();
            Zurueck(p);
            return true;
        }
        if (p.code == 10) {
            if (inVertex) {
                SpeichereVertex(punkte, v, bulge, offen);
                if (++gelesen >= anzahl) {
                    abschliessen();
                    return true;
                }
            } else if (anzahl <= 0) {
                continue;
            }
            inVertex = true;
            v = CFloatVect(Zahl(p.wert), 0);
            // The bulge is optional; without this the previous vertex's arc would carry over to
            // this one.
            bulge = 0.0;
        } else if (p.code == 20 && inVertex) {
            v.y = float(Zahl(p.wert));
        } else if (p.code == 42 && inVertex) {
            bulge = Zahl(p.wert);
        } else if (p.code == 70) {
            geschlossen = (Ganzzahl(p.wert) & 1) != 0;
        } else if (p.code == 90) {
            anzahl = Ganzzahl(p.wert);
        } else if (p.code == 62) {
            farbe = Ganzzahl(p.wert);
        }
    }
    return false;
}

// Reads both CIRCLE and ARC. The angles are given in degrees and count only for an arc; an angle
// missing there keeps what SetCircle has set.
bool CDXF_Import::LeseKreis(CGruppe& ziel, bool bogen) {
    CFloatVect mitte(0, 0);
    double radius = 0.0, start = 0.0, ende = 0.0;
    bool startGesetzt = false, endeGesetzt = false;
    int farbe = kFarbeVomLayer;
    const bool fertig = LeseBisNull([&](const Paar& p) {
        switch (p.code) {
            case 10:
                mitte.x = float(Zahl(p.wert));
                break;
            case 20:
                mitte.y = float(Zahl(p.wert));
                break;
            case 40:
                radius = Zahl(p.wert);
                break;
            case 50:
                start = Zahl(p.wert) * kGradZuRad;
                startGesetzt = true;
                break;
            case 51:
                ende = Zahl(p.wert) * kGradZuRad;
                endeGesetzt = true;
                break;
            case 62:
                farbe = Ganzzahl(p.wert);
                break;
            default:
                break;
        }
    });
    if (!fertig) {
        return false;
    }
    // The negated comparison also refuses a circle whose radius is missing or not positive.
    if (m_bUngueltig || !(radius > 0)) {
        return true;
    }
    // Serves only to compute the outline; the line that enters the drawing is made by NeueLinie
    // with the usual checks and colour.
    CHelplineBaustein kreis;
    kreis.SetCircle(0, 0, 0);
    kreis.SetRadius(radius);
    if (bogen && startGesetzt) {
        kreis.SetStartAngle(start);
    }
    if (bogen && endeGesetzt) {
        kreis.SetEndAngle(ende);
    }
    kreis.ClearMoved();
    kreis.SetOrigin(mitte);
    kreis.ResetTransform();
    // The polyline is taken unscaled; the group's final transform scales
    // both axes, so a circle read with unequal scales is squeezed once.
    kreis.ConvertToPolyline();
    CSFloatVectArray umriss;
    kreis.GetOutline(umriss);
    NeueLinie(ziel, umriss, farbe);
    return true;
}

bool CDXF_Import::LeseEllipse(CGruppe& ziel) {
    CFloatVect mitte(0, 0);
    // Without codes 41 and 42 the whole ellipse is drawn. These two are in radians, unlike the
    // angles of an arc.
    double mx = 0, my = 0, verhaeltnis = 1.0, start = 0.0, ende = 2 * kPi;
    int farbe = kFarbeVomLayer;
    const bool fertig = LeseBisNull([&](const Paar& p) {
        switch (p.code) {
            case 10:
                mitte.x = float(Zahl(p.wert));
                break;
            case 20:
                mitte.y = float(Zahl(p.wert));
                break;
            case 11:
                mx = Zahl(p.wert);
                break;
            case 21:
                my = Zahl(p.wert);
                break;
            case 40:
                verhaeltnis = Zahl(p.wert);
                break;
            case 41:
                start = Zahl(p.wert);
                break;
            case 42:
                ende = Zahl(p.wert);
                break;
            case 62:
                farbe = Ganzzahl(p.wert);
                break;
            default:
                break;
        }
    });
    if (!fertig) {
        return false;
    }
    // Codes 11 and 21 give the end of the main axis relative to the centre, and its larger
    // component decides which way the axis is taken to run. With ratio 0.5, (10,0) gives half
    // width 10 and half height 5, while (0,10) gives 5 and 10.
    const double halbeBreite = std::abs(std::abs(mx) > std::abs(my) ? mx : my * verhaeltnis);
    const double halbeHoehe = std::abs(std::abs(mx) > std::abs(my) ? mx * verhaeltnis : my);
    // The half height can be a product of two file values, so it needs its own range check. The
    // half width is the divisor below and must not be 0.
    if (m_bUngueltig || !(halbeBreite > 0) || !Gueltig(halbeHoehe)) {
        return true;
    }
    CHelplineBaustein kreis;
    kreis.SetCircle(mitte.x, mitte.y, halbeBreite);
    kreis.SetStartAngle(start);
    kreis.SetEndAngle(ende);
    kreis.ConvertToPolyline();
    // Makes the ellipse from a circle with the half width as radius: for 10 by 5 the heights are
    // multiplied by 0.5.
    kreis.ScalePoints(1.0, halbeHoehe / halbeBreite);
    CSFloatVectArray umriss;
    kreis.GetOutline(umriss);
    NeueLinie(ziel, umriss, farbe);
    return true;
}

// Collects control points, fit points and knots first and decides afterwards which of them make
// the curve.
bool CDXF_Import::LeseSpline(CGruppe& ziel) {
    CSFloatVectArray kontroll, fit;
    CDoubleArray knoten;
    int flags = 0, grad = -1, nKnoten = -1, nKontroll = -1, nFit = -1;
    int farbe = kFarbeVomLayer;
    const bool fertig = LeseBisNull([&](const Paar& p) {
        switch (p.code) {
            case 10:
                kontroll.Add(CSFloatVect(Zahl(p.wert), 0, kArtGerade));
                break;
            case 20:
                // The y belongs to the point opened by the last code 10; a y without one is
                // ignored.
                if (kontroll.GetSize() > 0) {
                    kontroll.ElementAt(kontroll.GetSize() - 1).y = float(Zahl(p.wert));
                }
                break;
            case 11:
                fit.Add(CSFloatVect(Zahl(p.wert), 0, kArtKurve));
                break;
            case 21:
                if (fit.GetSize() > 0) {
                    fit.ElementAt(fit.GetSize() - 1).y = float(Zahl(p.wert));
                }
                break;
            case 40:
                knoten.Add(Zahl(p.wert));
                break;
            case 62:
                farbe = Ganzzahl(p.wert);
                break;
            case 70:
                flags = Ganzzahl(p.wert);
                break;
            case 71:
                grad = Ganzzahl(p.wert);
                break;
            case 72:
                nKnoten = Ganzzahl(p.wert);
                break;
            case 73:
                nKontroll = Ganzzahl(p.wert);
                break;
            case 74:
                nFit = Ganzzahl(p.wert);
                break;
            default:
                break;
        }
    });
    if (!fertig) {
        return false;
    }
    // Degree -1 means that the file gave none, and is accepted. Other degrees than 3 are left out,
    // and Abschluss tells the user once for the whole file.
    if (grad != -1 && grad != 3) {
        m_bNichtKubisch = true;
        return true;
    }
    if (m_bUngueltig) {
        return true;
    }
    CSFloatVectArray punkte;
    // Fit points lie on the curve and are used directly; control points are converted only if
    // there are none.
    if (fit.GetSize() > 0) {
        fit.CopyTo(punkte);
        // A count that is wrong or missing leads to a message in Abschluss, but the points read
        // are still used.
        if (fit.GetSize() != nFit) {
            m_bPunktAnzahlFalsch = true;
        }
        // Bit 1 of the flags means closed, bit 2 periodic.
        if ((flags & 1) != 0) {
            punkte.CloseContour(kSplineSchluss);
        }
        if ((flags & 2) != 0) {
            for (int i = 0; i < punkte.GetSize(); ++i) {
                punkte.ElementAt(i).kind |= kArtGeschlossen;
            }
        }
    } else if (kontroll.GetSize() > 0) {
        CSpline kurve;
        // If the conversion fails, punkte stays empty and NeueLinie adds nothing.
        if (kurve.CreateFromBSpline(kontroll, knoten, (flags & 1) != 0, (flags & 2) != 0)) {
            kurve.GetPoints(punkte);
        }
        if (kontroll.GetSize() != nKontroll || knoten.GetSize() != nKnoten) {
            m_bPunktAnzahlFalsch = true;
        }
    }
    NeueLinie(ziel, punkte, farbe);
    return true;
}

bool CDXF_Import::LeseInsert(CGruppe& ziel) {
    std::string name;
    CFloatVect punkt(0, 0);
    double sx = 1.0, sy = 1.0, drehung = 0.0;
    const bool fertig = LeseBisNull([&](const Paar& p) {
        switch (p.code) {
            case 2:
                name = Getrimmt(p.wert);
                break;
            case 10:
                punkt.x = float(Zahl(p.wert));
                break;
            case 20:
                punkt.y = float(Zahl(p.wert));
                break;
            case 41:
                sx = Zahl(p.wert);
                break;
            case 42:
                sy = Zahl(p.wert);
                break;
            case 50:
                drehung = Zahl(p.wert);
                break;
            default:
                break;
        }
    });
    if (!fertig) {
        return false;
    }
    if (m_bUngueltig) {
        return true;
    }
    // With several blocks of one name the first is taken. An unknown name drops the insertion
    // without ending the import.
    const auto block = std::find_if(m_Bloecke.begin(), m_Bloecke.end(),
                                    [&](const Block& b) { return b.name == name; });
    if (block == m_Bloecke.end()) {
        return true;
    }
    // A copy, since the definition is needed for further insertions.
    CBaustein* kopie = block->gruppe->Clone();
    // Scales are passed in percent, so a factor of 1 becomes 100, and the rotation changes its
    // sign. This happens about the block's base point at (0,0), before MoveBy brings the copy to
    // its place.
    kopie->SetTransform(sx * 100, sy * 100, -drehung, 0);
    kopie->ClearMoved();
    kopie->MoveBy(punkt);
    kopie->ClearMoved();
    kopie->ResetTransform();
    // Into the target: an insertion inside a block definition belongs to
    // that block, so that every insertion of the outer block shows it.
    FuegeHinzu(ziel, kopie);
    return true;
}

// ---- the end of the file ---------------------------------------------------

void CDXF_Import::Abschluss() {
    // The extents have to be current before FrageNachLesen and PasstSkaliert measure the group.
    m_pGruppe->RecalcExtents();
    m_pGruppe->ResetTransform();
    if (m_bNichtKubisch) {
        ZeigeVektorMeldung(IDS_DXF_NICHT_KUBISCH);
    }
    if (m_bPunktAnzahlFalsch) {
        ZeigeVektorMeldung(IDS_DXF_PUNKTANZAHL);
    }
    if (m_pGruppe->IsEmpty()) {
        ZeigeVektorMeldung(IDS_DXF_LESEFEHLER);
        return;
    }
    // The size is asked here if the header gave no usable extents; cancelling discards the drawing
    // without a message.
    if (m_bGroesseNachLesen && !FrageNachLesen()) {
        m_pGruppe->DeleteChildren();
        return;
    }
    // Has to come before Ausrichten, while the coordinates are still unscaled and can be checked
    // as doubles.
    if (!PasstSkaliert()) {
        m_pGruppe->DeleteChildren();
        ZeigeVektorMeldung(IDS_DXF_LESEFEHLER);
        return;
    }
    Ausrichten();
}

// Tells whether the drawing stays within the design range once centred and scaled. Gueltig cannot
// settle this alone: it sees neither the centre nor a size that is asked for after reading. A
// right edge at 10 with centre 4 and scale 5 gives (10 + 1 - 4) * 5 = 35.
bool CDXF_Import::PasstSkaliert() const {
    CFloatRect rect;
    m_pGruppe->GetStitchRect(rect);
    rect.NormalizeRect();
    // A help line's frame is at least one unit wider than its points on each
    // side, and is scaled with them.
    const double ausdehnung[] = {
        (double(rect.Left()) - kRahmenRand - m_Mitte.x) * m_dSkalaX,
        (double(rect.Right()) + kRahmenRand - m_Mitte.x) * m_dSkalaX,
        (double(rect.Top()) - kRahmenRand - m_Mitte.y) * m_dSkalaY,
        (double(rect.Bottom()) + kRahmenRand - m_Mitte.y) * m_dSkalaY};
    return std::all_of(std::begin(ausdehnung), std::end(ausdehnung),
                       [](double v) { return std::isfinite(v) && std::abs(v) <= kMaxDesignWert; });
}

// Sets centre and scales from the measured extents, in the way LeseHeader does from the header's.
// False means that the user cancelled.
bool CDXF_Import::FrageNachLesen() {
    CFloatRect rect;
    m_pGruppe->GetStitchRect(rect);
    rect.NormalizeRect();
    const double breite = rect.Width();
    const double hoehe = rect.Height();
    m_Mitte = CFloatVect(rect.Left() + breite / 2, rect.Top() + hoehe / 2);
    double mmBreite = 0, mmHoehe = 0;
    if (!FrageGroesse(breite, hoehe, mmBreite, mmHoehe)) {
        return false;
    }
    // 0 marks an axis without extent, and avoids dividing by it.
    m_dSkalaX = breite > 0 ? mmBreite * 10 / breite : 0.0;
    m_dSkalaY = hoehe > 0 ? mmHoehe * 10 / hoehe : 0.0;
    // A drawing of one horizontal or vertical line has no extent across it:
    // that axis takes the other's scale.
    if (m_dSkalaX == 0.0) {
        // If neither axis has an extent, as with a single point, both end up at 1: x is settled
        // first and y then takes it over.
        m_dSkalaX = m_dSkalaY != 0.0 ? m_dSkalaY : 1.0;
    }
    if (m_dSkalaY == 0.0) {
        m_dSkalaY = m_dSkalaX;
    }
    return true;
}

// Moves the drawing's centre to (0,0) and scales about it. The shift has to come first, because
// m_Mitte is in file units.
void CDXF_Import::Ausrichten() {
    CGruppe& g = *m_pGruppe;
    g.ClearMoved();
    g.SetOrigin(g.GetOrigin() - m_Mitte);
    g.ClearMoved();
    g.SetRefPoint(CFloatVect(0, 0));
    // In percent again: 5 design units per file unit become 500.
    g.SetTransform(m_dSkalaX * 100, m_dSkalaY * 100, 0, 0);
    g.ResetTransformAll();
}
