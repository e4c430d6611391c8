#pragma once
// The ASCII DXF reader: the two-dimensional entities of a drawing (lines,
// polylines with bulges, traces, solids, circles, arcs, ellipses, cubic
// splines and block insertions) become polyline help lines in one group.
// DXF has no dependable unit, so the size dialog fixes the drawing's real
// size; the drawing is then scaled to 0.1 mm and centred on the origin.
//
// Every number is read in the "C" locale; a coordinate that is not finite
// or too large for a design refuses its entity. The counts of the file
// (codes 72, 73, 74, 90) are compared, never trusted for memory.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "platform/core/String.h"
#include "vektor/VektorImport.h"

class CBaustein;
class CHelplineBaustein;

constexpr UINT IDS_DXF_OEFFNEN = 33101;
constexpr UINT IDS_DXF_LESEFEHLER = 33102;
constexpr UINT IDS_DXF_NICHT_KUBISCH = 33149;
constexpr UINT IDS_DXF_PUNKTANZAHL = 33151;

class CDXF_Import : public CVektorImport {
public:
    // Nested insertions multiply; beyond these the import ends with 33102.
    static constexpr int kMaxLinien = 200000;
    static constexpr long kMaxPunkte = 10000000;

    CDXF_Import();
    ~CDXF_Import() override;

    void Import(const CString& path);

protected:
    // The size dialog with the drawing's extent in file units; false on
    // Cancel. Tests and the fuzzer answer it without a window.
    virtual bool FrageGroesse(double breite, double hoehe, double& mmBreite, double& mmHoehe);

private:
    struct Paar {
        int code = 0;
        std::string wert;
    };
    struct Block {
        std::string name;
        std::unique_ptr<CGruppe> gruppe;
    };

    void Reset();
    // Reads the next pair, or the one handed back; false at the end.
    bool LesePaar(Paar& paar);
    void Zurueck(const Paar& paar);
    // Gives every pair up to the next 0 pair (handed back) to the reader;
    // false at the end of the file.
    bool LeseBisNull(const std::function<void(const Paar&)>& paar);
    double Zahl(const std::string& wert);
    // The steps of Import.
    bool LeseHeader();
    void UeberspringeSektion();
    void LeseBloecke();
    void LeseEntities(CGruppe& ziel);
    // False when the file ended inside the entity.
    bool LeseEntity(const std::string& art, CGruppe& ziel);
    void Abschluss();
    bool FrageNachLesen();
    // Whether the drawing, scaled about its centre, stays within design values.
    bool PasstSkaliert() const;
    void Ausrichten();
    // The entity readers.
    bool LeseLinie(CGruppe& ziel);
    bool LeseViereck(CGruppe& ziel);
    bool LesePolyline(CGruppe& ziel);
    bool LeseLwPolyline(CGruppe& ziel);
    bool LeseKreis(CGruppe& ziel, bool bogen);
    bool LeseEllipse(CGruppe& ziel);
    bool LeseSpline(CGruppe& ziel);
    bool LeseInsert(CGruppe& ziel);
    void SchliessePolyline(CSFloatVectArray& punkte, double letzterBogen);
    // Gives the points to a new help line in the target; false for none.
    void NeueLinie(CGruppe& ziel, const CSFloatVectArray& punkte, int farbe);
    void FuegeHinzu(CGruppe& ziel, CBaustein* block);
    bool Gueltig(double v) const;

    bool LeseZeile(std::string& zeile);
    // Stores a vertex with its bulge; `offen` is the arc angle pending from
    // the vertex before.
    void SpeichereVertex(CSFloatVectArray& punkte, CFloatVect p, double bulge, double& offen);

    std::string m_Inhalt;
    size_t m_nPos = 0;
    bool m_bZurueck = false;
    Paar m_Zurueck;
    bool m_bUngueltig = false;  // a number of the current entity was refused
    bool m_bUeberlauf = false;

    std::vector<Block> m_Bloecke;
    CFloatVect m_Mitte;
    double m_dSkalaX = 1.0;
    double m_dSkalaY = 1.0;
    bool m_bGroesseNachLesen = true;
    bool m_bGleicheSkala = false;
    bool m_bNichtKubisch = false;
    bool m_bPunktAnzahlFalsch = false;
    long m_nLinien = 0;
    long m_nPunkte = 0;
};

// Arc points (kind 2) from p to q with the signed arc angle theta, the ends
// themselves not included; nothing when the centre is undefined.
void DxfBogenPunkte(const CFloatVect& p, const CFloatVect& q, double theta, CSFloatVectArray& out);
