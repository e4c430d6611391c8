// The complex fill's contours as a whole: taken from and given to the
// automatic punching, replaced, closed, moved and thinned out. Every change of
// contour points ends with the cut list rebuilt from the cut marks.

#include <memory>

#include "geometry/ContourAnalysis.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "platform/core/WordArrays.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

namespace {

// Points nearer than this to their predecessor leave a contour before the
// structured calculation.
constexpr double kNahePunkteAbstand = 2.0;
// The last step of the contour simplification.
constexpr double kVereinfachenSchluss = 0.5;
// A gap at least this wide is closed by a new point, a narrower one by
// moving the last point onto the first.
constexpr double kSchliessLuecke = 1.0;

// The offset is subtracted, so a point at x = 25 with an offset of 10 lands at 15. Only x and y
// change, the kind bits stay, and points before index `ab` keep their place.
void SubtrahiereVersatz(CSFloatVectArray& kontur, CFloatVect offset, int ab) {
    for (int i = ab; i < kontur.GetSize(); ++i) {
        CSFloatVect& p = kontur.ElementAt(i);
        p.x -= offset.x;
        p.y -= offset.y;
    }
}

void SubtrahiereVersatz(CSFloatVectArrayList& liste, CFloatVect offset) {
    for (int i = 0; i < liste.GetCount(); ++i) {
        SubtrahiereVersatz(*liste.GetAt(i), offset, 0);
    }
}

}  // namespace

// ---- from and to the automatic punching

void COutlineObject::SetFromKonturenMitLagen(const CListeKonturenMitLagen& list,
                                             int16_t density) {
    m_Aussenkurve.RemoveAll();
    m_Nebenkonturen.DeleteAll();
    m_Lochkurven.DeleteAll();
    m_Lagelinien.DeleteAll();
    m_LagenListen.DeleteAll();
    // Entry 0 of the densities survives and the extra ones go; `density` itself reaches only the
    // curve lists built below.
    if (m_Stichdichten.GetSize() > 1) {
        m_Stichdichten.RemoveAt(1, m_Stichdichten.GetSize() - 1);
    }
    bool mitLoch = false;
    for (int i = 0; i < list.GetCount(); ++i) {
        const CKonturMitLagen* element = list.GetAt(i);
        if (element == nullptr) {
            continue;
        }
        // Position alone makes the outer contour: element 0 is taken as such without a look at its
        // hole flag, so the caller must put the outer contour first.
        if (i == 0) {
            element->GetKontur(m_Aussenkurve);
            m_LagenListen.AddTail(new CLagenListe(element->Lagen(), density, &m_Aussenkurve));
        } else if (element->IsLoch()) {
            auto* loch = new CSFloatVectArray();
            element->GetKontur(*loch);
            m_Lochkurven.AddTail(loch);
            mitLoch = true;
        } else {
            auto* kontur = new CSFloatVectArray();
            element->GetKontur(*kontur);
            m_Nebenkonturen.AddTail(kontur);
            m_LagenListen.AddTail(new CLagenListe(element->Lagen(), density, kontur));
        }
    }
    // One hole drops the lists of all boundary contours. An outer contour, one secondary contour
    // and one hole first give two lists and end with none.
    if (mitLoch) {
        m_LagenListen.DeleteAll();
    }
    SetModified(1);
    UpdateSchnittListe();
    MarkUeberlappungsPunkte();
}

void COutlineObject::AddKonturenMitLagen(const CListeKonturenMitLagen& list, int16_t density) {
    // A list per boundary contour keeps the curves of the new contours on
    // their own contours: a fill without lists gets empty ones first.
    while (m_LagenListen.GetCount() < m_Nebenkonturen.GetCount() + 1) {
        // List 0 belongs to the outer contour and list i + 1 to secondary contour i. With two
        // secondary contours and no lists, three empty ones are added, so the first new contour
        // gets list 3 and secondary index 2.
        m_LagenListen.AddTail(new CLagenListe());
    }
    bool mitLoch = false;
    for (int i = 0; i < list.GetCount(); ++i) {
        const CKonturMitLagen* element = list.GetAt(i);
        if (element == nullptr) {
            continue;
        }
        // Unlike in SetFromKonturenMitLagen, element 0 has no special role here: an element that
        // is not a hole becomes a secondary contour. The unique_ptr owns the points until one of
        // the contour lists takes them.
        auto kontur = std::make_unique<CSFloatVectArray>();
        element->GetKontur(*kontur);
        if (element->IsLoch()) {
            m_Lochkurven.AddTail(kontur.release());
            mitLoch = true;
        } else {
            // The curve list is created while `kontur` still holds the pointer; after release() it
            // would be given null. Both tails grow together, which keeps lists and contours paired
            // by index.
            m_LagenListen.AddTail(new CLagenListe(element->Lagen(), density, kontur.get()));
            m_Nebenkonturen.AddTail(kontur.release());
        }
    }
    if (mitLoch) {
        m_LagenListen.DeleteAll();
    }
    SetModified(1);
    UpdateSchnittListe();
    MarkUeberlappungsPunkte();
}

// Replaces the curves of one boundary contour. A null contour or one without a curve list is left
// alone, and no list is created for it.
void COutlineObject::SetStichlagenInKontur(CSFloatVectArray* contour,
                                           const CSPArrayList& positions, int16_t density) {
    CLagenListe* liste = contour == nullptr ? nullptr : GetLagenListe(contour);
    if (liste == nullptr) {
        return;
    }
    liste->SetFromSPArrayList(positions, density, contour);
    if (!positions.IsEmpty()) {
        SetModified(1);
    }
}

