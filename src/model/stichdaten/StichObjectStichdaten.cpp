// The stitch object's conversion between its stitch list and the design's
// machine records (4-byte stitch data and 12-byte stitch list).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/Transform2D.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/stichdaten/BewegungsSchreiber.h"
#include "model/stichdaten/DatenArray.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/core/Exceptions.h"

namespace {

// Doublings of the step tried before a first stitch is left as it is.
constexpr int kSprungzielVersuche = 40;

// One coordinate of the first stitch (relative to the stitch origin o) moved
// toward p until o + c rounds to p, or left as it is when it does already.
float ZumSprungziel(float c, float o, float p) {
    if (float(RundeVect(CFloatVect(o + c, 0.0F)).x) == p) {
        return c;
    }
    const float richtung =
        o + c < p ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    float schritt = 0.0F;
    float neu = c;
    for (int i = 0; i < kSprungzielVersuche; ++i) {
        schritt =
            schritt == 0.0F ? std::fabs(std::nextafter(o + c, richtung) - (o + c)) : schritt * 2.0F;
        neu = c + (richtung > 0.0F ? schritt : -schritt);
        if (float(RundeVect(CFloatVect(o + neu, 0.0F)).x) == p) {
            return neu;
        }
    }
    return c;
}

// The first stitch made to give the whole-number move to the second one lies
// on a half when the second stitch does, and a half rounds away from zero:
// written again, the jump to it would go one unit further out, the first
// stitch with it, at every save. A coordinate on such a half is moved the
// least step toward the position it was written at, so that every later
// writing jumps to the same point and makes the same moves.
void HalteSprungziel(CSFloatVect& erster, CFloatVect stichOrigin, CFloatVect p) {
    erster.x = ZumSprungziel(erster.x, stichOrigin.x, p.x);
    erster.y = ZumSprungziel(erster.y, stichOrigin.y, p.y);
}

}  // namespace

BOOL CStichObject::NeedsSprung(CFloatVect, CFloatVect) {
    return TRUE;
}

CFloatVect CStichObject::GetStartStich(CFloatVect origin) {
    return RundeVect(m_Startpunkt + origin + ErsterStich());
}

CFloatVect CStichObject::ErsterStich() const {
    return m_Stiche.GetSize() == 0 ? CFloatVect() : CFloatVect(m_Stiche.GetAt(0));
}

int CStichObject::WriteStichdaten(CDatenArray* out, CFloatVect origin, CEingabeKontext* context) {
    int alteNadel = m_nNadel;
    CMaschinenZustand& zustand = context->m_Zustand;
    if (zustand.m_NadelStatus != 0) {
        zustand.SetSchnittMarke(FALSE);
    }
    CBewegungsSchreiber schreiber(out, context);
    if (NeedsSprung(origin, VorherigeSchreibPosition(context)) && context->m_nErsterStich == 0) {
        schreiber.Schreibe(AusgabePosition(context, m_Startpunkt + origin + ErsterStich()));
    }
    context->m_nErsterStich = 0;
    m_nErsterSatz = out->GetSize();
    const CFloatVect stichOrigin = origin + m_Startpunkt;
    const int count = m_Stiche.GetSize();
    if (count >= 2 && context->m_pAusgabeTransform == nullptr) {
        // The move to the second stitch becomes exactly the whole-number move
        // the machine makes.
        const CSFloatVect zweiter = m_Stiche.GetAt(1);
        CSFloatVect& erster = m_Stiche.ElementAt(0);
        const CFloatVect vorher(erster);
        erster.AssignVect(zweiter - (RundeVect(zweiter + stichOrigin) - schreiber.GetP()));
        HalteSprungziel(erster, stichOrigin, schreiber.GetP());
        // The extent follows the first stitch as it is written, so that the
        // one stored with the object is the one its stitches give when read
        // back.
        if (!(CFloatVect(erster) == vorher)) {
            UpdateExtent(0);
        }
    }
    for (int i = 1; i < count; ++i) {
        const CSFloatVect stich = m_Stiche.GetAt(i);
        schreiber.SchreibeStuecke(AusgabePosition(context, stich + stichOrigin));
        StichDaten record;
        if ((stich.kind & StichFlag::Stop) != 0) {
            record.SetStop(0, 0);
            schreiber.Add(record);
        }
        if ((stich.kind & StichFlag::Fadenschneiden) != 0) {
            record.SetFadenschneiden();
            schreiber.Add(record);
        }
        const bool wechsel = (stich.kind & StichFlag::Nadelwechsel) != 0;
        if (wechsel) {
            record.SetFunktionMitFlags(kNurFlagA, kFunktionNadelwechsel, NeueNadel(stich.kind),
                                       alteNadel);
            schreiber.Add(record);
        }
        if ((stich.kind & StichFlag::Paillette) != 0) {
            record.SetFunktion(kFunktionPaillette, NeueNadel(stich.kind),
                               zustand.GetPaillettenCode());
            schreiber.Add(record);
        }
        schreiber.SchreibeRest();
        if (wechsel) {
            record.SetFunktionMitFlags(kNurFlagB, kFunktionNadelwechsel, NeueNadel(stich.kind),
                                       alteNadel);
            schreiber.Add(record);
            alteNadel = NeueNadel(stich.kind);
        }
    }
    m_nSatzAnzahl = out->GetSize() - m_nErsterSatz;
    return 1;
}

