// Taking a band's gradient records into the parameter as border records,
// with their contour numbers in the curve numbering.

#include <memory>

#include "plenmora/curves/CurveList.h"
#include "plenmora/gradient/VerlaufsRand.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/VerlaufsRandRecord.h"

namespace {

// A null list counts as length 0, so a parameter without one of the two lists can still be mapped.
int32_t ListenLaenge(const CSFloatVectArrayList* list) {
    return list == nullptr ? 0 : int32_t(list->GetCount());
}

// A piece of the record with its kind checked and its contours mapped.
std::unique_ptr<CVerlaufsRandStueck> NeuesStueck(const COutlineParameter& parameter,
                                                 const VerlaufsRandStueckRecord& source,
                                                 bool& error) {
    auto stueck = std::make_unique<CVerlaufsRandStueck>();
    // The kind is taken over only when it is one of these three; with any other value the piece
    // keeps the kind it was constructed with.
    if (source.m_Art == CVerlaufsRandStueck::EntlangKontur ||
        source.m_Art == CVerlaufsRandStueck::EntlangLinie1 ||
        source.m_Art == CVerlaufsRandStueck::EntlangLinie2) {
        stueck->m_nArt = source.m_Art;
    }
    // A contour number that cannot be mapped does not stop the piece here. It only raises the
    // flag, and LoadVerlaufsRaender drops the whole result at the end.
    stueck->m_nKontur1 = parameter.MapKonturNr(source.m_Kontur1, error);
    stueck->m_nKontur2 = parameter.MapKonturNr(source.m_Kontur2, error);
    stueck->m_Linie[0].Copy(source.m_Linie1);
    stueck->m_Linie[1].Copy(source.m_Linie2);
    stueck->m_Linie[2].Copy(source.m_Linie3);
    stueck->m_Linie[3].Copy(source.m_Linie4);
    // The record's three pairs go to the odd indices 1, 3 and 5 of Paar, not to consecutive ones.
    for (int i = 0; i < 2; ++i) {
        stueck->Paar(1)[i] = source.m_Paar1[i];
        stueck->Paar(3)[i] = source.m_Paar2[i];
        stueck->Paar(5)[i] = source.m_Paar3[i];
    }
    stueck->m_nWert1 = source.m_Wert1;
    stueck->m_nWert2 = source.m_Wert2;
    stueck->m_nRichtung = source.m_Richtung;
    return stueck;
}

}  // namespace

// Swaps two blocks of numbers: the records count the m_pNebenKonturen entries first and the
// m_pLoecher entries after them, the result has them the other way round. With 3 Nebenkonturen and
// 2 Loecher, 1 becomes 3, 3 becomes 5, 4 becomes 1, 5 becomes 2, and 6 is an error.
int32_t COutlineParameter::MapKonturNr(int32_t number, bool& error) const {
    const int32_t nebenkonturen = ListenLaenge(m_pNebenKonturen);
    const int32_t loecher = ListenLaenge(m_pLoecher);
    if (number == -1 || number == 0) {
        return number;
    }
    if (number >= 1 && number <= nebenkonturen) {
        return number + loecher;
    }
    if (number > nebenkonturen && number - nebenkonturen <= loecher) {
        return number - nebenkonturen;
    }
    // The flag is only ever raised here, never cleared, so one variable can gather the outcome of
    // many calls.
    error = true;
    return number;
}

// The parameter owns its border records, so they are deleted as they leave the list.
void COutlineParameter::DeleteVerlaufsRaender() {
    while (!m_VerlaufsRaender.IsEmpty()) {
        delete m_VerlaufsRaender.RemoveTail();
    }
}

// Advances pos. The cast yields null for an entry that is not a CVerlaufsRand, which is why
// OrdneVerlaufsRaender tests the result.
CVerlaufsRand* COutlineParameter::GetNextVerlaufsRand(POSITION& pos) const {
    return dynamic_cast<CVerlaufsRand*>(m_VerlaufsRaender.GetNext(pos));
}

CCurveElement* COutlineParameter::FindeKurveGenau(int32_t nr) const {
    if (nr < 0) {
        return nullptr;
    }
    return m_Kurven.FindByNr(nr, false);
}

// Replaces the present border records, also when the given list is empty.
void COutlineParameter::LoadVerlaufsRaender(const CTypedObList<VerlaufsRandRecord>& records) {
    DeleteVerlaufsRaender();
    bool error = false;
    for (POSITION pos = records.GetHeadPosition(); pos != nullptr;) {
        const VerlaufsRandRecord* source = records.GetNext(pos);
        if (source == nullptr) {
            continue;
        }
        // The unique_ptr holds the record until it is in the list, so an exception while it is
        // being filled does not leak it.
        auto rand = std::make_unique<CVerlaufsRand>();
        rand->m_nKonturNr = MapKonturNr(source->m_KonturNr, error);
        rand->m_bGanzeKontur = source->m_GanzeKontur;
        // The curves may not exist yet: the preparation turns the positions.
        rand->m_bAufruferSinn = 1;
        for (CSplinePos* paar : {rand->m_ErsteSpanne, rand->m_Spanne, rand->m_SuchSpanne,
                                 rand->m_ReiseSpanne}) {
            paar[0] = source->m_SpanStart;
            paar[1] = source->m_SpanEnde;
        }
        rand->m_nRichtung = source->m_Richtung;
        // 0 means that the side is still undecided; SammleRandSeiten then calls BestimmeRandSeite
        // and stores the answer here.
        rand->m_nArbeitswert = 0;
        rand->m_nWert = source->m_Wert;
        rand->m_bAktiv = source->m_Aktiv;
        rand->m_Linie1.Copy(source->m_Randlinie1);
        rand->m_Linie2.Copy(source->m_Randlinie2);
        for (POSITION s = source->m_Stuecke.GetHeadPosition(); s != nullptr;) {
            const VerlaufsRandStueckRecord* stueck = source->m_Stuecke.GetNext(s);
            if (stueck != nullptr) {
                rand->m_Stuecke.AddTail(NeuesStueck(*this, *stueck, error).release());
            }
        }
        m_VerlaufsRaender.AddTail(rand.release());
    }
    // All or nothing: one bad contour number in the last record also removes the good ones loaded
    // before it.
    if (error) {
        // The band is then filled without borders.
        DeleteVerlaufsRaender();
    }
}
