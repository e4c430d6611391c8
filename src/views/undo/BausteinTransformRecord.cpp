// The block transform record of the centring.

#include "views/undo/BausteinTransformRecord.h"

#include "model/blocks/Baustein.h"

void BausteinTransformRecord::Lies(const CBaustein& block, Werte& werte) {
    block.GetTransformValues(werte.skalaX, werte.skalaY, werte.winkel, werte.schraege);
    werte.refPoint = block.GetRefPoint();
    werte.origin = block.GetOrigin();
}

void BausteinTransformRecord::Setze(CBaustein& block, const Werte& werte) {
    block.ClearMoved();
    block.SetTransform(werte.skalaX, werte.skalaY, werte.winkel, werte.schraege);
    // Moving the origin carries the reference point along: the origin first,
    // so that the reference point ends where it was recorded.
    block.SetOrigin(werte.origin);
    block.SetRefPoint(werte.refPoint);
}

void BausteinTransformRecord::RecordBefore(const CBaustein& block) {
    m_nId = block.GetId();
    Lies(block, m_Vorher);
}

void BausteinTransformRecord::RecordAfter(const CBaustein& block) {
    m_nId = block.GetId();
    Lies(block, m_Nachher);
}

void BausteinTransformRecord::ApplyBefore(CBaustein& block) const {
    Setze(block, m_Vorher);
}

void BausteinTransformRecord::ApplyAfter(CBaustein& block) const {
    Setze(block, m_Nachher);
}
