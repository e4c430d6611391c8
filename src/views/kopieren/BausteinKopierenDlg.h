#pragma once
// Dialog 803 "Baustein kopieren": a repeated placement of blocks, each
// repetition starting where the previous one ended and turned by one more
// rotation step, with a scale and a slant. "Vorschau" draws the copies into
// the design view; OK hands the five values to the block tool, whose
// command inserts the copies.

#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/Transform2D.h"
#include "platform/ui/dialogs/Dialog.h"

class CDC;
class CObList;
class CView;

constexpr UINT IDD_BAUSTEIN_KOPIEREN = 803;
constexpr int IDC_BK_KIPPWINKEL = 1012;
constexpr int IDC_BK_WIEDERHOLUNG = 1013;
constexpr int IDC_BK_DREHWINKEL = 1015;
constexpr int IDC_BK_FAKTOR_X = 1034;
constexpr int IDC_BK_FAKTOR_Y = 1035;
constexpr int IDC_BK_VORSCHAU = 3;

// Enters the dialog's template (a language module carries its texts by id).
void AddBausteinKopierenResources();

class CBausteinKopierenDlg : public CDialog {
    DECLARE_DYNAMIC(CBausteinKopierenDlg)
    DECLARE_MESSAGE_MAP()
public:
    struct Werte {
        double faktorX = 100;  // percent
        double faktorY = 100;
        double kippwinkel = 0;  // degrees
        int wiederholung = 1;
        double drehwinkel = 0;  // degrees per repetition
    };

    explicit CBausteinKopierenDlg(CWnd* parent = nullptr);

    void SetView(CView* view) { m_pView = view; }
    void SetBlockList(CObList* liste) { m_pListe = liste; }
    void SetAnchor(const CFloatVect& anker) { m_Anker = anker; }

    // Draws the repetitions of the data blocks from the anchor into the
    // context; the end of the last one. `abbildungen`, when given, gets the
    // mapping of every block copy in drawing order.
    static CFloatVect ZeichneKopien(CDC* dc, const CObList& bloecke, CFloatVect anker, const Werte& werte,
                                    std::vector<CTransform2D>* abbildungen = nullptr);

    Werte m_Werte;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnVorschau();
    // Repaints the view at once, so that a preview drawn into it goes.
    void NeuZeichnen();

    CView* m_pView = nullptr;
    CObList* m_pListe = nullptr;
    CFloatVect m_Anker;
};
