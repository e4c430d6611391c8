// The steps of a colour-gradient area that run the outline fill: they sit
// beside its worker. And the export that strings them together.

#include "plenmora/exports/FarbVerlaufsGebietExport.h"

#include <memory>

#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/exports/OutlineExport.h"
#include "plenmora/exports/PlenmoraExports.h"
#include "plenmora/gradient/VerlaufsBandRecord.h"
#include "plenmora/gradientareas/FarbVerlaufParameter.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/GradientStructs.h"
#include "plenmora/records/VerlaufsRandRecord.h"
#include "plenmora/scanrows/HashList.h"

void CFarbVerlaufParameter::LokalerStruct(Outlinestruct& local, const CSFloatVectArray& outer,
                                          bool alleZweiten, const CFloatVect& p) const {
    LokalerStruct(local, outer, alleZweiten, p, m_pAktuellesGebiet);
}

void CFarbVerlaufParameter::LokalerStruct(Outlinestruct& local, const CSFloatVectArray& outer,
                                          bool alleZweiten, const CFloatVect& p,
                                          const CFarbVerlaufsGebiet* area) const {
    static_cast<FlaechenStruct&>(local) = *m_pStruct;
    local.m_AussenKontur.Copy(outer);
    local.m_NebenKonturen.DeleteAll();
    local.m_Loecher.DeleteAll();
    local.m_Richtungslinien.DeleteAll();
    // The local struct's second list (its holes) holds the second contours
    // of the area, or all of them.
    int i = 0;
    for (POSITION pos = m_ZweiteKonturen.GetHeadPosition(); pos != nullptr; ++i) {
        const CSFloatVectArray* contour = m_ZweiteKonturen.GetNext(pos);
        if (contour == nullptr ||
            (!alleZweiten && (area == nullptr || i >= area->m_Inseln.GetSize() ||
                              (area->m_Inseln.GetAt(i) & 0xFF) == 0))) {
            continue;
        }
        auto* copy = new CSFloatVectArray;
        copy->Copy(*contour);
        local.m_Loecher.AddTail(copy);
    }
    local.m_StartPunkt = p;
    local.m_EndPunkt = p;
    // A plain fill begins at the origin; an area's fills begin where the
    // travel to it ended.
    local.m_StartAmStartpunkt = 1;
}

bool CFarbVerlaufParameter::UnterlegerBerechnen(CSFloatVectArray& out) {
    out.RemoveAll();
    const CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    if (m_pStruct == nullptr || area == nullptr ||
        (m_pStruct->m_UnterlegerArt & kUnterlegerBits) == 0) {
        return false;
    }
    const CSFloatVectArray* outer = nullptr;
    bool alleZweiten = false;
    if (m_FVUnterlegerUeberGruppe != 0) {
        bool schonGenaeht = false;
        for (int i = 0; i < m_GruppenMitUnterleger.GetSize(); ++i) {
            schonGenaeht = schonGenaeht || m_GruppenMitUnterleger.GetAt(i) == area->m_nGruppe;
        }
        if (area->m_nGruppe == -1 || area->m_GruppenKontur.GetSize() <= 1 || schonGenaeht) {
            return false;
        }
        outer = &area->m_GruppenKontur;
        alleZweiten = true;
    } else {
        if (area->m_EigeneKontur.GetSize() <= 1) {
            return false;
        }
        outer = &area->m_EigeneKontur;
    }
    Outlinestruct local;
    LokalerStruct(local, *outer, alleZweiten, m_StartPunkt);
    local.m_FuellOptionByte = 1;  // underlay only
    if (OutlineBerechnen(local, out, m_nFlags) == 0) {
        out.RemoveAll();
        return false;
    }
    if (out.GetSize() > 0) {
        out.RemoveAt(out.GetSize() - 1);
    }
    return true;
}

bool CFarbVerlaufParameter::FuellStructAufbauen(Outlinestruct& local) {
    if (m_pAktuellesGebiet == nullptr) {
        return false;
    }
    return GebietsStruct(*m_pAktuellesGebiet, m_StartPunkt, EndPunkt(), local);
}

