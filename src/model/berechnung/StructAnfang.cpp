/*
 * Fills the head of the stitch calculation's call records from a design object. Two templates do
 * the work for both record types, and the public overloads only select the type. The full head is
 * built on the start head, so a change to the start fields reaches both.
 */
#include "model/berechnung/StructAnfang.h"

#include "model/DataObject.h"
#include "model/ProgrammHilfen.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/RunningStructs.h"

namespace {

// Both records name the head fields alike.
template <class Record>
void SchreibeStartpunkt(const CDataObject& object, Record& record) {
    record.m_StartPunkt = object.GetStartpunkt();
    // This is the object's end offset, not its end point, despite the field's name.
    record.m_EndPunkt = object.GetEndOffset();
}

template <class Record>
void SchreibeAnfang(const CDataObject& object, Record& record) {
    SchreibeStartpunkt(object, record);
    record.m_MinimalerStich = GetMinimalerStich();
}

}  // namespace

void StructStartpunkt(const CDataObject& object, FlaechenStruct& record) {
    SchreibeStartpunkt(object, record);
}

void StructStartpunkt(const CDataObject& object, RunningStruct& record) {
    SchreibeStartpunkt(object, record);
}

void StructAnfang(const CDataObject& object, FlaechenStruct& record) {
    SchreibeAnfang(object, record);
}

void StructAnfang(const CDataObject& object, RunningStruct& record) {
    SchreibeAnfang(object, record);
}
