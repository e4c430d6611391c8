#include "vektor/AI_KonturImport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/core/Tick.h"
#include "platform/core/Trace.h"
#include "platform/ui/CmdTarget.h"
#include "vektor/VektorTexte.h"

namespace {

// The bounding-box comment is looked for in the first lines only.
constexpr int kKopfZeilen = 41;
// A turn sharper than this makes the point a corner (degrees).
constexpr double kEckWinkel = 5.0;
// A line to within this of the current point after a curve adds nothing.
constexpr double kGleicherPunkt = 0.001;
// As the DXF reader: 100 km, the help line's largest radius, leaves room
// for extents computed around a 32-bit coordinate.
constexpr double kMaxDesignWert = CHelplineBaustein::kMaxRadius;

int R(double v) {
    return int(std::round(v));
}

COLORREF Rgb(double r, double g, double b) {
    const auto kanal = [](double v) { return COLORREF(std::clamp(R(v * 255), 0, 255)); };
    return kanal(r) | (kanal(g) << 8) | (kanal(b) << 16);
}

COLORREF Cmyk(double c, double m, double y, double k) {
    return Rgb(1 - std::min(1.0, c + k), 1 - std::min(1.0, m + k), 1 - std::min(1.0, y + k));
}

bool Enthaelt(const CString& line, const char* text) {
    return std::strstr(line, text) != nullptr;
}

// The blank-separated tokens of the line (tabs are no separators).
std::vector<std::string> Tokens(const CString& line, size_t n) {
    std::vector<std::string> tokens;
    const std::string s(line);
    size_t i = 0;
    while (tokens.size() < n && i < s.size()) {
        while (i < s.size() && s[i] == ' ') {
            ++i;
        }
        const size_t a = i;
        while (i < s.size() && s[i] != ' ') {
            ++i;
        }
        if (i > a) {
            tokens.push_back(s.substr(a, i - a));
        }
    }
    return tokens;
}

CFloatVect Bezier(const CFloatVect& p0, const CFloatVect& p1, const CFloatVect& p2,
                  const CFloatVect& p3, double t) {
    const auto lerp = [t](const CFloatVect& a, const CFloatVect& b) { return a + (b - a) * t; };
    const CFloatVect a = lerp(p0, p1), b = lerp(p1, p2), c = lerp(p2, p3);
    const CFloatVect d = lerp(a, b), e = lerp(b, c);
    return lerp(d, e);
}

}  // namespace

void FlattenBezier(const CFloatVect& p0, const CFloatVect& p1, const CFloatVect& p2,
                   const CFloatVect& p3, CSFloatVectArray& out) {
    out.Add(CSFloatVect(p0, kArtKurve));
    for (double t : {0.1, 0.5, 0.9}) {
        out.Add(CSFloatVect(Bezier(p0, p1, p2, p3, t), kArtKurve));
    }
    out.Add(CSFloatVect(p3, kArtKurve));
}

// ---- the reader ------------------------------------------------------------

CAI_Import::CAI_Import(const CString& path) : m_strPath(path) {
    m_bOffen = LeseVektorDatei(path, m_Inhalt);
    if (m_bOffen) {
        LeseBoundingBox();
    }
}

int CAI_Import::ReadLine(CString& line) {
    const size_t n = m_Inhalt.size();
    size_t ende = m_nPos;
    while (ende < n && m_Inhalt[ende] != '\r' && m_Inhalt[ende] != '\n') {
        ++ende;
    }
    std::string text = m_Inhalt.substr(m_nPos, ende - m_nPos);
    const bool amEnde = ende >= n;
    m_nPos = ende;
    if (m_nPos < n) {
        ++m_nPos;
        if (m_nPos < n && m_Inhalt[m_nPos] == '\n') {
            ++m_nPos;  // CR LF, and LF LF, are one break
        }
    }
    line = text.c_str();
    line.Trim();
    return amEnde ? -1 : line.GetLength();
}

bool CAI_Import::IsNumberLine(const CString& line, BYTE n) {
    const std::vector<std::string> tokens = Tokens(line, n);
    if (tokens.size() < n) {
        return false;
    }
    return std::all_of(tokens.begin(), tokens.end(), [](const std::string& t) {
        return t.find_first_not_of("0123456789-.") == std::string::npos;
    });
}

