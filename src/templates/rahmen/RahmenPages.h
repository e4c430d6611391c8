#pragma once
// The pages of the frame dialog. Each reads the dialog's settings when it is
// made and writes them back when it is left or the sheet is confirmed.

#include "controls/ParaEditBoxList.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "templates/KonturBild.h"

struct RahmenEinstellungen;

// The frame choice: the library combo and the frame list of the frame
// library, the frame's width and height.
class CRahmenPageAuswahl : public CPropertyPage {
public:
    explicit CRahmenPageAuswahl(RahmenEinstellungen& werte);

protected:
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FuelleRahmenListe();
    // Draws the outline of the frame selected in the list; the rectangle it
    // was drawn in, empty without one.
    CRect ZeigeRahmen();
    // Another frame chosen: the size fields show it as the library has it.
    void RahmenGewaehlt();
    void Uebernehmen();

    RahmenEinstellungen& m_Werte;
    CComboBox m_Libs;
    CListBox m_Rahmen;
    CKonturBild m_Bild;
    CParaEditBoxList m_Boxen;

public:
    // The outline drawn now (tests).
    const CSFloatVectArray& GetShownOutline() const { return m_Bild.GetKontur(); }
};

// An element page: the element's check box; the fill and the satin page
// also their needle, the satin page the border width. The running border is
// sewn with the satin border's needle, so only one page edits it.
class CRahmenElementPage : public CPropertyPage {
public:
    CRahmenElementPage(UINT templateId, int basis, RahmenEinstellungen& werte, BYTE element);

protected:
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    virtual bool HatNadel() const { return true; }
    virtual int LiesNadel() const { return 0; }
    virtual void SchreibeNadel(int /*nadel*/) {}
    bool HatBreite() const;

    RahmenEinstellungen& m_Werte;

private:
    void Uebernehmen();

    int m_Basis;  // the first control id of the page
    BYTE m_Element;
    CParaEditBoxList m_Boxen;
};

class CRahmenPageFuellung : public CRahmenElementPage {
public:
    explicit CRahmenPageFuellung(RahmenEinstellungen& werte);

protected:
    int LiesNadel() const override;
    void SchreibeNadel(int nadel) override;
};

class CRahmenPageRand : public CRahmenElementPage {
public:
    explicit CRahmenPageRand(RahmenEinstellungen& werte);

protected:
    int LiesNadel() const override;
    void SchreibeNadel(int nadel) override;
};

class CRahmenPageRandLinie : public CRahmenElementPage {
public:
    explicit CRahmenPageRandLinie(RahmenEinstellungen& werte);

protected:
    bool HatNadel() const override { return false; }
};
