// Editing the fill area's division lines through the element input context:
// inserting, deleting and moving points, and their corner, connection and
// closed flags.
#include <algorithm>

#include "model/flaechen/FlaechenObject.h"
#include "model/flaechen/TeilungslinienAuswahl.h"

using namespace teilungslinien;

// k and i are references into the context, so assigning them moves the selection. k counts lines
// from 1, i counts points from 0; a k above the line count asks for a new line, and a k of 0 or
// less is refused.
BOOL CFlaechenObject::InsertPunkt(CEingabeKontext* context, CFloatVect punkt) {
    int& k = Linie(context);
    int& i = Punkt(context);
    if (k <= 0) {
        return FALSE;
    }
    const CSFloatVect p(punkt - m_Startpunkt, Form(context));
    // k is set to the real number of the new line: with two lines and k = 5 the new line becomes
    // 3.
    if (k > Teilungslinien.GetCount()) {
        auto* linie = new CSFloatVectArray();
        linie->Add(p);
        Teilungslinien.AddTail(linie);
        k = Teilungslinien.GetCount();
        i = 0;
    } else {
        CSFloatVectArray& linie = *GetTeilungslinie(k);
        // The point goes behind the current one. In a line of three points i = 1 inserts at 2, i =
        // -1 at 0, and i = 9 is first limited to 2 and so appends at 3.
        i = std::clamp(i, -1, linie.GetSize() - 1) + 1;
        linie.InsertAt(i, p);
    }
    // The corner bit is cleared after p was built from the form, so p keeps its corner and the
    // next point starts without one.
    Form(context) &= uint16_t(~TeilungsPunkt::Ecke);
    ExtendBounds(p);
    Markiere();
    return TRUE;
}

BOOL CFlaechenObject::InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte) {
    int& k = Linie(context);
    int& i = Punkt(context);
    if (k <= 0 || punkte == nullptr || punkte->GetSize() == 0) {
        return FALSE;
    }
    // The points are made relative to m_Startpunkt in a copy, because the caller's array is const
    // and may not be changed.
    CSFloatVectArray relativ;
    relativ.Copy(*punkte);
    for (int j = 0; j < relativ.GetSize(); ++j) {
        CSFloatVect& p = relativ.ElementAt(j);
        p.AssignVect(p - m_Startpunkt);
    }
    if (k > Teilungslinien.GetCount()) {
        auto* linie = new CSFloatVectArray();
        linie->Append(relativ);
        Teilungslinien.AddTail(linie);
        k = Teilungslinien.GetCount();
        i = relativ.GetSize() - 1;
    } else {
        CSFloatVectArray& linie = *GetTeilungslinie(k);
        // The whole block goes behind the current point and its last point becomes current: three
        // points inserted at 2 occupy 2 to 4, and i becomes 4.
        const int ab = std::clamp(i, -1, linie.GetSize() - 1) + 1;
        linie.InsertArrayAt(ab, relativ);
        i = ab + relativ.GetSize() - 1;
    }
    Form(context) &= uint16_t(~TeilungsPunkt::Ecke);
    UpdateExtent(0);
    Markiere();
    return TRUE;
}

// Mode -1 deletes all lines and stitches, 0 and 1 delete the current point, and a larger n deletes
// n points backwards from the current one. Values below -1 are refused.
BOOL CFlaechenObject::DeletePunkt(CEingabeKontext* context, int mode) {
    int& k = Linie(context);
    int& i = Punkt(context);
    if (mode == -1) {
        Teilungslinien.DeleteAll();
        k = 0;
        m_Stiche.RemoveAll();
        UpdateFunktionsAnzahl();
        UpdateStichLaengen();
        return TRUE;
    }
    const int anzahl = mode == 0 ? 1 : mode;
    CSFloatVectArray* linie = GetTeilungslinie(k);
    if (linie == nullptr || anzahl < 0) {
        return FALSE;
    }
    if (linie->GetSize() > 0) {
        // A stale index is first limited to the last point. With i = 4 and three points to delete,
        // points 2 to 4 go and i becomes 1; with i = 1 just points 0 and 1 exist to delete, and i
        // stays at 0.
        i = std::min(i, linie->GetSize() - 1);
        const int weg = std::min(anzahl, i + 1);
        if (weg > 0) {
            linie->RemoveAt(i - weg + 1, weg);
        }
        i = std::max(i - anzahl, 0);
    }
    if (linie->GetSize() == 0) {
        // Detach takes a 0-based index and hands the emptied line over, so it is deleted here and
        // linie may not be used afterwards. The last point of the line before becomes current; if
        // the first line went, k = 1 now names its successor.
        delete Teilungslinien.Detach(k - 1);
        if (k >= 2) {
            --k;
            i = GetTeilungslinie(k)->GetSize() - 1;
        } else if (Teilungslinien.GetCount() > 0) {
            i = 0;
        } else {
            // FALSE here means that no point is left, although the deletion was done. k stays at
            // 1, above the line count of 0, so the next InsertPunkt starts a new line.
            i = -1;
            Markiere();
            return FALSE;
        }
    }
    if (const CSFloatVect* p = AktuellerPunkt(*this, context)) {
        FormVon(context, *p);
    }
    Markiere();
    return TRUE;
}