bool CAI_Import::ReadNumbers(const CString& line, CSFloatVectArray& out, BYTE n) {
    if (!IsNumberLine(line, n)) {
        return false;
    }
    const std::vector<std::string> tokens = Tokens(line, n);
    std::vector<double> werte;
    for (const std::string& t : tokens) {
        const double v = VektorZahl(t);
        if (!std::isfinite(v) || std::abs(v * kEinheit) > kMaxDesignWert) {
            return false;
        }
        werte.push_back(v);
    }
    out.RemoveAll();
    for (size_t i = 0; i < werte.size(); i += 2) {
        out.Add(CSFloatVect(werte[i], i + 1 < werte.size() ? werte[i + 1] : 0.0, 0));
    }
    return true;
}

void CAI_Import::LeseBoundingBox() {
    static constexpr char kSchluessel[] = "%%BoundingBox:";
    CString line;
    for (int i = 0; i < kKopfZeilen; ++i) {
        const int laenge = ReadLine(line);
        if (Enthaelt(line, "%") && Enthaelt(line, kSchluessel)) {
            const std::string s(line);
            CString rest = s.substr(s.find(kSchluessel) + std::strlen(kSchluessel)).c_str();
            rest.TrimLeft();
            rest += " ";
            CSFloatVectArray zahlen;
            if (ReadNumbers(rest, zahlen, 4)) {
                const CSFloatVect a = zahlen.GetAt(0), b = zahlen.GetAt(1);
                m_BoundingBox = CRect(R(a.x * kEinheit), R(a.y * kEinheit), R(b.x * kEinheit),
                                      R(b.y * kEinheit));
            }
            break;
        }
        if (laenge < 0) {
            break;
        }
    }
    m_nPos = 0;
}

bool CAI_Import::BlockOffen() const {
    return m_bKommentarKopf || m_bProlog || m_bSetup || m_bMuster || m_bPinselMuster || m_bPlugin;
}

void CAI_Import::Kommentar(const CString& line, bool& ende) {
    struct Schalter {
        const char* text;
        BYTE* feld;
        BYTE wert;
    };
    if (Enthaelt(line, "%EOF")) {
        ende = true;
        return;
    }
    if (Enthaelt(line, "%!PS-Adobe")) {
        m_bPostScript = true;
        return;
    }
    const Schalter schalter[] = {
        {" EPSF", &m_bEpsf, 1},
        {"%%EndComments", &m_bKommentarKopf, 0},
        {"%%EndProlog", &m_bProlog, 0},
        {"%%BeginPattern", &m_bMuster, 1},
        {"%%EndPattern", &m_bMuster, 0},
        {"%%BeginSetup", &m_bSetup, 1},
        {"%%EndSetup", &m_bSetup, 0},
        {"%%PageTrailer", nullptr, 0},
        {"%%Trailer", nullptr, 0},
        {"_BeginBrushPattern", &m_bPinselMuster, 1},
        {"_EndBrushPattern", &m_bPinselMuster, 0},
        {"_BeginPluginObject", &m_bPlugin, 1},
        {"_EndPluginObject", &m_bPlugin, 0},
    };
    for (const Schalter& s : schalter) {
        if (Enthaelt(line, s.text)) {
            if (s.feld != nullptr) {
                *s.feld = s.wert;
            }
            return;
        }
    }
}

void CAI_Import::Malen(char op) {
    switch (op) {
        case 'b':
            CloseFillStroke();
            break;
        case 'B':
            FillStroke();
            break;
        case 's':
            CloseStroke();
            break;
        case 'S':
        case 'n':
        case 'N':
            Stroke();
            break;
        case 'f':
            CloseFill();
            break;
        case 'F':
            Fill();
            break;
        case 'u':
            BeginGroup();
            break;
        case 'U':
            EndGroup();
            break;
        default:
            break;
    }
}