int CStichObject::AppendStichListe(CLDatenArray* out, CFloatVect origin,
                                   CEingabeKontext* context) {
    int alteNadel = m_nNadel;
    const CMaschinenZustand& zustand = context->m_Zustand;
    CFloatVect p = RundeVect(context->m_StichdatenPosition);
    const auto bewegung = [&](const CFloatVect& ziel) {
        const CFloatVect d = ziel - p;
        out->Add(LStichDaten(int32_t(d.x), int32_t(d.y)));
        context->m_StichdatenPosition += d;
        p = ziel;
    };
    if (NeedsSprung(origin, VorherigeSchreibPosition(context)) && context->m_nErsterStich == 0) {
        bewegung(AusgabePosition(context, m_Startpunkt + origin + ErsterStich()));
    }
    context->m_nErsterStich = 0;
    m_nErsterSatz = out->GetSize();
    const CFloatVect stichOrigin = origin + m_Startpunkt;
    for (int i = 1; i < m_Stiche.GetSize(); ++i) {
        const CSFloatVect stich = m_Stiche.GetAt(i);
        LStichDaten record;
        if ((stich.kind & StichFlag::Stop) != 0) {
            record.MakeStopRecord(0, 0);
            out->Add(record);
        }
        if ((stich.kind & StichFlag::Fadenschneiden) != 0) {
            record.MakeTrimRecord();
            out->Add(record);
        }
        if ((stich.kind & StichFlag::Paillette) != 0) {
            out->Add(MakeFunktionsSatz(kFunktionPaillette, NeueNadel(stich.kind),
                                       zustand.GetPaillettenCode()));
        }
        bewegung(AusgabePosition(context, stich + stichOrigin));
        if ((stich.kind & StichFlag::Nadelwechsel) != 0) {
            record.MakeNadelRecord(NeueNadel(stich.kind), alteNadel);
            out->Add(record);
            alteNadel = NeueNadel(stich.kind);
        }
    }
    m_nSatzAnzahl = out->GetSize() - m_nErsterSatz;
    return 1;
}

int CStichObject::ReadStichdaten(const CDatenArray* data) {
    // Only records inside the data are read, whatever the stored first record
    // and count say, so a damaged design asks for no huge stitch list.
    const int64_t size = data == nullptr ? 0 : data->GetSize();
    const int64_t von = std::clamp<int64_t>(m_nErsterSatz, 0, size);
    const int64_t bis = std::clamp<int64_t>(int64_t(m_nErsterSatz) + m_nSatzAnzahl, von, size);
    const int records = int(bis - von);

    int funktionen = 0;
    CFloatVect p = ErsterStich();
    const uint16_t ersteFlags = m_Stiche.GetSize() == 0 ? 0 : m_Stiche.GetAt(0).kind;
    GrowOrThrowStiche(records + 1);
    m_Stiche.SetAt(0, CSFloatVect(p, ersteFlags));
    int k = 1;
    uint16_t flags = 0;
    bool nadelAn = true;
    for (int r = int(von); r < int(bis); ++r) {
        const StichDaten record = data->GetAt(r);
        switch (record.GetFunktion()) {
        case 0: {
            const StichVektor v(record);
            p += CFloatVect(v.dx, v.dy);
            // Moves with the needle off only advance: split pieces and
            // needle-off stretches become one stitch.
            if (nadelAn) {
                m_Stiche.SetAt(k++, CSFloatVect(p, flags));
                flags = 0;
            }
            break;
        }
        case kFunktionStop:
            flags |= StichFlag::Stop;
            ++funktionen;
            break;
        case kFunktionNadelstatus:
            nadelAn = record.GetParameter() != 0;
            break;
        case kFunktionNadelwechsel:
            // The second half repeats the first.
            if (record.HasFlag13()) {
                flags = MitNadeln(flags | StichFlag::Nadelwechsel, record.GetParameter(),
                                  record.GetZweitesByte());
                ++funktionen;
            }
            break;
        case kFunktionFadenschneiden:
            flags |= StichFlag::Fadenschneiden;
            ++funktionen;
            break;
        case kFunktionPaillette:
            flags = MitNadeln(flags | StichFlag::Paillette, record.GetParameter(),
                              record.GetZweitesByte());
            ++funktionen;
            break;
        default:
            break;
        }
    }
    m_Stiche.SetSize(k);
    m_nFunktionsAnzahl = funktionen;
    return 1;
}

