// The satin driver: the satin object's two rails become satin rows, either as
// one piece or as pieces cut at split points and stitched sub-block by
// sub-block, and the rows become stitches.

#include <cmath>

#include "platform/core/PtrArray.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SubBlock.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

constexpr double kRadProGrad = 0.017453292519944444;
constexpr double kDichteFaktor = 0.005;
constexpr int kRingPlaetze = 10;
// A single point pair closer than this gives no row.
constexpr double kMinPaarAbstand = 1.0;
constexpr uint16_t kEndMarke = 0x0200;

// The turn from the first cross line to the chord to the second rail's next
// point, in (-180, 180] degrees: its sign says on which side the second rail
// lies.
double SatinOrientierung(const CSFloatVectArray& a, const CSFloatVectArray& b) {
    // Angles of 170 and -170 differ by 340, which the wrap turns into -20.
    double d = (b.GetAt(0) - a.GetAt(0)).GetAngle() - (b.GetAt(1) - a.GetAt(0)).GetAngle();
    if (d < -180.0) {
        d += 360.0;
    } else if (d > 180.0) {
        d -= 360.0;
    }
    return d;
}

}  // namespace

// Chooses between a single point pair, one whole piece and split pieces; all three hand their
// stitches to OutputStiche. Unusable arrays or a failed split clear the stitches and return 0.
int CSegmentParameter::Berechnen(CSFloatVectArray& out, int flags) {
    const int n = m_pSchiene1 != nullptr ? m_pSchiene1->GetSize() : 0;
    // Every array is read at the first rail's indices.
    if (n < 1 || m_pSchiene2 == nullptr || m_pSchiene2->GetSize() < n ||
        m_pDichteProSegment == nullptr || m_pDichteProSegment->GetSize() < n ||
        m_pVerkuerzungProSegment == nullptr || m_pVerkuerzungProSegment->GetSize() < n) {
        ClearStiche();
        return 0;
    }
    if (n == 1) {
        const CFloatVect a = m_pSchiene1->GetAt(0);
        const CFloatVect b = m_pSchiene2->GetAt(0);
        if ((b - a).GetLength() >= kMinPaarAbstand) {
            // The ring works with a pointer to this local row, so the ring has to be emptied
            // before the block ends.
            CHashZeile row;
            row.SetNummer(0);
            row.SetTyp(0);
            row.SetPunkt((a + b) * 0.5);
            CRasterZeile rz;
            rz.m_Line = CFloatLine(a, b);
            rz.m_pRow = &row;
            // The only row is first and last at once, so it carries both flags.
            rz.m_nFlags = CRasterZeile::FlagNoConnection | CRasterZeile::FlagRunEnd;
            CRasterZeilenRing ring(kRingPlaetze);
            PlaceZeilenBisEnde(ring, rz);
            while (PlaceZeile(ring) != 0) {
            }
        }
        return OutputStiche(m_EndPunkt, out);
    }
    const int dichte0 = SatinDichte(m_pDichteProSegment->GetAt(0));
    if (flags == 2) {
        PrepareSchablone(dichte0);
    }
    const int a = GetAbstechWinkel();
    // The shift between rows follows the tangent of the angle: 45 degrees and a density of 100
    // give -0.5. 0 needs no shift, and at 90 the tangent has no finite value.
    SetZeilenVerschiebung(a != 0 && a != 90
                              ? float(-(std::tan(a * kRadProGrad) * dichte0 * kDichteFaktor))
                              : 0.0f);
    if (m_SegmentOption == 0) {
        BerechneEinStueck();
        return OutputStiche(m_EndPunkt, out);
    }
    if (BerechneStuecke() == 0) {
        ClearStiche();
        return 0;
    }
    return OutputStiche(m_EndPunkt, out);
}

