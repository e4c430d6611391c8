#include "parameters/VerstickProfil.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "parameters/IniAccess.h"

namespace {

constexpr const char* kSektion = "Versticken";
constexpr int kStandardMaxHoehe = 70;
// The teeth of the default zigzag between its two end pairs.
constexpr int kStandardZacken = 14;
constexpr int kZackenAbstand = 40;

// A comma-separated list of numbers read in one pass: the cursor moves over
// the value, nothing of it is copied, so a profile of a million points reads
// in linear time.
class CZahlenListe {
public:
    explicit CZahlenListe(const CString& list) : m_text(static_cast<LPCSTR>(list), size_t(list.GetLength())) {}

    bool IsEmpty() const { return m_pos >= m_text.size(); }

    // The next token: the text before the next ',', or the whole rest when
    // there is none.
    std::string_view NaechstesStueck() {
        const size_t comma = m_text.find(',', m_pos);
        const size_t ende = comma == std::string_view::npos ? m_text.size() : comma;
        const std::string_view token = m_text.substr(m_pos, ende - m_pos);
        m_pos = comma == std::string_view::npos ? m_text.size() : comma + 1;
        return token;
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// The token's number as atoi reads it: leading white space, a sign, the
// digits up to the first other character; 0 without digits. Beyond the range
// of int it saturates (where atoi's result is undefined).
int ZahlAusStueck(std::string_view token) {
    size_t i = 0;
    while (i < token.size() && std::isspace(static_cast<unsigned char>(token[i])) != 0) {
        ++i;
    }
    bool negativ = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) {
        negativ = token[i] == '-';
        ++i;
    }
    constexpr int64_t kGrenze = int64_t(std::numeric_limits<int>::max()) + 1;
    int64_t wert = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        wert = std::min<int64_t>(wert * 10 + (token[i] - '0'), kGrenze);
    }
    wert = negativ ? -wert : std::min<int64_t>(wert, kGrenze - 1);
    return int(wert);
}

// The points of the last profile read on this thread, with the lists they
// came from.
struct GelesenesProfil {
    CString xWerte;
    CString yWerte;
    bool normiert = false;
    bool verstick = false;
    bool gueltig = false;
    std::vector<CPoint> punkte;
    CRect box;
};

}  // namespace

CVerstickProfil::CVerstickProfil(bool verstick, int32_t nummer) {
    Init(verstick, nummer);
}

void CVerstickProfil::Init(bool verstick, int32_t nummer) {
    bVerstick = verstick;
    Nummer = nummer;
    Name.Format(verstick ? "Verstick%d" : "Anstick%d", int(nummer));
}

int CVerstickProfil::GetMaxHoehe() const {
    return GetIniInt(kSektion, Name + "MaxHoehe", kStandardMaxHoehe, nullptr);
}

void CVerstickProfil::SetMaxHoehe(int hoehe) const {
    WriteIniInt(kSektion, Name + "MaxHoehe", hoehe, nullptr);
}

void CVerstickProfil::SetDefault(CVerstickPunktArray& points) {
    points.Add(CPoint(0, 0));
    points.Add(CPoint(0, kEditHoehe));
    for (int i = 1; i <= kStandardZacken; ++i) {
        points.Add(CPoint(kZackenAbstand * i - kZackenAbstand / 2, 0));
        points.Add(CPoint(kZackenAbstand * i, kEditHoehe));
    }
    points.Add(CPoint(kEditBreite - kZackenAbstand / 2, 0));
    points.Add(CPoint(kEditBreite, kEditHoehe));
    points.Add(CPoint(kEditBreite, 0));
}

CRect CVerstickProfil::Load(CVerstickPunktArray& points) const {
    return Lies(points, false);
}

CRect CVerstickProfil::LoadNormiert(CVerstickPunktArray& points) const {
    return Lies(points, true);
}

CRect CVerstickProfil::Lies(CVerstickPunktArray& points, bool normiert) const {
    const CString xWerte = GetIniString(kSektion, Name + "X", "", nullptr);
    const CString yWerte = GetIniString(kSektion, Name + "Y", "", nullptr);
    // A calculation reads the same profile for each of its objects: while
    // the stored lists are the same, so are the points.
    thread_local GelesenesProfil letztes;
    if (!letztes.gueltig || letztes.normiert != normiert || letztes.verstick != bVerstick ||
        letztes.xWerte != xWerte || letztes.yWerte != yWerte) {
        letztes.gueltig = false;
        letztes.box = LiesPunkte(xWerte, yWerte, normiert, letztes.punkte);
        letztes.xWerte = xWerte;
        letztes.yWerte = yWerte;
        letztes.normiert = normiert;
        letztes.verstick = bVerstick;
        letztes.gueltig = true;
    }
    points.SetSize(INT_PTR(letztes.punkte.size()));
    for (size_t i = 0; i < letztes.punkte.size(); ++i) {
        points[INT_PTR(i)] = letztes.punkte[i];
    }
    return letztes.box;
}

CRect CVerstickProfil::LiesPunkte(const CString& xWerte, const CString& yWerte, bool normiert,
                                  std::vector<CPoint>& gelesen) const {
    CZahlenListe xs(xWerte);
    CZahlenListe ys(yWerte);
    // Gathered in a vector and handed over in one piece: the array grows by
    // small steps, which would copy a big profile again and again.
    gelesen.clear();
    CRect box;
    while (!xs.IsEmpty() && !ys.IsEmpty()) {
        const std::string_view x = xs.NaechstesStueck();
        const std::string_view y = ys.NaechstesStueck();
        if (x.empty() || y.empty()) {
            continue;
        }
        CPoint point(ZahlAusStueck(x), ZahlAusStueck(y));
        if (normiert) {
            point.x /= kNormTeiler;
            point.y /= kNormTeiler;
            if (bVerstick) {
                point.x = GetNormBreite() - point.x;
            }
        }
        gelesen.push_back(point);
        // The null rectangle counts as empty: the first point that widens it
        // becomes the rectangle.
        if (box.IsRectNull()) {
            box = CRect(point.x, point.y, point.x, point.y);
        } else {
            box.left = std::min<LONG>(box.left, point.x);
            box.top = std::min<LONG>(box.top, point.y);
            box.right = std::max<LONG>(box.right, point.x);
            box.bottom = std::max<LONG>(box.bottom, point.y);
        }
    }
    return box;
}

bool CVerstickProfil::Save(const CVerstickPunktArray& points) const {
    CString xs;
    CString ys;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        if (!xs.IsEmpty()) {
            xs += ',';
            ys += ',';
        }
        xs.AppendFormat("%5d", int(points[i].x));
        ys.AppendFormat("%5d", int(points[i].y));
    }
    // A profile that could not be written must not pass as stored.
    const bool xOk = WriteIniString(kSektion, Name + "X", xs, nullptr);
    const bool yOk = WriteIniString(kSektion, Name + "Y", ys, nullptr);
    return xOk && yOk;
}
