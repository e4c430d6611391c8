// The worker's hole removal: every hole is assigned to the innermost contour
// enclosing it and cut into that figure; holes in no figure and islands in
// holes become figures. A tube's inner contour may instead be joined into
// the outer one directly.

#include <algorithm>

#include "vaskort/abbruch/VaskortAbbruch.h"
#include "vaskort/exports/Vaskort.h"
#include "vaskort/konturen/Kontur.h"

bool CVaskort::LoecherEntfernen(bool abbruchPruefen) {
    ElementeBilden();
    LochZuordnung zuordnung;
    if (!LoecherZuordnen(zuordnung)) {
        return false;
    }
    VerschachtelteLoecherAufloesen(zuordnung);
    std::vector<CKontur*> figuren;
    GetFiguren(figuren);
    CVerbindungsListe verbindungen;
    for (CKontur* figur : figuren) {
        CTypedObList<CKontur> loecher;
        GetLoecherVon(figur, zuordnung, loecher);
        figur->VerbindungenSuchen(loecher, verbindungen);
        while (!loecher.IsEmpty()) {
            const INT_PTR vorher = loecher.GetCount();
            CKontur* loch = nullptr;
            // A cut that took no hole out of the list would repeat forever.
            if (!figur->LochEinschneiden(verbindungen, &loch, loecher) || loch == nullptr ||
                loecher.GetCount() >= vorher) {
                return false;
            }
            zuordnung.erase(std::remove_if(zuordnung.begin(), zuordnung.end(),
                                           [&](const auto& paar) { return paar.first == loch; }),
                            zuordnung.end());
            KonturLoeschen(loch);
            if (abbruchPruefen && IstArbeiterAbgebrochen()) {
                return false;
            }
        }
    }
    return true;
}

bool CVaskort::LoecherZuordnen(LochZuordnung& zuordnung) {
    zuordnung.clear();
    std::vector<CKontur*> konturen;
    for (POSITION pos = m_Konturen.GetHeadPosition(); pos != nullptr;) {
        konturen.push_back(static_cast<CKontur*>(m_Konturen.GetNext(pos)));
    }
    for (CKontur* kontur : konturen) {
        if (!kontur->IstInnenkurve()) {
            continue;
        }
        bool abbruch = false;
        CKontur* umgebend = kontur->SucheUmgebendeKontur(m_Konturen, &abbruch);
        if (umgebend != nullptr) {
            zuordnung.emplace_back(kontur, umgebend);
        } else if (abbruch) {
            return false;
        } else {
            kontur->LochZuFigur();
        }
    }
    return true;
}

void CVaskort::VerschachtelteLoecherAufloesen(LochZuordnung& zuordnung) {
    bool geaendert = true;
    while (geaendert) {
        geaendert = false;
        std::vector<CKontur*> figuren;
        GetFiguren(figuren);
        for (CKontur* figur : figuren) {
            // Only pairs whose contour is a hole are taken out below, so the
            // holes of a figure stay in the list while it is walked.
            for (const auto& a : LochZuordnung(zuordnung)) {
                if (a.second != figur) {
                    continue;
                }
                // An island in a hole becomes a figure; a hole in it stays
                // mapped to it.
                for (auto it = zuordnung.begin(); it != zuordnung.end();) {
                    if (it->second == a.first && it->first->IstInnenkurve()) {
                        it->first->LochZuFigur();
                        it = zuordnung.erase(it);
                        geaendert = true;
                    } else {
                        ++it;
                    }
                }
            }
        }
    }
}

void CVaskort::GetFiguren(std::vector<CKontur*>& figuren) const {
    figuren.clear();
    for (POSITION pos = m_Konturen.GetHeadPosition(); pos != nullptr;) {
        auto* kontur = static_cast<CKontur*>(m_Konturen.GetNext(pos));
        if (kontur->IstFigurUmriss()) {
            figuren.push_back(kontur);
        }
    }
}

void CVaskort::GetLoecherVon(const CKontur* figur, const LochZuordnung& zuordnung,
                             CTypedObList<CKontur>& loecher) {
    loecher.RemoveAll();
    for (const auto& paar : zuordnung) {
        if (paar.second == figur) {
            loecher.AddTail(paar.first);
        }
    }
}

void CVaskort::KonturLoeschen(CKontur* kontur) {
    const POSITION pos = m_Konturen.Find(kontur);
    if (pos != nullptr) {
        m_Konturen.RemoveAt(pos);
    }
    delete kontur;
}

bool CVaskort::InnenKonturImSchlauchVerbinden(bool verbinden, bool ohneAusweg) {
    if (verbinden && m_Konturen.GetCount() == 2) {
        CKontur* aussen = nullptr;
        CKontur* innen = nullptr;
        for (POSITION pos = m_Konturen.GetHeadPosition(); pos != nullptr;) {
            auto* kontur = static_cast<CKontur*>(m_Konturen.GetNext(pos));
            if (kontur->IstAussenkontur()) {
                aussen = kontur;
            } else if (kontur->IstInnenkurve()) {
                innen = kontur;
            }
        }
        if (aussen != nullptr && innen != nullptr) {
            aussen->InnenKonturVerbinden(innen);
            KonturLoeschen(innen);
            return true;
        }
    }
    return ohneAusweg ? false : LoecherEntfernen(true);
}