bool CFarbVerlaufParameter::GebietsStruct(CFarbVerlaufsGebiet& area, const CFloatVect& start,
                                          const CFloatVect& end, Outlinestruct& local) const {
    if (m_pStruct == nullptr) {
        return false;
    }
    if (area.m_bUmrissGebaut == 0) {
        area.KonturAufbauen();
    }
    if (area.m_Umriss.GetSize() < 2) {
        return false;
    }
    LokalerStruct(local, area.m_Umriss, false, start, &area);
    local.m_ZeilenUmriss.Copy(area.m_GruppenKontur);
    // The underlay was sewn before.
    local.m_UnterlegerArt = uint16_t(local.m_UnterlegerArt & ~kUnterlegerBits);
    local.m_EndPunkt = end;
    if (area.m_bHatEintritt != 0) {
        local.m_ReferenzPunkt = area.m_EintrittsPunkt;
        local.m_ReferenzWert = area.m_nEintrittsSeite;
        local.m_FesteReferenz = 1;
    }
    return true;
}

namespace {

// The points of piece, its last one dropped, appended to out.
void OhneLetzten(CSFloatVectArray& out, const CSFloatVectArray& piece) {
    const int n = int(piece.GetSize());
    for (int i = 0; i + 1 < n; ++i) {
        out.Add(piece.GetAt(i));
    }
}

}  // namespace

namespace {

// Whether p lies on the stretch of a closed contour from a to b in
// direction richtung (either end included).
bool ImAbschnitt(const CSplinePos& a, const CSplinePos& b, int32_t richtung, const CSplinePos& p) {
    auto vor = [](const CSplinePos& x, const CSplinePos& y) {
        return x.segment < y.segment || (x.segment == y.segment && x.t <= y.t);
    };
    const CSplinePos& von = richtung >= 0 ? a : b;
    const CSplinePos& bis = richtung >= 0 ? b : a;
    return vor(von, bis) ? vor(von, p) && vor(p, bis) : vor(von, p) || vor(p, bis);
}

}  // namespace

bool CFarbVerlaufParameter::FuehrtDurchGebiet(const CFarbVerlaufsWegSchritt& step,
                                              const CFarbVerlaufsGebiet& along) {
    if (step.m_Von.tag != 0 || step.m_Bis.tag != 0) {
        return false;
    }
    for (POSITION pos = along.m_Nachbarn.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsNachbar* n = along.m_Nachbarn.GetNext(pos);
        if (n == nullptr || n->m_nArt != 1) {
            continue;
        }
        const CFarbVerlaufsRandstueck* vor = n->m_pEndStuecke[0];
        const CFarbVerlaufsRandstueck* nach = n->m_pEndStuecke[1];
        // The zone leaves the outer contour where the stretch before it ends
        // and comes back where the one after it begins.
        if (vor == nullptr || nach == nullptr || vor->m_KonturNr[0] != 0 ||
            nach->m_KonturNr[0] != 0 || vor->m_bZweiteListe[0] != 0 ||
            nach->m_bZweiteListe[0] != 0) {
            continue;
        }
        if (ImAbschnitt(step.m_Von, step.m_Bis, step.m_nRichtung, vor->m_KonturBis) &&
            ImAbschnitt(step.m_Von, step.m_Bis, step.m_nRichtung, nach->m_KonturVon)) {
            return true;
        }
    }
    return false;
}

