// Inserting, moving and deleting single stitches of a stitch object, its
// info lines and its hit test in the stitch-data edit mode.
#include <algorithm>

#include "geometry/GeoMath.h"
#include "geometry/SFloatVectArray.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/funktionen/FunktionsObjekt.h"

namespace {

// An input point this close to a neighbouring stitch on both axes repeats it.
constexpr double kPunktGleichToleranz = 0.99;

int& Index(CEingabeKontext* context) {
    return context->m_EditAuswahl.m_PunktIndex;
}

// One info line of a stitch vector; the columns are separated by 0x0B.
CString InfoZeile(const CFloatVect& v, const char* zusatz) {
    CString zeile;
    zeile.Format(" X:\v%d\t Y:\v%d%s\n", RoundToInt(v.x), RoundToInt(v.y), zusatz);
    return zeile;
}

constexpr const char* kOhne = "";
constexpr const char* kAktuell = "\t [+]";
constexpr const char* kNaechster = "\t ->";

// The stitches of the current needle are shown.
bool IsNadelSichtbar(const CEingabeKontext* context) {
    return context->m_bKoordinatenAlleNadeln != 0 ||
           context->m_Nadeln.Contains(context->m_Zustand.GetNadel());
}

}  // namespace

void CStichObject::VerschiebeStart(const CFloatVect& d) {
    MoveBy(d);
    MoveStiche(d, FALSE);
}

void CStichObject::Bearbeitet() {
    SetStichStatus(1);
    m_nModified = 1;
}

BOOL CStichObject::InsertPunkt(CEingabeKontext* context, CFloatVect punkt) {
    int& i = Index(context);
    i = std::clamp(i + 1, 0, m_Stiche.GetSize());
    m_Stiche.InsertAt(i, CSFloatVect(punkt - m_Startpunkt, 0));
    if (m_nTyp == kObjektStich) {
        if (i == LetzterIndex()) {
            SetEndpunkt(punkt);
        }
        if (i == 0) {
            VerschiebeStart(punkt - m_Startpunkt);
        }
    }
    ExtendBounds(punkt - m_Startpunkt);
    Bearbeitet();
    return TRUE;
}

BOOL CStichObject::InsertPunkte(CEingabeKontext* context, const CSFloatVectArray* punkte) {
    if (punkte == nullptr || punkte->GetSize() == 0) {
        return FALSE;
    }
    int& i = Index(context);
    int von = 0;
    int bis = punkte->GetSize();
    const auto relativ = [&](int k) { return CFloatVect(punkte->GetAt(k)) - m_Startpunkt; };
    if (relativ(0).IsNear(StichAt(i), kPunktGleichToleranz)) {
        ++von;
    }
    i = std::clamp(i + 1, 0, m_Stiche.GetSize());
    if (i <= LetzterIndex() && von < bis && relativ(bis - 1).IsNear(StichAt(i), kPunktGleichToleranz)) {
        --bis;
    }
    for (int k = von; k < bis; ++k) {
        m_Stiche.InsertAt(i + k - von, CSFloatVect(relativ(k), 0));
    }
    const int eingefuegt = bis - von;
    i += eingefuegt - 1;
    if (m_nTyp == kObjektStich && eingefuegt > 0) {
        const CFloatVect letzter = punkte->GetAt(bis - 1);
        if (i == LetzterIndex()) {
            SetEndpunkt(letzter);
        }
        if (i == 0) {
            VerschiebeStart(letzter - m_Startpunkt);
        }
    }
    UpdateExtent(0);
    Bearbeitet();
    return TRUE;
}

BOOL CStichObject::DeletePunkt(CEingabeKontext* context, int) {
    int& i = Index(context);
    if (i < 0) {
        i = 0;
        return m_Stiche.GetSize() > 0 ? TRUE : FALSE;
    }
    if (i > LetzterIndex()) {
        return m_Stiche.GetSize() > 0 ? TRUE : FALSE;
    }
    m_Stiche.RemoveAt(i);
    const bool ersterWeg = i == 0;
    if (i > 0) {
        --i;
    }
    if (m_Stiche.GetSize() == 0) {
        i = -1;
        m_EndOffset = CFloatVect();
    } else if (ersterWeg && m_nTyp == kObjektStich) {
        // The start point follows the new first stitch. (A complex fill does
        // the same with its contours, which it moves back itself.)
        VerschiebeStart(StichAt(0));
    }
    if (m_nTyp == kObjektStich && i == LetzterIndex() && i >= 0) {
        m_EndOffset = StichAt(i);
    }
    Bearbeitet();
    return m_Stiche.GetSize() > 0 ? TRUE : FALSE;
}

