#pragma once
// The picture block: a raster picture placed in a design as a template for
// punching. It is drawn under the stitches, transformed like any block,
// adjusted in brightness and saturation, given invisible colours and a fill
// colour, and traced: a click turns the coloured region under the cursor
// into construction help lines. The picture is referred to by its file name
// or stored inside the design.
//
// Two pictures: the source as loaded (or set from an image) and the display,
// the source rendered through the block transform and colour-adjusted; the
// display's palette carries the colour marks (kColorInvisible, and
// kColorBackground for the fill colour).
//
// Invariants: the local box is (0, -m_nHeight) to (m_nWidth, 0), moved by
// m_DisplayOffset after a transform; the picture hangs below and right of its
// origin. A missing picture (m_bMissing) keeps every archive value and draws
// nothing, so saving it again keeps its file name.

#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Transform2D.h"
#include "model/blocks/Baustein.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class CDibImage;
class CObList;
class CWnd;
class CEDGE_RGBA_List;

// The whole colour state of the display (undo of the colour commands): 256
// palette entries blue, green, red, flags, then the fill colour's index.
struct BildFarbZustand {
    BYTE m_Palette[256 * 4] = {};
    WORD m_nFuellfarbe = 0;
};

// The settings of the tracing, from the profile section "AutoTrace".
struct AutoTraceEinstellungen {
    int m_nUeberlappung = 10;  // the overlap distance is half of it
    int m_nToleranz = 10;
    int m_nSaeubern = 10;
    int m_nGlaetten = 50;
    int m_nUndither = 1;

    static AutoTraceEinstellungen AusProfil();
};

// One traced region: its colour, perimeter and area in design units, and
// its closed contours (outer first, then holes).
struct BildKonturGruppe {
    COLORREF m_Farbe = 0;
    double m_dUmfang = 0.0;
    double m_dFlaeche = 0.0;
    std::vector<CSFloatVectArray> m_Konturen;
};

class CBildBaustein : public CBaustein {
    DECLARE_SERIAL(CBildBaustein)

public:
    // The record version this writer stores when a picture is embedded, from
    // an image or reduced (2 otherwise).
    static constexpr WORD kVersion = 3;
    // The largest design size a 16-bit field holds (0.1 mm).
    static constexpr double kMaxDesignSize = 65535.0;
    // A traced region of less area than this (square design units) is noise.
    static constexpr double kMinSpurFlaeche = 50.0;
    // Below these a view transform counts as plain: the picture is drawn
    // only through such a transform (degrees, and percent of 100).
    static constexpr double kMaxAnsichtWinkel = 0.1;
    static constexpr double kMaxAnsichtSkalaAbweichung = 0.1;

    CBildBaustein();
    ~CBildBaustein() override;

    void CopyFrom(const CBildBaustein& source);

    // ---- loading and setting the picture
    // With an empty name and never loaded, the picture file dialog asks (its
    // boxes give embed and reduce); Cancel fails. The file must be a regular
    // file; an unreadable one shows the picture class's message. The first
    // load asks for the size ("Bild Skalierung"); later loads keep it.
    bool LoadPicture(const char* fileName, BOOL embed, BOOL reduceColors);
    // The same for a picture handed over as an image (scanner, clipboard):
    // stored in the design, never reduced. The option is not used.
    bool SetPicture(const CDibImage& image, int option);
    void SetSourceImage(const CDibImage& image);
    // The properties dialog's file and save-in-design choice.
    void SetDatei(const CString& fileName, BOOL embed) {
        m_sFileName = fileName;
        m_bEmbedded = embed ? 1 : 0;
    }
    // The display from the source through the block transform; 1.
    int RenderDisplay();
    // With an image the display becomes a copy of it (undo); without, the
    // display becomes the source again and the transform is dropped.
    void RestoreDisplay(const CDibImage* image);
    // Scales size and origin about the reference point; nothing while the
    // picture is transformed; whether it scaled.
    bool ScaleBy(double fx, double fy);

    // ---- colours
    void SetBrightnessSaturation(double brightness, double saturation);
    // "Farb-Intensität" on the display; whether OK stored new values.
    bool EditBrightnessSaturation(CWnd* window);
    double GetBrightness() const { return m_dBrightness; }
    double GetSaturation() const { return m_dSaturation; }
    // Both pictures to 8 bits, once.
    void ReduceColors();
    void ReduceTo256Colors() { ReduceColors(); }
    // "Unsichtbare Farben auswählen" on a copy of the display's palette;
    // whether the user took it (OK).
    bool EditColors();
    bool FarbenDialog() { return EditColors(); }
    void GetPalette(BildFarbZustand& state) const;
    void SetPalette(const BildFarbZustand& state);
    void GetFarbZustand(BildFarbZustand& state) const { GetPalette(state); }
    void SetFarbZustand(const BildFarbZustand& state) { SetPalette(state); }
    // Each display palette colour not yet in the 256 four-byte entries (by
    // the upper four bits of red, green and blue) goes into the first free
    // entry (fourth byte 0) with fourth byte 1.
    virtual void CollectPaletteColors(BYTE colours[256 * 4]) const;