bool CFarbVerlaufParameter::WegDurchGebiet(const CFarbVerlaufsWegSchritt& step,
                                           const CFarbVerlaufsGebiet& along, const CFloatVect& von,
                                           CSFloatVectArray& out) const {
    out.RemoveAll();
    if (m_pStruct == nullptr) {
        return false;
    }
    OutlineFarbverlaufStruct copy;
    copy = *m_pStruct;
    copy.m_AktuellesGebiet = along.m_nId;
    CFarbVerlaufParameter nested;
    nested.Laden(m_nFlags, copy);
    CFarbVerlaufsGebiet* area = nested.m_pAktuellesGebiet;
    if (area == nullptr) {
        return false;
    }
    if (area->m_Nachbarn.IsEmpty()) {
        area->NachbarnAufbauen(nested.m_Gebiete, nested.m_Verzahnungslinien);
    }
    nested.NummeriereNachbarn();
    nested.m_StartPunkt = von;
    Outlinestruct local;
    if (!nested.FuellStructAufbauen(local)) {
        return false;
    }
    nested.SchnittRecordsAufbauen(local);
    // The step's ends as points of the group contour, found again on the
    // area's outline, which the nested fill has as its outer contour.
    CSpline gruppe;
    if (area->m_GruppenKontur.GetSize() < 2 ||
        gruppe.Create(area->m_GruppenKontur, CFarbVerlaufsGebiet::kUmrissOption, -1, -1) != 1 ||
        step.m_Von.segment < 0 || step.m_Von.segment >= gruppe.GetSegmentCount() ||
        step.m_Bis.segment < 0 || step.m_Bis.segment >= gruppe.GetSegmentCount()) {
        return false;
    }
    const CSpline& umriss = area->m_UmrissSpline;
    CSplinePos ends[2];
    const CSplinePos* steps[2] = {&step.m_Von, &step.m_Bis};
    for (int k = 0; k < 2; ++k) {
        double t = 0.0;
        int16_t segment = -1;
        umriss.GetNearestPos(gruppe.GetPointAtPos(*steps[k]), &t, &segment);
        if (segment < 0) {
            return false;
        }
        ends[k] = CSplinePos(t, segment);
    }
    int32_t richtung = step.m_nRichtung;
    const int16_t sinnGruppe = gruppe.GetOrientation(nullptr, nullptr, nullptr, nullptr);
    const int16_t sinnUmriss = umriss.GetOrientation(nullptr, nullptr, nullptr, nullptr);
    if (sinnGruppe != 0 && sinnUmriss != 0 && sinnGruppe != sinnUmriss) {
        richtung = -richtung;
    }
    const VerlaufsBandRecord band(0, ends[0], ends[1], richtung, CFloatVect(), 0, CFloatVect(), 0);
    if (OutlineBerechnenIntern(local, out, m_nFlags, &nested, &FarbVerlaufCallback, &band) == 0) {
        out.RemoveAll();
        return false;
    }
    if (out.GetSize() > 0) {
        out.RemoveAt(out.GetSize() - 1);
    }
    return true;
}

bool CFarbVerlaufParameter::WegBerechnen(CSFloatVectArray& out) {
    out.RemoveAll();
    const CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    if (m_pStruct == nullptr || area == nullptr) {
        return false;
    }
    if ((m_pStruct->m_UnterlegerArt & kOhneWeg) != 0 || area->m_Weg.IsEmpty()) {
        return true;
    }
    Outlinestruct local;
    COutlineParameter travel;
    if (!ReiseVorbereiten(local, travel)) {
        return false;
    }
    int32_t vorher = m_nVorherigesGebiet;
    for (POSITION pos = area->m_Weg.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsWegSchritt* step = area->m_Weg.GetNext(pos);
        CFarbVerlaufsGebiet* along = step != nullptr ? FindeGebiet(step->m_nGebiet) : nullptr;
        if (along == nullptr) {
            return false;
        }
        // The area of the next step, or the area the route leads to.
        int32_t nachher = area->m_nId;
        if (pos != nullptr) {
            const CFarbVerlaufsWegSchritt* next = area->m_Weg.GetAt(pos);
            nachher = next != nullptr ? next->m_nGebiet : nachher;
        }
        bool error = false;
        bool ok = false;
        if (step->m_Von.tag == step->m_Bis.tag) {
            if (along->m_Nachbarn.IsEmpty()) {
                along->NachbarnAufbauen(m_Gebiete, m_Verzahnungslinien);
            }
            if (FuehrtDurchGebiet(*step, *along)) {
                // The shorter way through the area: the area's own fill sews
                // the travel along its outline, across the zone.
                const int n = int(travel.m_Stiche.GetSize());
                const CSFloatVect last = n > 0 ? travel.m_Stiche.GetAt(n - 1) : CSFloatVect();
                const CFloatVect von = n > 0 ? CFloatVect(last.x, last.y) : m_LetzterPunkt;
                CSFloatVectArray durch;
                if (!WegDurchGebiet(*step, *along, von, durch)) {
                    return false;
                }
                OhneLetzten(out, travel.m_Stiche);
                travel.m_Stiche.RemoveAll();
                out.Append(durch);
                vorher = along->m_nId;
                continue;
            }
            ok = SchrittEntlangKontur(travel, *step, *along, vorher, nachher);
        } else {
            const int32_t a = travel.MapKonturNr(step->m_Von.tag, error);
            const int32_t b = travel.MapKonturNr(step->m_Bis.tag, error);
            ok = travel.FahreZwischenVerlaufsKonturen(a, step->m_Von, b, step->m_Bis, 0, 0);
        }
        if (error || !ok) {
            return false;
        }
        vorher = along->m_nId;
    }
    OhneLetzten(out, travel.m_Stiche);
    return true;
}

