#include "fuellen/parameters/DataParameter.h"

#include "fuellen/records/FillStructs.h"
#include "fuellen/records/RunningStructs.h"

IMPLEMENT_DYNAMIC(CDataParameter, CObject)

void CDataParameter::Load(const FlaechenStruct& record) {
    m_StartPunkt = record.m_StartPunkt;
    m_EndPunkt = record.m_EndPunkt;
}

void CDataParameter::Load(const RunningStruct& record) {
    m_StartPunkt = record.m_StartPunkt;
    m_EndPunkt = record.m_EndPunkt;
}
