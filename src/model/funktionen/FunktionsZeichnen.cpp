// Drawing the machine-function and marker objects: the way to them, their
// symbols, and the drawing context's machine state and repeat offset, which
// follow them as the stitch data do.

#include "geometry/GeoMath.h"
#include "geometry/Transform2D.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/MaschinenZustand.h"
#include "model/funktionen/DataStructObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/gdi/DC.h"

namespace {

// The drawing mode in which objects show only the way onwards.
constexpr int kModusNaechster = 2;
constexpr int kNichtsDavor = 2;
constexpr int kNichtsDavorUndDanach = 3;
// Sequin sub-code bits: the state, and the drop among its values.
constexpr BYTE kPaillettenZustand = 0x03;
constexpr BYTE kPaillettenAbwurf = 0x02;
// Display bits: behind a trim, behind a repeat jump.
constexpr DWORD kHinterSchnitt = DarstellungsFlag::SchnittAusstehend;
constexpr DWORD kHinterRapportSprung = DarstellungsFlag::RapportSprung;

int KonstruktionsErgebnis(int mode) {
    return mode == kModusNaechster ? kNichtsDavor : kNichtsDavorUndDanach;
}

CPoint Gerundet(CFloatVect p) {
    return CPoint(RoundToInt(p.x), RoundToInt(p.y));
}

// With the needle on, the display bits that depend on it end.
void BeendeNadelabhaengigeAnzeige(CDarstellungsKontext& dk) {
    if (dk.m_Zustand.m_NadelStatus != 0) {
        dk.m_dwFlags &= ~DarstellungsFlag::NadelAbhaengig;
    }
}

}  // namespace

int CSonderObject::DrawKonstruktion(CDC* dc, CEingabeKontext* context, int mode, CFloatVect) {
    const BYTE zustand = m_Parameter & kPaillettenZustand;
    if (m_Funktion == kFunktionPaillette && (zustand & kPaillettenAbwurf) != 0 &&
        mode != kModusNaechster && dc != nullptr && context != nullptr) {
        const CPoint pos = Gerundet(m_Startpunkt + context->m_Position);
        context->DrawPaillette(dc, pos, GetPaillettenModusAusCode(m_Parameter), kKeineFarbe);
        context->UpdateBounds(pos);
    }
    return KonstruktionsErgebnis(mode);
}

int CSonderObject::DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) {
    if (dc == nullptr || drawing == nullptr) {
        return 1;
    }
    CDarstellungsKontext& dk = *drawing;
    const CFloatVect ziel =
        RundeVect(CTransform2D::Transform(dk.m_pTransform, m_Startpunkt + origin));
    const bool zeichnen = (dk.m_dwFlags & DarstellungsFlag::Zeichnen) != 0;
    const bool abwurf =
        m_Funktion == kFunktionPaillette && (m_Parameter & kPaillettenAbwurf) != 0;
    if (!zeichnen || !dk.m_bPositionBekannt) {
        dk.MoveTo(dc, ziel);
    } else {
        if (dk.IsNadelSichtbar()) {
            if (m_Funktion == kFunktionBohren && m_Parameter != 0) {
                const POINT p = Gerundet(ziel);
                dk.DrawPunkte(dc, &p, 1, TRUE);
            } else if (!abwurf) {
                dk.LineTo(dc, ziel, FALSE);
            }
        }
        dk.MoveTo(dc, ziel);
    }
    if (abwurf && zeichnen) {
        // The drop's way is drawn as the stitches after the function are:
        // with the needle on, no longer as behind a trim or repeat jump.
        BeendeNadelabhaengigeAnzeige(dk);
        dk.LineTo(dc, ziel, FALSE);
        dk.DrawPaillette(dc, Gerundet(ziel), GetPaillettenModusAusCode(m_Parameter), kKeineFarbe);
        dk.MoveTo(dc, ziel);
    }
    WirkeAufKontext(dk);
    return 1;
}

void CSonderObject::WirkeAufKontext(CDarstellungsKontext& dk) const {
    BeendeNadelabhaengigeAnzeige(dk);
    switch (m_Funktion) {
    case kFunktionFadenschneiden:
        // The trim shows in how the next stitches are drawn; the trim mark
        // of the state belongs to the stitch data output.
        dk.m_dwFlags |= kHinterSchnitt;
        return;
    case kFunktionRapportsprung:
        dk.m_nRapportOffset += int8_t(m_Parameter) * dk.m_nRapportAbstand;
        dk.m_dwFlags |= kHinterRapportSprung;
        break;
    case kFunktionRapportSprung16:
        dk.m_nRapportOffset += int(m_Parameter) * dk.m_nRapportAbstand;
        break;
    default:
        break;
    }
    UebernimmZustand(dk.m_Zustand, m_Parameter);
}

int CDataStructObject::DrawKonstruktion(CDC*, CEingabeKontext*, int mode, CFloatVect) {
    return KonstruktionsErgebnis(mode);
}

int CDataStructObject::DrawStiche(CDC* dc, CFloatVect origin, CDarstellungsKontext* drawing) {
    if (dc == nullptr || drawing == nullptr) {
        return 1;
    }
    CDarstellungsKontext& dk = *drawing;
    const CFloatVect ziel = CTransform2D::Transform(dk.m_pTransform, m_Startpunkt + origin);
    if (dk.m_bPositionBekannt && (dk.m_dwFlags & DarstellungsFlag::Zeichnen) &&
        dk.IsNadelSichtbar()) {
        dk.LineTo(dc, ziel, FALSE);
    } else {
        dk.MoveTo(dc, ziel);
    }
    WirkeAufKontext(dk);
    return 1;
}

void CDataStructObject::WirkeAufKontext(CDarstellungsKontext& dk) const {
    dk.m_dwFlags &= ~kHinterSchnitt;
    if (IsRapport()) {
        dk.m_Zustand.m_Rapport = int16_t(m_Nummer);
        // The head count does not change within one repeat number here, so
        // the copies move by the jump alone.
        dk.m_nRapportOffset += int(m_Sprung) * dk.m_nRapportAbstand;
    }
}
