#pragma once
// What the satin's editing reads of the element input context: the current
// index, line (0 rail 0, 1 rail 1, 2 centre line, kept in the part
// selection's hole number) and contour (0 the satin, above 0 a division
// line, kept in the division line number), and the forms of the next point
// on rail 0 (and the centre line) and on rail 1.

#include "model/EingabeKontext.h"
#include "model/segment/SegmentObject.h"

namespace segmentauswahl {

enum SegmentLinie : int {
    kLinieSchiene0 = 0,
    kLinieSchiene1 = 1,
    kLinieMitte = 2,
};

inline int& Index(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_PunktIndex;
}
inline int& Linie(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_Loch;
}
inline int& Kontur(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_Teilungslinie;
}
inline uint16_t& Form0(CEingabeKontext* context) {
    return context->m_wSchiene1Form;
}
inline uint16_t& Form1(CEingabeKontext* context) {
    return context->m_wSchiene2Form;
}
inline uint16_t& Form(CEingabeKontext* context, int rail) {
    return rail == kLinieSchiene1 ? Form1(context) : Form0(context);
}

// Connection, curve and closed bits of a point kind.
constexpr uint16_t kFormBits = 0x0007;
// Requests a form word carries for the next point only.
constexpr uint16_t kFormAnfragen = PointKind::Corner | SegmentPunkt::Zweiganfang;

inline bool Definiert(const CSFloatVect& p) {
    return (p.kind & SegmentPunkt::Definiert) != 0;
}
inline bool Markiert(const CSFloatVect& p) {
    return (p.kind & SegmentPunkt::Mittelmarke) != 0;
}
inline bool Anker(const CSFloatVect& p) {
    return (p.kind & SegmentPunkt::Endanker) != 0;
}
inline bool Stichmodus(const CEingabeKontext* context) {
    return context->m_nStichModus != 0;
}
inline bool AufTeilungslinie(CEingabeKontext* context) {
    return Kontur(context) != 0;
}
inline uint16_t EingabeArtDerLinie(int linie) {
    return linie == kLinieMitte ? kEingabeMittellinie : kEingabePaarweise;
}

}  // namespace segmentauswahl
