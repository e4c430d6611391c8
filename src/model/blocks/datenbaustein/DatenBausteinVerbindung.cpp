// The connection objects of a data block: the tie-in at its head, the
// tie-off or connecting stitch at its end and the tie stitches around the
// thread cuts of letters and frames. They are plain raw-stitch objects that
// carry the block's mark, so that the block finds and replaces them when the
// design is calculated again.

#include <cmath>
#include <memory>

#include "geometry/SFloatVectArray.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"

namespace {

// Longest stitch of a tie-in or of the ties around a thread cut.
constexpr double kAnstichLaenge = 10.0;
// A first stitch this close (per coordinate, strictly) to the object's start
// is no direction: the tie-in takes the second one.
constexpr double kErsterStichNaehe = 2.0;
// Connecting stitches shorter than this are not made.
constexpr double kMindestVerbindung = 2.0;
// Runs that turn by less than this (degrees) count as one straight run.
constexpr double kGeradeWinkel = 60.0;
// The marker code of a colour-code needle.
constexpr BYTE kMarkeNadel = 2;

CFloatVect Begrenzt(CFloatVect v, double length) {
    if (v.GetLength() > length) {
        v.SetLength(length);
    }
    return v;
}

bool IstFunktion(const CDataObject* object, int code) {
    const auto* function = dynamic_cast<const CSonderObject*>(object);
    return function != nullptr && function->GetFunktion() == code;
}

bool IstNadelMarke(const CDataObject* object) {
    const auto* marke = dynamic_cast<const CDataStructObject*>(object);
    return marke != nullptr && marke->GetTyp() == kMarkeNadel;
}

CStichObject* AlsStich(CDataObject* object) {
    return object != nullptr && object->GetTyp() >= kObjektStich
               ? dynamic_cast<CStichObject*>(object)
               : nullptr;
}

// The direction of an object's first stitch, as the tie-in and the tie after
// a thread cut sew it.
CFloatVect ErsteRichtung(const CSFloatVectArray& st) {
    const CFloatVect erster = st.GetAt(0);
    const CFloatVect v = erster.IsNear(CFloatVect(0, 0), kErsterStichNaehe) ? st.GetAt(1) : erster;
    return Begrenzt(v, kAnstichLaenge);
}

// A raw-stitch object of the points (relative to the position of the first
// one), needle on, with the needle given.
std::unique_ptr<CStichObject> Verbindungsobjekt(CFloatVect position, const CSFloatVectArray& points,
                                                int needle) {
    auto object = std::make_unique<CStichObject>(kObjektStich);
    const CFloatVect erster = points.GetAt(0);
    object->SetStartpunkt(position + erster);
    CSFloatVectArray& st = object->GetStiche();
    st.SetSize(points.GetSize());
    for (int i = 0; i < points.GetSize(); ++i) {
        st.SetAt(i, points.GetAt(i) - erster);
    }
    object->SetModeBits(1);
    object->SetNadel(int16_t(needle));
    object->UpdateExtent(0);
    return object;
}

// Angle difference brought into [-180, 180].
double Wendung(const CFloatVect& a, const CFloatVect& b) {
    double d = a.GetAngle() - b.GetAngle();
    while (d > 180.0) {
        d -= 360.0;
    }
    while (d < -180.0) {
        d += 360.0;
    }
    return std::fabs(d);
}

// Moves an object relative to the block without counting it as moved.
void VerschiebeRelativ(CDataObject* object, CFloatVect offset) {
    const bool markiert = object->IsStartVerschoben() || object->IsEndGeaendert();
    object->SetStartpunkt(object->GetStartpunkt() - offset);
    if (!markiert) {
        object->ResetGeometrieAenderung();
    }
}

}  // namespace

void CDatenBaustein::SetConnectionsEnabled(bool enabled) {
    m_bConnection = enabled ? 1 : 0;
}

int CDatenBaustein::UpdateConnectionObjects(bool wantTieIn) {
    if (m_bConnection == 0) {
        return 0;
    }
    if (wantTieIn && m_bTieIn == 0) {
        return MakeTieIn();
    }
    if (!wantTieIn && m_bTieIn != 0) {
        return RemoveTieIn();
    }
    return 1;
}

