#include "fuellen/StichParameter.h"

#include "fuellen/FillStructs.h"
#include "fuellen/RunningStructs.h"

IMPLEMENT_DYNAMIC(CStichParameter, CDataParameter)

void CStichParameter::Load(const FlaechenStruct& record) {
    // The base class loads its share of the record first; only the minimum stitch length is added
    // here.
    CDataParameter::Load(record);
    m_MinStichlaenge = record.m_MinimalerStich;
}

// Same steps for a running record, which CRunningParameter builds on.
void CStichParameter::Load(const RunningStruct& record) {
    CDataParameter::Load(record);
    m_MinStichlaenge = record.m_MinimalerStich;
}
