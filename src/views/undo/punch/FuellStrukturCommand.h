#pragma once
// The structure lines of a complex fill as undoable steps: stitch-direction
// lines (stitch layers), cut lines, overlap areas and interlock lines, drawn
// by hand or calculated. All but the stitch layer, which has an exact
// inverse, are kept as copies of the whole fill.

#include <cstdint>

#include "model/EingabeKontext.h"
#include "views/undo/punch/PunchUndoCommand.h"

class CAlphEditDoc;
class COutlineObject;

class StichlagenCommand : public PunchUndoCommand {
public:
    // Design points; a special flag not 0 draws a special-layer line.
    StichlagenCommand(CFloatVect erster, CFloatVect zweiter, int16_t sonder);
    bool Do(CVuqView* view) override;
    // Deletes the line the after snapshot makes current: the line added.
    bool Undo(CVuqView* view) override;
    bool Redo(CVuqView* view) override;

private:
    CFloatVect m_Erster;
    CFloatVect m_Zweiter;
    int16_t m_nSonder;
};

// The fill copied before the change, its operation in Aendere.
class FuellStrukturBasis : public PunchObjektCommand {
public:
    bool Do(CVuqView* view) override;

protected:
    // Whether the step needs a current block besides the object.
    virtual bool BrauchtBlock() const { return true; }
    // Whether the object must be a complex fill.
    virtual bool NurFuellung() const { return false; }
    virtual bool Aendere(CDatenBaustein* block, CEingabeKontext* context) = 0;
    virtual bool MitBlockUpdate() const { return true; }
    virtual bool MitGummiband() const { return false; }
    static COutlineObject* Fuellung(const CEingabeKontext* context);
};

class KonturschnittCommand : public FuellStrukturBasis {
public:
    KonturschnittCommand(CFloatVect erster, CFloatVect zweiter);

private:
    bool Aendere(CDatenBaustein* block, CEingabeKontext* context) override;
    bool MitGummiband() const override { return true; }
    CFloatVect m_Erster;
    CFloatVect m_Zweiter;
};

class StichlageLoeschenCommand : public FuellStrukturBasis {
public:
    StichlageLoeschenCommand();

private:
    bool Aendere(CDatenBaustein* block, CEingabeKontext* context) override;
    bool MitBlockUpdate() const override { return false; }
    bool MitGummiband() const override { return true; }
};

class SchnittLoeschenCommand : public FuellStrukturBasis {
public:
    SchnittLoeschenCommand();

private:
    bool Aendere(CDatenBaustein* block, CEingabeKontext* context) override;
    bool MitGummiband() const override { return true; }
};

class SchnittDurchfuehrenCommand : public FuellStrukturBasis {
public:
    SchnittDurchfuehrenCommand();

private:
    bool BrauchtBlock() const override { return false; }
    bool Aendere(CDatenBaustein* block, CEingabeKontext* context) override;
};

class UeberlappungCommand : public FuellStrukturBasis {
public:
    UeberlappungCommand();

private:
    bool BrauchtBlock() const override { return false; }
    bool Aendere(CDatenBaustein* block, CEingabeKontext* context) override;
};

class SchnitteBerechnenCommand : public FuellStrukturBasis {
public:
    SchnitteBerechnenCommand();

private:
    bool BrauchtBlock() const override { return false; }
    bool Aendere(CDatenBaustein* block, CEingabeKontext* context) override;
};

class LagenBerechnenCommand : public FuellStrukturBasis {
public:
    LagenBerechnenCommand();

private:
    bool BrauchtBlock() const override { return false; }
    bool Aendere(CDatenBaustein* block, CEingabeKontext* context) override;
};

class ParalleleVerzahnungCommand : public FuellStrukturBasis {
public:
    explicit ParalleleVerzahnungCommand(double abstand);

private:
    bool BrauchtBlock() const override { return false; }
    bool NurFuellung() const override { return true; }
    bool Aendere(CDatenBaustein* block, CEingabeKontext* context) override;
    double m_Abstand;
};

class VerzahnungBerechnenCommand : public FuellStrukturBasis {
public:
    VerzahnungBerechnenCommand(double verzahnt, double unverzahnt);

private:
    bool NurFuellung() const override { return true; }
    bool Aendere(CDatenBaustein* block, CEingabeKontext* context) override;
    double m_Verzahnt;
    double m_Unverzahnt;
};

class VerzahnungAutomatikCommand : public FuellStrukturBasis {
public:
    explicit VerzahnungAutomatikCommand(BOOL entfernen);

private:
    bool NurFuellung() const override { return true; }
    bool Aendere(CDatenBaustein* block, CEingabeKontext* context) override;
    BYTE m_bEntfernen;
};

// The alphabet editor's calculations of the letter outline's stitch layers
// or cuts, kept as copies of the outline. Without an error the view goes to
// the edit level of what was calculated.
class AlphBerechnenBasis : public PunchObjektCommand {
public:
    bool Do(CVuqView* view) override;

protected:
    // The calculation; its shown error code out.
    virtual bool Berechne(CAlphEditDoc* doc, CDataObject* object, int* fehler) = 0;
    virtual int Ebene() const = 0;
};

class AlphLagenBerechnenCommand : public AlphBerechnenBasis {
public:
    AlphLagenBerechnenCommand();

private:
    bool Berechne(CAlphEditDoc* doc, CDataObject* object, int* fehler) override;
    int Ebene() const override { return kModusStichlagen; }
};

class AlphSchnitteBerechnenCommand : public AlphBerechnenBasis {
public:
    AlphSchnitteBerechnenCommand();

private:
    // Fails only when neither a result came nor the outline changed.
    bool Berechne(CAlphEditDoc* doc, CDataObject* object, int* fehler) override;
    int Ebene() const override { return kModusSchnitte; }
};