namespace {

// A stitch this close to a point is a float copy of it.
constexpr double kGleicherPunkt = 1e-3;

}  // namespace

void CFarbVerlaufParameter::ReiseStruct(Outlinestruct& local, const CFloatVect& von) const {
    // The travel runs on the whole fill: every contour of both lists.
    LokalerStruct(local, m_AussenKontur, true, von);
    for (POSITION pos = m_Loecher.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArray* contour = m_Loecher.GetNext(pos);
        if (contour != nullptr) {
            auto* copy = new CSFloatVectArray;
            copy->Copy(*contour);
            local.m_NebenKonturen.AddTail(copy);
        }
    }
    local.m_EndPunkt = CFloatVect();
}

bool CFarbVerlaufParameter::ReiseVorbereiten(Outlinestruct& local,
                                             COutlineParameter& travel) const {
    ReiseStruct(local, m_LetzterPunkt);
    CSFloatVectArray unused;
    return travel.BereiteVerlaufsBandVor(local, unused);
}

bool CFarbVerlaufParameter::SchrittEntlangKontur(COutlineParameter& travel,
                                                 const CFarbVerlaufsWegSchritt& step,
                                                 const CFarbVerlaufsGebiet& along, int32_t vorher,
                                                 int32_t nachher) const {
    bool error = false;
    const int32_t nr = travel.MapKonturNr(along.m_nGruppe, error);
    if (error) {
        return false;
    }
    // The step is sewn by a fill of its own over the whole fill, whose rows
    // and areas the routes round the zones follow; it begins where the
    // route has got to.
    const int n = int(travel.m_Stiche.GetSize());
    const CSFloatVect last = n > 0 ? travel.m_Stiche.GetAt(n - 1) : CSFloatVect();
    Outlinestruct local;
    ReiseStruct(local, n > 0 ? CFloatVect(last.x, last.y) : m_LetzterPunkt);
    // The zones along the contour that lead to other areas are its cut
    // records: it keeps out of them.
    WegSchnittRecords(along, vorher, nachher, local.m_VerlaufsRaender);
    const VerlaufsBandRecord band(nr, step.m_Von, step.m_Bis, step.m_nRichtung, CFloatVect(), 0,
                                  CFloatVect(), 0);
    CSFloatVectArray out;
    if (OutlineBerechnenIntern(local, out, m_nFlags, nullptr, nullptr, &band) == 0) {
        return false;
    }
    // The fill begins at its start point, where the route already is.
    if (out.GetSize() > 0 &&
        (CFloatVect(out.GetAt(0)) - local.m_StartPunkt).GetLength() < kGleicherPunkt) {
        out.RemoveAt(0);
    }
    travel.m_Stiche.Append(out);
    return true;
}

int CFarbVerlaufParameter::DeckstichBerechnen(CSFloatVectArray& out) {
    out.RemoveAll();
    Outlinestruct local;
    if (!FuellStructAufbauen(local)) {
        return 0;
    }
    SchnittRecordsAufbauen(local);
    m_bVerzahnungBegonnen = 0;
    m_pWalk = nullptr;
    m_pWalkOwner = nullptr;
    m_pSimulierterNachbar = nullptr;
    m_PlatzierteStuecke.clear();
    const int result =
        OutlineBerechnenIntern(local, out, m_nFlags, this, &FarbVerlaufCallback, nullptr);
    if (result != 0 && out.GetSize() > 0) {
        out.RemoveAt(out.GetSize() - 1);
    }
    if (result == 0 && local.m_Status != 0 && m_pStruct != nullptr) {
        m_pStruct->m_Status = local.m_Status;
    }
    m_pWalk = nullptr;
    m_pWalkOwner = nullptr;
    return result;
}