int CDatenBaustein::MakeTieIn() {
    CDataList funktionen;  // not owning: the functions stay in the block
    POSITION pos = m_Objects.GetHeadPosition();
    POSITION fPos = nullptr;
    while (pos != nullptr) {
        const POSITION hier = pos;
        CDataObject* object = m_Objects.GetNext(pos);
        if (object->GetTyp() >= kObjektStich) {
            fPos = hier;
            break;
        }
        if (object->GetTyp() == kObjektSonder) {
            funktionen.AddTail(object);
        }
    }
    CStichObject* f = fPos == nullptr ? nullptr : AlsStich(m_Objects.GetAt(fPos));
    if (f == nullptr) {
        funktionen.RemoveAll();
        return 0;
    }
    CSFloatVectArray points;
    auto* fill = f->GetTyp() == kObjektOutline ? dynamic_cast<COutlineObject*>(f) : nullptr;
    if (fill == nullptr || !fill->BerechneAnstick(points, m_nStartMode)) {
        points.RemoveAll();
        const CSFloatVectArray& st = f->GetStiche();
        if (st.GetSize() < 2) {
            funktionen.RemoveAll();
            return 0;
        }
        const WORD schnitt =
            WORD((st.GetAt(0).kind | st.GetAt(1).kind) & StichFlag::Fadenschneiden);
        if (schnitt == 0) {
            points.Add(CSFloatVect(0.0, 0.0, 0));
            points.Add(CSFloatVect(ErsteRichtung(st), 0));
            points.Add(CSFloatVect(0.0, 0.0, 0));
        }
    }
    if (points.GetSize() > 1) {
        auto anstich = Verbindungsobjekt(f->GetStartpunkt(), points, f->GetGespeicherteNadel());
        anstich->SetTieInMark(TRUE);
        for (POSITION p = funktionen.GetHeadPosition(); p != nullptr;) {
            funktionen.GetNext(p)->SetStartpunkt(anstich->GetStartpunkt());
        }
        m_Objects.InsertBefore(fPos, anstich.release());
    }
    funktionen.RemoveAll();
    m_bTieIn = 1;
    return 1;
}

int CDatenBaustein::RemoveTieIn() {
    if (m_Objects.IsEmpty()) {
        return 0;
    }
    POSITION pos = m_Objects.GetHeadPosition();
    CDataObject* object = m_Objects.GetAt(pos);
    if (IstFunktion(object, kFunktionNadelwechsel) || IstNadelMarke(object)) {
        m_Objects.GetNext(pos);
        object = pos == nullptr ? nullptr : m_Objects.GetAt(pos);
    }
    if (object != nullptr && IstFunktion(object, kFunktionNadelstatus)) {
        m_Objects.GetNext(pos);
        object = pos == nullptr ? nullptr : m_Objects.GetAt(pos);
    }
    if (object == nullptr || object->GetTyp() != kObjektStich) {
        return 0;
    }
    const auto* stich = dynamic_cast<const CStichObject*>(object);
    if (stich == nullptr) {
        return 0;
    }
    if (!stich->IsTieInMarked() && object->CountStichdaten(m_Origin, nullptr) != 2) {
        return 0;
    }
    const bool warKopf = pos == m_Objects.GetHeadPosition();
    const CFloatVect alteLage = object->GetStartpunkt();
    m_Objects.RemoveAt(pos);
    delete object;
    if (!m_Objects.IsEmpty() && warKopf && GetTyp() == kTypNormal) {
        // The new head takes over the removed object's place relative to the
        // block; every object keeps its place in the design.
        ClearMoved();
        const CFloatVect offset = m_Objects.GetHead()->GetStartpunkt() - alteLage;
        MoveBy(offset);
        for (POSITION p = m_Objects.GetHeadPosition(); p != nullptr;) {
            VerschiebeRelativ(m_Objects.GetNext(p), offset);
        }
    }
    m_bTieIn = 0;
    return 1;
}

int CDatenBaustein::ConnectTo(int mode, CFloatVect vec, CDataList* functions) {
    if (m_bConnection == 0) {
        return 0;
    }
    DropConnectStitch(mode, vec);
    if (mode == 1 && m_bTiedOff == 0 && BuildTieOff(functions) == 0) {
        return 0;
    }
    if (mode == 0 && m_bTiedOff != 0 && RemoveTieOff(functions) == 0) {
        return 0;
    }
    // A gap that became short turns the tie-off just removed into a
    // connecting stitch in the same call.
    if (mode == 0 && m_bTiedOff == 0 && m_bConnectStitch == 0 && m_bConnectStitchAllowed != 0 &&
        vec.GetLength() >= kMindestVerbindung && AppendConnectStitch(vec) == 0) {
        return 0;
    }
    if (GetTyp() != kTypNormal) {
        TieThreadCuts();
    }
    return 1;
}

