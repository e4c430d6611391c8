#pragma once
// What the centring did to one block: origin, reference point and the four
// transform values before and after, so that undo and redo can set either.

#include "geometry/FloatVect.h"

class CBaustein;

class BausteinTransformRecord {
public:
    struct Werte {
        CFloatVect origin;
        CFloatVect refPoint;
        double skalaX = 100.0;
        double skalaY = 100.0;
        double winkel = 0.0;
        double schraege = 0.0;
    };

    void RecordBefore(const CBaustein& block);
    void RecordAfter(const CBaustein& block);
    void ApplyBefore(CBaustein& block) const;
    void ApplyAfter(CBaustein& block) const;

    int GetId() const { return m_nId; }
    const Werte& GetVorher() const { return m_Vorher; }
    const Werte& GetNachher() const { return m_Nachher; }

private:
    static void Lies(const CBaustein& block, Werte& werte);
    static void Setze(CBaustein& block, const Werte& werte);

    int m_nId = 0;
    Werte m_Vorher;
    Werte m_Nachher;
};
