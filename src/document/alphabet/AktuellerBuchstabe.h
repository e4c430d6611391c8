#pragma once
// The letter the alphabet editor edits: its data block, its position and
// its metric lines (the space before and after it, its base line and its
// ascender line), each with the offset of a drag not yet finished.

#include "geometry/FloatVect.h"
#include "platform/core/Types.h"

class CDatenBaustein;

class AktuellerBuchstabe {
public:
    AktuellerBuchstabe() = default;
    explicit AktuellerBuchstabe(CDatenBaustein* block) : m_pBlock(block) {}

    CDatenBaustein* GetBlock() const { return m_pBlock; }
    // The block after an undo step put a copy of it in its place.
    void SetBlock(CDatenBaustein* block) { m_pBlock = block; }
    CFloatVect GetPosition() const { return m_Position; }
    double GetVorbreite() const { return m_Vorbreite; }
    double GetNachbreite() const { return m_Nachbreite; }
    double GetGrundlinie() const { return m_Grundlinie; }
    double GetOberlaenge() const { return m_Oberlaenge; }
    void SetMetrik(double vorbreite, double nachbreite, double grundlinie, double oberlaenge);

    // A finished drag (fertig set) adds the distance to the line and clears
    // its drag offset; an unfinished one only stores the drag offset.
    void AddVorbreite(double distanz, BOOL fertig);
    void AddNachbreite(double distanz, BOOL fertig);
    void AddGrundlinie(double distanz, BOOL fertig);
    void AddOberlaenge(double distanz, BOOL fertig);
    // Moves the letter with its block, or stores the drag offset.
    void Verschieben(CFloatVect weg, BOOL fertig);

    // Stretching the letter's content to its base or ascender line and
    // distorting it at its sides. Their geometry is not settled yet: they
    // change nothing.
    void StreckeOberlaenge(double distanz, BOOL fertig);
    void StreckeGrundlinie(double distanz, BOOL fertig);
    void VerzerreOben(double distanz, BOOL fertig);
    void VerzerreUnten(double distanz, BOOL fertig);
    void VerzerreLinks(double distanz, BOOL fertig);
    void VerzerreRechts(double distanz, BOOL fertig);

    // The drag offsets (previews while dragging).
    CFloatVect m_VorbreiteZug;
    CFloatVect m_NachbreiteZug;
    CFloatVect m_GrundlinieZug;
    CFloatVect m_OberlaengeZug;
    CFloatVect m_VerschiebenZug;

private:
    CDatenBaustein* m_pBlock = nullptr;  // the letter's block; not owned
    CFloatVect m_Position;
    double m_Vorbreite = 0.0;
    double m_Nachbreite = 0.0;
    double m_Grundlinie = 0.0;
    double m_Oberlaenge = 0.0;
};
