#pragma once
// A fill whose rows are built, its start and entry crossings set and its
// fill areas prepared, with the shapes the area tests share.

#include "OutlineFixtures.h"
#include "RowFillFixture.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"

namespace outline_fixtures {

// The areas of record's fill: rows, start crossing (at the start point),
// entry crossing (at the end point), then BereiteAbschnitteVor.
struct AbschnittFill : ZeilenFill {
    explicit AbschnittFill(Outlinestruct& record) : ZeilenFill(record) {
        if (!ok) {
            return;
        }
        parameter.SetzeStartKreuzung(rows);
        parameter.SetzeEintrittsKreuzung(parameter.m_EndPunkt, rows);
        prepared = parameter.BereiteAbschnitteVor(rows, parameter.m_Bereiche);
    }

    CAreaList& areas() { return parameter.m_Bereiche; }

    bool prepared = false;
};

// 600 x 400, start and end at opposite corners.
inline void RechteckFlaeche(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0, 0, 600, 400));
    record.m_StartPunkt = CFloatVect(0, 0);
    record.m_EndPunkt = CFloatVect(600, 400);
}

inline void RechteckMitLoch(Outlinestruct& record) {
    RechteckFlaeche(record);
    record.m_Loecher.AddTail(Rechteck(200, 100, 350, 250));
}

// A U open at the top: two arms on a base.
inline void UForm(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record,
                      Polygon({CFloatVect(0, 0), CFloatVect(600, 0), CFloatVect(600, 400),
                               CFloatVect(400, 400), CFloatVect(400, 150), CFloatVect(200, 150),
                               CFloatVect(200, 400), CFloatVect(0, 400)}));
    record.m_StartPunkt = CFloatVect(0, 400);
    record.m_EndPunkt = CFloatVect(600, 400);
}

// The rectangle with two secondary contours beside it: three fill curves
// that the links join into one stitch run.
inline void ZweiNebenkonturen(Outlinestruct& record) {
    RechteckFlaeche(record);
    record.m_NebenKonturen.AddTail(Rechteck(700, 0, 900, 300));
    record.m_NebenKonturen.AddTail(Rechteck(1000, 100, 1300, 400));
    record.m_EndPunkt = CFloatVect(1300, 400);
}

}  // namespace outline_fixtures
