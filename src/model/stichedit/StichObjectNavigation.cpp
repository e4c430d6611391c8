// Walking and searching the stitches of a stitch object in the stitch-data
// edit mode. The machine state of the context follows the needle changes
// passed: forwards with the new needle, backwards with the old one.
#include <cstdlib>

#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

// Filter bits of the function search.
constexpr uint32_t kFilterStop = 0x1;
constexpr uint32_t kFilterNadelwechsel = 0x2;
constexpr uint32_t kFilterSchnitt = 0x4;
// What the length search answers for a match.
constexpr int16_t kLaengeGefunden = 1000;

int& Index(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_PunktIndex;
}



// The function the search stops at, or 0; a needle change passed on the way
// sets the needle of the state directly.
int16_t PruefeFunktion(uint16_t flags, uint32_t filter, int nadel, CMaschinenZustand& zustand) {
    if ((flags & StichFlag::Stop) != 0 && (filter & kFilterStop) != 0) {
        return kFunktionStop;
    }
    if ((flags & StichFlag::Fadenschneiden) != 0 && (filter & kFilterSchnitt) != 0) {
        return kFunktionFadenschneiden;
    }
    if ((flags & StichFlag::Nadelwechsel) != 0) {
        zustand.m_Nadel = uint32_t(nadel);
        if ((filter & kFilterNadelwechsel) != 0) {
            return kFunktionNadelwechsel;
        }
    }
    return 0;
}

// Within the maximum on both axes and at least the minimum on one.
bool IsGesuchteLaenge(const CFloatVect& d, const SuchKriterien& suche) {
    const double dx = std::abs(d.x);
    const double dy = std::abs(d.y);
    return dx <= suche.maxLaenge && dy <= suche.maxLaenge &&
           (dx >= suche.minLaenge || dy >= suche.minLaenge);
}

}  // namespace

CSFloatVect CStichObject::StichAt(int j) const {
    return j >= 0 && j < m_Stiche.GetSize() ? m_Stiche.GetAt(j) : CSFloatVect(0, 0, 0);
}

CFloatVect CStichObject::GetAktuellerStich(CEingabeKontext* context) {
    int& i = Index(context);
    context->m_nEingabeArt = kEingabeManuell;
    CMaschinenZustand& zustand = context->m_Zustand;
    zustand.SetNadel(GetNadelAtStich(i));
    zustand.m_Bohren = GetModeBit2() ? 1 : 0;
    zustand.m_NadelStatus = BYTE(GetModeBits());
    if (i >= 0) {
        if (i > LetzterIndex()) {
            i = LetzterIndex();
        }
        if (m_Stiche.GetSize() > 0) {
            return m_Startpunkt + StichAt(i);
        }
    }
    return m_Startpunkt;
}

BOOL CStichObject::GetStichPos(CEingabeKontext* context, CFloatVect* out, BOOL current) {
    const int i = Index(context);
    if (i < 0 || m_Stiche.GetSize() == 0) {
        *out = m_Startpunkt;
        return FALSE;
    }
    if (i > LetzterIndex()) {
        *out = m_Startpunkt + LetzterStich();
        return FALSE;
    }
    if (current) {
        *out = m_Startpunkt + StichAt(i);
        return TRUE;
    }
    if (i < 1) {
        *out = m_Startpunkt;
        return FALSE;
    }
    *out = m_Startpunkt + StichAt(i - 1);
    return TRUE;
}

BOOL CStichObject::GetNaechsterStich(CEingabeKontext* context, CFloatVect* out) {
    const int i = Index(context);
    if (i < LetzterIndex()) {
        *out = m_Startpunkt + StichAt(i + 1);
        return TRUE;
    }
    *out = m_Startpunkt + LetzterStich();
    return FALSE;
}

BOOL CStichObject::GotoErsterStich(CEingabeKontext* context) {
    int& i = Index(context);
    const BOOL moved = i > 0 ? TRUE : FALSE;
    CMaschinenZustand& zustand = context->m_Zustand;
    if (GetNadelAtStich(i) == zustand.GetNadelOderFarbcode()) {
        zustand.SetNadel(GetNadelAtStich(0));
    }
    i = 0;
    context->m_nEingabeArt = kEingabeManuell;
    SetNadel(int16_t(zustand.GetNadelOderFarbcode()));
    SetModeBits(zustand.m_NadelStatus);
    SetModeBit2(zustand.m_Bohren != 0);
    SetFarbcodeModus(zustand.IsFarbcodeModus());
    return moved;
}

BOOL CStichObject::GotoNaechsterStich(CEingabeKontext* context) {
    int& i = Index(context);
    if (i >= LetzterIndex()) {
        return FALSE;
    }
    ++i;
    const uint16_t flags = StichAt(i).kind;
    if ((flags & StichFlag::Nadelwechsel) != 0) {
        context->m_Zustand.SetNadel(NeueNadel(flags));
    }
    context->m_nEingabeArt = kEingabeManuell;
    return TRUE;
}

BOOL CStichObject::GotoVorherigerStich(CEingabeKontext* context) {
    int& i = Index(context);
    if (i < 1) {
        return FALSE;
    }
    const uint16_t flags = StichAt(i).kind;
    if ((flags & StichFlag::Nadelwechsel) != 0) {
        context->m_Zustand.SetNadel(AlteNadel(flags));
    }
    context->m_nEingabeArt = kEingabeManuell;
    --i;
    return TRUE;
}

BOOL CStichObject::GotoLetzterStich(CEingabeKontext* context) {
    int& i = Index(context);
    const BOOL moved = i < LetzterIndex() ? TRUE : FALSE;
    i = LetzterIndex();
    context->m_nEingabeArt = kEingabeManuell;
    return moved;
}

int16_t CStichObject::GotoNaechsteFunktion(CEingabeKontext* context) {
    int& i = Index(context);
    const SuchKriterien& suche = context->m_Suche;
    const int last = LetzterIndex();
    if (IsFunktionsSuche(suche.art)) {
        if (m_nFunktionsAnzahl != 0) {
            while (i < last) {
                ++i;
                const uint16_t flags = StichAt(i).kind;
                const int16_t found = PruefeFunktion(flags, uint32_t(suche.funktion),
                                                     NeueNadel(flags), context->m_Zustand);
                if (found != 0) {
                    --i;  // where the machine performs the function
                    return found;
                }
            }
        }
        i = last;
        return 0;
    }
    if (suche.art == kSucheLaenge) {
        for (; i <= last; ++i) {
            if (i > 0 && IsGesuchteLaenge(CFloatVect(StichAt(i)) - StichAt(i - 1), suche)) {
                return kLaengeGefunden;
            }
        }
        i = last;
    }
    return 0;
}

int16_t CStichObject::GotoVorherigeFunktion(CEingabeKontext* context) {
    int& i = Index(context);
    const SuchKriterien& suche = context->m_Suche;
    const int last = LetzterIndex();
    if (IsFunktionsSuche(suche.art)) {
        if (m_nFunktionsAnzahl != 0) {
            while (i > 0) {
                const uint16_t flags = StichAt(i).kind;
                --i;
                const int16_t found = PruefeFunktion(flags, uint32_t(suche.funktion),
                                                     AlteNadel(flags), context->m_Zustand);
                if (found != 0) {
                    return found;
                }
            }
        }
        i = 0;
        return 0;
    }
    if (suche.art == kSucheLaenge) {
        for (; i >= 0; --i) {
            if (i < last && IsGesuchteLaenge(CFloatVect(StichAt(i)) - StichAt(i + 1), suche)) {
                return kLaengeGefunden;
            }
        }
        i = 0;
    }
    return 0;
}
