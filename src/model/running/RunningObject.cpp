/*
 * Keeps the geometry and parameters of a running-stitch line consistent while it is built, copied,
 * transformed and measured. Points are stored relative to the start point, so whatever moves the
 * start must shift the main line, the further curves and the end offset with it. Edits go through
 * SetCoordEditState, which clears the calculated flag; Transform either leaves edited stitches to
 * the base class or calculates them anew. The end point follows from the parity of LinienRepeat
 * and has to be set again whenever the line or that count changes.
 */
#include "model/running/RunningObject.h"

#include "geometry/FloatRect.h"
#include "geometry/Spline.h"
#include "geometry/Transform2D.h"
#include <algorithm>
#include <cmath>

#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/ProgrammHilfen.h"
#include "parameters/ParaSatz.h"
#include "platform/core/StringList.h"

IMPLEMENT_SERIAL(CRunningObject, CStichObject, 1)

int GetPaillettenModus(const CMaschinenZustand& zustand) {
    if (zustand.m_Paillette == 0) {
        return 0;
    }
    // A device not yet set counts as the right one, as in the sequin code.
    const int device = zustand.m_PaillettenEinrichtung == kPaillettenLinks ? 2 : 1;
    // Any variant other than kVarianteB counts as variant a. Left with variant b gives 2 + 4 - 3 =
    // 3.
    const int variant = zustand.m_PaillettenVariante == kVarianteB ? 2 : 1;
    return device + 2 * variant - 3;
}

CRunningObject::CRunningObject() : CStichObject(kObjektRunning) {}

CRunningObject::CRunningObject(CEingabeKontext* context)
    : CStichObject(context, kObjektRunning) {
    SetParameterWerte(*context);
    PaillettenModus = int16_t(GetPaillettenModus(context->m_Zustand));
}

CRunningObject::~CRunningObject() {
    // The list owns its curves, which AddKurve creates on the heap; Linie is a plain member and
    // frees itself.
    Kurven.DeleteAll();
}

CDataObject* CRunningObject::Clone() const {
    auto* copy = new CRunningObject();
    copy->CopyFrom(this);
    return copy;
}

void CRunningObject::CopyFrom(const CDataObject* other) {
    CStichObject::CopyFrom(other);
    const auto* run = dynamic_cast<const CRunningObject*>(other);
    // A source of another type leaves just the base part copied; copying onto itself stops here
    // too.
    if (run == nullptr || run == this) {
        return;
    }
    Linie.Copy(run->Linie);
    run->Kurven.CopyTo(Kurven);
    KoordStatus = run->KoordStatus;
    Berechnet = run->Berechnet;
    KopiereParameter(*run);
}

// Plain member-by-member copy that bypasses the setters, so no edit state changes. A new parameter
// must be added here as well, or clones lose it.
void CRunningObject::KopiereParameter(const CRunningObject& o) {
    RunGruppe = o.RunGruppe;
    RunName = o.RunName;
    RunLaenge = o.RunLaenge;
    RunVerkuerzung = o.RunVerkuerzung;
    RunStichlaengeIrreg = o.RunStichlaengeIrreg;
    RunSwingIrreg = o.RunSwingIrreg;
    QuerstichBreite = o.QuerstichBreite;
    QuerstichWinkel = o.QuerstichWinkel;
    UeberstechFaktor = o.UeberstechFaktor;
    StichRepeat = o.StichRepeat;
    LinienRepeat = o.LinienRepeat;
    Bohnenstich = o.Bohnenstich;
    BohnenstichBreite = o.BohnenstichBreite;
    RunningMakro = o.RunningMakro;
    RunMakroBreite = o.RunMakroBreite;
    RunMakroHoehe = o.RunMakroHoehe;
    RunMakroAbstand = o.RunMakroAbstand;
    RunMakroFlags = o.RunMakroFlags;
    SwingShiftAnzahl = o.SwingShiftAnzahl;
    for (int i = 0; i < 5; ++i) {
        Swing[i] = o.Swing[i];
        Shift[i] = o.Shift[i];
    }
    PaillettenStich = o.PaillettenStich;
    OhneRest = o.OhneRest;
    EckeAnfahren = o.EckeAnfahren;
    Verdeckt = o.Verdeckt;
    Gespiegelt = o.Gespiegelt;
    EinmalUeberstechen = o.EinmalUeberstechen;
    AnderesBandZurueck = o.AnderesBandZurueck;
    KeinZwischenstich = o.KeinZwischenstich;
    MehrStiche = o.MehrStiche;
    PaillettenStichArt = o.PaillettenStichArt;
    PaillettenAbstand = o.PaillettenAbstand;
    Ueberstechwert = o.Ueberstechwert;
    MaxSteppstichLaenge = o.MaxSteppstichLaenge;
    ZwischenstichAnzahl = o.ZwischenstichAnzahl;
    MinStichLaenge = o.MinStichLaenge;
    HolstichLaenge = o.HolstichLaenge;
    Stichwinkel = o.Stichwinkel;
    Toleranzwinkel = o.Toleranzwinkel;
    Zugausgleich = o.Zugausgleich;
    PaillettenModus = o.PaillettenModus;
}

