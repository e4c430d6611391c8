/*
 * Builds a self-contained line piece from a row record, taking its ends in reverse when the row's
 * crossings are read in reverse. Points, contour positions and positions along the line must
 * change ends together.
 */
#include <utility>

#include "plenmora/records/RasterlinienAbschnitt.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

std::unique_ptr<CRasterlinienAbschnitt> CRasterlinienAbschnitt::FromZeile(
    const CRasterZeile& record) {
    auto piece = std::make_unique<CRasterlinienAbschnitt>();
    const bool reversed = record.m_pRow != nullptr && record.m_pRow->IsRueckwaerts();

    CFloatVect start = record.GetStartPoint();
    CFloatVect end = record.GetEndPoint();
    CSplinePos contourStart = record.m_StartCurvePos;
    CSplinePos contourEnd = record.m_EndCurvePos;
    if (reversed) {
        std::swap(start, end);
        SwapSplinePos(contourStart, contourEnd);
    }

    if (record.m_pCurve != nullptr) {
        // The copied curve is not turned round; only the positions trade places, so a reversed
        // record from 10 to 40 becomes 40 to 10.
        piece->m_Zeile.CopySegments(*record.m_pCurve, 0, -1);
        piece->m_StartPos = reversed ? record.m_dEndPos : record.m_dStartPos;
        piece->m_EndePos = reversed ? record.m_dStartPos : record.m_dEndPos;
    } else {
        const CFloatVect& a = reversed ? record.m_Line.B : record.m_Line.A;
        const CFloatVect& b = reversed ? record.m_Line.A : record.m_Line.B;
        // A straight line is built from the exchanged ends instead, so its positions run from 0 up
        // to its length either way.
        piece->m_Zeile.CreateLine(a, b);
        piece->m_StartPos = 0.0;
        piece->m_EndePos = piece->m_Zeile.GetLength();
    }

    piece->m_ZeilenNr = record.m_pRow != nullptr ? record.m_pRow->GetNummer() : -1;
    piece->m_KonturStart = contourStart;
    piece->m_KonturEnde = contourEnd;
    piece->m_StartPunkt = start;
    piece->m_EndPunkt = end;
    return piece;
}