// Wraps the object's own arrays in a local piece, sews the underlay first and then the rows over
// it. Needs at least two points, because the orientation reads the second one; Berechnen has
// handled a single pair before.
void CSegmentParameter::BerechneEinStueck() {
    const int n = m_pSchiene1->GetSize();
    const int dir = SatinOrientierung(*m_pSchiene1, *m_pSchiene2) > 0.0 ? 1 : 0;
    CCurveElement piece;
    piece.m_pSourcePoints = m_pSchiene1;
    piece.m_pSecondPointer = m_pSchiene2;
    piece.m_pPointValues = m_pDichteProSegment;
    piece.m_pSourceValues = m_pVerkuerzungProSegment;
    piece.m_nNr = 0;
    piece.m_nLastSource = int16_t(n - 1);
    piece.m_nValueAfterRails = dir;
    piece.BaueSchienen();
    CCurveElement* const savedPiece = m_pSatinStueck;
    // SatinZeilen and the underlay take rails and values from this pointer. It must be put back
    // before the local piece goes out of scope.
    m_pSatinStueck = &piece;
    if (HasUnterleger()) {
        AddUnterleger(&piece);
    }
    CHashList rows;
    CPtrArray records;
    CRasterZeilenRing ring(kRingPlaetze);
    SatinZeilen(rows, dir, &records, &ring, 0, -1, 0.0, 0.0, -1.0, -1.0);
    // The half row to the end of the centre line.
    if (m_pMittellinie != nullptr && m_pMittellinie->GetSize() > 0 &&
        (m_pMittellinie->GetLast().kind & kEndMarke) != 0 && rows.GetTail() != nullptr) {
        CHashZeile* last = rows.GetTail();
        const int32_t value = last->m_nWert;
        // The half row runs against the last row, so the sign is turned. A value of -1 means that
        // the last row ended on the first rail, so the half row starts at that rail's last point.
        last->m_nWert = -value;
        CRasterZeile rz;
        rz.m_Line = CFloatLine(value < 0 ? m_pSchiene1->GetLast() : m_pSchiene2->GetLast(),
                               m_pMittellinie->GetLast());
        rz.m_pRow = last;
        rz.m_nFlags = CRasterZeile::FlagRunEnd;
        PlaceZeilenBisEnde(ring, rz);
        // SatinZeilen has already emptied the ring once; the half row was put in afterwards and
        // needs a second pass.
        while (PlaceZeile(ring) != 0) {
        }
    }
    m_pSatinStueck = savedPiece;
    // The arrays stay with the record.
    piece.m_pSourcePoints = nullptr;
    piece.m_pSecondPointer = nullptr;
    piece.m_pPointValues = nullptr;
    piece.m_pSourceValues = nullptr;
}

namespace {

constexpr uint16_t kTeilPunkt = 0x0800;
constexpr uint16_t kGeschlossen = 0x0004;

// The arrays of a piece of the pieces path: the element owns its first rail
// and shortening values; the second rail and the densities are the
// driver's, freed here.
void FreePieceArrays(CCurveElement& piece) {
    delete piece.GetSchiene2();
    delete piece.m_pPointValues;
    piece.m_pSecondPointer = nullptr;
    piece.m_pPointValues = nullptr;
    piece.DeleteSourceArrays();
}

// The counterpart of FreePieceArrays: what is allocated here has to be freed there.
CCurveElement* NewPiece() {
    auto* piece = new CCurveElement;
    piece->CreateSourceArrays();
    piece->m_pSecondPointer = new CSFloatVectArray;
    piece->m_pPointValues = new CShortArray;
    return piece;
}

// Frees the arrays only; the elements stay in the list. GetNext moves pos on before the arrays of
// the returned piece go.
void FreePieces(CCurveList& pieces) {
    for (POSITION pos = pieces.GetHeadPosition(); pos != nullptr;) {
        FreePieceArrays(*pieces.GetNext(pos));
    }
}

}  // namespace

