// Switching machine functions on the stitches of a stitch object, and what
// the block asks about them: record numbers, usage and needle/stop entries.
#include <algorithm>

#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/funktionen/FunktionsNutzung.h"
#include "model/funktionen/NadelStopListe.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

constexpr uint16_t kNadelBits = StichFlag::NadelMaske | StichFlag::AlteNadelMaske;
// The sequin state "drop" that a toggled sequin gets.
constexpr BYTE kPaillettenAbwurfZustand = 3;


int FunktionsBits(uint16_t flags) {
    int n = 0;
    for (uint16_t bit : StichFlag::Funktionen) {
        n += (flags & bit) != 0 ? 1 : 0;
    }
    return n;
}

}  // namespace

BOOL CStichObject::ToggleFunktion(CEingabeKontext* context, StichDaten record) {
    const int i = context->m_EditAuswahl.m_PunktIndex;
    if (i < 0 || i >= LetzterIndex()) {
        return FALSE;
    }
    CSFloatVect& stich = m_Stiche.ElementAt(i + 1);
    uint16_t flags = stich.kind;
    const auto toggle = [&](uint16_t bit) {
        flags ^= bit;
        m_nFunktionsAnzahl += (flags & bit) != 0 ? 1 : -1;
    };
    switch (record.GetFunktion()) {
    case kFunktionStop:
        toggle(StichFlag::Stop);
        break;
    case kFunktionFadenschneiden:
        toggle(StichFlag::Fadenschneiden);
        break;
    case kFunktionPaillette:
        if ((flags & StichFlag::Paillette) != 0) {
            flags &= uint16_t(~(StichFlag::Paillette | kNadelBits));
            --m_nFunktionsAnzahl;
        } else {
            CMaschinenZustand& zustand = context->m_Zustand;
            zustand.m_Paillette = kPaillettenAbwurfZustand;
            const int code = zustand.GetPaillettenCode() & StichFlag::NadelMaske;
            flags = MitNadeln(flags | StichFlag::Paillette, code, code);
            ++m_nFunktionsAnzahl;
        }
        break;
    case kFunktionNadelwechsel: {
        const int p = record.GetParameter();
        const int h = record.GetZweitesByte();
        if ((flags & StichFlag::Nadelwechsel) == 0) {
            flags = MitNadeln(flags | StichFlag::Nadelwechsel, p, h);
            ++m_nFunktionsAnzahl;
        } else if (p == 0) {
            flags &= uint16_t(~(StichFlag::Nadelwechsel | kNadelBits));
            --m_nFunktionsAnzahl;
        } else if (p == (flags & StichFlag::NadelMaske)) {
            return FALSE;
        } else {
            flags = MitNadeln(flags, p, h);
        }
        break;
    }
    default:
        return FALSE;
    }
    stich.kind = flags;
    return TRUE;
}

BOOL CStichObject::SetStopOderNadel(int k, int mode) {
    if (k < 1 || k > LetzterIndex()) {
        return FALSE;
    }
    int alt = m_nNadel;
    for (int j = 1; j < k; ++j) {
        const uint16_t flags = StichAt(j).kind;
        if ((flags & StichFlag::Nadelwechsel) != 0) {
            alt = flags & StichFlag::NadelMaske;
        }
    }
    CSFloatVect& stich = m_Stiche.ElementAt(k);
    const uint16_t ohne = uint16_t(stich.kind & ~(StichFlag::Stop | StichFlag::Nadelwechsel | kNadelBits));
    if (mode == -1) {
        stich.kind = ohne;
    } else if (mode == 0) {
        stich.kind = uint16_t(ohne | StichFlag::Stop);
    } else if (mode > 0) {
        stich.kind = MitNadeln(uint16_t(ohne | StichFlag::Nadelwechsel), mode, alt);
    }
    UpdateFunktionsAnzahl();
    return TRUE;
}

int CStichObject::GetRecordNummer(int n) const {
    if (m_nFunktionsAnzahl == 0) {
        return n;
    }
    const int bis = std::min(n, LetzterIndex());
    int nummer = std::max(bis, 0);  // one move into each of stitches 1 to n
    for (int j = 0; j <= bis; ++j) {
        nummer += FunktionsBits(StichAt(j).kind);
    }
    return nummer;
}

CFloatVect CStichObject::GetStichPosition(int index) const {
    const int last = LetzterIndex();
    if (index < 0) {
        index += last;
        if (index < 1) {
            return m_Startpunkt;
        }
    }
    if (m_Stiche.GetSize() == 0) {
        return m_Startpunkt;
    }
    return m_Startpunkt + StichAt(std::min(index, last));
}

BOOL CStichObject::CountFunktion(FunktionsNutzung* nutzung) const {
    if (m_nFunktionsAnzahl == 0) {
        return TRUE;
    }
    for (int j = 1; j <= LetzterIndex(); ++j) {
        const uint16_t flags = StichAt(j).kind;
        if ((flags & StichFlag::Stop) != 0) {
            nutzung->ZaehleStop();
        }
        if ((flags & StichFlag::Nadelwechsel) != 0) {
            nutzung->RegistriereNadel(flags & StichFlag::NadelMaske);
        }
        if ((flags & StichFlag::Fadenschneiden) != 0) {
            nutzung->ZaehleSchnitt();
        }
    }
    return TRUE;
}

BOOL CStichObject::AddToNadelStopListe(CEingabeKontext* context, CNadelStopListe* list) {
    if (m_nFunktionsAnzahl == 0) {
        return TRUE;
    }
    const int zaehler = context->m_EditAuswahl.m_PunktIndex;
    for (int j = 1; j <= LetzterIndex(); ++j) {
        const uint16_t flags = StichAt(j).kind;
        if ((flags & StichFlag::Stop) != 0) {
            list->AddStich(zaehler + j, j, list->GetAktuellerBlock(), this, 0);
        }
        if ((flags & StichFlag::Nadelwechsel) != 0) {
            list->AddStich(zaehler + j, j, list->GetAktuellerBlock(), this,
                           flags & StichFlag::NadelMaske);
        }
    }
    return TRUE;
}