void CDatenBaustein::DropConnectStitch(int mode, CFloatVect vec) {
    if (m_bConnectStitch == 0) {
        return;
    }
    if (mode == 0 && m_bConnectStitchAllowed != 0 && vec.GetLength() >= kMindestVerbindung) {
        return;
    }
    while (!m_Objects.IsEmpty() && m_Objects.GetTail()->GetTyp() < kObjektStich) {
        delete m_Objects.RemoveTail();
    }
    POSITION pos = m_Objects.GetTailPosition();
    if (pos != nullptr && m_Objects.GetAt(pos)->GetTyp() == kObjektStich) {
        POSITION vorher = pos;
        m_Objects.GetPrev(vorher);
        if (vorher != nullptr && m_Objects.GetAt(vorher)->GetTyp() > kObjektStich) {
            delete m_Objects.RemoveTail();
        } else {
            m_bConnection = 0;
        }
    }
    m_bTiedOff = 0;
    m_bConnectStitch = 0;
}

int CDatenBaustein::BuildTieOff(CDataList* functions) {
    if (m_Objects.IsEmpty()) {
        return 0;
    }
    CDataObject* t = m_Objects.GetTail();
    CSFloatVectArray points;
    auto* fill = t->GetTyp() == kObjektOutline ? dynamic_cast<COutlineObject*>(t) : nullptr;
    const auto* running = t->GetTyp() == kObjektRunning ? dynamic_cast<CStichObject*>(t) : nullptr;
    if (fill != nullptr && fill->BerechneVerstick(points, m_nStartMode)) {
        // The fill's own tie-off.
    } else if (running != nullptr && running->GetStichAnzahl() >= 2) {
        // One stitch back to the previous stitch position and forward again.
        points.RemoveAll();
        const CSFloatVectArray& st = running->GetStiche();
        const CSFloatVect letzter = st.GetAt(st.GetSize() - 1);
        const CSFloatVect davor = st.GetAt(st.GetSize() - 2);
        points.Add(CSFloatVect(0.0, 0.0, 0));
        points.Add(CSFloatVect(davor - letzter, letzter.kind));
        points.Add(CSFloatVect(0.0, 0.0, 0));
    } else {
        const int count = CountStichdaten(nullptr, nullptr);
        CFloatVect a, b, c;
        if (!GetEndRuns(count, a, b, c)) {
            return 0;
        }
        BuildTieOffStitches(points, a, b, c);
    }
    AppendConnectionObject(points);
    if (functions != nullptr) {
        const CFloatVect ende = m_Objects.GetTail()->GetEndpunkt();
        for (POSITION pos = functions->GetHeadPosition(); pos != nullptr;) {
            CDataObject* kopie = functions->GetNext(pos)->Clone();
            kopie->SetStartpunkt(ende);
            m_Objects.AddTail(kopie);
        }
    }
    m_bTiedOff = 1;
    m_bConnectStitch = 0;
    return 1;
}

int CDatenBaustein::RemoveTieOff(CDataList* functions) {
    // Look before taking anything off: a last stitch object that the block
    // did not make (a flag from a damaged design) leaves the block as it is.
    POSITION pos = m_Objects.GetTailPosition();
    while (pos != nullptr && m_Objects.GetAt(pos)->GetTyp() < kObjektStich) {
        m_Objects.GetPrev(pos);
    }
    if (pos == nullptr || m_Objects.GetAt(pos)->GetTyp() != kObjektStich) {
        return 0;
    }
    // Taken off from the tail, the functions go to the head of the travel
    // list, so that they come back in their order after the new tie-off
    // (appending them would swap a stop and a trim on every calculation).
    POSITION ersterMitgenommener = nullptr;
    while (m_Objects.GetTail()->GetTyp() < kObjektStich) {
        CDataObject* object = m_Objects.RemoveTail();
        if (functions != nullptr) {
            CDataObject* kopie = object->Clone();
            ersterMitgenommener = ersterMitgenommener == nullptr
                                      ? functions->AddTail(kopie)
                                      : functions->InsertBefore(ersterMitgenommener, kopie);
        }
        delete object;
    }
    POSITION vorher = m_Objects.GetTailPosition();
    m_Objects.GetPrev(vorher);
    if (vorher != nullptr && m_Objects.GetAt(vorher)->GetTyp() > kObjektStich) {
        delete m_Objects.RemoveTail();
    } else {
        m_bConnection = 0;
    }
    m_bTiedOff = 0;
    m_bConnectStitch = 0;
    return 1;
}

