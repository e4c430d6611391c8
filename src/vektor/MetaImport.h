#pragma once
// The metafile reader: enhanced metafiles (".emf") and Windows metafiles
// (".wmf", with or without the placeable header) become help lines in one
// group. Lines, polylines, polygons, Béziers, rectangles and path figures
// become polylines (path pieces that meet end to start joined into one);
// ellipses, round rectangles, arcs, chords and pies are circles squeezed
// into shape. The mapping records and saved states of the picture are
// followed; the size dialog fixes the real size, and the drawing is centred
// on the origin in 0.1 mm. A Windows metafile is converted and then walked
// twice: once to measure its drawing, once to import it.
//
// Records come checked by the platform layer (sizes and counts); a point
// that would lie beyond any design refuses its figure.

#include <memory>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "platform/core/String.h"
#include "platform/gdi/metafile/MetaFile.h"
#include "vektor/VektorImport.h"

class CHelplineBaustein;

constexpr UINT IDS_META_DATEITYP = 33100;
constexpr UINT IDS_META_OEFFNEN = 33103;
constexpr UINT IDS_META_TEXT = 33105;
constexpr UINT IDS_META_CLIPPING = 33107;

// One saved drawing state of EMR_SAVEDC.
struct CMetaDCState {
    CFloatVect viewportOrg{0, 0};
    CFloatVect viewportExt{1, 1};
    CFloatVect windowOrg{0, 0};
    CFloatVect windowExt{1, 1};
    bool fixedMapping = false;
    bool isotropic = false;
    CFloatVect position{0, 0};
};

class CMetaImport : public CVektorImport {
public:
    // A point beyond this (0.1 mm, 100 m) refuses its figure.
    static constexpr double kMaxDesign = 1.0e6;

    explicit CMetaImport(CWnd* view);
    ~CMetaImport() override;

    void Import(const CString& path);

    // The enumeration's record handler: nonzero to go on.
    int HandleRecord(const ENHMETARECORD* record);

protected:
    // The size dialog with the picture's size in mm; false on Cancel. Tests
    // and the fuzzer answer it without a window.
    virtual bool FrageGroesse(double breite, double hoehe, double& mmBreite, double& mmHoehe);

private:
    struct Box {
        double left = 100000, top = 100000, right = -100000, bottom = -100000;
    };

    // The steps of Import.
    bool ConvertWmf(const std::string& bytes);
    HENHMETAFILE PatchHeader(HENHMETAFILE converted);
    void Enumerate();
    // The record groups.
    bool HandleHeader(const ENHMETAHEADER& header);
    void HandleMapping(const ENHMETARECORD* record);
    void HandleObject(const ENHMETARECORD* record);
    void HandleClipping(const ENHMETARECORD* record);
    void HandleText();
    void HandleShape(const ENHMETARECORD* record);
    void HandlePoly(const ENHMETARECORD* record);
    void HandlePolyPoly(const ENHMETARECORD* record);
    void HandlePath(DWORD type);
    // The transform and its pieces.
    void RecalcTransform();
    void Isotropic();
    void FixedMappingEnds();
    CSFloatVect ToDesign(double x, double y, WORD kind = 1) const;
    void DesignBox(const RECTL& r, double& l, double& t, double& ri, double& b) const;
    // The box of the record's first four values; while measuring it only
    // widens the bounding box. False then, and for a record too short.
    bool BoxOrWiden(const DWORD* p, size_t werte, double& l, double& t, double& r, double& b);
    void Widen(double x, double y);
    void Widen(const CSFloatVectArray& points);
    // Shapes.
    void EllipseArc(double l, double t, double r, double b, double a0, double a1,
                    CSFloatVectArray& out);
    void HandleArc(const ENHMETARECORD* record);
    void HandleRoundRect(const ENHMETARECORD* record);
    // Figures.
    static void JoinFigures(CSFloatVectArray& l, CSFloatVectArray& p);
    void AddToPath(CSFloatVectArray& p);
    void FlushFigures();
    void Emit(const CSFloatVectArray& points);
    void Finish(CHelplineBaustein* line);
    bool Fits(const CSFloatVectArray& points) const;

    HENHMETAFILE m_hMeta = nullptr;
    bool m_bFromWmf = false;
    bool m_bMeasuring = false;
    CFloatVect m_DeviceUnit{1, 1};
    CFloatVect m_MmPerDevice{1, 1};
    CFloatVect m_Scale{1, 1};
    Box m_Frame{0, 0, 0, 0};
    Box m_Bounds;
    CFloatVect m_ViewportOrg{0, 0};
    CFloatVect m_ViewportExt{1, 1};
    CFloatVect m_WindowOrg{0, 0};
    CFloatVect m_WindowExt{1, 1};
    bool m_bFixedMapping = false;
    bool m_bIsotropic = false;
    CFloatVect m_Position{0, 0};
    CFloatVect m_CentreTerm{0, 0};
    CFloatVect m_UserScale{1, 1};
    CFloatVect m_Offset{0, 0};
    std::vector<CMetaDCState> m_States;
    std::vector<DWORD> m_Handles;
    std::vector<int> m_Colours;
    int m_nColour = -1;
    std::vector<std::unique_ptr<CSFloatVectArray>> m_Figures;
    bool m_bTextReported = false;
    bool m_bClipReported = false;
    bool m_bStopped = false;
};