int CFarbVerlaufParameter::GebietBerechnen(CSFloatVectArray& out) {
    out.RemoveAll();
    CFarbVerlaufsGebiet* area = m_pAktuellesGebiet;
    if (m_pStruct == nullptr || area == nullptr) {
        return 0;
    }
    if (area->m_Nachbarn.IsEmpty()) {
        area->NachbarnAufbauen(m_Gebiete, m_Verzahnungslinien);
    }
    NummeriereNachbarn();
    UebernimmEintritt();
    CSFloatVectArray weg;
    if (!WegBerechnen(weg)) {
        return 0;
    }
    BerechneStartPunkt();
    CSFloatVectArray unterleger;
    UnterlegerBerechnen(unterleger);
    CSFloatVectArray deck;
    const int result = DeckstichBerechnen(deck);
    if (result != 0) {
        const double minimum = GetMinAbstand();
        AnhaengenMitAbstand(out, weg, minimum);
        AnhaengenMitAbstand(out, unterleger, minimum);
        AnhaengenMitAbstand(out, deck, minimum);
    }
    return result;
}

bool CFarbVerlaufParameter::FarbVerlaufCallback(void* context, uint8_t start, uint8_t partner,
                                                CAreaList* walk, COutlineParameter* owner,
                                                CFloatVect point, int32_t row, int32_t side,
                                                CFloatVect current) {
    auto* object = static_cast<CObject*>(context);
    if (object == nullptr || walk == nullptr || walk->m_pRows == nullptr || owner == nullptr ||
        !object->IsKindOf(RUNTIME_CLASS(CFarbVerlaufParameter))) {
        return false;
    }
    auto& self = static_cast<CFarbVerlaufParameter&>(*object);
    CFarbVerlaufsGebiet* area = self.m_pAktuellesGebiet;
    if (area == nullptr) {
        return false;
    }
    CHashList& rows = *walk->m_pRows;
    const CFloatVect direction = owner->GetRichtung();
    if (start != 0) {
        if (area->m_Nachbarn.IsEmpty()) {
            return true;
        }
        self.m_pWalk = walk;
        self.m_pWalkOwner = owner;
        self.m_AktuellePosition = owner->m_AktPunkt;
        for (POSITION pos = area->m_Nachbarn.GetHeadPosition(); pos != nullptr;) {
            const CFarbVerlaufsNachbar* n = area->m_Nachbarn.GetNext(pos);
            if (n != nullptr && n->m_pPartner != nullptr) {
                self.VerzahnungsZeilen(rows, *n, direction);
            }
        }
        self.m_bVerzahnungBegonnen = 1;
        return true;
    }
    if (partner != 0) {
        return self.PartnerAbschnitt(*walk, *owner);
    }
    if (area->m_bHatEintritt == 0) {
        area->m_bHatEintritt = 1;
        area->m_EintrittsPunkt = point;
        area->m_nEintrittsZeile = row;
        area->m_nEintrittsSeite = side;
    } else {
        area->m_nEintrittsZeile =
            COutlineParameter::FindeNaechsteZeile(rows, direction, area->m_EintrittsPunkt);
    }
    self.m_AktuellePosition = current;
    self.m_pWalk = walk;
    self.m_pWalkOwner = owner;
    self.BearbeiteNachbarn(*walk, *owner);
    return true;
}

namespace {

void KopiereKurve(const CSFloatVectArray* curve, CSFloatVectArray& into) {
    into.RemoveAll();
    if (curve != nullptr) {
        into.Copy(*curve);
    }
}

}  // namespace