CAI_Import::Zeile CAI_Import::Operator(const CString& line) {
    const int n = line.GetLength();
    if (n == 1) {
        Malen(line[0]);
        return Zeile::Weiter;
    }
    char op = line[n - 1];
    int operanden = -1;  // the five-operand colour forms unless set
    if (line[n - 2] != ' ') {
        if (n < 3 || line[n - 3] != ' ' || line[n - 2] != 'X') {
            return Zeile::Weiter;
        }
        if (op == 'x' || op == 'a') {
            op = 'x';
        } else if (op == 'X' || op == 'A') {
            op = 'X';
        } else {
            return Zeile::Weiter;
        }
        operanden = 3;
    }
    if (Enthaelt(line, " w ")) {
        return Zeile::Weiter;
    }
    CSFloatVectArray z;
    const auto lies = [&](BYTE anzahl) { return ReadNumbers(line, z, anzahl); };
    switch (op) {
        case 'm':
            if (lies(2))
                MoveTo(z[0].x, z[0].y);
            break;
        case 'L':
        case 'l':
            if (lies(2))
                LineTo(z[0].x, z[0].y);
            break;
        case 'c':
        case 'C':
            if (lies(6))
                CurveTo(z, 0);
            break;
        case 'v':
        case 'V':
            if (lies(4))
                CurveTo(z, 1);
            break;
        case 'y':
        case 'Y':
            if (lies(4))
                CurveTo(z, 2);
            break;
        case 'g':
            if (lies(1))
                SetFillGray(z[0].x);
            break;
        case 'G':
            if (lies(1))
                SetStrokeGray(z[0].x);
            break;
        case 'k':
            if (lies(4))
                SetFillCMYK(z[0].x, z[0].y, z[1].x, z[1].y);
            break;
        case 'K':
            if (lies(4))
                SetStrokeCMYK(z[0].x, z[0].y, z[1].x, z[1].y);
            break;
        case 'O':
            if (lies(1) && R(z[0].x) == 1)
                SetFillOverprint();
            break;
        case 'R':
            if (lies(1) && R(z[0].x) == 1)
                SetStrokeOverprint();
            break;
        case 'x':
        case 'X': {
            // A custom colour's name in brackets and the blank behind it go.
            CString ohneName = line;
            const int auf = ohneName.Find('(');
            const int zu = ohneName.Find(')');
            if (auf >= 0 && zu > auf) {
                ohneName =
                    ohneName.Left(auf) + ohneName.Mid(std::min(zu + 2, ohneName.GetLength()));
            }
            const bool fuellen = op == 'x';
            if (operanden == 3) {
                if (ReadNumbers(ohneName, z, 3)) {
                    fuellen ? SetFillRGB(z[0].x, z[0].y, z[1].x)
                            : SetStrokeRGB(z[0].x, z[0].y, z[1].x);
                }
            } else if (ReadNumbers(ohneName, z, 5)) {
                const float t = 1 - z[2].x;
                fuellen ? SetFillCMYK(z[0].x * t, z[0].y * t, z[1].x * t, z[1].y * t)
                        : SetStrokeCMYK(z[0].x * t, z[0].y * t, z[1].x * t, z[1].y * t);
            }
            break;
        }
        case '*':
            if (m_bStern) {
                m_bStern = 0;
                ClearPath();
            } else {
                m_bStern = 1;
            }
            break;
        default:
            break;
    }
    return Zeile::Weiter;
}

int CAI_Import::Parse(CObList& out) {
    const DWORD start = GetTickCount();
    if (!m_bOffen) {
        return kGelesen;
    }
    m_nPos = 0;
    m_bStern = 0;
    CString line;
    bool ende = false;
    while (!ende) {
        ende = ReadLine(line) < 0;
        if (Enthaelt(line, "%")) {
            Kommentar(line, ende);
            continue;
        }
        if (line.IsEmpty()) {
            continue;
        }
        if (m_bEpsf && (Enthaelt(line, " colorimage ") || Enthaelt(line, " imagemask ") ||
                        Enthaelt(line, " image "))) {
            CObList verworfen;
            TakeContours(verworfen);
            for (POSITION pos = verworfen.GetHeadPosition(); pos != nullptr;) {
                delete verworfen.GetNext(pos);
            }
            return kBildAbgelehnt;
        }
        if (BlockOffen()) {
            continue;
        }
        Operator(line);
    }
    TakeContours(out);
    if (out.IsEmpty() && !m_bPostScript) {
        ZeigeVektorMeldung(IDS_AI_VERSION);
    }
    const DWORD ms = GetTickCount() - start;
    TRACE("%s %d:%02d.%03d min\n\r", "AI Lesen", int(ms / 60000), int(ms / 1000 % 60),
          int(ms % 1000));
    return kGelesen;
}

