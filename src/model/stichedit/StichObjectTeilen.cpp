// Splitting, joining and dissolving raw stitch objects, the laser split and
// the stitches inserted or removed at the ends.
#include <memory>

#include "geometry/GeoMath.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"

namespace {

int& Index(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_PunktIndex;
}

// Laser-beam parameters: the beam off for a long move, on for a short one.
constexpr BYTE kLaserAus = 0;
constexpr BYTE kLaserAn = 1;

CSonderObject* Funktion(int code, int parameter, int wert, const CFloatVect& position) {
    auto* funktion = new CSonderObject();
    funktion->SetFunktion(BYTE(code), BYTE(parameter), BYTE(wert));
    funktion->SetStartpunkt(position);
    return funktion;
}

}  // namespace

CStichObject* CStichObject::TeileAnStich(int k, CFloatVect* cut, bool einzelnerStich) {
    const int last = LetzterIndex();
    if (k < 0) {
        return nullptr;
    }
    if (k < last) {
        if (cut != nullptr) {
            *cut = m_Startpunkt + StichAt(k);
        }
        std::unique_ptr<CDataObject> clone(Clone());
        auto* teil = dynamic_cast<CStichObject*>(clone.get());
        if (teil == nullptr) {
            return nullptr;
        }
        clone.release();
        m_Stiche.SetSize(k);
        UpdateExtent(0);
        teil->m_Stiche.RemoveAt(0, cut != nullptr ? k + 1 : k);
        const CFloatVect erster = teil->StichAt(0);
        teil->m_Startpunkt = m_Startpunkt + erster;
        teil->MoveStiche(erster, FALSE);
        teil->UpdateExtent(0);
        return teil;
    }
    if (cut != nullptr) {
        *cut = m_Startpunkt + LetzterStich();
        if (last >= 0) {
            m_Stiche.RemoveAt(last);
        }
        m_EndOffset = LetzterStich();
        return nullptr;
    }
    if (!einzelnerStich || k != last) {
        return nullptr;
    }
    std::unique_ptr<CDataObject> clone(Clone());
    auto* teil = dynamic_cast<CStichObject*>(clone.get());
    if (teil == nullptr) {
        return nullptr;
    }
    clone.release();
    teil->m_Stiche.RemoveAll();
    teil->m_Startpunkt = m_Startpunkt + LetzterStich();
    teil->m_Stiche.Add(CSFloatVect(0, 0, 0));
    m_Stiche.RemoveAt(last);
    for (CStichObject* o : {this, teil}) {
        o->UpdateExtent(0);
        o->Bearbeitet();
    }
    return teil;
}

int CStichObject::AppendStiche(const CStichObject* other) {
    const int n = m_Stiche.GetSize();
    const CFloatVect versatz = other->m_Startpunkt - m_Startpunkt;
    for (int j = 0; j < other->m_Stiche.GetSize(); ++j) {
        m_Stiche.Add(other->StichAt(j) + versatz);
    }
    SetEndpunkt(other->GetEndpunkt());
    return n;
}

BOOL CStichObject::AufloesenInObjekte(CDataList* out) {
    out->DeleteAll();
    if (m_nFunktionsAnzahl == 0) {
        auto* copy = new CStichObject(kObjektStich);
        copy->CopyFrom(this);
        out->AddTail(copy);
        return TRUE;
    }
    CSFloatVectArray lauf;
    CFloatVect basis;
    // The stitch object made at the current function stitch, if any.
    CStichObject* stueck = nullptr;
    const auto abschliessen = [&] {
        auto* object = new CStichObject(kObjektStich);
        object->m_Stiche.Copy(lauf);
        object->m_Startpunkt = m_Startpunkt + basis;
        object->m_nNadel = m_nNadel;
        object->m_EndOffset = lauf.GetAt(lauf.GetSize() - 1);
        object->m_wFlags = WORD(m_wFlags & ObjektFlag::Objektbits);
        object->UpdateExtent(0);
        out->AddTail(object);
        lauf.RemoveAll();
        basis += object->m_EndOffset;
        return object;
    };
    for (int j = 0; j < m_Stiche.GetSize(); ++j) {
        const CSFloatVect stich = StichAt(j);
        const uint16_t f = stich.kind;
        if (f != 0) {
            stueck = lauf.GetSize() >= 2 ? abschliessen() : nullptr;
            const CFloatVect position = m_Startpunkt + basis;
            if ((f & StichFlag::Stop) != 0) {
                out->AddTail(Funktion(kFunktionStop, 0, 0, position));
                stueck = nullptr;
            }
            if ((f & StichFlag::Fadenschneiden) != 0) {
                out->AddTail(Funktion(kFunktionFadenschneiden, 0, 0, position));
                stueck = nullptr;
            }
            const int neu = f & StichFlag::NadelMaske;
            const int alt = (f & StichFlag::AlteNadelMaske) >> StichFlag::AlteNadelShift;
            if ((f & StichFlag::Nadelwechsel) != 0) {
                out->AddTail(Funktion(kFunktionNadelwechsel, neu, alt, position));
                if (stueck != nullptr) {
                    stueck->m_Stiche.RemoveAt(stueck->LetzterIndex());
                    stueck->UpdateExtent(0);
                }
            }
            if ((f & StichFlag::Paillette) != 0) {
                out->AddTail(Funktion(kFunktionPaillette, neu, alt, position));
            }
            basis = stich;
        }
        lauf.Add(CSFloatVect(CFloatVect(stich) - basis, 0));
    }
    if (lauf.GetSize() > 1) {
        abschliessen();
    }
    return TRUE;
}

