// The complex fill's interlock lines: lookup by number, point input, the
// partner at a parallel distance and the switches of the automatic mode. The
// generation of the automatic lines is in OutlineObjectVerzahnungAuto.cpp.

#include <algorithm>
#include <cmath>

#include "geometry/OffsetContour.h"
#include "model/EingabeKontext.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/verzahnung/VerzahnungsAutomatik.h"

namespace {

// A click nearer than this to the first point of a line closes it.
constexpr double kSchliessFang = 5.0;
// A click nearer than this to a neighbouring point is taken as the same point.
constexpr double kPunktVerschmelzen = 2.0;
// A partner nearer than this would lie on its line.
constexpr double kMindestParallelAbstand = 1.0;

double Abstand(CFloatVect a, CFloatVect b) {
    return (a - b).GetLength();
}

// A new line (context number beyond the count) or the partner of a lone
// first curve (point index -1) starts with a copy of the points; null when
// neither applies or, with refused set, when one applies but may not start.
CSFloatVectArray* BeginneVerzahnungslinie(COutlineObject& fill, CEingabeKontext& context,
                                          const CSFloatVectArray& points, bool& refused) {
    EditAuswahl& auswahl = context.m_EditAuswahl;
    const int anzahl = fill.GetVerzahnungslinienAnzahl();
    CSFloatVectArrayList* gruppe = nullptr;
    refused = false;
    if (auswahl.m_Verzahnungslinie > anzahl) {
        // In automatic mode only the very first line, its base, is drawn.
        refused = fill.IsVerzahnungsAutomatik() && anzahl > 0;
        if (!refused) {
            gruppe = new CSFloatVectArrayList();
            fill.GetVerzahnungslinien().AddTail(gruppe);
        }
    } else if (auswahl.m_PunktIndex == -1) {
        const CSFloatVectArray* linie = fill.GetVerzahnungslinie(auswahl.m_Verzahnungslinie - 1);
        gruppe = fill.GetVerzahnungsPaar(linie);
        refused = fill.IsVerzahnungsAutomatik() || linie == nullptr || linie->GetSize() == 0 ||
                  gruppe == nullptr || gruppe->GetCount() != 1;
        if (refused) {
            return nullptr;
        }
    }
    if (gruppe == nullptr) {
        return nullptr;
    }
    auto* kurve = new CSFloatVectArray();
    kurve->Copy(points);
    gruppe->AddTail(kurve);
    auswahl.m_Verzahnungslinie = fill.GetVerzahnungslinienIndex(kurve) + 1;
    auswahl.m_PunktIndex = kurve->GetSize() - 1;
    return kurve;
}

// The insert position of the next point of an existing line: the context's
// point index + 1, stored back, kept within the line (a stale index would
// otherwise leave a gap of unset points).
int NaechsterVerzahnungsIndex(CEingabeKontext& context, const CSFloatVectArray& line) {
    int& index = context.m_EditAuswahl.m_PunktIndex;
    index = std::clamp(index + 1, 0, int(line.GetSize()));
    return index;
}

}  // namespace

int COutlineObject::GetVerzahnungslinienIndex(const CSFloatVectArray* curve) const {
    if (curve == nullptr) {
        return -1;
    }
    int nummer = 0;
    POSITION pos = m_Verzahnungslinien.GetHeadPosition();
    while (pos != nullptr) {
        const CSFloatVectArrayList* gruppe = m_Verzahnungslinien.GetNext(pos);
        const int zaehlt = std::min(int(gruppe->GetCount()), 2);
        for (int k = 0; k < zaehlt; ++k, ++nummer) {
            if (gruppe->GetAt(k) == curve) {
                return nummer;
            }
        }
    }
    return -1;
}

CSFloatVectArrayList* COutlineObject::GetVerzahnungsPaar(const CSFloatVectArray* curve) const {
    if (curve == nullptr) {
        return nullptr;
    }
    POSITION pos = m_Verzahnungslinien.GetHeadPosition();
    while (pos != nullptr) {
        CSFloatVectArrayList* gruppe = m_Verzahnungslinien.GetNext(pos);
        if (gruppe->GetHead() == curve) {
            return gruppe;
        }
    }
    return nullptr;
}

bool COutlineObject::IsVerzahnungslinieOhnePartner(int k) const {
    const CSFloatVectArrayList* gruppe = GetVerzahnungsPaar(GetVerzahnungslinie(k - 1));
    return gruppe != nullptr && gruppe->GetCount() == 1;
}

bool COutlineObject::GetVerzahnungsAutomatikWerte(double* verzahn, double* unverzahn) const {
    const bool an = IsVerzahnungsAutomatik();
    if (verzahn != nullptr) {
        *verzahn = an ? m_FVVerzahnBreite : -1.0;
    }
    if (unverzahn != nullptr) {
        *unverzahn = an ? m_FVUnverzahnBreite : -1.0;
    }
    return an;
}

bool COutlineObject::IsAutoVerzahnungslinie(int n) const {
    const int anzahl = GetVerzahnungslinienAnzahl();
    return IsVerzahnungsAutomatik() && m_FVBasisLinie >= 0 && m_FVBasisLinie < anzahl && n >= 0 &&
           n < anzahl && n != m_FVBasisLinie;
}

// ---- point input

