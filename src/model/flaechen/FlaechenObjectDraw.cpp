// Drawing a fill's division lines: the construction of the element being
// edited or shown, and the lines as curves beside the stitches.

#include "geometry/GeoMath.h"
#include "model/EingabeKontext.h"
#include "model/ObjektFarben.h"
#include "model/darstellung/ObjektZeichnen.h"
#include "model/flaechen/FlaechenObject.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"

namespace {

// Construction colour roles of the division lines: current and others.
constexpr unsigned kRolleTeilungAktiv = 10;
constexpr unsigned kRolleTeilungInaktiv = 11;
constexpr COLORREF kEckenFarbe = RGB(255, 0, 0);
// Marker sizes: 0x4000 alone, 0x8000 alone, otherwise.
constexpr int kMarkeKlein = 1;
constexpr int kMarkeMittel = 2;
constexpr int kMarkeGross = 3;
constexpr DWORD kMarkeFlagKlein = 0x4000;
constexpr DWORD kMarkeFlagMittel = 0x8000;

// Compares the masked marker bits as a whole, so a value with no marker bit or with both bits set
// matches neither case and gets size 3.
int MarkenGroesse(DWORD flags) {
    switch (flags & DarstellungsFlag::PunktMarken) {
    case kMarkeFlagKlein:
        return kMarkeKlein;
    case kMarkeFlagMittel:
        return kMarkeMittel;
    default:
        return kMarkeGross;
    }
}

// The two bits run opposite to each other: SplineOption is added when Kurvig is clear and stays
// out when it is set. Callers OR further mode bits onto the result.
int KonturModusFuer(DWORD flags) {
    int modus = KonturModus::AlleSegmente;
    if (!(flags & DarstellungsFlag::Kurvig)) {
        modus |= KonturModus::SplineOption;
    }
    return modus;
}

}  // namespace

int CFlaechenObject::DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode,
                                      CFloatVect cursor) {
    // Division lines are drawn here for stitch mode 0; any other mode is left entirely to the base
    // class.
    if (context->m_nStichModus != 0) {
        return CStichObject::DrawKonstruktion(dc, context, mode, cursor);
    }
    const int anzahl = int(Teilungslinien.GetCount());
    if (!(context->m_dwFlags & DarstellungsFlag::Konstruktion) || anzahl == 0 || dc == nullptr) {
        return 0;
    }
    const int aktuelle = context->m_EditAuswahl.m_Teilungslinie;  // 1-based, 0 none
    int m = mode & 0xFF;
    // Taken before m may be replaced below, so a rubber band still draws all lines. In the other
    // modes just the current line is drawn, and nothing when no line is current.
    const bool alle = m == KonturModus::Bearbeiten;
    // The insert flag of the rubber band wins over Alt and insert mode. With none of them set, m
    // stays Bearbeiten.
    if (alle && context->IsGummibandModus()) {
        if (context->m_bGummibandEinfuegen) {
            m = KonturModus::Verschieben;
        } else if (context->IsAlt() || context->IsEinfuegen()) {
            m = KonturModus::Einfuegen;
        }
    }
    // Line points are stored relative to m_Startpunkt, so this sum is their zero point in the
    // drawing. The cursor is reduced by the same sum below to share their coordinates.
    const CFloatVect origin = context->m_Position + m_Startpunkt;
    const int groesse = MarkenGroesse(context->m_dwFlags);
    for (int k = 1; k <= anzahl; ++k) {
        if (!alle && k != aktuelle) {
            continue;
        }
        const CSFloatVectArray& linie = *Teilungslinien.GetAt(k - 1);
        const bool istAktuell = k == aktuelle;
        const COLORREF farbe =
            context->m_crOverride != kKeineFarbe
                ? context->m_crOverride
                : GetObjektFarbe(istAktuell ? kRolleTeilungAktiv : kRolleTeilungInaktiv);
        CPen pen(PS_SOLID, 0, farbe);
        CPen* alt = dc->SelectObject(&pen);
        const CRect r = DrawKontur(
            dc, origin, &linie, istAktuell ? context->m_EditAuswahl.m_PunktIndex : -1,
            m | KonturModusFuer(context->m_dwFlags),
            CSFloatVect(cursor - origin, context->m_wFlaechenForm));
        // Markers come after the curve so that they lie on top of it.
        for (int i = 0; i < linie.GetSize(); ++i) {
            DrawPunktMarke(dc, origin + linie.GetAt(i), groesse, TRUE, kEckenFarbe);
        }
        // The old pen must be back in the DC before pen is destroyed at the end of this pass; GDI
        // does not delete a pen that is still selected.
        dc->SelectObject(alt);
        AddUpdateRect(*context, r, origin);
    }
    return 0;
}

// The result tells whether there are division lines, not whether anything was drawn. The count is
// tested before the DC, so a call with a null DC works as a query: 0 without lines, 1 with them.
int CFlaechenObject::DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) {
    const int anzahl = int(Teilungslinien.GetCount());
    if (anzahl == 0) {
        return 0;
    }
    if (dc == nullptr) {
        return 1;
    }
    const DWORD flags = drawing != nullptr ? drawing->m_dwFlags : DarstellungsFlag::Vorgabe;
    CPen pen(PS_SOLID, 0, GetObjektFarbe(kRolleTeilungInaktiv));
    CPen* alt = dc->SelectObject(&pen);
    for (int k = 0; k < anzahl; ++k) {
        DrawKontur(dc, origin + m_Startpunkt, Teilungslinien.GetAt(k), -1,
                   KonturModusFuer(flags) | KonturModus::OhneRechteck, CSFloatVect());
    }
    dc->SelectObject(alt);
    return 1;
}
