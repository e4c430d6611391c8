/*
 * Empties the fill records and deletes what their lists own. The destructors of FlaechenStruct and
 * Outlinestruct run the same reset functions that can clear a living record. The outline reset
 * builds on the head's reset.
 */
#include "plenmora/records/FillStructs.h"

FlaechenStruct::~FlaechenStruct() {
    ResetFlaechenStruct(*this);
}

Outlinestruct::~Outlinestruct() {
    // The base destructor afterwards resets the head's lists once more and finds them already
    // empty.
    ResetOutlinestruct(*this);
}

void ResetFlaechenStruct(FlaechenStruct& record) {
    record.m_MakroKurve.RemoveAll();
    record.m_SchabloneKurve.RemoveAll();
    record.m_Teilungslinien.DeleteAll();
}

void ResetOutlinestruct(Outlinestruct& record) {
    ResetFlaechenStruct(record);
    record.m_AussenKontur.RemoveAll();
    record.m_NebenKonturen.DeleteAll();
    record.m_Loecher.DeleteAll();
    record.m_Richtungslinien.DeleteAll();
    record.m_Inseln.DeleteAll();
    record.m_Stichdichten.RemoveAll();
    record.m_InselWerte.RemoveAll();
    DeleteVerlaufsRandList(record.m_VerlaufsRaender);
}

CLagenKurveList::~CLagenKurveList() {
    DeleteAll();
}

void CLagenKurveList::DeleteAll() {
    while (!IsEmpty()) {
        CLagenKurve* kurve = RemoveTail();
        // A null entry is tolerated: its arrays are skipped, and delete on null does nothing.
        if (kurve != nullptr) {
            kurve->m_Punkte.RemoveAll();
            kurve->m_Abschnitte.RemoveAll();
        }
        delete kurve;
    }
}

CxOutlineStruct::~CxOutlineStruct() {
    m_NebenKonturen.DeleteAll();
    m_Loecher.DeleteAll();
}

RASTERLINIEN_START_ENDE::~RASTERLINIEN_START_ENDE() {
    Reset();
}

void RASTERLINIEN_START_ENDE::Reset() {
    m_StartLinien.DeleteAll();
    m_StartBlockLinien.DeleteAll();
    m_EndeLinien.DeleteAll();
    m_EndeBlockLinien.DeleteAll();
    // Cleared with the lists, so a reused record carries no end flag from its earlier contents.
    m_EndeFlag = 0;
}
