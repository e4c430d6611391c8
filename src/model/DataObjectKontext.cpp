// The constructors of the design objects that take their start and needle
// from the element input context.
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"

CDataObject::CDataObject(const CEingabeKontext* context, int32_t kind)
    : m_nTyp(kind), m_Startpunkt(context->m_Position) {}

CStichObject::CStichObject(const CEingabeKontext* context, int32_t kind)
    : CDataObject(context, kind) {
    UebernehmeNadel(context->m_Zustand);
}

void CStichObject::UebernehmeNadel(const CMaschinenZustand& zustand) {
    m_nNadel = int16_t(zustand.GetNadelOderFarbcode());
    WORD flags = WORD(m_wFlags & ~(ObjektFlag::NadelStatus | ObjektFlag::Bohrer | ObjektFlag::Farbcode));
    flags |= WORD(zustand.m_NadelStatus & ObjektFlag::NadelStatus);
    flags |= zustand.m_Bohren != 0 ? ObjektFlag::Bohrer : 0;
    flags |= zustand.IsFarbcodeModus() ? ObjektFlag::Farbcode : 0;
    m_wFlags = flags;
}
