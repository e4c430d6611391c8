/*
 * Passes drawing calls from the renderer interface on to a CVerimo object held by value, so that
 * object lives exactly as long as the adapter.
 */
#include "views/verimo/VerimoAusgabe.h"

void CVerimoAusgabe::SetFarbIndex(unsigned char farbe) {
    m_verimo.SetFarbIndex(farbe);
}

int CVerimoAusgabe::Polyline(const POINT* points, int count) {
    return m_verimo.Polyline(points, count);
}

// The context's parameter carries no corner radius: the renderer takes its
// standard one.
void CVerimoAusgabe::DrawPaillette(CRect inner, CRect outer, int parameter) {
    m_verimo.DrawPaillette(inner, outer, parameter);
}

// Returning the interface type lets callers create and own a renderer without including the
// display library's header.
std::unique_ptr<CRealistischerRenderer> ErzeugeVerimoAusgabe(unsigned long* farben, short helligkeit,
                                                             int palettenModus, int transparent,
                                                             unsigned long rapportFarbe) {
    return std::make_unique<CVerimoAusgabe>(farben, helligkeit, palettenModus, transparent,
                                            rapportFarbe);
}
