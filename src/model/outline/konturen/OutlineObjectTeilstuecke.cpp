// The pieces a complex fill's contours fall into once its cut lines are
// carried out, and the joined contours kept or removed as a whole.

#include <algorithm>
#include <memory>

#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"

namespace {

void LoescheListe(CLagenListe* liste) {
    if (liste != nullptr) {
        liste->DeleteAll();
        delete liste;
    }
}

// Deep copies: the sources belong to an object that GetTeilstuecke destroys on return.
void KopiereAlle(const CSFloatVectArrayList& quelle, CSFloatVectArrayList& ziel) {
    for (int i = 0; i < quelle.GetCount(); ++i) {
        ziel.AddTail(new CSFloatVectArray(*quelle.GetAt(i)));
    }
}

}  // namespace

// Carries out the cuts on a clone, so this object's contours stay as they are. Both lists are
// emptied first and stay empty on failure; on success `outer` begins with the outer curve, and the
// caller owns the arrays.
bool COutlineObject::GetTeilstuecke(CSFloatVectArrayList& outer, CSFloatVectArrayList& holes,
                                    CShortArray* valueMap, int option) {
    outer.DeleteAll();
    holes.DeleteAll();
    std::unique_ptr<COutlineObject> kopie(static_cast<COutlineObject*>(Clone()));
    kopie->DeleteLagenListen();
    if (!kopie->LoescheAlleSchnitte(nullptr, option != 0, valueMap, false)) {
        return false;
    }
    outer.AddTail(new CSFloatVectArray(kopie->m_Aussenkurve));
    KopiereAlle(kopie->m_Nebenkonturen, outer);
    KopiereAlle(kopie->m_Lochkurven, holes);
    return true;
}

bool COutlineObject::GetNaechstesTeilstueck(CSFloatVectArray& out, CFloatVect point) {
    CSFloatVectArrayList aussen;
    CSFloatVectArrayList loecher;
    CShortArray nummern;
    // The result needs no test: on failure both lists are empty, bestes stays null and `out` is
    // left alone.
    GetTeilstuecke(aussen, loecher, &nummern, 1);
    const CSFloatVectArray* bestes = nullptr;
    double abstand = 0.0;
    for (const CSFloatVectArrayList* liste : {&aussen, &loecher}) {
        for (int i = 0; i < liste->GetCount(); ++i) {
            const CSFloatVectArray* stueck = liste->GetAt(i);
            const CSpline spline(*stueck, false);
            double t = 0.0;
            int16_t segment = 0;
            const double d = spline.GetNearestPos(point, &t, &segment);
            // Strictly less, so on equal distances the earlier piece wins, outer contours before
            // holes.
            if (bestes == nullptr || d < abstand) {
                bestes = stueck;
                abstand = d;
            }
        }
    }
    // bestes points into the two lists, so the copy has to be made before they are deleted.
    if (bestes != nullptr) {
        out.Copy(*bestes);
    }
    aussen.DeleteAll();
    loecher.DeleteAll();
    return bestes != nullptr;
}

bool COutlineObject::ClearLagenAndApplySchnitte() {
    DeleteLagenListen();
    LoescheAlleSchnitte(nullptr, true, nullptr, true);
    return true;
}

void COutlineObject::BehalteVerbundeneKonturen(int n) {
    WaehleVerbundeneKonturen(n, true);
}

void COutlineObject::EntferneVerbundeneKonturen(int n) {
    WaehleVerbundeneKonturen(n, false);
}

void COutlineObject::WaehleVerbundeneKonturen(int n, bool behalten) {
    KonturZeiger menge;
    GetVerbundeneKonturen(GetKontur(0, 0, 0, n, 0), menge);
    // A contour stays when its membership in the set equals behalten: members stay when keeping,
    // the others when removing.
    const auto bleibt = [&](const CSFloatVectArray* kontur) {
        return (std::find(menge.begin(), menge.end(), kontur) != menge.end()) == behalten;
    };
    // Curve list 0 belongs to the outer curve and list i to side contour i - 1. Running from the
    // back keeps the smaller indices valid: removing contour 2 with list 3 does not move contour 1
    // or list 2.
    for (int i = int(m_Nebenkonturen.GetCount()); i >= 1; --i) {
        CSFloatVectArray* kontur = m_Nebenkonturen.GetAt(i - 1);
        if (bleibt(kontur)) {
            continue;
        }
        m_Nebenkonturen.RemoveAt(m_Nebenkonturen.FindIndex(i - 1));
        delete kontur;
        if (i < m_LagenListen.GetCount()) {
            LoescheListe(m_LagenListen.RemoveAt(i));
        }
    }
    // The outer curve is a member and cannot be taken out of a list, so the first side contour
    // left by the loop above moves into it. Dropping list 0 then brings that contour's own list to
    // the front.
    if (!bleibt(&m_Aussenkurve)) {
        if (!m_Nebenkonturen.IsEmpty()) {
            CSFloatVectArray* erste = m_Nebenkonturen.RemoveHead();
            m_Aussenkurve.Copy(*erste);
            delete erste;
            if (m_LagenListen.GetCount() > 1) {
                LoescheListe(m_LagenListen.RemoveAt(0));
            }
        } else {
            m_Aussenkurve.RemoveAll();
            if (!m_LagenListen.IsEmpty()) {
                m_LagenListen.GetAt(0)->DeleteAll();
            }
        }
    }
    UpdateSchnittListe();
}
