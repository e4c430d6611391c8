/*
 * Clears and deep-copies the gradient record and turns the array numbers stored in boundary pieces
 * into pointers to the record's own arrays. A piece names each array twice, by number and by
 * pointer; the number keeps its meaning in a copy, the pointer does not. Assignment therefore
 * copies the arrays and areas first and then resolves every piece again from its numbers. The
 * numbering follows list order, so changing the order or count of the arrays makes the stored
 * numbers name other ones.
 */
#include "plenmora/records/GradientStructs.h"

OutlineFarbverlaufStruct::~OutlineFarbverlaufStruct() {
    ResetOutlineFarbverlaufStruct(*this);
}

void ResetOutlineFarbverlaufStruct(OutlineFarbverlaufStruct& record) {
    ResetOutlinestruct(record);
    record.m_Verzahnungslinien.DeleteAll();
    record.m_Verlaufslinien.DeleteAll();
    // The record owns its area copies: clearing the list without deleting
    // them would lose them.
    record.m_Gebiete.DeleteAll();
}

// The result points into record and must not outlive the array there. A negative n stands for no
// array and gives null.
CSFloatVectArray* ResolveGradientIndex(int32_t n, int32_t k, OutlineFarbverlaufStruct& record) {
    if (n < 0) {
        return nullptr;
    }
    switch (k) {
        case GradientKontur: {
            if (n == 0) {
                return &record.m_AussenKontur;
            }
            const int32_t neben = int32_t(record.m_NebenKonturen.GetCount());
            // Contours are numbered through: 0 is m_AussenKontur, then come m_NebenKonturen, then
            // m_Loecher. With two m_NebenKonturen, n = 2 gives their index 1 and n = 3 gives index
            // 0 of m_Loecher.
            if (n <= neben) {
                return record.m_NebenKonturen.GetAt(n - 1);
            }
            return record.m_Loecher.GetAt(n - 1 - neben);
        }
        case GradientVerzahnung: {
            int32_t first = 0;  // running number of the current list's first line
            for (POSITION pos = record.m_Verzahnungslinien.GetHeadPosition(); pos != nullptr;) {
                const CSFloatVectArrayList* liste = record.m_Verzahnungslinien.GetNext(pos);
                const int32_t count = liste == nullptr ? 0 : int32_t(liste->GetCount());
                // Lines are numbered across all lists: with lists of 3 and 4 lines, n = 5 passes
                // the first and gives index 2 of the second. As n is never below first here, a
                // null list with its count of 0 cannot enter this branch.
                if (n < first + count) {
                    return liste->GetAt(n - first);
                }
                first += count;
            }
            return nullptr;
        }
        case GradientLinie:
            return record.m_Verlaufslinien.GetAt(n);
        default:
            return nullptr;
    }
}

// Overwrites the pointers in both slots, whatever they held before, so it can be run again after
// the arrays have changed place. The numbers stay as they are.
void ResolveGradientIndices(CFarbVerlaufsBandListe& list, OutlineFarbverlaufStruct& record) {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsRandstueck* stueck = list.GetNext(pos);
        if (stueck == nullptr) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            stueck->m_pKonturen[i] =
                ResolveGradientIndex(stueck->m_KonturNr[i], GradientKontur, record);
            stueck->m_pVerzahnungen[i] =
                ResolveGradientIndex(stueck->m_VerzahnungNr[i], GradientVerzahnung, record);
            stueck->m_pLinien[i] =
                ResolveGradientIndex(stueck->m_LinienNr[i], GradientLinie, record);
        }
    }
}

// The gradient fill copies the whole record for nested calculations; the copy
// is deep, as the other record copies are.
OutlineFarbverlaufStruct& OutlineFarbverlaufStruct::operator=(
    const OutlineFarbverlaufStruct& source) {
    // Without this return the lists would be copied onto themselves.
    if (&source == this) {
        return *this;
    }
    Outlinestruct::operator=(source);
    source.m_Verzahnungslinien.CopyTo(m_Verzahnungslinien);
    source.m_Verlaufslinien.CopyTo(m_Verlaufslinien);
    m_AktuellesGebiet = source.m_AktuellesGebiet;
    m_VorherigesGebiet = source.m_VorherigesGebiet;
    m_LetzterPunkt = source.m_LetzterPunkt;
    m_FVMethodeStarkeVerzahnung = source.m_FVMethodeStarkeVerzahnung;
    m_FVStichUeberlapp = source.m_FVStichUeberlapp;
    m_FVStichUeberlappExtra = source.m_FVStichUeberlappExtra;
    m_FVUnterlegerUeberGruppe = source.m_FVUnterlegerUeberGruppe;
    source.m_GruppenMitUnterleger.CopyTo(m_GruppenMitUnterleger);
    m_FVReihe.Copy(source.m_FVReihe);
    m_FVMindestDiffGraben = source.m_FVMindestDiffGraben;
    m_FVMindestRandAbstand = source.m_FVMindestRandAbstand;
    CopyFarbVerlaufsGebietListe(source.m_Gebiete, m_Gebiete);

    // The copied areas still point at the source's arrays; their numbers
    // name the same arrays in this record.
    for (POSITION pos = m_Gebiete.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* gebiet = m_Gebiete.GetNext(pos);
        ResolveGradientIndices(gebiet->m_Randstuecke, *this);
        ResolveGradientIndices(gebiet->m_UnterlegerRandstuecke, *this);
        // The band edge lists hold pieces of their own, apart from the two lists above, and need
        // the same step.
        for (POSITION inner = gebiet->m_BandRandListen.GetHeadPosition(); inner != nullptr;) {
            ResolveGradientIndices(*gebiet->m_BandRandListen.GetNext(inner), *this);
        }
    }
    return *this;
}
