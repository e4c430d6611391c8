/*
 * Fills the shared stitch parameters from either record type: each Load runs the base load first,
 * then takes the minimal stitch length as it stands.
 */
#include "plenmora/parameters/StichParameter.h"

#include "plenmora/records/FillStructs.h"
#include "plenmora/records/RunningStructs.h"

IMPLEMENT_DYNAMIC(CStichParameter, CDataParameter)

void CStichParameter::Load(const FlaechenStruct& record) {
    CDataParameter::Load(record);
    m_MinStichlaenge = record.m_MinimalerStich;
}

void CStichParameter::Load(const RunningStruct& record) {
    CDataParameter::Load(record);
    m_MinStichlaenge = record.m_MinimalerStich;
}