// ---- the path builder ------------------------------------------------------

CAI_KonturImport::CAI_KonturImport(const CString& path) : CAI_Import(path), CVektorImport(nullptr) {
    AddVektorResources();
}

CAI_KonturImport::~CAI_KonturImport() {
    for (POSITION pos = m_Konturen.GetHeadPosition(); pos != nullptr;) {
        delete m_Konturen.GetNext(pos);
    }
}

void CAI_KonturImport::AddPoint(const CFloatVect& p, WORD kind) {
    m_Pfad.m_Punkte.Add(CSFloatVect(p.x * kEinheit, p.y * kEinheit, kind));
}

void CAI_KonturImport::ClearPath() {
    m_Pfad.m_Punkte.RemoveAll();
}

void CAI_KonturImport::MoveTo(float x, float y) {
    m_bLetzteGerade = 0;
    m_bLetzteKurve = 0;
    m_Pfad.m_Punkte.RemoveAll();
    m_bMoveOffen = 1;
    m_Aktuell = CFloatVect(x, y);
}

void CAI_KonturImport::LineTo(float x, float y) {
    const CFloatVect ziel(x, y);
    if (m_bMoveOffen) {
        m_bMoveOffen = 0;
        AddPoint(m_Aktuell, kArtGerade);
    }
    if (m_bLetzteKurve) {
        m_bLetzteKurve = 0;
        if (std::abs(double(x) - m_Aktuell.x) < kGleicherPunkt &&
            std::abs(double(y) - m_Aktuell.y) < kGleicherPunkt) {
            return;
        }
        CSFloatVectArray& punkte = m_Pfad.m_Punkte;
        if (punkte.GetSize() > 0) {
            CSFloatVect& letzter = punkte.ElementAt(punkte.GetSize() - 1);
            letzter.kind = kArtGerade;
            const double winkel = (m_Aktuell - m_Vorher).GetAngleTo(ziel - m_Aktuell);
            if (winkel > kEckWinkel || winkel < -kEckWinkel) {
                letzter.kind |= kArtEcke;
            }
        }
    }
    m_bLetzteGerade = 1;
    AddPoint(ziel, kArtGerade);
    m_Vorher = m_Aktuell;
    m_Aktuell = ziel;
}

void CAI_KonturImport::CurveTo(CSFloatVectArray& points, BYTE form) {
    CFloatVect p1, p2, p3;
    if (form == 0 && points.GetSize() >= 3) {
        p1 = points[0];
        p2 = points[1];
        p3 = points[2];
    } else if (form == 1 && points.GetSize() >= 2) {
        p1 = m_Aktuell;
        p2 = points[0];
        p3 = points[1];
    } else if (form == 2 && points.GetSize() >= 2) {
        p1 = points[0];
        p2 = points[1];
        p3 = points[1];
    } else {
        return;
    }
    double winkel = 0.0;
    if (m_bMoveOffen) {
        m_bMoveOffen = 0;
    } else {
        winkel = (m_Aktuell - m_Vorher).GetAngleTo(p1 - p2);
    }
    m_bLetzteGerade = 0;
    m_bLetzteKurve = 1;
    const CFloatVect p0 = m_Aktuell;
    m_Vorher = p2;
    m_Aktuell = p3;
    CSFloatVectArray flach;
    FlattenBezier(p0 * kEinheit, p1 * kEinheit, p2 * kEinheit, p3 * kEinheit, flach);
    CSFloatVectArray& pfad = m_Pfad.m_Punkte;
    const bool ecke = winkel > kEckWinkel || winkel < -kEckWinkel;
    if (pfad.GetSize() > 0) {
        const int vorher = pfad.GetSize() - 1;
        const CSFloatVect erster = flach.GetAt(0);
        CSFloatVect& letzter = pfad.ElementAt(vorher);
        if (letzter.x != erster.x || letzter.y != erster.y) {
            pfad.Add(erster);
        } else {
            letzter.kind = WORD((letzter.kind & ~kArtGerade) | kArtKurve);
        }
        if (ecke) {
            pfad.ElementAt(vorher).kind |= kArtEcke;
        }
    } else {
        pfad.Add(flach.GetAt(0));
    }
    for (int i = 1; i < flach.GetSize(); ++i) {
        pfad.Add(flach.GetAt(i));
    }
}

