#pragma once
// The parameters every stitch calculation shares: those of the data root and
// the minimal stitch length.

#include <cstdint>

#include "plenmora/parameters/DataParameter.h"

class CStichParameter : public CDataParameter {
    DECLARE_DYNAMIC(CStichParameter)

public:
    CStichParameter() = default;
    ~CStichParameter() override = default;

    // CDataParameter::Load, then the minimal stitch length.
    void Load(const FlaechenStruct& record);
    void Load(const RunningStruct& record);

    int32_t GetMinStichlaenge() const { return m_MinStichlaenge; }
    void SetMinStichlaenge(int32_t length) { m_MinStichlaenge = length; }

    // Stitches shorter than this are avoided.
    int32_t m_MinStichlaenge = 5;
};