// Writes the order that SetFromKonturenMitLagen expects: outer contour, secondary contours, then
// holes with their flag. An empty outer contour gives an empty list, whatever else the object
// holds, and still returns true.
bool COutlineObject::GetKonturenMitLagen(CListeKonturenMitLagen& list) const {
    list.DeleteAll();
    if (m_Aussenkurve.GetSize() == 0) {
        return true;
    }
    const auto fuegeAn = [&](const CSFloatVectArray& kontur, const CLagenListe* lagen) {
        auto element = std::make_unique<CKonturMitLagen>();
        element->SetKontur(kontur);
        if (lagen != nullptr) {
            CSPArrayList positionen;
            lagen->GetSPArrayList(positionen);
            element->SetLagen(positionen);
            positionen.RemoveAll(true);
        }
        list.AddTail(element.release());
    };
    fuegeAn(m_Aussenkurve, m_LagenListen.GetAt(0));
    for (int i = 0; i < m_Nebenkonturen.GetCount(); ++i) {
        fuegeAn(*m_Nebenkonturen.GetAt(i), m_LagenListen.GetAt(i + 1));
    }
    for (int i = 0; i < m_Lochkurven.GetCount(); ++i) {
        auto loch = std::make_unique<CKonturMitLagen>();
        loch->SetKontur(*m_Lochkurven.GetAt(i));
        loch->SetLoch();
        list.AddTail(loch.release());
    }
    return true;
}

// ---- replacing, closing, moving

void COutlineObject::SetKonturen(const CSFloatVectArray& outer,
                                 const CSFloatVectArrayList& secondary,
                                 const CSFloatVectArrayList& holes, int16_t density,
                                 bool makeLists) {
    m_Aussenkurve.Copy(outer);
    secondary.CopyTo(m_Nebenkonturen);
    holes.CopyTo(m_Lochkurven);
    m_LagenListen.DeleteAll();
    m_Stichdichten.RemoveAll();
    m_Stichdichten.Add(density);
    UpdateSchnittListe();
    MarkUeberlappungsPunkte();
    // The cut list must be current before this test, as a fill with cuts but no holes gets lists
    // even without `makeLists`. The loop includes the count itself: two secondary contours give
    // three lists, the first for the outer contour.
    if (makeLists || (GetSchnittAnzahl() > 0 && m_Lochkurven.IsEmpty())) {
        for (int i = 0; i <= m_Nebenkonturen.GetCount(); ++i) {
            m_LagenListen.AddTail(new CLagenListe());
        }
    }
    SetModified(1);
}

void COutlineObject::CloseKonturen() {
    m_Aussenkurve.CloseContour(kSchliessLuecke);
    for (CSFloatVectArrayList* liste : {&m_Nebenkonturen, &m_Lochkurven}) {
        for (int i = 0; i < liste->GetCount(); ++i) {
            liste->GetAt(i)->CloseContour(kSchliessLuecke);
        }
    }
}

// With `keepFirst` only point 0 of the outer contour stays where it is; the other curves move
// whole. The curve lists are not touched.
void COutlineObject::MoveKonturen(CFloatVect offset, bool keepFirst) {
    SubtrahiereVersatz(m_Aussenkurve, offset, keepFirst ? 1 : 0);
    SubtrahiereVersatz(m_Nebenkonturen, offset);
    SubtrahiereVersatz(m_Lochkurven, offset);
    SubtrahiereVersatz(m_Lagelinien, offset);
    SubtrahiereVersatz(m_Inseln, offset);
    POSITION pos = m_Verzahnungslinien.GetHeadPosition();
    while (pos != nullptr) {
        SubtrahiereVersatz(*m_Verzahnungslinien.GetNext(pos), offset);
    }
}

// ---- cleaning

bool COutlineObject::EntferneNahePunkte() {
    bool entfernt = false;
    const auto duenneAus = [&](CSFloatVectArray& kontur, bool randKontur) {
        // The spline is taken before any point goes, because the curves' positions refer to the
        // old shape. ReanchorLagenListe needs it together with the mask that RemoveNearPoints
        // fills.
        const CSpline vorher(kontur, true);
        CByteArray maske;
        if (!kontur.RemoveNearPoints(kNahePunkteAbstand, &maske)) {
            return;
        }
        entfernt = true;
        if (randKontur) {
            ReanchorLagenListe(&kontur, vorher, &maske, 0);
        }
    };
    for (int16_t i = 0; i <= m_Nebenkonturen.GetCount(); ++i) {
        duenneAus(*GetKonturByIndex(i), true);
    }
    // Holes have no curve list, so they are thinned without re-anchoring.
    for (int i = 0; i < m_Lochkurven.GetCount(); ++i) {
        duenneAus(*m_Lochkurven.GetAt(i), false);
    }
    if (entfernt) {
        UpdateSchnittListe();
    }
    return entfernt;
}

bool COutlineObject::VereinfacheKonturen(double minDistance, double maxDeviation,
                                         double smoothing) {
    bool geaendert = false;
    FuerAlleKurven(false, [&](CSFloatVectArray& kontur) {
        const bool rand = GetKonturIndex(&kontur) >= 0;
        const CSpline vorher(kontur, true);
        CLagenListe* lagen = rand ? GetLagenListe(&kontur) : nullptr;
        if (lagen != nullptr) {
            // Curves that do not fit the old shape are dropped first, since they have no valid
            // position to carry over. This happens even when the simplification then changes
            // nothing.
            lagen->RemoveInvalid(vorher);
        }
        CByteArray maske;
        if (!SimplifyContour(kontur, minDistance, maxDeviation, smoothing, kVereinfachenSchluss,
                             &maske)) {
            return;
        }
        geaendert = true;
        if (rand && IsGegliedert()) {
            ReanchorLagenListe(&kontur, vorher, &maske, 0);
            UpdateSchnittListe();
        }
    });
    return geaendert;
}
