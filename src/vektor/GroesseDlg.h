#pragma once
// "Größenfestlegung": the real size of an imported drawing in millimetres.
// The DXF dialog also offers the size of one drawing unit, coupled to the
// width and height while "Höhe und Breite proportional" is checked, and
// remembers it under "Import_Files" / "DXF_Einheit".
//
// A drawing without extent along one axis (one straight line) has no ratio:
// the dialog then opens with the coupling off and the unit disabled.

#include "controls/ParaCancelButton.h"
#include "controls/ParaEditBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_DXF_GROESSE = 222;
constexpr int IDC_DXF_BREITE = 1506;
constexpr int IDC_DXF_HOEHE = 1507;
constexpr int IDC_DXF_PROPORTIONAL = 1508;
constexpr int IDC_DXF_EINHEIT = 1537;
constexpr int IDC_DXF_EINHEIT_TEXT = 1536;
constexpr int IDC_DXF_EINHEIT_MM = 1538;
constexpr int IDC_GROESSE_BREITE_TEXT = 1573;
constexpr int IDC_GROESSE_HOEHE_TEXT = 1574;
constexpr UINT IDD_META_GROESSE = 826;
constexpr int IDC_META_BREITE = 1553;
constexpr int IDC_META_HOEHE = 1554;
constexpr int IDC_META_PROPORTIONAL = 1555;

void AddGroesseDlgResources();

class CDXFGroesseDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr float kMax = 1999.9f;

    CDXFGroesseDlg(CWnd* parent, float extentX, float extentY);

    float GetWidth() const { return m_fBreite; }
    float GetHeight() const { return m_fHoehe; }
    float GetUnit() const { return m_fEinheit; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnBreiteGeaendert();
    void OnHoeheGeaendert();
    void OnEinheitGeaendert();
    void OnProportional();

private:
    bool HatVerhaeltnis() const { return m_fExtentX > 0 && m_fExtentY > 0; }
    bool Proportional() const;
    void ZeigeWerte();
    void EinheitAusHoehe();

    CParaEditBox m_Breite;
    CParaEditBox m_Hoehe;
    CParaEditBox m_Einheit;
    CParaCancelButton m_Abbrechen;
    float m_fHoehe = 100.0f;
    float m_fBreite = 100.0f;
    float m_fEinheit = 1.0f;
    float m_fExtentX;
    float m_fExtentY;
    float m_fVerhaeltnis = 1.0f;
    BOOL m_bMeldungVorher = FALSE;
    bool m_bSetzt = false;  // the dialog writes its own boxes
};

// The same question for a metafile, whose own size in millimetres is
// known: width and height only, coupled while 1555 is checked, nothing kept
// in the profile.
class CMetaGroesseDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr float kMax = 1999.9f;
    static constexpr float kMin = 1.0f;

    CMetaGroesseDlg(CWnd* parent, float breite, float hoehe);

    float GetWidth() const { return m_fBreite; }
    float GetHeight() const { return m_fHoehe; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnBreiteGeaendert();
    void OnHoeheGeaendert();
    void OnProportional();

private:
    bool Proportional() const;
    void ZeigeWerte();

    CParaEditBox m_Breite;
    CParaEditBox m_Hoehe;
    CParaCancelButton m_Abbrechen;
    float m_fHoehe;
    float m_fBreite;
    float m_fVerhaeltnis = 1.0f;
    BOOL m_bMeldungVorher = FALSE;
    bool m_bSetzt = false;
};