int CDatenBaustein::AppendConnectStitch(CFloatVect vec) {
    if (m_Objects.IsEmpty()) {
        return 0;
    }
    CSFloatVectArray points;
    points.Add(CSFloatVect(0.0, 0.0, 0));
    points.Add(CSFloatVect(vec, 0));
    AppendConnectionObject(points);
    m_bTiedOff = 0;
    m_bConnectStitch = 1;
    return 1;
}

void CDatenBaustein::AppendConnectionObject(const CSFloatVectArray& points) {
    if (points.GetSize() == 0 || m_Objects.IsEmpty()) {
        return;
    }
    int needle = 1;
    for (POSITION pos = m_Objects.GetTailPosition(); pos != nullptr;) {
        if (const CStichObject* stich = AlsStich(m_Objects.GetPrev(pos))) {
            needle = stich->GetGespeicherteNadel();
            break;
        }
    }
    auto object = Verbindungsobjekt(m_Objects.GetTail()->GetEndpunkt(), points, needle);
    object->SetConnectMark(TRUE);
    m_Objects.AddTail(object.release());
}

void CDatenBaustein::TieThreadCuts() {
    // The one-stitch object next to a cut, when the stitches before or after
    // it give a direction.
    const auto einzelstich = [](CDataObject* object) -> CStichObject* {
        CStichObject* stich = object != nullptr && object->GetTyp() == kObjektStich
                                  ? dynamic_cast<CStichObject*>(object)
                                  : nullptr;
        return stich != nullptr && stich->GetStichAnzahl() == 1 &&
                       stich->GetEndpunkt() == stich->GetStartpunkt()
                   ? stich
                   : nullptr;
    };
    const auto mehrstich = [](CDataObject* object) -> CStichObject* {
        CStichObject* stich = AlsStich(object);
        return stich != nullptr && stich->GetStichAnzahl() >= 2 ? stich : nullptr;
    };
    const auto anhaengen = [](CStichObject* object, CFloatVect a, CFloatVect b) {
        object->GetStiche().Add(CSFloatVect(a, 0));
        object->GetStiche().Add(CSFloatVect(b, 0));
        object->UpdateExtent(0);
    };
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* schnitt = m_Objects.GetNext(pos);
        if (!IstFunktion(schnitt, kFunktionFadenschneiden)) {
            continue;
        }
        CDataObject* vorher = m_Objects.GetPrevObject(schnitt);
        if (CStichObject* tie = einzelstich(vorher)) {
            if (CStichObject* lauf = mehrstich(m_Objects.GetPrevObject(vorher))) {
                const CSFloatVectArray& st = lauf->GetStiche();
                const CFloatVect v = Begrenzt(
                    CFloatVect(st.GetAt(st.GetSize() - 1)) - CFloatVect(st.GetAt(st.GetSize() - 2)),
                    kAnstichLaenge);
                anhaengen(tie, v.Negate(), CFloatVect(0, 0));
            }
        }
        CDataObject* danach = m_Objects.GetNextObject(schnitt);
        if (danach != nullptr && danach->GetStartpunkt() == schnitt->GetEndpunkt()) {
            danach = m_Objects.GetNextObject(danach);
        }
        if (CStichObject* tie = einzelstich(danach)) {
            if (CStichObject* lauf = mehrstich(m_Objects.GetNextObject(danach))) {
                anhaengen(tie, ErsteRichtung(lauf->GetStiche()), CFloatVect(0, 0));
            }
        }
    }
}

bool CDatenBaustein::GetEndRuns(int count, CFloatVect& prevRunBack, CFloatVect& lastRun,
                                CFloatVect& lastRunShort) {
    prevRunBack = lastRun = lastRunShort = CFloatVect(0, 0);
    if (count <= 2) {
        return false;
    }
    // The next earlier stitch record before index i and its move.
    const auto frueherer = [this](int& i, CFloatVect& move) {
        bool stitch = false;
        while (--i >= 1) {
            if (GetRecordInfo(i, move, stitch) && stitch) {
                return true;
            }
        }
        return false;
    };
    int i = count + 1;
    CFloatVect w;
    if (!frueherer(i, w)) {
        return false;
    }
    lastRun = lastRunShort = w;
    CFloatVect prev(0, 0);
    bool weiter = frueherer(i, w);
    while (weiter && Wendung(lastRun, w) < kGeradeWinkel) {
        lastRun = lastRun + w;
        if (lastRunShort.GetLength() < kAnstichLaenge) {
            lastRunShort = lastRun;
        }
        weiter = frueherer(i, w);
    }
    if (weiter) {
        prev = w;
        while (frueherer(i, w) && Wendung(prev, w) < kGeradeWinkel) {
            prev = prev + w;
        }
    }
    prevRunBack = prev.Negate();
    return true;
}
