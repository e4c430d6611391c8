/*
 * Turns the help lines among a list of blocks into DXF text and stores it. DxfText collects the
 * leaves, joins the rectangles of the help lines for the header and then has each line sampled and
 * written as a polyline. The whole text is built in memory before WriteDXF opens the target, so
 * the file step deals only with finished text.
 */
#include "vektor/WriteDXF.h"

#include <algorithm>
#include <cstdio>

#include "geometry/FloatRect.h"
#include "geometry/Spline.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/hilfslinie/HelplineFarben.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "vektor/AciFarben.h"
#include "vektor/DXF_Import.h"
#include "vektor/VektorTexte.h"

namespace {

// The sampling of a curved segment: twenty steps, at most 100 units and at
// least 5 (or a quarter of the segment, or 1, for short ones).
constexpr double kSchritteJeSegment = 0.05;
constexpr double kMaxSchritt = 100.0;
constexpr double kMinSchritt = 5.0;
constexpr double kViertel = 0.25;
constexpr double kKleinsterSchritt = 1.0;
// No sample closer than this to the segment's end, which the next start
// or the end point gives.
constexpr double kEndAbstand = 1.0;

class DxfSchreiber {
public:
    void Zeile(const char* text) {
        m_Text += text;
        m_Text += "\r\n";
    }
    // DXF is a sequence of line pairs, a group code and then its value. Writing both through one
    // call keeps the pairs from getting out of step.
    void Paar(const char* code, const char* wert) {
        Zeile(code);
        Zeile(wert);
    }
    void Zahl(const char* code, double v) {
        char text[64];
        std::snprintf(text, sizeof(text), "%.2f", v);
        Paar(code, text);
    }
    std::string m_Text;
};

}  // namespace

// A length of 3000 gives 150 and is cut to 100; 1000 gives 50. Below 100 the twentieth falls under
// 5 and the quarter decides: 60 has a quarter of 15 and takes 5, 12 takes its quarter 3, and 2
// takes 1. The result is never below 1, which the sampling loop needs to come to an end.
double DxfSchritt(double laenge) {
    double schritt = laenge * kSchritteJeSegment;
    if (schritt > kMaxSchritt) {
        return kMaxSchritt;
    }
    if (schritt < kMinSchritt) {
        const double viertel = laenge * kViertel;
        schritt = viertel >= kMinSchritt         ? kMinSchritt
                  : viertel >= kKleinsterSchritt ? viertel
                                                 : kKleinsterSchritt;
    }
    return schritt;
}

namespace {

// Each segment adds its start knot and, when curved, samples inside it. Its end is left to the
// next segment's start or to the closing push after the loop, so joints are not doubled.
void Abtasten(const CSpline& kurve, std::vector<CFloatVect>& punkte) {
    CSFloatVectArray knoten;
    kurve.GetPoints(knoten);
    double s0 = 0.0;
    for (int i = 0; i < kurve.GetSegmentCount(); ++i) {
        const double laenge = kurve.GetSegmentLength(i);
        punkte.push_back(knoten.GetAt(i));
        if (!kurve.IsSegmentStraight(i)) {
            const double schritt = DxfSchritt(laenge);
            // A curved segment of length 12 has step 3 and gets samples at 3, 6 and 9; the bound
            // is 11.
            for (double d = schritt; d < laenge - kEndAbstand; d += schritt) {
                punkte.push_back(kurve.GetPoint(s0 + d, -1));
            }
        }
        // GetPoint measures from the start of the whole curve, so the lengths of the segments
        // passed are summed up.
        s0 += laenge;
    }
    punkte.push_back(kurve.GetPoint(kurve.GetLength(), -1));
}

void SchreibeLinie(DxfSchreiber& out, const CHelplineBaustein& linie) {
    CSFloatVectArray umriss;
    linie.GetOutline(umriss);
    CSpline kurve(umriss, false);
    if (kurve.GetSegmentCount() == 0) {
        return;
    }
    std::vector<CFloatVect> punkte;
    Abtasten(kurve, punkte);
    // A line colour of -1 is replaced by the inactive help-line colour before the nearest palette
    // index is sought.
    const COLORREF farbe =
        int(linie.GetLineColor()) != -1 ? linie.GetLineColor() : Helpline::GetLinienfarbeInaktiv();
    // The line counts as closed only when its first and last samples compare equal.
    const bool geschlossen = punkte.size() >= 2 && punkte.front() == punkte.back();
    out.Paar("0", "POLYLINE");
    out.Paar("66", "1");
    out.Paar("70", geschlossen ? "1" : "0");
    char index[16];
    std::snprintf(index, sizeof(index), "%d", NaechsteAciFarbe(farbe));
    out.Paar("62", index);
    for (const CFloatVect& p : punkte) {
        out.Paar("0", "VERTEX");
        out.Zahl("10", p.x);
        out.Zahl("20", p.y);
    }
    out.Paar("0", "SEQEND");
}

}  // namespace

// A null list is accepted and gives a file with zero extents and an empty ENTITIES section.
std::string DxfText(CObList* blocks) {
    CObList blaetter;
    if (blocks != nullptr) {
        for (POSITION pos = blocks->GetHeadPosition(); pos != nullptr;) {
            static_cast<CBaustein*>(blocks->GetNext(pos))->CollectLeaves(blaetter);
        }
    }
    std::vector<const CHelplineBaustein*> linien;
    CFloatRect ausdehnung(0, 0, 0, 0);
    for (POSITION pos = blaetter.GetHeadPosition(); pos != nullptr;) {
        auto* block = static_cast<CBaustein*>(blaetter.GetNext(pos));
        if (!block->IsHelpline()) {
            continue;
        }
        CFloatRect rect;
        block->GetStitchRect(rect);
        rect.NormalizeRect();
        // The first help line replaces the zero rectangle instead of joining it. Otherwise a line
        // from (100, 100) to (200, 200) would pull the origin into the extents.
        ausdehnung = linien.empty() ? rect : ausdehnung.Union(rect);
        linien.push_back(static_cast<const CHelplineBaustein*>(block));
    }
    ausdehnung.NormalizeRect();
    DxfSchreiber out;
    out.Paar("0", "SECTION");
    out.Paar("2", "HEADER");
    out.Paar("9", "$ACADVER");
    out.Paar("1", "AC1006");
    out.Paar("9", "$EXTMAX");
    out.Zahl("10", ausdehnung.Right());
    out.Zahl("20", ausdehnung.Bottom());
    out.Paar("9", "$EXTMIN");
    out.Zahl("10", ausdehnung.Left());
    out.Zahl("20", ausdehnung.Top());
    out.Paar("0", "ENDSEC");
    out.Paar("0", "SECTION");
    out.Paar("2", "ENTITIES");
    for (const CHelplineBaustein* linie : linien) {
        SchreibeLinie(out, *linie);
    }
    out.Paar("0", "ENDSEC");
    out.Paar("0", "EOF");
    return out.m_Text;
}

void WriteDXF(CObList* blocks, const CString& path) {
    const std::string text = DxfText(blocks);
    CAtomicFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
        ZeigeVektorMeldung(IDS_DXF_OEFFNEN);
        return;
    }
    try {
        file.Write(text.data(), UINT(text.size()));
        // Close is inside the try as well, so an exception from it also leads to Abort and the
        // message.
        file.Close();
    } catch (const CException&) {
        file.Abort();
        ZeigeVektorMeldung(IDS_DXF_OEFFNEN);
    }
}
