// The complex fill in the design's stitch data: its construction (outer
// contour, holes, direction, density, division) between command records
// instead of its stitches; and the contour clean-up by flag bits.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/ContourAnalysis.h"
#include "geometry/Spline.h"
#include "model/EingabeKontext.h"
#include "model/flaechen/KonstruktionsSaetze.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/berechnung/KonturVereinfachung.h"
#include "model/stichdaten/BewegungsSchreiber.h"
#include "model/stichdaten/DatenArray.h"

namespace {

// Word 1 of the bracket records: group 3 with flag 13 (begin) or 14 (end),
// the division mode in the low byte; word 0 is fixed.
constexpr WORD kObjektAnfang = 0xA300;
constexpr WORD kObjektAnfangWert = 0x0100;
constexpr WORD kObjektEnde = 0xC300;
constexpr WORD kObjektEndeWert = 0x0001;
// The construction kind record and its value for the complex fill.
constexpr WORD kKonstruktionsArt = 0x850E;
constexpr WORD kKomplexeFlaeche = 0x0003;
constexpr WORD kRichtung = 0x850B;
constexpr WORD kLoch = 0x8511;
constexpr int kLochAnfang = 1;
constexpr int kLochEnde = 2;
// The direction record holds a signed byte per axis.
constexpr double kRichtungMax = 127.0;
// Word 0 bit of the travel to the end point.
constexpr WORD kEndeBit = 0x8000;

constexpr uint16_t kVerbindungsBits = PointKind::Straight | PointKind::Curved;

// Rounds halves away from zero, so opposite values stay mirror images: 2.5 gives 3 and -2.5 gives
// -3, where a plain floor(v + 0.5) would give -2.
int RundeHalbWeg(double v) {
    return int(v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

// A vector longer than 127 is scaled as a whole, which keeps its angle; clamping each axis alone
// would turn it. (300, 400) has length 500, is scaled by 0.254 to (76.2, 101.6) and goes out as x
// 76, y 102. Shorter vectors are written unscaled.
WORD RichtungsWert(CFloatVect v) {
    const double laenge = v.GetLength();
    if (laenge > kRichtungMax) {
        v = v * float(kRichtungMax / laenge);
    }
    return SatzBytes(RundeHalbWeg(v.y), RundeHalbWeg(v.x));
}

bool HatSchnittMarke(const CSFloatVect& p) {
    return (p.kind & (SchnittMarke::Start | SchnittMarke::Ende)) != 0;
}

// The corner and connection clean-up of one point; true when it changed.
bool BereinigePunkt(CSFloatVect& p, int flags) {
    const uint16_t vorher = p.kind;
    // A point with a start or end mark of a cut keeps its corner bit even when corners are being
    // removed.
    if ((flags & Bereinigung::EckenEntfernen) != 0 && !HatSchnittMarke(p)) {
        p.kind &= uint16_t(~PointKind::Corner);
    }
    // Both connection bits are cleared before one is set, so a point can't end up straight and
    // curved at once. With both flags given, straight wins.
    if ((flags & (Bereinigung::Gerade | Bereinigung::Kurve)) != 0) {
        const uint16_t art =
            (flags & Bereinigung::Gerade) != 0 ? PointKind::Straight : PointKind::Curved;
        p.kind = uint16_t((p.kind & ~kVerbindungsBits) | art);
    }
    return p.kind != vorher;
}

}  // namespace

// ---- stitch data

bool COutlineObject::KonstruktionPasst(const CEingabeKontext* context) const {
    const auto passt = [context](const CSFloatVectArray& kontur) {
        // Point 0 is tested too, and one point out of reach in any contour sends the entire fill
        // out as stitches. A contour without points passes.
        for (int i = 0; i < kontur.GetSize(); ++i) {
            if (!PasstInSatz(context, kontur.GetAt(i))) {
                return false;
            }
        }
        return true;
    };
    if (!passt(m_Aussenkurve)) {
        return false;
    }
    for (int i = 0; i < m_Lochkurven.GetCount(); ++i) {
        if (!passt(*m_Lochkurven.GetAt(i))) {
            return false;
        }
    }
    return true;
}

// Writes points 1 onward; point 0 is the caller's business. The connection from point i-1 to i is
// taken from the kind of point i-1, and a record goes out when the code differs from zuletzt. With
// codes A, A, B, B and zuletzt at A, the one change record (A, B) stands just before point 3. The
// caller must set zuletzt to the code of point 0 first.
void COutlineObject::SchreibeKonturPunkte(CDatenArray* out, CEingabeKontext* context,
                                          const CSFloatVectArray& kontur, int& zuletzt) const {
    for (int i = 1; i < kontur.GetSize(); ++i) {
        const int code = KonturPunktCode(kontur.GetAt(i - 1).kind);
        if (code != zuletzt) {
            out->Add(KonstruktionsWert(KonstruktionsCode::Verbindung, SatzBytes(zuletzt, code)));
            zuletzt = code;
        }
        // The corner record precedes the point it belongs to.
        if ((kontur.GetAt(i).kind & PointKind::Corner) != 0) {
            out->Add(KonstruktionsWert(KonstruktionsCode::Ecke, 1));
        }
        out->Add(KonstruktionsSatz(context, kontur.GetAt(i)));
    }
}

int COutlineObject::WriteStichdaten(CDatenArray* out, CFloatVect origin,
                                    CEingabeKontext* context) {
    // A construction point beyond a record's reach is not written: the
    // stitches go instead, as for the other constructions.
    if (context->m_bNurStiche != 0 || !KonstruktionPasst(context)) {
        return CFlaechenObject::WriteStichdaten(out, origin, context);
    }
    if (NeedsSprung(origin, VorherigeSchreibPosition(context)) && context->m_nErsterStich == 0) {
        CBewegungsSchreiber schreiber(out, context);
        schreiber.Schreibe(AusgabePosition(context, m_Startpunkt + origin));
    }
    // Cleared even when no travel was written, so a set flag holds back the approach of this fill
    // alone.
    context->m_nErsterStich = 0;

    using namespace KonstruktionsCode;
    // The mode goes into both bracket records and also decides which extra values follow, so it is
    // worked out once. The low byte of the bracket constants is zero to receive it: mode 2 would
    // give 0xA302 at the begin and 0xC302 at the end.
    const int mode = GetTeilungsCode(Teilung, RandArt, Teilungslinien.GetCount() > 0);
    out->Add(KonstruktionsWert(WORD(kObjektAnfang | mode), kObjektAnfangWert));
    out->Add(KonstruktionsWert(kKonstruktionsArt, kKomplexeFlaeche));
    out->Add(KonstruktionsWert(kRichtung, RichtungsWert(GetStichlageRichtung())));
    // One density stands for the whole fill: the first entry, which therefore has to exist.
    out->Add(KonstruktionsWert(Dichte, WORD(m_Stichdichten.GetAt(0))));
    if (mode == kCodeRhythmus) {
        out->Add(KonstruktionsWert(KonstruktionsCode::Rhythmus,
                                   SatzBytes(std::abs(int(Rhythmus)), Stichlaenge)));
    }
    // Reads point 0, so the outer contour must not be empty here. The first connection record
    // carries the same code twice, as there is no earlier one to change from.
    int zuletzt = KonturPunktCode(m_Aussenkurve.GetAt(0).kind);
    out->Add(KonstruktionsWert(Verbindung, SatzBytes(zuletzt, zuletzt)));
    if (mode == kCodeEinfach) {
        out->Add(KonstruktionsWert(KonstruktionsCode::TeilungWert,
                                   TeilungWertSatzWert(TeilungWert)));
    } else if (mode == kCodeIrregulaer) {
        out->Add(KonstruktionsWert(MinMaxLaenge, SatzBytes(MaxLaenge, MinLaenge)));
    }

    // Stands where a hole has the record of its point 0; the outer contour then goes on with point
    // 1.
    out->Add(StichDaten(0, 0));
    SchreibeKonturPunkte(out, context, m_Aussenkurve, zuletzt);
    int n = 0;
    for (int k = 0; k < m_Lochkurven.GetCount(); ++k) {
        const CSFloatVectArray& loch = *m_Lochkurven.GetAt(k);
        // A hole of one point or none is left out and takes no number: sizes 5, 1, 4 are written
        // as holes 1 and 2.
        if (loch.GetSize() <= 1) {
            continue;
        }
        ++n;
        out->Add(KonstruktionsWert(kLoch, SatzBytes(n, kLochAnfang)));
        // Started afresh for each hole, so that its first connection doesn't depend on how the
        // contour before it ended.
        zuletzt = KonturPunktCode(loch.GetAt(0).kind);
        out->Add(KonstruktionsWert(Verbindung, SatzBytes(zuletzt, zuletzt)));
        out->Add(KonstruktionsSatz(context, loch.GetAt(0)));
        SchreibeKonturPunkte(out, context, loch, zuletzt);
        out->Add(KonstruktionsWert(kLoch, SatzBytes(n, kLochEnde)));
    }

    // The travel to the end point, marked; a long one is cut into pieces as
    // every move is, and the mark goes on its last record.
    CBewegungsSchreiber schreiber(out, context);
    schreiber.SchreibeStuecke(AusgabePosition(context, m_Startpunkt + m_EndOffset + origin));
    // Has to come before the mark is set, because the mark simply goes on whatever record is last
    // in the array.
    schreiber.SchreibeRest();
    out->ElementAt(out->GetSize() - 1)->w0 |= kEndeBit;

    if (TeilungslinienPassen(context)) {
        WriteTeilungslinien(out, context);
    }
    out->Add(KonstruktionsWert(WORD(kObjektEnde | mode), kObjektEndeWert));
    SetSaetze(0, 0);
    return 1;
}

// Judged by the outer contour alone; holes don't count.
BOOL COutlineObject::IsEmpty() const {
    return m_Aussenkurve.GetSize() < 2 ? TRUE : FALSE;
}

// ---- contour clean-up

BOOL COutlineObject::CleanupKonturen(CDatenBaustein* block, int flags, int minDistance,
                                     int value) {
    bool geaendert = CFlaechenObject::CleanupKonturen(block, flags, minDistance, value) != 0;
    if ((flags & Bereinigung::Dichte) != 0) {
        // The density goes to the layer lists where the fill has them, otherwise over every entry
        // of the fill's own list.
        if (HasLagenListen()) {
            for (int i = 0; i < m_LagenListen.GetCount(); ++i) {
                m_LagenListen.GetAt(i)->SetDichte(int16_t(value));
            }
        } else {
            for (int i = 0; i < m_Stichdichten.GetSize(); ++i) {
                m_Stichdichten.SetAt(i, int16_t(value));
            }
        }
        geaendert = true;
    }
    if ((flags & Bereinigung::Punkte) != 0) {
        geaendert |= BereinigeKurven(flags, minDistance);
    }
    if (!geaendert) {
        return FALSE;
    }
    // Read before the updates below, so that it tells the state before them whatever they do to
    // it.
    const BOOL warBerechnet = IsCalculated();
    UpdateSchnittListe();
    SetModified(1);
    SetCoordEditState(1);
    if (warBerechnet) {
        CalcStiche(block, 1, CFloatVect());
    }
    return TRUE;
}

bool COutlineObject::BereinigeKurven(int flags, int minDistance) {
    // The shorter side of the extent sets the simplification limits: a fill of 100 by 40 uses 40.
    // Taken once before the walk, so the limits stay the same for all contours even as points
    // disappear.
    const CFloatVect groesse = GetExtentMax() - GetExtentMin();
    const double s = std::min(std::fabs(groesse.x), std::fabs(groesse.y));
    const KonturVereinfachung werte = KonturVereinfachung::FuerGroesse(s);
    const bool gegliedert = IsGegliedert();
    bool geaendert = false;
    int loch = 0;
    int insel = 0;
    int linie = 0;
    int neben = 0;
    int verzahnung = 0;
    do {
        const int verzahnungsNummer =
            std::min(verzahnung, GetVerzahnungslinienAnzahl());
        // The automatic interlock lines follow their base line.
        if (verzahnungsNummer > 0 && m_bFVLinienAuto != 0 &&
            verzahnungsNummer - 1 != m_FVBasisLinie) {
            // In a do-while loop this jumps to the condition, so the walk still moves on to the
            // next contour.
            continue;
        }
        CSFloatVectArray& kontur = *GetKontur(loch, insel, linie, neben, verzahnung);
        const bool anker = gegliedert && GetKonturIndex(&kontur) >= 0;
        CSpline vorher;
        if (anker) {
            // The shape before the change, against which the layer list's positions are carried
            // over. It is renewed after every re-anchoring, since the next step starts from the
            // contour as it then is.
            vorher.Create(kontur, CSpline::OptionClosed, -1, -1);
        }
        const auto verankere = [&](const CByteArray* maske) {
            if (anker) {
                ReanchorLagenListe(&kontur, vorher, maske, 0);
                vorher.Create(kontur, CSpline::OptionClosed, -1, -1);
            }
        };
        if ((flags & Bereinigung::Vereinfachen) != 0) {
            CByteArray maske;
            if (SimplifyContour(kontur, werte.abstand, werte.abweichung, werte.gerade,
                                KonturVereinfachung::kSchluss, &maske)) {
                geaendert = true;
                verankere(&maske);
            }
        }
        // The steps below access point 0 directly.
        if (kontur.GetSize() == 0) {
            continue;
        }
        if ((flags & (Bereinigung::EckenEntfernen | Bereinigung::Gerade | Bereinigung::Kurve)) !=
            0) {
            // Point 0 is treated by itself before the thinning; the loop further down takes the
            // points from 1 on that the thinning left.
            BereinigePunkt(kontur.ElementAt(0), flags);
            geaendert = true;
            verankere(nullptr);
        }
        if ((flags & Bereinigung::Ausduennen) != 0) {
            CByteArray maske;
            if (kontur.RemoveNearPoints(minDistance, &maske)) {
                geaendert = true;
                verankere(&maske);
            }
        }
        bool innen = false;
        for (int i = 1; i < kontur.GetSize(); ++i) {
            // The call stands on the right of |=, so it runs for every point; a short-circuit ||
            // would stop cleaning after the first change.
            innen |= BereinigePunkt(kontur.ElementAt(i), flags);
        }
        if (innen) {
            geaendert = true;
            // No mask, because no point was removed; the kinds alone changed. Done once after the
            // loop rather than per point.
            verankere(nullptr);
        }
        if (verzahnungsNummer > 0 && m_bFVLinienAuto != 0) {
            // The automatic lines follow the cleaned base line; the walk
            // goes on after the base line's new place.
            BerechneAutoVerzahnungslinien();
            // The larger value keeps the walk from stepping back. If the base line moves from
            // index 1 to 3, verzahnung goes from 2 to 4; if it moves to 0, verzahnung stays at 2.
            verzahnung = std::max(m_FVBasisLinie + 1, verzahnung);
        }
    } while (NextKonturIndex(loch, insel, linie, neben, verzahnung));
    return geaendert;
}
