/*
 * Turns the way to a target into records of at most 16383 units per axis. SchreibeStuecke measures
 * from P, writes pieces until the remainder fits and leaves that in m_Rest, so a caller can put
 * function records in between before SchreibeRest writes it. P and the context's writing position
 * advance together, in SchreibeBewegung alone.
 */
#include "model/stichdaten/BewegungsSchreiber.h"

#include <cstdlib>

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/stichdaten/DatenArray.h"
#include "geometry/Transform2D.h"

namespace {

constexpr int kNadelAus = 0;
constexpr int kNadelAn = 1;

int32_t Vorzeichen(int32_t v) {
    return v < 0 ? -1 : 1;
}

// A whole-number difference; the design's coordinates stay far inside i32.
int32_t Differenz(float ziel, float p) {
    // Widened to double first, so the subtraction is not rounded to float precision; the cast then
    // drops any fraction.
    return int32_t(double(ziel) - double(p));
}

}  // namespace

bool IsBewegungZuLang(int32_t dx, int32_t dy) {
    return dx < -kMaxRecordBewegung || dx > kMaxRecordBewegung || dy < -kMaxRecordBewegung ||
           dy > kMaxRecordBewegung;
}

Bewegung TeileBewegung(Bewegung& rest) {
    Bewegung piece;
    const int64_t ax = std::llabs(rest.dx);
    const int64_t ay = std::llabs(rest.dy);
    if (ax > ay) {
        piece.dx = kMaxRecordBewegung * Vorzeichen(rest.dx);
        // The product needs 64 bits: 16383 times a distance above 131080 overflows i32. A rest of
        // (40000, 20000) gives the piece (16383, 8191) and leaves (23617, 11809); the next piece
        // is the same and leaves (7234, 3618), which fits one record.
        piece.dy = int32_t(int64_t(rest.dy) * kMaxRecordBewegung / ax);
    } else if (ay > 0) {
        piece.dx = int32_t(int64_t(rest.dx) * kMaxRecordBewegung / ay);
        piece.dy = kMaxRecordBewegung * Vorzeichen(rest.dy);
    }
    rest.dx -= piece.dx;
    rest.dy -= piece.dy;
    return piece;
}

CFloatVect AusgabePosition(const CEingabeKontext* context, const CFloatVect& p) {
    return RundeVect(CTransform2D::Transform(context->m_pAusgabeTransform, p));
}

CFloatVect VorherigeSchreibPosition(const CEingabeKontext* context) {
    const CTransform2D* t = context->m_pAusgabeTransform;
    return t == nullptr ? context->m_StichdatenPosition
                        : t->Inverse().Transform(context->m_StichdatenPosition);
}

CBewegungsSchreiber::CBewegungsSchreiber(CDatenArray* out, CEingabeKontext* context)
    : m_pOut(out), m_pKontext(context), m_P(RundeVect(context->m_StichdatenPosition)) {}

void CBewegungsSchreiber::Add(const StichDaten& record) {
    m_pOut->Add(record);
}

void CBewegungsSchreiber::SchreibeBewegung(const Bewegung& d) {
    const StichDaten record(d.dx, d.dy);
    Add(record);
    // The positions advance by what the record decodes to, not by d, so they match what a reader
    // of the data adds up.
    const StichVektor decoded(record);
    const CFloatVect step(decoded.dx, decoded.dy);
    m_pKontext->m_StichdatenPosition += step;
    m_P += step;
}

void CBewegungsSchreiber::SchreibeStuecke(const CFloatVect& ziel) {
    m_Rest = Bewegung{Differenz(ziel.x, m_P.x), Differenz(ziel.y, m_P.y)};
    if (!IsBewegungZuLang(m_Rest.dx, m_Rest.dy)) {
        return;
    }
    const bool nadelAn = m_pKontext->m_Zustand.m_NadelStatus != 0;
    StichDaten status;
    if (nadelAn) {
        status.SetNadelstatus(kNadelAus, kNadelAn);
        Add(status);
    }
    while (IsBewegungZuLang(m_Rest.dx, m_Rest.dy)) {
        SchreibeBewegung(TeileBewegung(m_Rest));
    }
    if (nadelAn) {
        status.SetNadelstatus(kNadelAn, kNadelAus);
        Add(status);
    }
}

void CBewegungsSchreiber::SchreibeRest() {
    SchreibeBewegung(m_Rest);
    // Cleared so that a further SchreibeRest would write a zero move instead of repeating this
    // one.
    m_Rest = Bewegung{};
}