CFloatVect CStichObject::SetPunkt(CEingabeKontext* context, CFloatVect punkt) {
    const int i = Index(context);
    if (i < 0 || i > LetzterIndex()) {
        return CFloatVect();
    }
    CSFloatVect& stich = m_Stiche.ElementAt(i);
    stich.AssignVect(punkt - m_Startpunkt);
    ExtendBounds(stich);
    if (m_nTyp == kObjektStich && i == LetzterIndex()) {
        m_EndOffset = StichAt(i);
    }
    CFloatVect shift;
    if (i == 0) {
        shift = punkt - m_Startpunkt;
        VerschiebeStart(shift);
    }
    ExtendBounds(StichAt(i));
    Bearbeitet();
    return shift;
}

CFloatVect CStichObject::MoveAll(CEingabeKontext* context, CFloatVect offset) {
    for (int j = 0; j < m_Stiche.GetSize(); ++j) {
        CSFloatVect& stich = m_Stiche.ElementAt(j);
        stich.AssignVect(stich + offset);
        ExtendBounds(stich);
    }
    if (m_nTyp == kObjektStich && m_Stiche.GetSize() > 0) {
        // The end offset follows the current stitch, the last one when there
        // is none.
        const int i = Index(context);
        m_EndOffset = StichAt(i >= 0 && i <= LetzterIndex() ? i : LetzterIndex());
    }
    Bearbeitet();
    return offset;
}

int CStichObject::AppendInfoText(CEingabeKontext* context, int kind, CString& text) {
    const int i = Index(context);
    const int last = LetzterIndex();
    if (i > last) {
        return 3;
    }
    const auto v = [&](int a, int b) { return CFloatVect(StichAt(a)) - StichAt(b); };
    switch (kind) {
    case 0: {
        if (i > 1) {
            text += InfoZeile(v(i - 1, i - 2), kOhne);
        }
        if (i >= 1) {
            text += InfoZeile(v(i, i - 1), kAktuell);
        }
        if (i < last) {
            text += InfoZeile(v(i + 1, i), kNaechster);
        }
        if (i + 1 < last) {
            text += InfoZeile(v(i + 2, i + 1), kOhne);
        }
        return (i < 1 ? 1 : 0) | (i == last ? 2 : 0);
    }
    case 1:
        if (i > 0) {
            text = InfoZeile(v(i, i - 1), kOhne) + text;
        }
        return 0;
    case 2:
        text += InfoZeile(StichAt(i), kOhne);
        return 0;
    default:
        return 0;
    }
}

BOOL CStichObject::FindStichInRect(CEingabeKontext* context, const CRect* rect) {
    int& i = Index(context);
    if (i == -1) {
        i = 0;
    }
    if (IsNadelSichtbar(context)) {
        int beginn = i;
        bool rundum = true;
        if (context->m_bSuchSperre != 0) {
            context->m_bSuchSperre = 0;
            ++beginn;
            rundum = false;
        }
        const auto treffer = [&](int j) {
            return IsImRect(RundeVect(m_Startpunkt + StichAt(j)), *rect);
        };
        const int last = LetzterIndex();
        for (int j = std::max(beginn, 0); j <= last; ++j) {
            if (treffer(j)) {
                i = j;
                context->m_nEingabeArt = kEingabeManuell;
                return TRUE;
            }
        }
        for (int j = 0; rundum && j < beginn && j <= last; ++j) {
            if (treffer(j)) {
                i = j;
                context->m_nEingabeArt = kEingabeManuell;
                return TRUE;
            }
        }
    }
    context->Reset(1);
    return FALSE;
}

int CStichObject::DrawStichCursor(CEingabeKontext* context, int kind, CGummiband* band) {
    const int i = Index(context);
    const int last = LetzterIndex();
    if (i > last) {
        return 3;
    }
    if (i < 0) {
        return 5;
    }
    if (band == nullptr) {
        return 0;
    }
    const auto q = [&](int j) {
        return RundeVect(m_Startpunkt + context->m_BlockOrigin + StichAt(j));
    };
    switch (kind) {
    case 0: {
        int result = 0;
        band->RestartAt(q(i));
        if (IsGummibandAmStich(context)) {
            band->InsertPoint(q(i), FALSE);
        } else if (i >= 1) {
            band->InsertPoint(q(i - 1), FALSE);
        } else {
            result |= 1;
        }
        if (i == last) {
            return result | 2;
        }
        band->AddPoint(q(i + 1), FALSE);
        return result;
    }
    case 1:
        band->InsertPoint(q(i), FALSE);
        return 0;
    case 2:
        band->AddPoint(q(i), FALSE);
        return 0;
    default:
        return 0;
    }
}
