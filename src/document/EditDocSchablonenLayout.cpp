// The template layout of a template design: the cell grid with its pitches
// and the three layout rules, the text fields of a cell, the per-cell content
// offsets, the stitch count of all cells and the drawing of the template.

#include <algorithm>
#include <cmath>

#include "document/EditDoc.h"
#include "geometry/GeoMath.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/gdi/DC.h"

namespace {

// Template kinds.
constexpr int kArtRaster = 1;
constexpr int kArtPfad = 2;
constexpr int kArtRasterFest = 3;
// The fixed gap of kinds 1 and 3.
constexpr int kFesterAbstand = 100;
// Bits of the descriptor's layout flags (kind 2).
constexpr int kZeilenweise = 0x01;
constexpr int kSchlange = 0x02;
// Field kinds.
constexpr int kFeldBox = 1;
constexpr int kFeldPunkt = 2;
// Centring options of a field.
constexpr int kZentriertErste = 0x01;
constexpr int kZentriertZweite = 0x02;
// The alternative font is only offered between these limits (percent).
constexpr int kAlternativMin = 20;
constexpr int kAlternativMax = 100;
constexpr double kProzent = 0.01;
// Anchor codes pick one of nine points: value mod 3 across, value / 3 up.
constexpr int kAnkerSpalten = 3;

// Edges may come in either order. The right and lower-value rules are half open: with edges 0 and
// 500, 0 and 499 are inside and 500 is not, so two cells that touch never both claim a point.
bool Enthaelt(const CRect& r, const CPoint& p) {
    const int left = std::min(r.left, r.right);
    const int right = std::max(r.left, r.right);
    const int top = std::min(r.top, r.bottom);
    const int bottom = std::max(r.top, r.bottom);
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

// The anchor point of a rectangle: across 0 left, 1 centre, 2 right; up
// 0 middle, 1 low, 2 high.
CPoint Anker(const CRect& r, int code) {
    const int low = std::min(r.top, r.bottom);
    const int high = std::max(r.top, r.bottom);
    // Code 5 gives 5 % 3 = 2 and 5 / 3 = 1, the right low corner; code 0 is the left edge at
    // middle height.
    const int across = code % kAnkerSpalten;
    const int up = code / kAnkerSpalten;
    const int x = across == 0 ? r.left : across == 1 ? (r.left + r.right) / 2 : r.right;
    const int y = up == 1 ? low : up == 2 ? high : (low + high) / 2;
    return CPoint(x, y);
}

// The block's bounds are relative to its origin, so they are shifted by the rounded origin to
// share coordinates with the cells. Normalizing keeps width and height from being negative.
CRect Rechteck(const CBaustein& block) {
    CRect r;
    block.GetBoundRect(r);
    const CFloatVect o = block.GetOrigin();
    r.OffsetRect(RoundToInt(o.x), RoundToInt(o.y));
    r.NormalizeRect();
    return r;
}

}  // namespace

// The field getters go through this check and treat nullptr as "no such field". The pointer leads
// into the descriptor and is valid only as long as m_pSchablone is not replaced.
const SchablonenFeld* CEdit_Doc::SchablonenFeldAn(int feld) const {
    if (m_pSchablone == nullptr || feld < 0 || feld >= CSchablonenPara::kMaxFelder) {
        return nullptr;
    }
    return &m_pSchablone->m_Felder[size_t(feld)];
}

CString CEdit_Doc::GetSchablonenName() const {
    return m_pSchablone != nullptr ? m_pSchablone->m_strName : CString();
}

// Counts the cells of the grid, not the text fields within a cell.
int CEdit_Doc::GetFeldAnzahl() const {
    return m_pSchablone != nullptr ? m_pSchablone->m_nZellen : 0;
}

int CEdit_Doc::GetSpalten() const {
    return m_pSchablone != nullptr ? m_pSchablone->m_nSpalten : 0;
}

int CEdit_Doc::GetZeilen() const {
    return m_pSchablone != nullptr ? m_pSchablone->m_nZeilen : 0;
}

// The pitch is the distance from one cell's left edge to the next: a width of 800 in kind 3 gives
// 900. Only kind 3 fixes the column gap; the others take it from the descriptor.
int CEdit_Doc::GetSpaltenRaster() const {
    if (m_pSchablone == nullptr) {
        return 0;
    }
    const int gap = GetSchablonenArt() == kArtRasterFest ? kFesterAbstand
                                                          : m_pSchablone->m_nSpaltenAbstand;
    return m_pSchablone->m_nZellenBreite + gap;
}

int CEdit_Doc::GetZeilenRaster() const {
    if (m_pSchablone == nullptr) {
        return 0;
    }
    const int art = GetSchablonenArt();
    // Kind 1 differs from the column pitch here: its row gap is fixed, while its column gap is
    // free.
    const int gap = art == kArtRaster || art == kArtRasterFest ? kFesterAbstand
                                                               : m_pSchablone->m_nZeilenAbstand;
    return m_pSchablone->m_nZellenHoehe + gap;
}

// Chooses columns and rows so that the grid's width to height comes near verhaeltnis. Kind 2 keeps
// the grid it has.
void CEdit_Doc::SetzeRaster(double verhaeltnis) {
    const int art = GetSchablonenArt();
    if (art != kArtRaster && art != kArtRasterFest) {
        return;
    }
    const int zellen = std::max(GetFeldAnzahl(), 0);
    const int spaltenRaster = GetSpaltenRaster();
    int spalten = 1;
    // A pitch of zero or less would break the division, so one column is used then.
    if (spaltenRaster > 0) {
        // Width is columns times column pitch, height is cells / columns times row pitch; solved
        // for the columns this gives the root. With 12 cells, equal pitches and ratio 1, the root
        // of 12 is 3.46, so 3 columns.
        spalten = RoundToInt(std::sqrt(double(GetZeilenRaster()) * zellen / spaltenRaster *
                                       verhaeltnis));
    }
    // Few or no cells can round to 0 columns, which would divide by zero in the row count.
    spalten = std::max(spalten, 1);
    m_pSchablone->m_nSpalten = spalten;
    // Rounds up so that a partly filled last row counts: 12 cells in 5 columns give (12 + 4) / 5 =
    // 3 rows.
    m_pSchablone->m_nZeilen = (zellen + spalten - 1) / spalten;
}

int CEdit_Doc::GetZellenIndex(CBaustein* block) {
    return IsSchablonenDesign() ? m_Bausteine.IndexOf(block) : -1;
}

// Finds the top-level block that holds the given one and returns the position among that group's
// children. The result is -1 outside a template design or when the top-level block is no group.
int CEdit_Doc::GetSchablonenIndex(CBaustein* block) {
    if (!IsSchablonenDesign()) {
        return -1;
    }
    auto* group = dynamic_cast<CGruppe*>(m_Bausteine.FindTopLevel(block));
    return group != nullptr ? group->GetChildren().IndexOf(block) : -1;
}

CRect CEdit_Doc::GetZellenRechteck(int zelle) const {
    CRect r(0, 0, 0, 0);
    if (m_pSchablone == nullptr || zelle < 0 || zelle > GetFeldAnzahl()) {
        return r;
    }
    const CSchablonenPara& s = *m_pSchablone;
    // Cell 0 has its left edge at 0 and reaches from minus its height to 0; further rows go
    // towards more negative y.
    r = CRect(0, -s.m_nZellenHoehe, s.m_nZellenBreite, 0);
    // An unset grid of 0 columns or rows would divide by zero below.
    const int spalten = std::max(s.m_nSpalten, 1);
    const int zeilen = std::max(s.m_nZeilen, 1);
    // Row by row is the order for kinds 1 and 3 too: with 3 columns, cell 7 stands in column 1 of
    // row 2.
    int spalte = zelle % spalten;
    int zeile = zelle / spalten;
    if (GetSchablonenArt() == kArtPfad) {
        if ((s.m_nLayoutFlags & kZeilenweise) != 0) {
            // In snake order odd rows run backwards: with 3 columns, cell 3 moves from column 0 of
            // row 1 to column 2.
            if ((s.m_nLayoutFlags & kSchlange) != 0 && zeile % 2 == 1) {
                spalte = spalten - 1 - spalte;
            }
        } else {
            // Column by column: with 4 rows, cell 5 stands in column 1, row 1; in snake order that
            // odd column is reversed and the row becomes 4 - 1 - 1 = 2.
            spalte = zelle / zeilen;
            zeile = zelle % zeilen;
            if ((s.m_nLayoutFlags & kSchlange) != 0 && spalte % 2 == 1) {
                zeile = zeilen - 1 - zeile;
            }
        }
        if (s.m_bVariableZeilenAbstaende != 0) {
            r.OffsetRect(spalte * GetSpaltenRaster(), 0);
            // Adds up the rows before this one, each with its own gap; a row without an entry gets
            // gap 0. With height 500 and gaps 50 and 80, row 2 lies 1130 down. The early return
            // keeps the uniform row pitch from being added as well.
            for (int k = 0; k < zeile; ++k) {
                const int abstand = k < s.m_ZeilenAbstaende.GetSize() ? s.m_ZeilenAbstaende[k] : 0;
                r.OffsetRect(0, -(abstand + s.m_nZellenHoehe));
            }
            return r;
        }
    }
    r.OffsetRect(spalte * GetSpaltenRaster(), -(zeile * GetZeilenRaster()));
    return r;
}

// Only cells that hold a block can be hit. A point elsewhere yields the next unfilled cell, or the
// last cell when the grid is full: with 4 blocks in 12 cells, a point in cell 9 returns 4. With no
// cells the result is -1.
int CEdit_Doc::GetZelleBeiPunkt(const CPoint& punkt) const {
    const int bloecke = int(m_Bausteine.GetCount());
    for (int i = 0; i < bloecke && i < GetFeldAnzahl(); ++i) {
        if (Enthaelt(GetZellenRechteck(i), punkt)) {
            return i;
        }
    }
    return bloecke < GetFeldAnzahl() ? bloecke : GetFeldAnzahl() - 1;
}

CRect CEdit_Doc::GetFeldRechteck(int zelle, int feld) const {
    const SchablonenFeld* f = SchablonenFeldAn(feld);
    if (f == nullptr) {
        return CRect(0, 0, 0, 0);
    }
    const CRect c = GetZellenRechteck(zelle);
    // For cell 0 of 800 by 500, with offsets 50, 40 and 60 and width 300, the field runs from 50
    // to 350 across and from -460 to -60.
    return CRect(c.left + f->xOffset, c.top + f->obenOffset, c.left + f->xOffset + f->breite,
                 c.bottom - f->untenOffset);
}

CRect CEdit_Doc::GetTextFieldRect(CBaustein* block, int feld) {
    // A block's place in the top-level list is also its cell number; a block not in that list gets
    // the empty rectangle.
    const int zelle = m_Bausteine.IndexOf(block);
    return zelle < 0 ? CRect(0, 0, 0, 0) : GetFeldRechteck(zelle, feld);
}

BOOL CEdit_Doc::IsTextFieldCentred(int feld) const {
    const SchablonenFeld* f = SchablonenFeldAn(feld);
    if (!IsSchablonenDesign() || f == nullptr) {
        return FALSE;
    }
    // Only the first option alone counts: 1 is centred, 2 and 3 are not.
    return (f->zentrierung & kZentriertErste) != 0 && (f->zentrierung & kZentriertZweite) == 0;
}

CString CEdit_Doc::GetFieldFontName(int feld) const {
    const SchablonenFeld* f = SchablonenFeldAn(feld);
    return f != nullptr ? f->schrift : CString();
}

// Turns percent into a factor, 80 into 0.8. The limits of 20 and 100 are not applied here, only in
// GetAlternativeFontName.
double CEdit_Doc::GetAlternativeLimit(int feld) const {
    const SchablonenFeld* f = SchablonenFeldAn(feld);
    return f != nullptr ? f->alternativGrenze * kProzent : 0.0;
}

CString CEdit_Doc::GetAlternativeFontName(int feld) const {
    const SchablonenFeld* f = SchablonenFeldAn(feld);
    // Both limits are included: 20 and 100 still offer the font, 19 and 101 do not.
    if (f == nullptr || f->alternativGrenze < kAlternativMin ||
        f->alternativGrenze > kAlternativMax) {
        return CString();
    }
    return f->alternativSchrift;
}

// The point is relative to the cell's left and top; FitTextToSchablonenFeld adds those. A point
// field ignores the alignment and the circle.
CPoint CEdit_Doc::GetFeldPunkt(int feld, int ausrichtung) const {
    const SchablonenFeld* f = SchablonenFeldAn(feld);
    if (f == nullptr) {
        return CPoint(0, 0);
    }
    if (f->art == kFeldPunkt) {
        return CPoint(f->xOffset, f->obenOffset);
    }
    // A field on a circle stands at its radius; else at its top offset.
    const int y = f->kreis != 0 ? f->kreisRadius : f->obenOffset;
    int x = f->xOffset;
    // With offset 50 and width 300, centred text gets x = 200 and right-aligned text 350; other
    // alignments stay at 50.
    if (ausrichtung == kAusrichtungMitte) {
        x += f->breite / 2;
    } else if (ausrichtung == kAusrichtungRechts) {
        x += f->breite;
    }
    return CPoint(x, y);
}

// True for the point kind of field; a box field gives FALSE.
BOOL CEdit_Doc::IsSchablonenFeldText(int feld) const {
    const SchablonenFeld* f = SchablonenFeldAn(feld);
    return f != nullptr && f->art == kFeldPunkt ? TRUE : FALSE;
}

void CEdit_Doc::FitTextToSchablonenFeld(int zelle, int feld, CTextBaustein* text) {
    const SchablonenFeld* f = SchablonenFeldAn(feld);
    if (text == nullptr || f == nullptr) {
        return;
    }
    const CRect c = GetZellenRechteck(zelle);
    const CPoint p = GetFeldPunkt(feld, f->ausrichtung);
    const CFloatVect ziel(c.left + p.x, c.top + p.y);
    text->ClearMoved();
    // Moving by the difference to the present origin puts the text on the target wherever it
    // stood, so a repeated call does not shift it further.
    text->MoveBy(ziel - text->GetOrigin());
    if (f->ausrichtung >= kAusrichtungLinks && f->ausrichtung <= kAusrichtungRechts &&
        f->art == kFeldBox) {
        // The limits: the field's width, and its height between the margins.
        text->SetFieldWidth(std::max(f->breite, 0));
        // A cell height of 500 with margins 40 and 60 leaves 400; margins larger than the cell are
        // cut off at 0.
        const int hoehe = std::abs(c.bottom - c.top) - f->obenOffset - f->untenOffset;
        text->SetFieldHeight(std::max(hoehe, 0));
    }
    text->ResetTransform();
    text->RecalcTextExtents();
}

void CEdit_Doc::SetZellenVersatz(int zelle, const CFloatVect& versatz) {
    // The bound is the larger of the two counts, because BerechneZellenVersaetze stores one offset
    // per block and there may be more blocks than cells.
    if (zelle < 0 || zelle >= std::max(GetFeldAnzahl(), int(m_Bausteine.GetCount()))) {
        return;
    }
    m_ZellenVersaetze.SetAtGrow(zelle, versatz);
}

CFloatVect CEdit_Doc::GetZellenVersatz(int zelle) const {
    // Cells for which no offset was stored yet read as not shifted.
    if (zelle < 0 || zelle >= int(m_ZellenVersaetze.GetSize())) {
        return CFloatVect(0, 0);
    }
    return m_ZellenVersaetze[zelle];
}

// Only stores the offsets that centre each block's content in its cell; the blocks keep their
// places. With neither alignment switched on, offsets stored earlier remain.
void CEdit_Doc::BerechneZellenVersaetze() {
    if (!IsSchablonenDesign()) {
        return;
    }
    const CSchablonenPara& s = *m_pSchablone;
    const bool waagerecht = s.m_bHorizontalAusrichten != 0;
    const bool senkrecht = s.m_bVertikalAusrichten != 0;
    int i = 0;
    for (POSITION pos = m_Bausteine.GetHeadPosition(); pos != nullptr; ++i) {
        CBaustein* block = m_Bausteine.GetNextBaustein(pos);
        if (!waagerecht && !senkrecht) {
            continue;
        }
        // The extents must be renewed before Rechteck reads the bounds.
        block->RecalcExtents();
        const CRect inhalt = Rechteck(*block);
        CRect bezug = GetZellenRechteck(i);
        bezug.NormalizeRect();
        if (m_pSchablonenRahmen != nullptr) {
            // The frame, scaled into the cell, stands for the cell.
            const CRect rahmen = Rechteck(*m_pSchablonenRahmen);
            const CPoint mitte = bezug.CenterPoint();
            // The scale is in percent: a frame 600 wide at 50 becomes 300, placed about the cell's
            // centre.
            const int w = RoundToInt(rahmen.Width() * s.m_nRahmenSkalaX * kProzent);
            const int h = RoundToInt(rahmen.Height() * s.m_nRahmenSkalaY * kProzent);
            // The right edge is left plus w, not centre plus w / 2, so an odd size is kept: 301
            // runs from -150 to 151 about the centre.
            bezug = CRect(mitte.x - w / 2, mitte.y - h / 2, mitte.x - w / 2 + w,
                          mitte.y - h / 2 + h);
        }
        const CPoint a = bezug.CenterPoint();
        const CPoint b = inhalt.CenterPoint();
        CFloatVect versatz(0, 0);
        // An axis that is not to be aligned keeps 0. A cell centre at 400 and a content centre at
        // 350 give an offset of 50.
        if (waagerecht && a.x != b.x) {
            versatz.x = float(a.x - b.x);
        }
        if (senkrecht && a.y != b.y) {
            versatz.y = float(a.y - b.y);
        }
        SetZellenVersatz(i, versatz);
    }
}

int CEdit_Doc::GetGesamtStichzahl() {
    CEingabeKontext kontext(&m_Anfangszustand);
    int stiche = m_Stichfolge.WalkToBlock(&kontext, nullptr, true);
    if (IsSchablonenDesign() && m_pSchablonenRahmen != nullptr && !m_Bausteine.IsEmpty()) {
        CEingabeKontext rahmen(&m_Anfangszustand);
        rahmen.InitMaschinenZustand();
        // The frame is counted once, in a context of its own, and multiplied by the blocks, not by
        // the cells: 5000 stitches, a frame of 200 and 12 blocks give 7400.
        stiche += m_pSchablonenRahmen->CountStichdaten(&rahmen, nullptr) *
                  int(m_Bausteine.GetCount());
    }
    return stiche;
}

void CEdit_Doc::ZeichneSchablone(CDC* dc, CDarstellungsKontext* kontext) {
    if (dc == nullptr || kontext == nullptr || m_Stichfolge.IsEmpty() || !IsSchablonenDesign()) {
        return;
    }
    const CSchablonenPara& s = *m_pSchablone;
    const int art = GetSchablonenArt();
    // The outline the path runs through: the first cell, or the whole grid.
    CRect umriss = GetZellenRechteck(0);
    umriss.NormalizeRect();
    // Only kind 2 joins the cells into one outline; the other kinds measure the start and end
    // anchors at cell 0.
    if (art == kArtPfad) {
        for (int i = 1; i < GetFeldAnzahl(); ++i) {
            CRect c = GetZellenRechteck(i);
            c.NormalizeRect();
            umriss.UnionRect(umriss, c);
        }
    }
    const CPoint start = Anker(umriss, s.m_nStartAnker) + CPoint(s.m_nStartOffsetX, s.m_nStartOffsetY);
    const CPoint ende = Anker(umriss, s.m_nEndAnker) + CPoint(s.m_nEndOffsetX, s.m_nEndOffsetY);
    kontext->MoveTo(dc, CFloatVect(start.x, start.y));
    const CRect erste = GetZellenRechteck(0);
    // The frame block is drawn into each cell through the window origin: the
    // block itself never moves.
    auto zeichneRahmen = [&](const CRect& zelle) {
        if (m_pSchablonenRahmen == nullptr) {
            return;
        }
        const CPoint org = dc->GetWindowOrg();
        // Lowering the window origin by 900 makes the output appear 900 further right, so a frame
        // laid out for cell 0 lands in the given cell. The origin is put back at once, because the
        // blocks and lines that follow use unshifted coordinates.
        dc->SetWindowOrg(org.x - (zelle.left - erste.left), org.y - (zelle.top - erste.top));
        m_pSchablonenRahmen->Draw(dc, kontext);
        dc->SetWindowOrg(org);
    };
    int i = 0;
    for (POSITION pos = m_Bausteine.GetHeadPosition(); pos != nullptr; ++i) {
        CBaustein* block = m_Bausteine.GetNextBaustein(pos);
        const CRect zelle = GetZellenRechteck(i);
        // Kinds 1 and 3 draw the path to each cell's corner before its content; for kind 2 no such
        // line is added here.
        if (art == kArtRaster || art == kArtRasterFest) {
            kontext->LineTo(dc, CFloatVect(zelle.left, zelle.top), FALSE);
        }
        // Drawn before the content, so that the content lies on top of the frame.
        zeichneRahmen(zelle);
        CObList blaetter;
        block->CollectLeaves(blaetter);
        CBausteinList inhalt;
        for (POSITION p = blaetter.GetHeadPosition(); p != nullptr;) {
            inhalt.AddTail(static_cast<CBaustein*>(blaetter.GetNext(p)));
        }
        // Sorts a local list by number, so the design's own order stays as it is. Leaves that are
        // no CDatenBaustein compare as -1, below number 0.
        inhalt.Sort([](CBaustein* a, CBaustein* b) {
            auto* da = dynamic_cast<CDatenBaustein*>(a);
            auto* db = dynamic_cast<CDatenBaustein*>(b);
            const int na = da != nullptr ? da->GetNumber() : -1;
            const int nb = db != nullptr ? db->GetNumber() : -1;
            return na - nb;
        });
        inhalt.Draw(dc, kontext);
        // The list holds pointers to the design's own leaves and is emptied before it goes out of
        // scope.
        inhalt.RemoveAll();
    }
    kontext->LineTo(dc, CFloatVect(ende.x, ende.y), FALSE);
}
