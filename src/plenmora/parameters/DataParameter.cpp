#include "plenmora/parameters/DataParameter.h"

#include "plenmora/records/FillStructs.h"
#include "plenmora/records/RunningStructs.h"

IMPLEMENT_DYNAMIC(CDataParameter, CObject)

void CDataParameter::Load(const FlaechenStruct& record) {
    m_StartPunkt = record.m_StartPunkt;
    m_EndPunkt = record.m_EndPunkt;
}

void CDataParameter::Load(const RunningStruct& record) {
    m_StartPunkt = record.m_StartPunkt;
    m_EndPunkt = record.m_EndPunkt;
}
