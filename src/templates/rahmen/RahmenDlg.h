#pragma once
// The frame dialog "Rahmen": a sheet whose first page chooses a library and
// a frame of the frame library and whose element pages edit the frame
// block's fill, satin border and running border. The dialog holds its own
// copy of the frame settings; the frame library brings a block up to them
// through IRahmenParameter (CRahmenLib::ApplyToBlock).

#include "model/blocks/rahmen/RahmenBaustein.h"
#include "parameters/ParaSatz.h"
#include "parameters/RahmenLib.h"
#include "platform/core/String.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "templates/rahmen/RahmenPages.h"

// The frame settings the dialog edits.
struct RahmenEinstellungen {
    CString lib;
    CString name;
    BYTE elemente = kRahmenSatinRand;
    int randNadel = 1;
    int fuellNadel = 0;  // 0: the border needle
    WORD randBreite = 100;
    CParaSatz randPara;
    CParaSatz fuellPara;
    // The frame rectangle's width and height under the block's scale, mm;
    // 0 keeps the block's scale along that side.
    CFloatVect groesse;
    // The frame rectangle's corners as the library gave them to the block.
    CPoint ecke0;
    CPoint ecke1;
};

class CRahmenDlg : public CPropertySheet, public IRahmenParameter {
public:
    // Starts from the block's settings when one is given, else from a new
    // frame block's.
    explicit CRahmenDlg(const CRahmenBaustein* block = nullptr, CWnd* parent = nullptr);

    RahmenEinstellungen& Einstellungen() { return m_Werte; }
    const RahmenEinstellungen& Einstellungen() const { return m_Werte; }
    void ReadFromBlock(const CRahmenBaustein& block);

    // After OK: the chosen frame and its file; empty when none is chosen or
    // a name is not plain.
    CString GetChosenName() const { return m_Werte.name; }
    CString GetChosenPath() const;

    // The pages write the settings as they are left; a cancelled dialog
    // gets back those it started with.
    INT_PTR DoModal() override;

    CString GetRahmenName() const override { return m_Werte.name; }
    void SetRahmenName(const CString& name) override { m_Werte.name = name; }
    // True when a setting differs from the block's; a block that is no frame
    // block differs whenever its frame name does.
    bool DiffersFromBlock(IRahmenBlock& block) const override;
    // Writes the settings into the frame block, scales it to the size
    // through its transform and rebuilds its objects.
    void ApplyToBlock(IRahmenBlock& block) const override;

private:
    RahmenEinstellungen m_Werte;
    CRahmenPageAuswahl m_Auswahl;
    CRahmenPageFuellung m_Fuellung;
    CRahmenPageRand m_Rand;
    CRahmenPageRandLinie m_RandLinie;
};
