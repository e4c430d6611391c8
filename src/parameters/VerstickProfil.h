#pragma once
// Tie-in and tie-off profiles: the user-edited zigzag of points that shapes
// the securing stitches at the start or end of a stitch line. Profiles live
// in the program profile, section "Versticken", under keys formed from the
// profile's kind and number. The profile editor works in editor coordinates
// (600 by 500); the stitch computation reads them normalised (divided by 10,
// a tie-off mirrored along the line).

#include <cstdint>
#include <vector>

#include "platform/core/Array.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"

// The points of a profile, held by the caller.
using CVerstickPunktArray = CArray<CPoint, CPoint>;

class CDC;

class CVerstickProfil {
public:
    // A tie-in profile, number 0, without a name.
    CVerstickProfil() = default;
    CVerstickProfil(bool verstick, int32_t nummer);

    // Stores kind and number and forms the key prefix ("Verstick%d" for a
    // tie-off, "Anstick%d" for a tie-in profile).
    void Init(bool verstick, int32_t nummer);

    // The most height of the securing stitches; 70 when none is stored.
    int GetMaxHoehe() const;
    void SetMaxHoehe(int hoehe) const;

    static CSize GetEditGroesse() { return CSize(kEditBreite, kEditHoehe); }
    static int GetNormBreite() { return kEditBreite / kNormTeiler; }
    static int GetNormHoehe() { return kEditHoehe / kNormTeiler; }

    // Appends the default profile (33 points, editor coordinates).
    static void SetDefault(CVerstickPunktArray& points);
    // Replaces the array's content by the stored points and returns their
    // bounding rectangle (the null rectangle while no point widened it).
    CRect Load(CVerstickPunktArray& points) const;
    CRect LoadNormiert(CVerstickPunktArray& points) const;
    // False when the profile could not be written.
    bool Save(const CVerstickPunktArray& points) const;

    // The picker's picture of the profile number inside the rectangle:
    // the default profile in grey, the stored tie-in in black and tie-off
    // in red; a symbol for "no profile" for number 0 or below. TRUE.
    BOOL DrawPreview(CDC* pDC, const CRect& rect) const;

    bool bVerstick = false;
    int32_t Nummer = 0;
    CString Name;

private:
    static constexpr int kEditBreite = 600;
    static constexpr int kEditHoehe = 500;
    static constexpr int kNormTeiler = 10;

    CRect Lies(CVerstickPunktArray& points, bool normiert) const;
    // The points of the two stored lists into `gelesen`; their bounding box.
    CRect LiesPunkte(const CString& xWerte, const CString& yWerte, bool normiert,
                     std::vector<CPoint>& gelesen) const;
};
