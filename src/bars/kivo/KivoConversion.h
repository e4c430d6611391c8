#pragma once
// The automatic digitizing wizard: a picture becomes flat colour regions
// (page 1), the regions become vector contours and drawing lines (page 2),
// the contours become stitch objects in new data blocks (page 3). The sheet
// holds what the pages produce and hand on to each other, one zoom and pan
// state that every page shows, and which results are out of date. The
// caller constructs it on its stack with the design, hands in the picture
// and its rectangle, runs DoWizard and takes over the result it names.

#include <array>
#include <vector>

#include "model/blocks/liste/BausteinList.h"
#include "pictures/DibImage.h"
#include "platform/core/ObList.h"
#include "platform/core/Rect.h"
#include "platform/ui/dialogs/PropertySheet.h"

class CEDGE_RGBA;
class CEDGE_RGBA_List;
class CEdit_Doc;
class CProgressCtrl;
class CTransform2D;

class CKivoConversion : public CPropertySheet {
    DECLARE_DYNAMIC(CKivoConversion)
public:
    // What DoWizard answers (the end codes of the pages' buttons mapped).
    enum Ergebnis : int {
        kAbgebrochen = 0,      // Cancel, or any other end: nothing changes
        kOriginalbild = 1,     // keep the picture as it is
        kOptimiertesBild = 2,  // GetOptimizedImage replaces the picture
        kZeichnung = 3,        // the drawing-line list becomes drawing lines
        kPunchdaten = 4,       // the punch-block list becomes design blocks
    };
    // The end codes of the buttons that end the wizard early.
    static constexpr int kEndeOriginalbild = 1076;
    static constexpr int kEndeOptimiertesBild = 1077;
    static constexpr int kEndeZeichnung = 1724;

    explicit CKivoConversion(CEdit_Doc* doc);
    // Deletes the punch blocks and drawing lines still held, then the
    // contours.
    ~CKivoConversion() override;

    void SetSourceImage(const CDibImage& picture) { m_Quellbild.Assign(picture); }
    void SetPictureRect(int left, int top, int right, int bottom) {
        m_Bildrechteck.SetRect(left, top, right, bottom);
    }
    CRect GetPictureRect() const { return m_Bildrechteck; }
    CPoint GetPictureOrigin() const { return CPoint(m_Bildrechteck.left, m_Bildrechteck.top); }
    // Runs the three pages modally; 0 to 4 (Ergebnis). For every result but
    // 4 the design's colour table is as it was before: punching gives
    // colours needles before the user decides.
    int DoWizard();
    // false (the picture untouched) while page 1 never produced a picture.
    bool GetOptimizedImage(CDibImage& picture) const;
    // Deletes every contour with its point lists.
    void DeleteContours();

    // ---- page 2's conversion of the traced edges (KivoKonturen.cpp)
    // The number of points over all edges.
    static int CountEdgeNodes(const CEDGE_RGBA_List& list);
    // The hole edges of the edge's region, in list order, into work
    // (emptied first).
    static void CollectHoleEdges(const CEDGE_RGBA_List& list, const CEDGE_RGBA* edge,
                                 CObList& work);
    // Replaces the contours by those of the edges (pixel coordinates mapped
    // with t, y turned upward), sorted by width, largest first; true.
    bool ConvertEdgeList(const CEDGE_RGBA_List& list, const CTransform2D& t,
                         CProgressCtrl* progress);
    // One help line per point list of every contour, in its colour; true.
    bool BuildDrawingLines();

    // ---- what the pages share
    double m_dFarbToleranz = 0.0;  // page 1's "Toleranz" times 0.255
    int m_nSaeubern = 0;           // page 1's "Saeubern"
    CEdit_Doc* m_pDoc = nullptr;   // not owned
    CRect m_Bildrechteck;          // the picture in the design, 0.1 mm
    BYTE m_bBildNeu = 0;           // set by page 1 after every optimisation
    BYTE m_bVektorenNeu = 0;       // set by page 2 after every vectorisation
    BYTE m_bPunchdatenNeu = 0;     // set by page 3 after punching
    double m_dZoom = 1.0;
    CPoint m_Offset{0, 0};
    CObList m_Konturen{10};          // CVuzevedurdContour*, owned
    CBausteinList m_PunchBausteine;  // owned
    CBausteinList m_Zeichnung;       // owned
    CDibImage m_Quellbild;
    CDibImage m_OptimiertesBild;
    CDibImage m_Regionenbild;

    // The end code of DoWizard mapped to its result.
    static int ErgebnisFuerEnde(INT_PTR ende);

private:
    // The design's colour state that punching changes.
    struct Farbstand {
        std::vector<BYTE> kopfFarbe;
        std::vector<BYTE> kopfFarbeEx;
        std::vector<COLORREF> tabelle;
    };
    Farbstand SichereFarben() const;
    void StelleFarbenHer(const Farbstand& stand);
};