    // ---- accessors
    bool IsIndexedColor() const;
    CDibImage* GetDisplayImage() const { return m_pDisplay; }
    CDibImage* GetOriginalImage() const { return m_pSource; }
    const CString& GetFileName() const { return m_sFileName; }
    BOOL IsMissing() const { return m_bMissing; }
    BOOL IsTransformed() const { return m_bTransformed; }
    BOOL IsEmbedded() const { return m_bEmbedded; }
    BOOL IsFromImage() const { return m_bFromImage; }
    BOOL IsReduced() const { return m_bReduceColors; }
    int GetPixelWidth() const { return m_nPixelWidth; }
    int GetPixelHeight() const { return m_nPixelHeight; }
    WORD GetWidth() const { return m_nWidth; }
    WORD GetHeight() const { return m_nHeight; }
    WORD GetRefWidth() const { return m_nRefWidth; }
    WORD GetRefHeight() const { return m_nRefHeight; }
    WORD GetFillColor() const { return m_nFillColor; }
    CPoint GetDisplayOffset() const { return m_DisplayOffset; }

    // ---- tracing
    // The region under the design point as help lines appended to the list
    // (which then owns them); false when none were made or the user
    // cancelled.
    bool AutoTrace(const CFloatVect& point, CObList& output);
    // The edges as groups sorted by decreasing perimeter; false when the
    // user cancelled (the groups then empty).
    static bool EdgesToContours(const CEDGE_RGBA_List* edges, const CTransform2D& pixelToDesign,
                                double overlap, std::vector<BildKonturGruppe>& groups);

    // ---- the building-block interface
    void Serialize(CArchive& ar) override;
    CBaustein* Clone() const override;
    // The picture keeps its transform values.
    void ResetTransform() override {}
    bool IsPicture() const override { return true; }
    int Draw(CDC* dc, CDarstellungsKontext* context) override;
    CTransform2D SetTransform(double scaleX, double scaleY, double angle, double slant) override;

private:
    // Both size pairs from design units, scaled down in proportion where
    // they would pass the 16-bit fields.
    void SetSizes(double width, double height);
    // The box from the displayed size and offset.
    void SetBoxFromSize();
    // Design units per source pixel in each direction; false without pixels.
    bool SourceScale(double& sx, double& sy) const;
    // The picture's own size in design units from its resolution.
    void OwnSize(const CDibImage& picture, double& width, double& height) const;
    // Load steps: the file into the source; the size (dialog on the first
    // load); the frame and display.
    bool ReadSource();
    void AskSize();
    void PlaceAfterLoad();
    // The display copies the source's pixels and keeps its own marks.
    void CopyPixelsKeepMarks();
    // The mark of the fill colour on its palette entry (none for an index
    // outside the palette).
    void MarkFillColor();
    // The pixel-space rendering matrix of a design-space block transform.
    CTransform2D PixelTransform(const CTransform2D& matrix, double sx, double sy) const;
    // Reading: the archive's picture, or the file looked up (with the
    // missing-picture question).
    void LoadStoredPicture(CArchive& ar);
    void LoadReferencedPicture();
    void ReadMarks(CArchive& ar);

    CDibImage* m_pSource = nullptr;
    CDibImage* m_pDisplay = nullptr;
    int32_t m_nPixelWidth = 0;
    int32_t m_nPixelHeight = 0;
    WORD m_nRefWidth = 0;
    WORD m_nRefHeight = 0;
    WORD m_nWidth = 0;
    WORD m_nHeight = 0;
    WORD m_nFillColor = 0;
    double m_dBrightness = 0.0;
    double m_dSaturation = 1.0;
    CString m_sFileName;
    int32_t m_bLoadedOnce = 0;
    int32_t m_bCopyDisplay = 1;
    int32_t m_bMissing = 0;
    int32_t m_bTransformed = 0;
    int32_t m_nTransformPixelX = 0;
    int32_t m_nTransformPixelY = 0;
    CPoint m_DisplayOffset{0, 0};
    BYTE m_bEmbedded = 0;
    BYTE m_bFromImage = 0;
    BYTE m_bReduceColors = 0;
};