BOOL CStichObject::TeileFuerLaser(CFloatVect origin, CEingabeKontext* context, int threshold,
                                  CDataList* out) {
    BYTE& strahl = context->m_Zustand.m_LaserStrahl;
    BOOL geteilt = FALSE;
    CStichObject* teil = this;
    // One pass per part: each split hands the rest of the walk to the new
    // part, so the loop ends after at most one pass per stitch.
    for (bool weiter = true; weiter;) {
        weiter = false;
        const CFloatVect basis = teil->m_Startpunkt + origin;
        for (int j = 1; j <= teil->LetzterIndex(); ++j) {
            const double d = (RundeVect(teil->StichAt(j) + basis) -
                              RundeVect(teil->StichAt(j - 1) + basis))
                                 .GetLength();
            const bool lang = d > threshold;
            if (lang != (strahl != 0)) {
                continue;
            }
            CStichObject* rest = teil->TeileAnStich(j, nullptr, true);
            if (rest == nullptr) {
                continue;
            }
            const BYTE parameter = lang ? kLaserAus : kLaserAn;
            out->AddTail(Funktion(kFunktionLaserstrahl, parameter, strahl, teil->GetEndpunkt()));
            strahl = parameter;
            out->AddTail(rest);
            teil = rest;
            geteilt = TRUE;
            weiter = true;
            break;
        }
    }
    return geteilt;
}

BOOL CStichObject::CanInsertZwischenstiche(const CEingabeKontext* context) const {
    const int i = context->m_EditAuswahl.m_PunktIndex;
    return i >= 2 && i <= m_Stiche.GetSize() - 3 ? TRUE : FALSE;
}

BOOL CStichObject::InsertZwischenstiche(CEingabeKontext* context) {
    if (!CanInsertZwischenstiche(context)) {
        return FALSE;
    }
    int& i = Index(context);
    const CFloatVect s = StichAt(i);
    const CFloatVect a = s + (CFloatVect(StichAt(i - 2)) - s) / 3.0;
    const CFloatVect b = (CFloatVect(StichAt(i - 1)) + StichAt(i + 1)) / 2.0;
    const CFloatVect c = s + (CFloatVect(StichAt(i + 2)) - s) / 3.0;
    m_Stiche.ElementAt(i).AssignVect(b);
    m_Stiche.InsertAt(i + 1, CSFloatVect(c, 0));
    m_Stiche.InsertAt(i, CSFloatVect(a, 0));
    ++i;
    ExtendBounds(a);
    ExtendBounds(b);
    ExtendBounds(c);
    Bearbeitet();
    return TRUE;
}

BOOL CStichObject::InsertErsterStich(CFloatVect punkt) {
    m_Stiche.InsertAt(0, CSFloatVect(punkt - m_Startpunkt, 0));
    if (m_nTyp == kObjektStich) {
        VerschiebeStart(punkt - m_Startpunkt);
    }
    ExtendBounds(punkt - m_Startpunkt);
    Bearbeitet();
    return TRUE;
}

BOOL CStichObject::DeleteErsterStich() {
    m_Stiche.RemoveAt(0);
    if (m_nTyp == kObjektStich && m_Stiche.GetSize() > 0) {
        VerschiebeStart(StichAt(0));
    }
    Bearbeitet();
    return m_Stiche.GetSize() > 0 ? TRUE : FALSE;
}