// Cuts the rails into pieces at the split points, groups them into sub-blocks, prepares a reversed
// copy of each piece, then orders and stitches the sub-blocks. Returns 0 if no piece is left or no
// order is found.
int CSegmentParameter::BerechneStuecke() {
    const int n = m_pSchiene1->GetSize();
    int16_t number = 0;
    CCurveElement* current = nullptr;
    const auto close = [&]() {
        if (current == nullptr) {
            return;
        }
        CCurveElement* piece = current;
        current = nullptr;
        // A piece with one point has no segment and is dropped. Numbers are given out after this
        // test, so the kept pieces count up without gaps.
        if (piece->GetSchiene1()->GetSize() < 2) {
            FreePieceArrays(*piece);
            delete piece;
            return;
        }
        piece->m_nNr = uint16_t(number++);
        piece->m_nLastSource = int16_t(piece->GetSchiene1()->GetSize() - 1);
        piece->BaueSchienen();
        const int orientation = SatinOrientierung(*piece->GetSchiene1(), *piece->GetSchiene2()) < 0.0 ? 1 : 0;
        piece->m_nValueAfterRails = orientation;
        piece->m_bStartCorner = uint8_t(orientation);
        m_Kurven.AddTail(piece);
    };
    for (int i = 0; i < n; ++i) {
        // Copies, so clearing the split bit below leaves the object's own rails marked.
        CSFloatVect a = m_pSchiene1->GetAt(i);
        CSFloatVect b = m_pSchiene2->GetAt(i);
        // Closing before the point is added makes the split point the first of the new piece, and
        // of that one only: six points with the mark at index 3 give 0 to 2 and 3 to 5. A mark on
        // the first point changes nothing.
        if ((a.kind & kTeilPunkt) != 0) {
            close();
        }
        if (current == nullptr) {
            current = NewPiece();
        }
        a.kind &= uint16_t(~kTeilPunkt);
        b.kind &= uint16_t(~kTeilPunkt);
        current->GetSchiene1()->Add(a);
        current->GetSchiene2()->Add(b);
        current->m_pPointValues->SetAtGrow(current->m_pPointValues->GetSize(),
                                           m_pDichteProSegment->GetAt(i));
        current->m_pSourceValues->SetAtGrow(current->m_pSourceValues->GetSize(),
                                            m_pVerkuerzungProSegment->GetAt(i));
    }
    // No split point follows the last piece, so it is closed here.
    close();
    if (m_Kurven.IsEmpty()) {
        return 0;
    }
    CSubBlockList list(10);
    BildeSubBlocks(list);
    list.BestimmeEndKennungen();
    list.BerechneDrehpunkte(m_Kurven);

    // The reversed copies, for the sub-blocks stitched backwards.
    CCurveList reversed;
    // One copy per piece, in the same order and with the same number, so a piece and its copy can
    // be matched.
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* piece = m_Kurven.GetNext(pos);
        CCurveElement* copy = NewPiece();
        copy->GetSchiene1()->Copy(*piece->GetSchiene1());
        copy->GetSchiene2()->Copy(*piece->GetSchiene2());
        piece->m_pPointValues->CopyTo(*copy->m_pPointValues);
        piece->m_pSourceValues->CopyTo(*copy->m_pSourceValues);
        copy->GetSchiene1()->Reverse();
        copy->GetSchiene2()->Reverse();
        // Densities and shortening values belong to points and must be turned round with the
        // rails.
        ReverseShorts(*copy->m_pPointValues);
        ReverseShorts(*copy->m_pSourceValues);
        // After the reversal the last point is the piece's former first. If that one lacks the
        // closed bit, the bit is also taken from the new first point, so that it doesn't stand at
        // the start alone.
        if ((copy->GetSchiene1()->GetLast().kind & kGeschlossen) == 0) {
            copy->GetSchiene1()->ElementAt(0).kind &= uint16_t(~kGeschlossen);
            copy->GetSchiene2()->ElementAt(0).kind &= uint16_t(~kGeschlossen);
        }
        // Runs after the reversal and the change of the bits, so that it works on the final
        // points.
        copy->BaueSchienen();
        copy->m_nNr = piece->m_nNr;
        copy->m_nLastSource = piece->m_nLastSource;
        // Walking the rails the other way puts the second rail on the other side, so 0 and 1
        // change places.
        copy->m_nValueAfterRails = piece->m_nValueAfterRails ^ 1;
        copy->m_bStartCorner = piece->m_bStartCorner;
        copy->m_nKind = piece->m_nKind;
        reversed.AddTail(copy);
    }
    const int result = OrdneSubBlocks(list, reversed);
    // With result 0 nothing is stitched, and Berechnen clears the stitches.
    if (result != 0) {
        list.NumberRows(*this, m_Kurven);
        StitchSubBlocks(list, reversed);
    }
    // Both sets are freed whatever the result, but only after StitchSubBlocks, which still works
    // with the pieces and their copies.
    FreePieces(reversed);
    FreePieces(m_Kurven);
    return result;
}
