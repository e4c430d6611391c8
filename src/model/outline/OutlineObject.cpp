#include "model/outline/OutlineObject.h"

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "model/EingabeKontext.h"
#include "parameters/ParaSatz.h"
#include "parameters/VerzahnungDefaults.h"
#include "vaskort/ergebnis/ErrorVaskort.h"

IMPLEMENT_SERIAL(COutlineObject, CFlaechenObject, 1)

namespace {

constexpr int16_t kDichteVorgabe = 500;
// The direction of a fill without a direction line.
constexpr float kRichtungVorgabe = 100.0f;
// The point beside a contour comes no nearer to another contour than this
// less than the wanted distance; it halves at most this often per contour.
constexpr double kNebenAbstandToleranz = 0.00001;
constexpr int kNebenAbstandSchritte = 100;
// Crossings of a curve with a segment are probed this far to both sides.
constexpr double kKreuzungsToleranz = 1.0;
constexpr int kLinienModusBisB = 1;

// Packed island division word: kind in bits 0-3, first value 4-15, second
// value 16-27.
constexpr DWORD kTeilungArtMaske = 0xF;
constexpr DWORD kTeilungWertMaske = 0xFFF;
constexpr int kTeilungErsterShift = 4;
constexpr int kTeilungZweiterShift = 16;

int16_t Runde(double v) {
    return int16_t(v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

// The index clamped to the count; 0 stays 0.
int Begrenze(int index, int count) {
    return index > count ? count : index;
}

}  // namespace

// ---- construction, copy, destruction

COutlineObject::COutlineObject() : CFlaechenObject(kObjektOutline) {
    m_Stichdichten.Add(kDichteVorgabe);
    SetzeVerlaufsVorgaben();
}

COutlineObject::COutlineObject(const CEingabeKontext& context)
    : CFlaechenObject(static_cast<const CParaSatz&>(context), kObjektOutline) {
    const CParaSatz& set = context;
    m_Stichdichten.Add(set.m_Stichdichte.Get());
    m_Verkuerzung = set.m_Verkuerzung.Get();
    m_Distanzkompensation = set.m_Flaechenoptimiert.Get() ? 1 : 0;
    m_FVMethodeStarkeVerzahnung = set.m_FVMethodeStarkeVerzahnung.Get() ? 1 : 0;
    m_FVStichUeberlapp = set.m_FVStichUeberlapp.Get();
    m_FVStichUeberlappExtra = set.m_FVStichUeberlappExtra.Get();
    m_FVStichWegfallenErlaubt = set.m_FVStichWegfallenErlaubt.Get() ? 1 : 0;
    m_FVErsatzStichLaenge = set.m_FVErsatzStichLaenge.Get();
    m_FVRasterlinienGesamt = set.m_FVRasterlinienGesamt.Get() ? 1 : 0;
    m_FVUnterlegerUeberGruppe = set.m_FVUnterlegerUeberGruppe.Get() ? 1 : 0;
    m_FVReihe = set.m_FVReihe.Get();
    m_FVMindestDiffGraben = set.m_FVMindestDiffGraben.Get();
    m_FVMindestRandAbstand = set.m_FVMindestRandAbstand.Get();
    m_FVMindestBreite = set.m_FVMindestBreite.Get();
    if (context.m_nEingabeArt == kKomplexGegliedert) {
        SwitchToLagenListen();
    }
}

void COutlineObject::SetzeVerlaufsVorgaben() {
    m_FVReihe = GetFVReiheDefault();
    m_FVMindestDiffGraben = GetFVMinDiffDefault();
    m_FVMindestRandAbstand = GetFVMinRandAbstDefault();
}

COutlineObject::~COutlineObject() {
    LoescheAlles();
}

void COutlineObject::LoescheAlles() {
    m_Aussenkurve.RemoveAll();
    m_Nebenkonturen.DeleteAll();
    m_Lochkurven.DeleteAll();
    m_Lagelinien.DeleteAll();
    m_LagenListen.DeleteAll();
    m_Inseln.DeleteAll();
    m_InselTeilungen.RemoveAll();
    m_Verzahnungslinien.DeleteAll();
    m_Stichdichten.RemoveAll();
    m_Schnitte.DeleteAll();
    m_FVHilfskurven.DeleteAll();
}

CDataObject* COutlineObject::Clone() const {
    auto* kopie = new COutlineObject();
    kopie->CopyFrom(this);
    return kopie;
}

void COutlineObject::CopyFrom(const CDataObject* other) {
    CFlaechenObject::CopyFrom(other);
    const auto* o = dynamic_cast<const COutlineObject*>(other);
    if (o == nullptr || o == this) {
        return;
    }
    m_Aussenkurve.Copy(o->m_Aussenkurve);
    o->m_Nebenkonturen.CopyTo(m_Nebenkonturen);
    o->m_Lochkurven.CopyTo(m_Lochkurven);
    o->m_Lagelinien.CopyTo(m_Lagelinien);
    m_LagenListen.CopyFrom(o->m_LagenListen);
    o->m_Inseln.CopyTo(m_Inseln);
    m_InselTeilungen.Copy(o->m_InselTeilungen);
    o->m_Verzahnungslinien.CopyTo(m_Verzahnungslinien);
    o->m_Stichdichten.CopyTo(m_Stichdichten);
    m_RasterlinienStartEnde.Reset();
    o->m_RasterlinienStartEnde.CopyTo(m_RasterlinienStartEnde);
    o->m_FVHilfskurven.CopyTo(m_FVHilfskurven);
    o->m_FVGebietsWerte.CopyTo(m_FVGebietsWerte);
    m_bKonturenGeschlossen = o->m_bKonturenGeschlossen;
    m_Verkuerzung = o->m_Verkuerzung;
    m_Distanzkompensation = o->m_Distanzkompensation;
    m_FVMethodeStarkeVerzahnung = o->m_FVMethodeStarkeVerzahnung;
    m_FVStichUeberlapp = o->m_FVStichUeberlapp;
    m_FVStichUeberlappExtra = o->m_FVStichUeberlappExtra;
    m_FVStichWegfallenErlaubt = o->m_FVStichWegfallenErlaubt;
    m_FVErsatzStichLaenge = o->m_FVErsatzStichLaenge;
    m_FVRasterlinienGesamt = o->m_FVRasterlinienGesamt;
    m_FVUnterlegerUeberGruppe = o->m_FVUnterlegerUeberGruppe;
    m_FVReihe = o->m_FVReihe;
    m_FVMindestDiffGraben = o->m_FVMindestDiffGraben;
    m_FVMindestRandAbstand = o->m_FVMindestRandAbstand;
    m_FVMindestBreite = o->m_FVMindestBreite;
    m_bFVLinienAuto = o->m_bFVLinienAuto;
    m_FVBasisLinie = o->m_FVBasisLinie;
    m_FVVerzahnBreite = o->m_FVVerzahnBreite;
    m_FVUnverzahnBreite = o->m_FVUnverzahnBreite;
    UpdateSchnittListe();
}

// ---- the contours the cut list is built from

SchnittBau::KonturFolge COutlineObject::GetRandKonturen() {
    SchnittBau::KonturFolge konturen;
    konturen.reserve(size_t(m_Nebenkonturen.GetCount()) + 1);
    konturen.push_back(&m_Aussenkurve);
    for (int i = 0; i < m_Nebenkonturen.GetCount(); ++i) {
        konturen.push_back(m_Nebenkonturen.GetAt(i));
    }
    return konturen;
}

SchnittBau::KonturFolge COutlineObject::GetSchnittKonturen() {
    SchnittBau::KonturFolge konturen = GetRandKonturen();
    konturen.reserve(konturen.size() + size_t(m_Lochkurven.GetCount()));
    for (int i = 0; i < m_Lochkurven.GetCount(); ++i) {
        konturen.push_back(m_Lochkurven.GetAt(i));
    }
    return konturen;
}

// ---- contour access

int COutlineObject::GetVerzahnungslinienAnzahl() const {
    int anzahl = 0;
    POSITION pos = m_Verzahnungslinien.GetHeadPosition();
    while (pos != nullptr) {
        anzahl += std::min(int(m_Verzahnungslinien.GetNext(pos)->GetCount()), 2);
    }
    return anzahl;
}

CSFloatVectArray* COutlineObject::GetVerzahnungslinie(int n) const {
    if (n < 0) {
        return nullptr;
    }
    POSITION pos = m_Verzahnungslinien.GetHeadPosition();
    while (pos != nullptr) {
        const CSFloatVectArrayList* gruppe = m_Verzahnungslinien.GetNext(pos);
        const int zaehlt = std::min(int(gruppe->GetCount()), 2);
        if (n < zaehlt) {
            return gruppe->GetAt(n);
        }
        n -= zaehlt;
    }
    return nullptr;
}

CSFloatVectArray* COutlineObject::GetKontur(int hole, int island, int line, int secondary,
                                            int interlock) {
    interlock = Begrenze(interlock, GetVerzahnungslinienAnzahl());
    if (interlock > 0) {
        return GetVerzahnungslinie(interlock - 1);
    }
    line = Begrenze(line, int(m_Lagelinien.GetCount()));
    if (line > 0) {
        return m_Lagelinien.GetAt(line - 1);
    }
    island = Begrenze(island, int(m_Inseln.GetCount()));
    if (island > 0) {
        return m_Inseln.GetAt(island - 1);
    }
    hole = Begrenze(hole, int(m_Lochkurven.GetCount()));
    if (hole > 0) {
        return m_Lochkurven.GetAt(hole - 1);
    }
    secondary = Begrenze(secondary, int(m_Nebenkonturen.GetCount()));
    if (secondary > 0) {
        return m_Nebenkonturen.GetAt(secondary - 1);
    }
    return &m_Aussenkurve;
}

bool COutlineObject::NextKonturIndex(int& hole, int& island, int& line, int& secondary,
                                     int& interlock) const {
    if (secondary < m_Nebenkonturen.GetCount()) {
        ++secondary;
    } else if (hole < m_Lochkurven.GetCount()) {
        ++hole;
    } else if (island < m_Inseln.GetCount()) {
        ++island;
    } else if (line < m_Lagelinien.GetCount()) {
        ++line;
    } else if (interlock < GetVerzahnungslinienAnzahl()) {
        ++interlock;
    } else {
        return false;
    }
    return true;
}

CSFloatVectArray* COutlineObject::GetKonturByIndex(int16_t i) {
    if (i == 0) {
        return &m_Aussenkurve;
    }
    return i > 0 ? m_Nebenkonturen.GetAt(i - 1) : nullptr;
}

const CSFloatVectArray* COutlineObject::GetKonturByIndex(int16_t i) const {
    return const_cast<COutlineObject*>(this)->GetKonturByIndex(i);
}

int16_t COutlineObject::GetKonturIndex(const CSFloatVectArray* contour) const {
    if (contour == nullptr) {
        return -1;
    }
    if (contour == &m_Aussenkurve) {
        return 0;
    }
    const int i = m_Nebenkonturen.IndexOf(contour);
    return int16_t(i < 0 ? -1 : i + 1);
}

int COutlineObject::GetLochIndex(const CSFloatVectArray* contour) const {
    return contour == nullptr ? -1 : m_Lochkurven.IndexOf(contour);
}

void COutlineObject::GetKonturen(CSFloatVectArray& outer, CSFloatVectArrayList& secondary) const {
    outer.Copy(m_Aussenkurve);
    m_Nebenkonturen.CopyTo(secondary);
}

void COutlineObject::GetLoecher(CSFloatVectArrayList& holes) const {
    m_Lochkurven.CopyTo(holes);
}

void COutlineObject::GetAlleKonturen(CSFloatVectArrayList& list) const {
    list.DeleteAll();
    list.AddTail(new CSFloatVectArray(m_Aussenkurve));
    for (const CSFloatVectArrayList* quelle : {&m_Nebenkonturen, &m_Lochkurven}) {
        for (int i = 0; i < quelle->GetCount(); ++i) {
            list.AddTail(new CSFloatVectArray(*quelle->GetAt(i)));
        }
    }
}

void COutlineObject::GetPunktNebenKontur(CFloatVect& out, int hole, int secondary, CSplinePos pos,
                                         double distance) {
    const CSFloatVectArray* kontur = GetKontur(hole, 0, 0, secondary, 0);
    const CSpline spline(*kontur, true);
    const CFloatVect basis = spline.GetPointAtPos(pos);
    out = basis;
    if (distance == 0.0) {
        return;
    }
    const int16_t orientierung = spline.GetOrientation(nullptr, nullptr, nullptr, nullptr);
    const CFloatVect tangente = spline.GetTangentAtPos(pos);
    CFloatVect normale;
    if (orientierung < 0) {
        normale = CFloatVect(-tangente.y, tangente.x);
    } else if (orientierung > 0) {
        normale = CFloatVect(tangente.y, -tangente.x);
    } else {
        return;
    }
    const double laenge = normale.GetLength();
    if (laenge <= 0.0) {
        return;
    }
    const CFloatVect einheit = normale * float(1.0 / laenge);
    auto punktBei = [&](double d) { return basis + einheit * float(d); };
    out = punktBei(distance);
    FuerAlleKurven(true, [&](const CSFloatVectArray& andereKontur) {
        const CSpline andere(andereKontur, true);
        double t = 0.0;
        int16_t segment = 0;
        for (int schritt = 0; schritt < kNebenAbstandSchritte; ++schritt) {
            const double abstand = andere.GetNearestPos(out, &t, &segment);
            if (!(abstand < distance - kNebenAbstandToleranz)) {
                break;
            }
            distance = (distance + abstand) * 0.5;
            out = punktBei(distance);
        }
    });
}

bool COutlineObject::FindeNaechstenSchnittpunkt(const CFloatLine& segment, CFloatVect& point) {
    bool gefunden = false;
    double besterAbstand = 0.0;
    CFloatVect bester;
    CXSplineLineArray treffer;
    FuerAlleKurven(false, [&](const CSFloatVectArray& kurve) {
        if (kurve.GetSize() < 2) {
            return;
        }
        const CSpline spline(kurve, false);
        if (spline.GetCrossings(segment, kLinienModusBisB, kKreuzungsToleranz, treffer, -1, -1,
                                -1.0, -1.0) <= 0) {
            return;
        }
        for (int i = 0; i < treffer.GetSize(); ++i) {
            const CFloatVect p = treffer.GetAt(i).point;
            const double abstand = (p - point).GetLength();
            if (!gefunden || abstand < besterAbstand) {
                gefunden = true;
                besterAbstand = abstand;
                bester = p;
            }
        }
    });
    if (gefunden) {
        point = bester;
    }
    return gefunden;
}

// ---- stitch-direction curves

CLageOutl* COutlineObject::GetStichlagekurve(int n, CSFloatVectArray** contour, CLagenListe** list,
                                             int* k) {
    auto setze = [&](CSFloatVectArray* c, CLagenListe* l, int nummer) {
        if (contour != nullptr) {
            *contour = c;
        }
        if (list != nullptr) {
            *list = l;
        }
        if (k != nullptr) {
            *k = nummer;
        }
    };
    setze(nullptr, nullptr, 0);
    if (n <= 0) {
        return nullptr;
    }
    for (int i = 0; i < m_LagenListen.GetCount(); ++i) {
        CLagenListe* liste = m_LagenListen.GetAt(i);
        if (n <= liste->GetCount()) {
            setze(GetKonturByIndex(int16_t(i)), liste, n);
            return liste->GetAt(n - 1);
        }
        n -= int(liste->GetCount());
    }
    return nullptr;
}

CLagenListe* COutlineObject::GetLagenListe(const CSFloatVectArray* contour) {
    const int16_t i = GetKonturIndex(contour);
    return i < 0 ? nullptr : m_LagenListen.GetAt(i);
}

CSFloatVectArray* COutlineObject::GetKonturDerLagenListe(const CLagenListe* list) {
    for (int i = 0; list != nullptr && i < m_LagenListen.GetCount(); ++i) {
        if (m_LagenListen.GetAt(i) == list) {
            return GetKonturByIndex(int16_t(i));
        }
    }
    return nullptr;
}

int COutlineObject::GetStichlagekurvenNummer(const CLagenListe* list, int k) const {
    int davor = 0;
    for (int i = 0; list != nullptr && i < m_LagenListen.GetCount(); ++i) {
        const CLagenListe* liste = m_LagenListen.GetAt(i);
        if (liste == list) {
            return k <= 0 || k > liste->GetCount() ? 0 : davor + k;
        }
        davor += int(liste->GetCount());
    }
    return 0;
}

int COutlineObject::GetErsteStichlagekurveDerKontur(int i) const {
    const CLagenListe* liste = i >= 0 ? m_LagenListen.GetAt(i) : nullptr;
    return liste == nullptr ? 0 : GetStichlagekurvenNummer(liste, 1);
}

int COutlineObject::GetKonturIndexDerStichlagekurve(int n) const {
    for (int i = 0; n > 0 && i < m_LagenListen.GetCount(); ++i) {
        const int anzahl = int(m_LagenListen.GetAt(i)->GetCount());
        if (n <= anzahl) {
            return i;
        }
        n -= anzahl;
    }
    return -1;
}

CSFloatVectArray* COutlineObject::GetKonturDerStichlagekurve(int n) {
    const int i = GetKonturIndexDerStichlagekurve(n);
    return i < 0 ? nullptr : GetKonturByIndex(int16_t(i));
}

uint16_t COutlineObject::GetStichlagekurvenAnzahl() const {
    return uint16_t(m_LagenListen.GetKurvenAnzahl());
}

void COutlineObject::DeleteLagenListen() {
    m_LagenListen.DeleteAll();
}

bool COutlineObject::HasLagenOrSchnitte() const {
    return GetStichlagekurvenAnzahl() > 0 || !m_Schnitte.IsEmpty();
}

// ---- direction lines and densities

bool COutlineObject::HatEinfacheStichlage() const {
    if (IsGegliedert()) {
        return false;
    }
    const int linien = int(m_Lagelinien.GetCount());
    return linien == 0 || (linien == 1 && m_Lagelinien.GetAt(0)->GetSize() < 3);
}

CFloatVect COutlineObject::GetStichlageRichtung() const {
    const CSFloatVectArray* linie = m_Lagelinien.GetAt(0);
    if (linie == nullptr || linie->GetSize() < 2) {
        return CFloatVect(kRichtungVorgabe, 0.0f);
    }
    return CFloatVect(linie->GetAt(1)) - CFloatVect(linie->GetAt(0));
}

int COutlineObject::SetStichlageRichtung(CFloatVect v) {
    if (m_Lagelinien.IsEmpty()) {
        m_Lagelinien.AddTail(new CSFloatVectArray());
    }
    CSFloatVectArray& linie = *m_Lagelinien.GetAt(0);
    if (linie.GetSize() < 2) {
        linie.SetSize(2);
        linie.SetAt(0, CSFloatVect(0.0, 0.0, TeilungsPunkt::Kurve));
    }
    const CSFloatVect p0 = linie.GetAt(0);
    linie.SetAt(1, CSFloatVect(CFloatVect(p0) + v, p0.kind));
    return 1;
}

bool COutlineObject::SetStichlageLinie(CFloatVect p0, CFloatVect p1) {
    if (m_Lagelinien.IsEmpty()) {
        m_Lagelinien.AddTail(new CSFloatVectArray());
    }
    CSFloatVectArray& linie = *m_Lagelinien.GetAt(0);
    if (m_Lagelinien.GetCount() > 1 || linie.GetSize() > 2) {
        return false;
    }
    linie.RemoveAll();
    linie.Add(CSFloatVect(p0, TeilungsPunkt::Kurve));
    linie.Add(CSFloatVect(p1, TeilungsPunkt::Kurve));
    return true;
}

void COutlineObject::SetStichdichte(int line, int curve, int16_t value) {
    bool geaendert = false;
    if (m_LagenListen.IsEmpty()) {
        if (line >= 1) {
            if (line > m_Stichdichten.GetSize() || m_Stichdichten.GetAt(line - 1) == value) {
                return;
            }
            m_Stichdichten.SetAt(line - 1, value);
            geaendert = true;
        } else {
            for (int i = 0; i < m_Stichdichten.GetSize(); ++i) {
                geaendert = geaendert || m_Stichdichten.GetAt(i) != value;
                m_Stichdichten.SetAt(i, value);
            }
        }
    } else if (curve >= 1) {
        CLageOutl* kurve = GetStichlagekurve(curve, nullptr, nullptr, nullptr);
        if (kurve == nullptr) {
            return;
        }
        geaendert = kurve->GetDichte() != value;
        kurve->SetDichte(value);
    } else {
        for (int i = 0; i < m_LagenListen.GetCount(); ++i) {
            CLagenListe* liste = m_LagenListen.GetAt(i);
            for (int k = 0; k < liste->GetCount(); ++k) {
                geaendert = geaendert || liste->GetAt(k)->GetDichte() != value;
            }
            liste->SetDichte(value);
        }
        for (int i = 0; i < m_Stichdichten.GetSize(); ++i) {
            geaendert = geaendert || m_Stichdichten.GetAt(i) != value;
            m_Stichdichten.SetAt(i, value);
        }
    }
    if (geaendert) {
        Markiere();
    }
}

int16_t COutlineObject::GetStichdichte(const CEingabeKontext& context) {
    return GetStichdichte(context.m_EditAuswahl);
}

void COutlineObject::SkaliereStichdichten(double factor) {
    for (int i = 0; i < m_Stichdichten.GetSize(); ++i) {
        m_Stichdichten.SetAt(i, Runde(m_Stichdichten.GetAt(i) * factor));
    }
    for (int i = 0; i < m_LagenListen.GetCount(); ++i) {
        CLagenListe* liste = m_LagenListen.GetAt(i);
        for (int k = 0; k < liste->GetCount(); ++k) {
            CLageOutl* kurve = liste->GetAt(k);
            kurve->SetDichte(Runde(kurve->GetDichte() * factor));
        }
    }
    Markiere();
}

void COutlineObject::SetAlleStichdichten(int16_t value) {
    if (!m_LagenListen.IsEmpty()) {
        for (int i = 0; i < m_LagenListen.GetCount(); ++i) {
            m_LagenListen.GetAt(i)->SetDichte(value);
        }
        return;
    }
    const int anzahl = m_Lagelinien.IsEmpty() ? 1 : int(m_Lagelinien.GetCount());
    m_Stichdichten.RemoveAll();
    for (int i = 0; i < anzahl; ++i) {
        m_Stichdichten.Add(value);
    }
}

// ---- islands

int COutlineObject::GetInselTeilung(int n, int& first, int& second) const {
    first = 0;
    second = 0;
    if (n < 1 || n > m_InselTeilungen.GetSize()) {
        return 0;
    }
    const DWORD wert = m_InselTeilungen.GetAt(n - 1);
    first = int((wert >> kTeilungErsterShift) & kTeilungWertMaske);
    second = int((wert >> kTeilungZweiterShift) & kTeilungWertMaske);
    return int(wert & kTeilungArtMaske);
}

void COutlineObject::SetInselTeilung(int n, int kind, int first, int second) {
    if (n < 1 || (n > m_InselTeilungen.GetSize() && n > m_Inseln.GetCount())) {
        return;
    }
    const DWORD hoch = (DWORD(second) & kTeilungWertMaske) << kTeilungZweiterShift;
    const DWORD tief = ((DWORD(first) << kTeilungErsterShift) | (DWORD(kind) & kTeilungArtMaske)) &
                       0xFFFF;
    m_InselTeilungen.SetAtGrow(n - 1, hoch | tief);
    Markiere();
}

// ---- cut list queries

int COutlineObject::GetSchnittAnzahl() const {
    return int(m_Schnitte.GetCount());
}

CSchnitt* COutlineObject::GetSchnitt(int n, const CSchnittListe* list) const {
    const CSchnittListe& liste = list != nullptr ? *list : m_Schnitte;
    return n < 1 ? nullptr : liste.GetAt(n - 1);
}

int COutlineObject::GetSchnittNummer(const CSchnitt* cut) const {
    for (int i = 0; cut != nullptr && i < m_Schnitte.GetCount(); ++i) {
        if (m_Schnitte.GetAt(i) == cut) {
            return i + 1;
        }
    }
    return 0;
}

// ---- errors

int COutlineObject::FehlerKonturNummer(const CSFloatVectArray* contour) const {
    const int16_t rand = GetKonturIndex(contour);
    if (rand == 0) {
        return 0;
    }
    if (rand > 0) {
        return int(m_Lochkurven.GetCount()) + rand;
    }
    const int loch = GetLochIndex(contour);
    return loch < 0 ? -1 : loch + 1;
}

void COutlineObject::SetFehlerAusErrorVaskort(const ErrorVaskort& report) {
    FehlerCode = report.code;
    FehlerPunkt = report.segment;
    if (report.isHole != 0) {
        FehlerKontur = report.contourIndex + 1;
    } else if (report.contourIndex != 0) {
        FehlerKontur = int(m_Lochkurven.GetCount()) + report.contourIndex;
    } else {
        FehlerKontur = 0;
    }
}

void COutlineObject::SetFehlerSchnitteFehlen() {
    FehlerCode = kFehlerSchnitteFehlen;
    FehlerPunkt = 0;
    FehlerKontur = m_Lochkurven.IsEmpty() ? 0 : 1;
}