// ---- curves

CSFloatVectArray* CRunningObject::GetKurve(int n) {
    if (n < 1) {
        return &Linie;
    }
    // With two further curves, n = 5 gives the second; with none, n drops to 0 and the result is
    // null.
    n = std::min(n, GetKurvenAnzahl());
    return n < 1 ? nullptr : Kurven.GetAt(n - 1);
}

// The points are taken as already relative to the start point; start, end and calculated flag stay
// as they are.
void CRunningObject::AddKurve(const CSFloatVectArray& kurve) {
    auto* copy = new CSFloatVectArray();
    copy->Copy(kurve);
    Kurven.AddTail(copy);
}

void CRunningObject::SetKurven(const CSFloatVectArray& linie, const CSFloatVectArrayList* kurven) {
    // The object's own line and list may be passed in. Without these checks the list would be
    // emptied before it is read. A null list removes the further curves.
    if (&linie != &Linie) {
        Linie.Copy(linie);
    }
    if (kurven != &Kurven) {
        Kurven.DeleteAll();
        if (kurven != nullptr) {
            kurven->CopyTo(Kurven);
        }
    }
    if (Linie.GetSize() > 0) {
        // Taken by value because MoveKurven turns Linie[0] into zero. With start (100, 50) and
        // first point (10, 5), the start becomes (110, 55) and all points shift back by (10, 5),
        // so absolute positions stay.
        const CFloatVect first(Linie[0]);
        SetStartpunkt(m_Startpunkt + first);
        MoveKurven(first, FALSE);
    }
    // Must follow the shift, since the end offset is read from the moved points.
    SetzeEndpunktNachRepeat();
}

void CRunningObject::MoveKurven(CFloatVect offset, BOOL skipFirst) {
    // skipFirst spares a point of the main line only; further curves are shifted whole.
    for (int i = skipFirst ? 1 : 0; i < Linie.GetSize(); ++i) {
        CSFloatVect& p = Linie.ElementAt(i);
        p.AssignVect(CFloatVect(p) - offset);
    }
    for (POSITION pos = Kurven.GetHeadPosition(); pos != nullptr;) {
        *Kurven.GetNext(pos) -= offset;
    }
}

void CRunningObject::SetzeEndpunktNachRepeat() {
    if (Linie.GetSize() == 0) {
        return;
    }
    // One or three passes finish at the far end of the line, two return to its first point. A
    // count of 0 is treated as even.
    const int index = (LinienRepeat & 1) != 0 ? Linie.GetSize() - 1 : 0;
    SetEndOffset(CFloatVect(Linie[index]));
}

int CRunningObject::SetLinienRepeat(uint16_t n) {
    if (n == LinienRepeat) {
        return 0;
    }
    // This clears the calculated flag but starts no calculation; the stitches stay as they were
    // until one runs.
    SetCoordEditState(1);
    LinienRepeat = n;
    SetzeEndpunktNachRepeat();
    return 1;
}

void CRunningObject::SetCoordEditState(int16_t state) {
    // From state 0 a request for 2 changes nothing, not even the calculated flag.
    if (state == 2 && KoordStatus != 1) {
        return;
    }
    KoordStatus = state;
    // Going back to state 0 does not restore the flag.
    if (state != 0) {
        Berechnet = 0;
    }
}

template <class Visit>
void CRunningObject::ForEachKurve(Visit&& visit) {
    // The visitor gets the curve by reference and may change its points, as Transform does.
    visit(Linie);
    for (POSITION pos = Kurven.GetHeadPosition(); pos != nullptr;) {
        visit(*Kurven.GetNext(pos));
    }
}

// ---- interface

BOOL CRunningObject::IsEmpty() const {
    // A single point is not yet a line, and further curves do not count.
    return Linie.GetSize() < 2;
}

BOOL CRunningObject::IsComplete() const {
    return Linie.GetSize() > 1;
}

BOOL CRunningObject::SetCalculated(BOOL calculated) {
    const BOOL old = Berechnet != 0;
    Berechnet = calculated ? 1 : 0;
    return old;
}