void CStichObject::GrowOrThrowStiche(int count) {
    if (!m_Stiche.SetSize(count)) {
        throw CMemoryException();
    }
}

int CStichObject::CountStichdaten(CFloatVect origin, CEingabeKontext* context) {
    int n = std::max(0, m_Stiche.GetSize() - 1 + m_nFunktionsAnzahl);
    if (context == nullptr) {
        return n;
    }
    if (NeedsSprung(origin, context->m_Position) && context->m_nErsterStich == 0) {
        ++n;
    }
    context->m_Position +=
        RundeVect(RundeVect(GetEndpunkt() + origin) - RundeVect(context->m_Position));
    context->m_nErsterStich = 0;
    if (m_nFunktionsAnzahl > 0) {
        AbgleichPailletten(context->m_Zustand);
    }
    return n;
}

void CStichObject::AbgleichPailletten(CMaschinenZustand& zustand) {
    for (int i = 0; i < m_Stiche.GetSize(); ++i) {
        CSFloatVect& stich = m_Stiche.ElementAt(i);
        if ((stich.kind & StichFlag::Paillette) == 0) {
            continue;
        }
        const BYTE vorher = zustand.GetPaillettenCode();
        BYTE code = BYTE(NeueNadel(stich.kind));
        const int modus = code & 3;
        if (modus > 0 && zustand.m_Paillette == 0) {
            zustand.SetPaillette(code);
        } else if (modus == 0 && zustand.m_Paillette > 0) {
            zustand.m_Paillette = 0;
            code = zustand.GetPaillettenCode();
        } else if (modus == 1) {
            zustand.SetPaillette(code);
        } else if (modus >= 2) {
            // The drop takes the device the machine has (a state without
            // one counts as the right device).
            code = BYTE((zustand.GetPaillettenCode() & 0xF0) | (code & 0x0F));
        }
        stich.kind = MitNadeln(stich.kind, code, vorher);
    }
}

void CStichObject::UpdateNadelStatus(CEingabeKontext* context) {
    CMaschinenZustand& zustand = context->m_Zustand;
    m_nNadel = int16_t(zustand.GetNadelOderFarbcode());
    for (int i = 0; i < m_Stiche.GetSize(); ++i) {
        const uint16_t flags = m_Stiche.GetAt(i).kind;
        if ((flags & StichFlag::Nadelwechsel) != 0) {
            zustand.SetNadel(NeueNadel(flags));
        }
    }
}

void CStichObject::GetStichRecord(CEingabeKontext* context, int index, CFloatVect origin,
                                  LStichDaten* out) {
    if (NeedsSprung(origin, context->m_Position) && context->m_nErsterStich == 0) {
        if (index == 1) {
            out->SetBewegung(RundeVect(m_Startpunkt + origin + ErsterStich()) -
                             RundeVect(context->m_Position));
            return;
        }
        --index;
    }
    const CFloatVect stichOrigin = origin + m_Startpunkt;
    const int last = m_Stiche.GetSize() - 1;
    const auto bewegung = [&](int i) {
        return RundeVect(CFloatVect(m_Stiche.GetAt(i)) + stichOrigin) -
               RundeVect(CFloatVect(m_Stiche.GetAt(i - 1)) + stichOrigin);
    };
    if (m_nFunktionsAnzahl == 0) {
        out->SetBewegung(index >= 1 && index <= last ? bewegung(index) : RundeVect(ErsterStich()));
        return;
    }
    int zaehler = 0;
    for (int j = 0; j <= last; ++j) {
        const uint16_t flags = m_Stiche.GetAt(j).kind;
        if ((flags & StichFlag::Stop) != 0 && zaehler++ == index) {
            out->MakeStopRecord(0, 0);
            return;
        }
        if ((flags & StichFlag::Fadenschneiden) != 0 && zaehler++ == index) {
            out->MakeTrimRecord();
            return;
        }
        if ((flags & StichFlag::Nadelwechsel) != 0 && zaehler++ == index) {
            out->MakeNadelRecord(NeueNadel(flags), AlteNadel(flags));
            return;
        }
        if ((flags & StichFlag::Paillette) != 0 && zaehler++ == index) {
            *out = MakeFunktionsSatz(kFunktionPaillette, NeueNadel(flags), AlteNadel(flags));
            return;
        }
        if (zaehler++ == index) {
            out->SetBewegung(j == 0 ? RundeVect(ErsterStich()) : bewegung(j));
            return;
        }
    }
    out->SetBewegung(RundeVect(ErsterStich()));
}