CFloatVect CFlaechenObject::SetPunkt(CEingabeKontext* context, CFloatVect punkt) {
    if (CSFloatVect* p = AktuellerPunkt(*this, context)) {
        p->AssignVect(punkt - m_Startpunkt);
        ExtendBounds(*p);
        Markiere();
    }
    return CFloatVect();
}

// Shifts every point of the current line, but needs a current point and not just a current line.
// The result is a default vector whether or not anything moved.
CFloatVect CFlaechenObject::MoveAll(CEingabeKontext* context, CFloatVect offset) {
    if (AktuellerPunkt(*this, context) == nullptr) {
        return CFloatVect();
    }
    CSFloatVectArray& linie = *AktuelleLinie(*this, context);
    for (int j = 0; j < linie.GetSize(); ++j) {
        CSFloatVect& p = linie.ElementAt(j);
        p.AssignVect(p + offset);
        ExtendBounds(p);
    }
    Markiere();
    return CFloatVect();
}

BOOL CFlaechenObject::SetEckpunkt(CEingabeKontext* context, BOOL corner) {
    CSFloatVect* p = AktuellerPunkt(*this, context);
    if (p == nullptr) {
        return FALSE;
    }
    p->kind = corner ? uint16_t(p->kind | TeilungsPunkt::Ecke)
                     : uint16_t(p->kind & ~TeilungsPunkt::Ecke);
    Markiere();
    return TRUE;
}

BOOL CFlaechenObject::SetVerbindungsart(CEingabeKontext* context, int art) {
    CSFloatVect* p = AktuellerPunkt(*this, context);
    if (p == nullptr) {
        return FALSE;
    }
    // Just the lowest bit of art counts: 1 and 3 give a curve, 0 and 2 a straight connection.
    const uint16_t verbindung = (art & 1) != 0 ? TeilungsPunkt::Kurve : TeilungsPunkt::Gerade;
    // Both connection bits are cleared before one is set, so the point carries exactly one of
    // them; its corner and closed bits stay. The form below is replaced as a whole and keeps the
    // connection alone.
    p->kind = uint16_t((p->kind & ~(TeilungsPunkt::Gerade | TeilungsPunkt::Kurve)) | verbindung);
    Form(context) = verbindung;
    Markiere();
    return TRUE;
}

BOOL CFlaechenObject::SetKonturClosed(CEingabeKontext* context, BOOL closed) {
    CSFloatVectArray* linie = AktuelleLinie(*this, context);
    if (linie == nullptr || linie->GetSize() == 0) {
        return FALSE;
    }
    // The closed state is read from the first point but written to all points, so that it survives
    // when another point becomes the first. A request for the state already present returns FALSE
    // and marks nothing.
    const bool ist = (linie->GetAt(0).kind & TeilungsPunkt::Geschlossen) != 0;
    if (ist == (closed != FALSE)) {
        return FALSE;
    }
    for (int j = 0; j < linie->GetSize(); ++j) {
        CSFloatVect& p = linie->ElementAt(j);
        p.kind = closed ? uint16_t(p.kind | TeilungsPunkt::Geschlossen)
                        : uint16_t(p.kind & ~TeilungsPunkt::Geschlossen);
    }
    Markiere();
    return TRUE;
}

// Without a current point the answer is FALSE. IsKurvenpunkt and IsKonturClosed fall back on the
// form of the next point instead.
BOOL CFlaechenObject::IsEckpunkt(CEingabeKontext* context) {
    const CSFloatVect* p = AktuellerPunkt(*this, context);
    return p != nullptr && (p->kind & TeilungsPunkt::Ecke) != 0 ? TRUE : FALSE;
}

BOOL CFlaechenObject::IsKurvenpunkt(CEingabeKontext* context) {
    const CSFloatVect* p = AktuellerPunkt(*this, context);
    const uint16_t kind = p != nullptr ? p->kind : Form(context);
    return (kind & TeilungsPunkt::Kurve) != 0 ? TRUE : FALSE;
}

BOOL CFlaechenObject::IsKonturClosed(CEingabeKontext* context) {
    const CSFloatVectArray* linie = AktuelleLinie(*this, context);
    const uint16_t kind =
        linie != nullptr && linie->GetSize() > 0 ? linie->GetAt(0).kind : Form(context);
    return (kind & TeilungsPunkt::Geschlossen) != 0 ? TRUE : FALSE;
}
