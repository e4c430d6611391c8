#pragma once
// The root of the parameter objects of the stitch calculations: one object
// lives on the stack of an exported calculation for the duration of the call
// and holds what the call record gives and what the calculation works on.

#include "geometry/FloatVect.h"
#include "platform/core/Object.h"

struct FlaechenStruct;
struct RunningStruct;

class CDataParameter : public CObject {
    DECLARE_DYNAMIC(CDataParameter)

public:
    CDataParameter() = default;
    ~CDataParameter() override = default;
    CDataParameter(const CDataParameter&) = delete;
    CDataParameter& operator=(const CDataParameter&) = delete;

    // The start and end point of the record.
    void Load(const FlaechenStruct& record);
    void Load(const RunningStruct& record);

    CFloatVect m_StartPunkt;
    CFloatVect m_EndPunkt;
};