int CRunningObject::UpdateExtent(int flag) {
    CStichObject::UpdateExtent(flag);
    if (flag != 0) {
        return 1;
    }
    ForEachKurve([this](const CSFloatVectArray& kurve) {
        // A spline can bulge beyond its points, so its own box is measured; shorter curves use
        // their points directly.
        if (kurve.GetSize() >= 3) {
            CSpline spline;
            spline.Create(kurve, 0, -1, -1);
            const CFloatRect box = spline.GetFloatBoundingRect(-1, -1);
            ExtendBounds(box.Left(), box.Top());
            ExtendBounds(box.Right(), box.Bottom());
            return;
        }
        for (int i = 0; i < kurve.GetSize(); ++i) {
            ExtendBounds(kurve[i]);
        }
    });
    return 1;
}

int CRunningObject::ReportFehler(CEingabeKontext*) {
    return 0;
}

BOOL CRunningObject::NeedsSprung(CFloatVect origin, CFloatVect previous) {
    // Without stitches the start point stands in for the first stitch.
    CFloatVect first = m_Startpunkt;
    if (m_Stiche.GetSize() > 0) {
        first = first + CFloatVect(m_Stiche[0]);
    }
    const CFloatVect p = RundeVect(first) + origin;
    // Each axis is tested alone: a gap of (0.9, 0.9) needs no jump, (1, 0) does.
    return std::fabs(p.x - previous.x) >= 1.0f || std::fabs(p.y - previous.y) >= 1.0f;
}

int CRunningObject::AppendInfoText(CEingabeKontext* context, int kind, CString& text) {
    if (context != nullptr && context->m_nStichModus != 0) {
        return CStichObject::AppendInfoText(context, kind, text);
    }
    return 0;
}

int CRunningObject::Transform(CDatenBaustein* block, const CTransform2D* transform) {
    const CFloatVect alterStart = m_Startpunkt;
    const CFloatVect start = CTransform2D::Transform(transform, alterStart);
    ResetExtent();
    ForEachKurve([&](CSFloatVectArray& kurve) {
        for (int i = 0; i < kurve.GetSize(); ++i) {
            CSFloatVect& p = kurve.ElementAt(i);
            // The map applies to absolute positions, so the old start is added first and the new
            // one taken off. Doubling with start 10 and point 5 gives 30 - 20 = 10.
            p.AssignVect(CTransform2D::Transform(transform, alterStart + p) - start);
            ExtendBounds(p);
        }
    });
    m_EndOffset = CTransform2D::Transform(transform, alterStart + m_EndOffset) - start;
    m_Startpunkt = start;
    if (transform != nullptr) {
        double sx = 0;
        double sy = 0;
        double rotation = 0;
        double slant = 0;
        transform->Decompose(sx, sy, rotation, slant);
        // Exactly one negative scale is a mirror; two make a half turn, which keeps the side. A
        // mirror turns width 20 into -20 and angle 60 into 120.
        if ((sx < 0) != (sy < 0)) {
            // A mirror turns the E-stitch to the other side.
            QuerstichBreite = int16_t(-QuerstichBreite);
            QuerstichWinkel = uint16_t(180 - QuerstichWinkel);
        }
    }
    // The base class carries edited stitches along, because a new calculation would discard the
    // edits.
    if (m_nStichStatus != 0) {
        return CStichObject::Transform(block, transform);
    }
    SetCalculated(FALSE);
    CalcStiche(block, 1, CFloatVect(0.0, 0.0));
    return 1;
}

// ---- macro names

void CRunningObject::AddMakroName(CStringList* names) {
    if ((RunMakroFlags & RunMakroFlag::Aus) != 0 || RunningMakro.IsEmpty() || names == nullptr) {
        return;
    }
    // Objects sharing a macro add its name to the list once.
    if (names->Find(RunningMakro) == nullptr) {
        names->AddTail(RunningMakro);
    }
}

void CRunningObject::RenameMakro(const CStringList* pairs) {
    if ((RunMakroFlags & RunMakroFlag::Aus) != 0 || RunningMakro.IsEmpty() || pairs == nullptr) {
        return;
    }
    for (POSITION pos = pairs->GetHeadPosition(); pos != nullptr;) {
        const CString& entry = pairs->GetNext(pos);
        const int bar = entry.Find('|');
        // Entries have the form old|new. A missing bar gives -1 and an empty old name 0, and both
        // are skipped.
        if (bar > 0 && entry.Left(bar) == RunningMakro) {
            RunningMakro = entry.Mid(bar + 1);
            // Stopping at the first match keeps renames from chaining: with A|B and B|C, A becomes
            // B, not C.
            return;
        }
    }
}