void CAI_KonturImport::SetStrokeCMYK(float c, float m, float y, float k) {
    m_Pfad.m_Linienfarbe = Cmyk(c, m, y, k);
}
void CAI_KonturImport::SetFillCMYK(float c, float m, float y, float k) {
    m_Pfad.m_Fuellfarbe = Cmyk(c, m, y, k);
}
void CAI_KonturImport::SetStrokeRGB(float r, float g, float b) {
    m_Pfad.m_Linienfarbe = Rgb(r, g, b);
}
void CAI_KonturImport::SetFillRGB(float r, float g, float b) {
    m_Pfad.m_Fuellfarbe = Rgb(r, g, b);
}
void CAI_KonturImport::SetFillGray(float g) {
    m_Pfad.m_Fuellfarbe = Rgb(g, g, g);
}
void CAI_KonturImport::SetStrokeGray(float g) {
    m_Pfad.m_Linienfarbe = Rgb(g, g, g);
}

// The closing forms add no closing point: the path goes on as built.
void CAI_KonturImport::CloseFillStroke() {
    FillStroke();
}
void CAI_KonturImport::FillStroke() {
    m_Pfad.m_bGefuellt = 1;
    m_Pfad.m_bGestrichen = 1;
    FinishPath();
}
void CAI_KonturImport::CloseStroke() {
    m_Pfad.m_bGestrichen = 1;
    Stroke();
}
void CAI_KonturImport::Stroke() {
    m_Pfad.m_bGestrichen = 1;
    FinishPath();
}
void CAI_KonturImport::CloseFill() {
    m_Pfad.m_bGefuellt = 1;
    Fill();
}
void CAI_KonturImport::Fill() {
    m_Pfad.m_bGefuellt = 1;
    FinishPath();
}

void CAI_KonturImport::FinishPath() {
    m_bLetzteGerade = 0;
    m_bLetzteKurve = 0;
    auto* kontur = new CAI_Kontur;
    m_Pfad.m_Punkte.CopyTo(kontur->m_Punkte);
    kontur->m_Linienfarbe = m_Pfad.m_Linienfarbe;
    kontur->m_Fuellfarbe = m_Pfad.m_Fuellfarbe;
    kontur->m_bGefuellt = m_Pfad.m_bGefuellt;
    kontur->m_bGestrichen = m_Pfad.m_bGestrichen;
    m_Konturen.AddTail(kontur);
    m_Pfad.m_Punkte.RemoveAll();
    m_Pfad.m_bGefuellt = 0;
    m_Pfad.m_bGestrichen = 0;
}

void CAI_KonturImport::TakeContours(CObList& out) {
    while (!m_Konturen.IsEmpty()) {
        out.AddTail(m_Konturen.RemoveHead());
    }
}

void CAI_KonturImport::Import() {
    CWaitCursor warten;
    CAI_KonturList konturen;
    Parse(konturen);
    const CRect& box = GetBoundingBox();
    const CFloatVect mitte((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    CGruppe& g = *m_pGruppe;
    g.ClearMoved();
    g.SetOrigin(mitte);
    while (!konturen.IsEmpty()) {
        auto* kontur = static_cast<CAI_Kontur*>(konturen.RemoveHead());
        if (kontur->m_Punkte.GetSize() > 0) {
            auto* linie = new CHelplineBaustein;
            linie->SetPolyline(kontur->m_Punkte);
            linie->ResetTransform();
            if (kontur->m_bGestrichen) {
                linie->SetLineColor(kontur->m_Linienfarbe);
            } else if (kontur->m_bGefuellt) {
                linie->SetLineColor(kontur->m_Fuellfarbe);
            }
            g.GetChildren().AddTail(linie);
        }
        delete kontur;
    }
    g.ClearMoved();
    g.SetOrigin(CFloatVect(0, 0));
    g.ClearMoved();
    g.SetRefPoint(CFloatVect(0, 0));
    g.RecalcExtents();
    g.ResetTransform();
}