namespace {

// One piece record per boundary piece of n's zone list, in order; map turns
// a piece's contour number (and list flag) into the numbering of the fill
// the records go to.
template <typename Map>
void ZonenStuecke(const CFarbVerlaufsNachbar& n, Map map, VerlaufsRandRecord& record) {
    for (POSITION zp = n.m_Zone.GetHeadPosition(); zp != nullptr;) {
        const CFarbVerlaufsRandstueck* piece = n.m_Zone.GetNext(zp);
        if (piece == nullptr) {
            continue;
        }
        auto sub = std::make_unique<VerlaufsRandStueckRecord>();
        sub->m_Art = piece->m_nArt >= 0 && piece->m_nArt <= 2 ? piece->m_nArt : 0;
        sub->m_Kontur1 = map(piece->m_KonturNr[0], piece->m_bZweiteListe[0]);
        sub->m_Kontur2 = map(piece->m_KonturNr[1], piece->m_bZweiteListe[1]);
        KopiereKurve(piece->m_pVerzahnungen[0], sub->m_Linie1);
        KopiereKurve(piece->m_pVerzahnungen[1], sub->m_Linie2);
        KopiereKurve(piece->m_pLinien[0], sub->m_Linie3);
        KopiereKurve(piece->m_pLinien[1], sub->m_Linie4);
        sub->m_Paar1[0] = piece->m_KonturVon;
        sub->m_Paar1[1] = piece->m_KonturBis;
        sub->m_Paar2[0] = piece->m_VerzahnungVon;
        sub->m_Paar2[1] = piece->m_VerzahnungBis;
        sub->m_Paar3[0] = piece->m_LinieVon;
        sub->m_Paar3[1] = piece->m_LinieBis;
        sub->m_Wert1 = piece->m_nEndFlags;
        sub->m_Wert2 = piece->m_nStartFlags;
        int16_t richtung = piece->m_nRichtung >= 1 ? 1 : -1;
        if (piece->m_nArt == CFarbVerlaufsRandstueck::KonturStueck && piece->m_KonturNr[0] == -1 &&
            n.m_nWert == -1) {
            richtung = int16_t(-richtung);
        }
        sub->m_Richtung = richtung;
        record.m_Stuecke.AddTail(sub.get());
        sub.release();
    }
}

// The record head common to both uses: key, active flag and the piece's
// contour array and interlock array.
std::unique_ptr<VerlaufsRandRecord> NeuerSchnittRecord(const CFarbVerlaufsNachbar& n, int32_t key,
                                                       uint8_t aktiv) {
    auto record = std::make_unique<VerlaufsRandRecord>();
    record->m_Wert = key;
    record->m_Aktiv = aktiv;
    KopiereKurve(n.m_pStueck != nullptr ? n.m_pStueck->m_pKonturen[0] : nullptr,
                 record->m_Randlinie1);
    KopiereKurve(n.m_pVerzahnung, record->m_Randlinie2);
    return record;
}

}  // namespace

void CFarbVerlaufParameter::SchnittRecordsAufbauen(Outlinestruct& local) const {
    SchnittRecordsAufbauen(local, m_pAktuellesGebiet);
}

void CFarbVerlaufParameter::SchnittRecordsAufbauen(Outlinestruct& local,
                                                   const CFarbVerlaufsGebiet* area) const {
    DeleteVerlaufsRandList(local.m_VerlaufsRaender);
    if (area == nullptr || area->m_bUmrissGebaut == 0) {
        return;
    }
    for (POSITION pos = area->m_Nachbarn.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsNachbar* n = area->m_Nachbarn.GetNext(pos);
        if (n == nullptr || n->m_pPartner == nullptr) {
            continue;
        }
        std::unique_ptr<VerlaufsRandRecord> record = NeuerSchnittRecord(*n, n->m_nLaufNr, 1);
        // The stretch lies on the local struct's outer contour, the area's
        // assembled outline, which runs forwards along its pieces.
        record->m_KonturNr = 0;
        record->m_Richtung = 1;
        if (n->m_nArt == 2) {
            const CSpline& outline = area->m_UmrissSpline;
            const int last = outline.GetSegmentCount() - 1;
            record->m_GanzeKontur = 1;
            record->m_SpanStart = CSplinePos(0.0, 0);
            record->m_SpanEnde = CSplinePos(outline.GetSegmentLength(last), last);
        } else if (n->m_nArt == 1 || n->m_nArt == 3) {
            if (n->m_pErstes == nullptr || n->m_pLetztes == nullptr ||
                n->m_pErstes->m_UmrissVon.segment < 0 || n->m_pLetztes->m_UmrissBis.segment < 0) {
                continue;
            }
            record->m_SpanStart = n->m_pErstes->m_UmrissVon;
            record->m_SpanEnde = n->m_pLetztes->m_UmrissBis;
        } else {
            continue;
        }
        ZonenStuecke(
            *n,
            [this, area](int32_t index, uint8_t zweite) {
                return LokalerKonturIndex(area, index, zweite);
            },
            *record);
        local.m_VerlaufsRaender.AddTail(record.get());
        record.release();
    }
}

