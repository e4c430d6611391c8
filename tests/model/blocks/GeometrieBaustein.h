#pragma once
// A block that keeps the transform contract of the derived blocks in its
// simplest form (the change matrix applied about the reference point to
// corners and origin), so that drags and the dialog can be followed through;
// and helpers to build plain blocks with a given box and origin.

#include "geometry/Transform2D.h"
#include "model/blocks/Baustein.h"

class GeometrieBaustein : public CBaustein {
public:
    CTransform2D SetTransform(double scaleX, double scaleY, double angle, double slant) override {
        CTransform2D before;
        GetTransform(before);
        CTransform2D after;
        after.Set(scaleX, scaleY, angle, slant);
        const CTransform2D change = CTransform2D::Multiply(before.Inverse(), after);
        for (CFloatVect& corner : m_Frame) {
            corner = m_RefPoint + change.Transform(corner - m_RefPoint);
        }
        m_Origin = m_RefPoint + change.Transform(m_Origin - m_RefPoint);
        m_dScaleX = scaleX;
        m_dScaleY = scaleY;
        m_dAngle = angle;
        m_dSlant = slant;
        ++setTransformCalls;
        return change;
    }
    CBaustein* Clone() const override {
        auto* clone = new GeometrieBaustein;
        clone->CopyFrom(*this);
        return clone;
    }
    short GetTyp() const override { return typ; }
    bool IsCircle() const override { return kreis; }
    void GetNeedleSet(CNeedleSet& needles) const override { needles = nadeln; }

    // The four values without touching the frame (for stored records).
    void SetzeWerte(double scaleX, double scaleY, double angle, double slant) {
        m_dScaleX = scaleX;
        m_dScaleY = scaleY;
        m_dAngle = angle;
        m_dSlant = slant;
    }
    void SetzeEcke(int i, const CFloatVect& p) { m_Frame[i] = p; }

    short typ = kTypNormal;
    bool kreis = false;
    CNeedleSet nadeln;
    int setTransformCalls = 0;
};

// A block with the box, at the origin, with its frame built from them and the
// reference point at the frame's centre unless given.
template <class Block>
void Einrichten(Block& block, CFloatVect boxMin, CFloatVect boxMax, CFloatVect origin) {
    block.SetBox(boxMin, boxMax);
    block.SetOriginRaw(origin);
    block.ResetTransform();
    CFloatVect centre;
    block.GetCenter(centre);
    block.SetRefPoint(centre);
}
