// The constructors of the design objects that take their start and needle
// from the element input context.
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"

CDataObject::CDataObject(const CEingabeKontext* context, int32_t kind)
    : m_nTyp(kind), m_Startpunkt(context->m_Position) {}

CStichObject::CStichObject(const CEingabeKontext* context, int32_t kind)
    : CDataObject(context, kind) {
    const CMaschinenZustand& zustand = context->m_Zustand;
    m_nNadel = int16_t(zustand.GetNadelOderFarbcode());
    m_wFlags = WORD(zustand.m_NadelStatus & ObjektFlag::NadelStatus);
    m_wFlags |= zustand.m_Bohren != 0 ? ObjektFlag::Bohrer : 0;
    m_wFlags |= zustand.IsFarbcodeModus() ? ObjektFlag::Farbcode : 0;
}