void CFarbVerlaufParameter::WegSchnittRecords(const CFarbVerlaufsGebiet& along, int32_t vorher,
                                              int32_t nachher, CVerlaufsRandListe& out) const {
    DeleteVerlaufsRandList(out);
    int32_t laufNr = 0;
    for (POSITION pos = along.m_Nachbarn.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsNachbar* n = along.m_Nachbarn.GetNext(pos);
        const CFarbVerlaufsGebiet* partner = n != nullptr ? n->m_pPartner : nullptr;
        if (partner == nullptr || partner->m_nId == vorher || partner->m_nId == nachher ||
            n->m_pStueck == nullptr) {
            continue;
        }
        std::unique_ptr<VerlaufsRandRecord> record =
            NeuerSchnittRecord(*n, laufNr, partner->m_bFertig != 0 ? 1 : 0);
        record->m_Richtung = int16_t(n->m_nWert >= 0 ? 1 : -1);
        if (n->m_nArt == 2) {
            // The whole contour of the zone's boundary piece.
            const CFarbVerlaufsRandstueck* stueck =
                n->m_pErstes != nullptr ? n->m_pErstes : n->m_pLetztes;
            CSpline spline;
            if (stueck == nullptr || stueck->m_pKonturen[0] == nullptr ||
                spline.Create(*stueck->m_pKonturen[0], CSpline::OptionClosed, -1, -1) != 1) {
                continue;
            }
            const int last = spline.GetSegmentCount() - 1;
            record->m_KonturNr = stueck->m_KonturNr[0];
            record->m_GanzeKontur = 1;
            record->m_SpanStart = CSplinePos(0.0, 0);
            record->m_SpanEnde = CSplinePos(spline.GetSegmentLength(last), last);
        } else if (n->m_nArt == 1 || n->m_nArt == 3) {
            // Kind 1: the zone leaves the contour where the stretch before it
            // ends and comes back where the one after it begins; kind 3 is a
            // contour stretch itself.
            const CFarbVerlaufsRandstueck* vor = n->m_pEndStuecke[0];
            const CFarbVerlaufsRandstueck* nach = n->m_pEndStuecke[1];
            if (vor == nullptr || nach == nullptr) {
                continue;
            }
            record->m_KonturNr = n->m_pStueck->m_KonturNr[0];
            record->m_SpanStart = n->m_nArt == 1 ? vor->m_KonturBis : vor->m_KonturVon;
            record->m_SpanEnde = n->m_nArt == 1 ? nach->m_KonturVon : nach->m_KonturBis;
        } else {
            continue;
        }
        // The travel's fill holds every contour in the caller's numbering.
        ZonenStuecke(
            *n, [](int32_t index, uint8_t /*zweite*/) { return index; }, *record);
        out.AddTail(record.get());
        record.release();
        ++laufNr;
    }
}

void CopyResultFields(const CFarbVerlaufParameter& /*parameter*/, int /*result*/,
                      OutlineFarbverlaufStruct& /*record*/) {
    // The fill runs of the call wrote their status themselves.
}

int FarbVerlaufsGebietBerechnen(OutlineFarbverlaufStruct& record, int flags,
                                CSFloatVectArray& out) {
    return RunGuarded<CFarbVerlaufParameter>(
        record,
        [flags](CFarbVerlaufParameter& parameter, OutlineFarbverlaufStruct& r) {
            parameter.Laden(flags, r);
        },
        [&record, &out](CFarbVerlaufParameter& parameter) {
            int result = 0;
            try {
                result = parameter.GebietBerechnen(out);
            } catch (...) {
                parameter.EintrittZurueckschreiben(record.m_Gebiete);
                throw;
            }
            parameter.EintrittZurueckschreiben(record.m_Gebiete);
            return result;
        });
}
