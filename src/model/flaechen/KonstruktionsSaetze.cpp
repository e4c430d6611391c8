#include "model/flaechen/KonstruktionsSaetze.h"

#include <cmath>

#include "geometry/SFloatVect.h"
#include "geometry/Transform2D.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/flaechen/FlaechenObject.h"

int KonturPunktCode(uint16_t kind) {
    if ((kind & PointKind::Straight) != 0 || (kind & PointKind::Curved) == 0) {
        return 0;
    }
    return (kind & PointKind::Closed) != 0 ? 2 : 1;
}

CFloatVect KonstruktionsPunkt(const CEingabeKontext* context, const CFloatVect& p) {
    const CTransform2D* t = context != nullptr ? context->m_pAusgabeTransform : nullptr;
    return RundeVect(t != nullptr ? t->Transform(p) : p);
}

bool PasstInSatz(const CEingabeKontext* context, const CFloatVect& p) {
    const CFloatVect q = KonstruktionsPunkt(context, p);
    return std::fabs(q.x) <= kKonstruktionsGrenze && std::fabs(q.y) <= kKonstruktionsGrenze;
}

StichDaten KonstruktionsSatz(const CEingabeKontext* context, const CFloatVect& p) {
    const CFloatVect q = KonstruktionsPunkt(context, p);
    return StichDaten(int(q.x), int(q.y));
}

int GetTeilungsCode(int teilung, int randArt, bool teilungslinien) {
    if (teilungslinien) {
        return kCodeTeilungslinien;
    }
    // The two edge kinds that the machine sews itself.
    if (randArt == 1 || randArt == 2) {
        return kCodeRand;
    }
    switch (teilung) {
    case kTeilungEinfach:
        return kCodeEinfach;
    case kTeilungIrregulaer:
        return kCodeIrregulaer;
    case kTeilungRhythmisch:
    case kTeilungAbgestochen:
    case kTeilungRegelmaessig:
        return kCodeRhythmus;
    default:
        return kCodeKeine;
    }
}

WORD TeilungWertSatzWert(int teilungWert) {
    const int8_t b = int8_t(teilungWert & 0xFF);
    return b >= 0 ? WORD(b) : WORD(0x8000 | WORD(-int(b)));
}
