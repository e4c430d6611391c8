/*
 * Applies drags to the edited letter in two phases. While a drag runs, only its preview offset is
 * replaced, and the stored value stays untouched; the finishing call adds the distance and resets
 * the preview. The metric lines share one helper for this, whereas moving the letter also moves
 * its data block. The stretch and distort methods have empty bodies.
 */
#include "document/alphabet/AktuellerBuchstabe.h"

#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace {

// A finished drag goes into the value; an unfinished one is only shown.
void Addiere(double& wert, CFloatVect& zug, CFloatVect vorschau, double distanz, BOOL fertig) {
    // Previews replace each other and are never summed, so the finishing call must carry the whole
    // distance: previews of 2 and 5 followed by a finished 5 raise the value by 5.
    if (fertig != FALSE) {
        wert += distanz;
        zug = CFloatVect();
    } else {
        zug = vorschau;
    }
}

}  // namespace

// Sets the stored values only; offsets of a running drag stay as they are.
void AktuellerBuchstabe::SetMetrik(double vorbreite, double nachbreite, double grundlinie,
                                   double oberlaenge) {
    m_Vorbreite = vorbreite;
    m_Nachbreite = nachbreite;
    m_Grundlinie = grundlinie;
    m_Oberlaenge = oberlaenge;
}

void AktuellerBuchstabe::AddVorbreite(double distanz, BOOL fertig) {
    // The spaces before and after the letter are dragged along x, the base and ascender lines
    // along y.
    Addiere(m_Vorbreite, m_VorbreiteZug, CFloatVect(float(distanz), 0), distanz, fertig);
}

void AktuellerBuchstabe::AddNachbreite(double distanz, BOOL fertig) {
    Addiere(m_Nachbreite, m_NachbreiteZug, CFloatVect(float(distanz), 0), distanz, fertig);
}

void AktuellerBuchstabe::AddGrundlinie(double distanz, BOOL fertig) {
    Addiere(m_Grundlinie, m_GrundlinieZug, CFloatVect(0, float(distanz)), distanz, fertig);
}

void AktuellerBuchstabe::AddOberlaenge(double distanz, BOOL fertig) {
    Addiere(m_Oberlaenge, m_OberlaengeZug, CFloatVect(0, float(distanz)), distanz, fertig);
}

void AktuellerBuchstabe::Verschieben(CFloatVect weg, BOOL fertig) {
    // Returns before position and block are touched, so an abandoned drag leaves only the preview
    // offset behind.
    if (fertig == FALSE) {
        m_VerschiebenZug = weg;
        return;
    }
    m_Position = m_Position + weg;
    m_VerschiebenZug = CFloatVect();
    // Without a block the letter's position still moves.
    if (m_pBlock != nullptr) {
        m_pBlock->ClearMoved();
        m_pBlock->MoveBy(weg);
    }
}

void AktuellerBuchstabe::StreckeOberlaenge(double, BOOL) {}

void AktuellerBuchstabe::StreckeGrundlinie(double, BOOL) {}

void AktuellerBuchstabe::VerzerreOben(double, BOOL) {}

void AktuellerBuchstabe::VerzerreUnten(double, BOOL) {}

void AktuellerBuchstabe::VerzerreLinks(double, BOOL) {}

void AktuellerBuchstabe::VerzerreRechts(double, BOOL) {}
