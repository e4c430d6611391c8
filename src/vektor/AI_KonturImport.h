#pragma once
// Drawings in the PostScript-based Illustrator format (up to version 7):
// CAI_Import reads the file line by line and calls one hook per operator;
// CAI_KonturImport builds a contour per painted path from them and turns
// the contours into polyline help lines in 0.1 mm, with their stroke or
// fill colours, centred on the file's bounding box.
//
// A line whose operands are missing, not numeric, not finite or too large
// for a design is ignored; reading goes on.

#include <string>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "platform/core/ObList.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "vektor/VektorImport.h"

class CFloatVectArray;

constexpr UINT IDS_AI_VERSION = 33148;

// One painted path.
class CAI_Kontur : public CObject {
public:
    CSFloatVectArray m_Punkte;  // 0.1 mm
    COLORREF m_Linienfarbe = 0;
    COLORREF m_Fuellfarbe = 0xFFFFFF;
    BYTE m_bGefuellt = 0;
    BYTE m_bGestrichen = 0;
};

// The finished contours; it does not delete them.
class CAI_KonturList : public CObList {};

class CAI_Import {
public:
    // Result of Parse.
    enum ParseErgebnis : int { kGelesen = 1, kBildAbgelehnt = 2 };
    // A file value in PostScript points is this many 0.1 mm (254 / 72).
    static constexpr float kEinheit = 3.5277777f;

    explicit CAI_Import(const CString& path);
    virtual ~CAI_Import() = default;

    int Parse(CObList& out);
    const CRect& GetBoundingBox() const { return m_BoundingBox; }

    // Line reading and operands, as the hooks' callers use them.
    // The line's length, or -1 when the end of the file was reached.
    int ReadLine(CString& line);
    static bool IsNumberLine(const CString& line, BYTE n);
    // False, with out unchanged, when the line does not start with n numbers
    // whose design values fit.
    static bool ReadNumbers(const CString& line, CSFloatVectArray& out, BYTE n);

protected:
    virtual void ClearPath() {}
    virtual void LineTo(float, float) {}
    virtual void MoveTo(float, float) {}
    virtual void CurveTo(CSFloatVectArray&, BYTE) {}
    virtual void SetStrokeCMYK(float, float, float, float) {}
    virtual void SetFillCMYK(float, float, float, float) {}
    virtual void SetStrokeRGB(float, float, float) {}
    virtual void SetFillRGB(float, float, float) {}
    virtual void SetLineWidth(float) {}
    virtual void SetFillGray(float) {}
    virtual void SetStrokeGray(float) {}
    virtual void SetFillOverprint() {}
    virtual void SetStrokeOverprint() {}
    virtual void CloseFillStroke() {}
    virtual void FillStroke() {}
    virtual void CloseStroke() {}
    virtual void Stroke() {}
    virtual void CloseFill() {}
    virtual void Fill() {}
    virtual void BeginGroup() {}
    virtual void EndGroup() {}
    virtual void TakeContours(CObList&) {}

    bool m_bOffen = false;

private:
    enum class Zeile { Weiter, Ende, Bild };
    void LeseBoundingBox();
    void Kommentar(const CString& line, bool& ende);
    Zeile Operator(const CString& line);
    bool BlockOffen() const;
    void Malen(char op);

    std::string m_Inhalt;
    size_t m_nPos = 0;
    CString m_strPath;
    CRect m_BoundingBox{0, 0, 0, 0};
    BYTE m_bPinselMuster = 0;
    BYTE m_bPlugin = 0;
    BYTE m_bMuster = 0;
    BYTE m_bKommentarKopf = 1;
    BYTE m_bProlog = 1;
    BYTE m_bStern = 0;
    BYTE m_bSetup = 0;
    BYTE m_bEpsf = 0;
    bool m_bPostScript = false;
};

class CAI_KonturImport : public CAI_Import, public CVektorImport {
public:
    explicit CAI_KonturImport(const CString& path);
    ~CAI_KonturImport() override;

    void Import();

protected:
    void ClearPath() override;
    void LineTo(float x, float y) override;
    void MoveTo(float x, float y) override;
    void CurveTo(CSFloatVectArray& points, BYTE form) override;
    void SetStrokeCMYK(float c, float m, float y, float k) override;
    void SetFillCMYK(float c, float m, float y, float k) override;
    void SetStrokeRGB(float r, float g, float b) override;
    void SetFillRGB(float r, float g, float b) override;
    void SetFillGray(float g) override;
    void SetStrokeGray(float g) override;
    void CloseFillStroke() override;
    void FillStroke() override;
    void CloseStroke() override;
    void Stroke() override;
    void CloseFill() override;
    void Fill() override;
    void TakeContours(CObList& out) override;
    virtual void FinishPath();

private:
    void AddPoint(const CFloatVect& p, WORD kind);

    BYTE m_bLetzteGerade = 0;
    BYTE m_bLetzteKurve = 0;
    BYTE m_bMoveOffen = 0;
    CFloatVect m_Vorher{0, 0};
    CFloatVect m_Aktuell{0, 0};
    CAI_Kontur m_Pfad;
    CAI_KonturList m_Konturen;
};

// The five points (all curve points) a cubic Bézier segment is drawn
// through: its ends and the points at t = 0.1, 0.5 and 0.9.
void FlattenBezier(const CFloatVect& p0, const CFloatVect& p1, const CFloatVect& p2,
                   const CFloatVect& p3, CSFloatVectArray& out);
