#include "plenmora/records/VerlaufsRandRecord.h"

#include <memory>

VerlaufsRandStueckRecord& VerlaufsRandStueckRecord::operator=(
    const VerlaufsRandStueckRecord& source) {
    if (&source == this) {
        return *this;
    }
    m_Art = source.m_Art;
    m_Kontur1 = source.m_Kontur1;
    m_Kontur2 = source.m_Kontur2;
    m_Linie1.Copy(source.m_Linie1);
    m_Linie2.Copy(source.m_Linie2);
    m_Linie3.Copy(source.m_Linie3);
    m_Linie4.Copy(source.m_Linie4);
    for (int i = 0; i < 2; ++i) {
        m_Paar1[i] = source.m_Paar1[i];
        m_Paar2[i] = source.m_Paar2[i];
        m_Paar3[i] = source.m_Paar3[i];
    }
    m_Wert1 = source.m_Wert1;
    m_Wert2 = source.m_Wert2;
    m_Richtung = source.m_Richtung;
    return *this;
}

VerlaufsRandRecord::~VerlaufsRandRecord() {
    DeleteStuecke();
}

void VerlaufsRandRecord::DeleteStuecke() {
    while (!m_Stuecke.IsEmpty()) {
        delete m_Stuecke.RemoveTail();
    }
}

VerlaufsRandRecord& VerlaufsRandRecord::operator=(const VerlaufsRandRecord& source) {
    // Assigning a record to itself would delete the pieces it copies from.
    if (&source == this) {
        return *this;
    }
    m_KonturNr = source.m_KonturNr;
    m_GanzeKontur = source.m_GanzeKontur;
    m_SpanStart = source.m_SpanStart;
    m_SpanEnde = source.m_SpanEnde;
    m_Richtung = source.m_Richtung;
    m_Wert = source.m_Wert;
    m_Aktiv = source.m_Aktiv;
    m_Seite = source.m_Seite;
    m_Randlinie1.Copy(source.m_Randlinie1);
    m_Randlinie2.Copy(source.m_Randlinie2);

    DeleteStuecke();
    for (POSITION pos = source.m_Stuecke.GetHeadPosition(); pos != nullptr;) {
        const VerlaufsRandStueckRecord* stueck = source.m_Stuecke.GetNext(pos);
        if (stueck == nullptr) {
            continue;
        }
        auto copy = std::make_unique<VerlaufsRandStueckRecord>();
        *copy = *stueck;
        m_Stuecke.AddTail(copy.get());
        copy.release();
    }
    return *this;
}

void DeleteVerlaufsRandList(CVerlaufsRandListe& list) {
    while (!list.IsEmpty()) {
        delete list.RemoveTail();
    }
}

void CopyVerlaufsRandList(const CVerlaufsRandListe& source, CVerlaufsRandListe& destination) {
    if (&source == &destination) {
        return;
    }
    DeleteVerlaufsRandList(destination);
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr;) {
        const VerlaufsRandRecord* record = source.GetNext(pos);
        if (record == nullptr) {
            continue;
        }
        auto copy = std::make_unique<VerlaufsRandRecord>();
        *copy = *record;
        destination.AddTail(copy.get());
        copy.release();
    }
}