bool COutlineObject::InsertVerzahnungspunkt(CEingabeKontext& context, CFloatVect p) {
    EditAuswahl& auswahl = context.m_EditAuswahl;
    if (auswahl.m_Verzahnungslinie < 1) {
        return false;
    }
    const uint16_t art = context.m_wFlaechenForm;
    CSFloatVectArray erster;
    erster.Add(CSFloatVect(p, art));
    bool abgelehnt = false;
    if (BeginneVerzahnungslinie(*this, context, erster, abgelehnt) != nullptr) {
        return true;
    }
    CSFloatVectArray* linie = GetVerzahnungslinie(auswahl.m_Verzahnungslinie - 1);
    if (abgelehnt || linie == nullptr) {
        return false;
    }
    const int i = NaechsterVerzahnungsIndex(context, *linie);
    const int anzahl = linie->GetSize();
    if (i == anzahl && anzahl > 2 && context.m_bKeinAutoSchliessen == 0 &&
        Abstand(p, linie->GetAt(0)) < kSchliessFang) {
        p = linie->GetAt(0);
    }
    if ((i < anzahl && Abstand(p, linie->GetAt(i)) < kPunktVerschmelzen) ||
        (i > 0 && Abstand(p, linie->GetAt(i - 1)) < kPunktVerschmelzen)) {
        const int zurueck = --auswahl.m_PunktIndex;
        if (zurueck >= 0 && (art & PointKind::Corner) != 0) {
            linie->ElementAt(zurueck).kind |= PointKind::Corner;
        }
        return false;
    }
    linie->InsertAt(i, CSFloatVect(p, art));
    return true;
}

bool COutlineObject::InsertVerzahnungspunkte(CEingabeKontext& context, CSFloatVectArray& points) {
    EditAuswahl& auswahl = context.m_EditAuswahl;
    // An empty list would start a curve that takes no number.
    if (auswahl.m_Verzahnungslinie < 1 || points.GetSize() == 0) {
        return false;
    }
    bool abgelehnt = false;
    if (BeginneVerzahnungslinie(*this, context, points, abgelehnt) != nullptr) {
        return true;
    }
    CSFloatVectArray* linie = GetVerzahnungslinie(auswahl.m_Verzahnungslinie - 1);
    if (abgelehnt || linie == nullptr) {
        return false;
    }
    const int i = NaechsterVerzahnungsIndex(context, *linie);
    const int anzahl = linie->GetSize();
    if (i == anzahl && anzahl > 2 && context.m_bKeinAutoSchliessen == 0 &&
        Abstand(points.GetAt(points.GetSize() - 1), linie->GetAt(0)) < kSchliessFang) {
        points.SetAt(points.GetSize() - 1, linie->GetAt(0));
    }
    if (i > 0 && Abstand(points.GetAt(0), linie->GetAt(i - 1)) < kPunktVerschmelzen) {
        points.RemoveAt(0);
    }
    if (points.GetSize() > 0 && i < anzahl &&
        Abstand(points.GetAt(points.GetSize() - 1), linie->GetAt(i)) < kPunktVerschmelzen) {
        points.RemoveAt(points.GetSize() - 1);
    }
    if (points.GetSize() == 0) {
        return false;
    }
    for (int k = 0; k < points.GetSize(); ++k) {
        linie->InsertAt(i + k, points.GetAt(k));
    }
    auswahl.m_PunktIndex += points.GetSize() - 1;
    if (IsVerzahnungsAutomatik()) {
        BerechneAutoVerzahnungslinien();
        auswahl.m_Verzahnungslinie = m_FVBasisLinie + 1;
    }
    return true;
}

bool COutlineObject::AddParalleleVerzahnungslinie(int k, double distance) {
    const CSFloatVectArray* linie = GetVerzahnungslinie(k - 1);
    CSFloatVectArrayList* gruppe = GetVerzahnungsPaar(linie);
    if (gruppe == nullptr || gruppe->GetCount() != 1 ||
        !(std::fabs(distance) > kMindestParallelAbstand)) {
        return false;
    }
    auto* partner = new CSFloatVectArray();
    partner->Copy(*linie);
    OffsetContour(*partner, float(distance), 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr);
    gruppe->AddTail(partner);
    return true;
}

// ---- switches of the automatic mode

bool COutlineObject::SetVerzahnungsAutomatik(int basis, double verzahn, double unverzahn) {
    const int anzahl = GetVerzahnungslinienAnzahl();
    if (anzahl == 0 || !(verzahn > 0.0) || !(unverzahn > 0.0)) {
        return false;
    }
    if (!IsVerzahnungsAutomatik()) {
        m_FVBasisLinie = basis >= 0 && basis < anzahl ? basis : 0;
    }
    m_FVVerzahnBreite = verzahn;
    m_FVUnverzahnBreite = unverzahn;
    return BerechneAutoVerzahnungslinien();
}

bool COutlineObject::BeendeVerzahnungsAutomatik(bool nurBasis) {
    if (!IsVerzahnungsAutomatik()) {
        return false;
    }
    if (nurBasis) {
        BehalteNurBasislinie();
    }
    m_bFVLinienAuto = 0;
    return true;
}

void COutlineObject::BehalteNurBasislinie() {
    const CSFloatVectArray* basis = GetVerzahnungslinie(m_FVBasisLinie);
    if (basis == nullptr) {
        m_Verzahnungslinien.DeleteAll();
        return;
    }
    POSITION pos = m_Verzahnungslinien.GetHeadPosition();
    while (pos != nullptr) {
        const POSITION gruppenPos = pos;
        CSFloatVectArrayList* gruppe = m_Verzahnungslinien.GetNext(pos);
        POSITION kurvenPos = gruppe->GetHeadPosition();
        while (kurvenPos != nullptr) {
            const POSITION diese = kurvenPos;
            CSFloatVectArray* kurve = gruppe->GetNext(kurvenPos);
            if (kurve != basis) {
                gruppe->RemoveAt(diese);
                delete kurve;
            }
        }
        if (gruppe->IsEmpty()) {
            m_Verzahnungslinien.RemoveAt(gruppenPos);
            delete gruppe;
        }
    }
}
