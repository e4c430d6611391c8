#pragma once
// Building blocks for the data block's navigation, interface and drawing
// tests: raw stitch objects and machine functions at given places, and an
// object whose calculation the test controls and watches.

#include <initializer_list>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/SonderObject.h"

namespace bausteinobjekte {

// Raw stitches at the absolute (block-relative) points; the object starts at
// the first one.
inline CStichObject* Rohstiche(std::initializer_list<CFloatVect> punkte, int nadel = 1,
                               int32_t kind = kObjektStich) {
    auto* o = new CStichObject(kind);
    const CFloatVect start = *punkte.begin();
    o->SetStartpunkt(start);
    for (const CFloatVect& p : punkte) {
        o->GetStiche().Add(CSFloatVect(p - start, 0));
    }
    o->SetNadel(int16_t(nadel));
    o->SetModeBits(1);
    o->UpdateExtent(0);
    return o;
}

inline CSonderObject* Funktion(int code, int sub, CFloatVect at, int wert = 0) {
    auto* f = new CSonderObject();
    f->SetFunktion(BYTE(code), BYTE(sub), BYTE(wert));
    f->SetStartpunkt(at);
    return f;
}

// An object whose calculation answers as the test says: it counts its
// calculations and error reports and, empty, asks to be removed.
class RechenObjekt : public CStichObject {
public:
    explicit RechenObjekt(CFloatVect start, BOOL gelingt = TRUE, int32_t kind = kObjektFlaeche)
        : CStichObject(kind), m_gelingt(gelingt) {
        SetStartpunkt(start);
        GetStiche().Add(CSFloatVect(0, 0, 0));
        GetStiche().Add(CSFloatVect(10, 0, 0));
        UpdateExtent(0);
    }
    BOOL CalcStiche(CDatenBaustein*, int mode, CFloatVect origin) override {
        ++berechnet;
        letzterModus = mode;
        letzterUrsprung = origin;
        m_bBerechnet = m_gelingt;
        return m_gelingt;
    }
    BOOL IsCalculated() const override { return m_bBerechnet; }
    BOOL SetCalculated(BOOL c) override {
        const BOOL alt = m_bBerechnet;
        m_bBerechnet = c;
        return alt;
    }
    BOOL IsEmpty() const override { return leer; }
    int ReportFehler(CEingabeKontext*) override { return ++fehler; }

    int berechnet = 0;
    int fehler = 0;
    int letzterModus = -1;
    CFloatVect letzterUrsprung;
    BOOL leer = FALSE;

private:
    BOOL m_gelingt;
    BOOL m_bBerechnet = FALSE;
};

// The block's objects in list order.
inline std::vector<CDataObject*> Objekte(CDatenBaustein& block) {
    std::vector<CDataObject*> out;
    const CDataList& list = *block.GetDataList();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos));
    }
    return out;
}

inline CDatenBaustein* Block(std::initializer_list<CDataObject*> objekte,
                             CFloatVect origin = CFloatVect()) {
    auto* b = new CDatenBaustein();
    for (CDataObject* o : objekte) {
        b->GetDataList()->AddTail(o);
    }
    b->SetOrigin(origin);
    return b;
}

// The absolute stitches of the block's stitch objects, in order.
inline std::vector<CFloatVect> AbsoluteStiche(CDatenBaustein& block) {
    std::vector<CFloatVect> out;
    for (CDataObject* o : Objekte(block)) {
        if (o->GetTyp() >= kObjektStich) {
            auto* s = static_cast<CStichObject*>(o);
            for (int i = 0; i < s->GetStichAnzahl(); ++i) {
                out.push_back(block.GetOrigin() + s->GetStartpunkt() + s->GetStiche().GetAt(i));
            }
        }
    }
    return out;
}

inline int& Index(CEingabeKontext& context) {
    return context.m_EditAuswahl.m_PunktIndex;
}

}  // namespace bausteinobjekte
