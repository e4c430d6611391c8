// The fill area's division lines: their records in the stitch data, their
// clean-up and their transforms.
#include <algorithm>
#include <cmath>

#include "geometry/Transform2D.h"
#include "model/EingabeKontext.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/flaechen/KonturBereinigung.h"
#include "model/flaechen/KonstruktionsSaetze.h"
#include "model/stichdaten/DatenArray.h"

namespace {

// Word 0 of the line bracket: line number << 8 | 1 (begin) or 2 (end).
constexpr WORD kLinienAnfang = 1;
constexpr WORD kLinienEnde = 2;

WORD CodePaar(int vorher, int neu) {
    return WORD(((vorher & 0xFF) << 8) | (neu & 0xFF));
}

}  // namespace

bool CFlaechenObject::TeilungslinienPassen(const CEingabeKontext* context) const {
    for (int k = 0; k < Teilungslinien.GetCount(); ++k) {
        const CSFloatVectArray& linie = *Teilungslinien.GetAt(k);
        for (int i = 0; i < linie.GetSize(); ++i) {
            if (!PasstInSatz(context, linie.GetAt(i))) {
                return false;
            }
        }
    }
    return true;
}

void CFlaechenObject::WriteTeilungslinien(CDatenArray* out, CEingabeKontext* context) {
    int nummer = 0;
    for (int k = 0; k < Teilungslinien.GetCount(); ++k) {
        const CSFloatVectArray& linie = *Teilungslinien.GetAt(k);
        if (linie.GetSize() < 2) {
            continue;
        }
        ++nummer;
        out->Add(KonstruktionsWert(KonstruktionsCode::Teilungslinie,
                                   WORD((nummer << 8) | kLinienAnfang)));
        int zuletzt = KonturPunktCode(linie.GetAt(0).kind);
        out->Add(KonstruktionsWert(KonstruktionsCode::Verbindung, CodePaar(zuletzt, zuletzt)));
        for (int i = 0; i < linie.GetSize(); ++i) {
            const CSFloatVect p = linie.GetAt(i);
            if (i > 0) {
                const int code = KonturPunktCode(linie.GetAt(i - 1).kind);
                if (code != zuletzt) {
                    out->Add(KonstruktionsWert(KonstruktionsCode::Verbindung,
                                               CodePaar(zuletzt, code)));
                    zuletzt = code;
                }
            }
            if ((p.kind & TeilungsPunkt::Ecke) != 0) {
                out->Add(KonstruktionsWert(KonstruktionsCode::Ecke, 1));
            }
            out->Add(KonstruktionsSatz(context, p));
        }
        out->Add(KonstruktionsWert(KonstruktionsCode::Teilungslinie,
                                   WORD((nummer << 8) | kLinienEnde)));
    }
}

int CFlaechenObject::WriteStichdaten(CDatenArray* out, CFloatVect origin,
                                     CEingabeKontext* context) {
    CStichObject::WriteStichdaten(out, origin, context);
    // Lines with a point beyond a record's reach keep only their stitches.
    if (context->m_bNurStiche == 0 && TeilungslinienPassen(context)) {
        WriteTeilungslinien(out, context);
    }
    return 1;
}

BOOL CFlaechenObject::CleanupKonturen(CDatenBaustein* block, int flags, int minDistance,
                                      int value) {
    bool geaendert = CStichObject::CleanupKonturen(block, flags, minDistance, value) != 0;
    if ((flags & Bereinigung::Punkte) == 0) {
        return geaendert ? TRUE : FALSE;
    }
    const CFloatVect groesse = GetExtentMax() - GetExtentMin();
    const double s = std::min(std::fabs(groesse.x), std::fabs(groesse.y));
    for (int k = 0; k < Teilungslinien.GetCount(); ++k) {
        geaendert |= BereinigeKontur(*Teilungslinien.GetAt(k), flags, minDistance, s);
    }
    return geaendert ? TRUE : FALSE;
}

void CFlaechenObject::TransformRelativ(CBaustein*, const CTransform2D* envelope,
                                       CFloatVect origin) {
    const CFloatVect b = origin + m_Startpunkt;
    const CFloatVect q = CTransform2D::TransformBilinear(envelope, b);
    for (int k = 0; k < Teilungslinien.GetCount(); ++k) {
        CSFloatVectArray& linie = *Teilungslinien.GetAt(k);
        for (int i = 0; i < linie.GetSize(); ++i) {
            CSFloatVect& p = linie.ElementAt(i);
            p.AssignVect(CTransform2D::TransformBilinear(envelope, b + p) - q);
            ExtendBounds(p);
        }
    }
}

int CFlaechenObject::Transform(CDatenBaustein*, const CTransform2D* transform) {
    const CFloatVect start = CTransform2D::Transform(transform, m_Startpunkt);
    for (int k = 0; k < Teilungslinien.GetCount(); ++k) {
        CSFloatVectArray& linie = *Teilungslinien.GetAt(k);
        for (int i = 0; i < linie.GetSize(); ++i) {
            CSFloatVect& p = linie.ElementAt(i);
            p.AssignVect(CTransform2D::Transform(transform, m_Startpunkt + p) - start);
        }
    }
    return 1;
}
