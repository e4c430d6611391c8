#include "parameters/VerstickProfil.h"

#include <algorithm>
#include <cstdlib>

#include "parameters/IniAccess.h"

namespace {

constexpr const char* kSektion = "Versticken";
constexpr int kStandardMaxHoehe = 70;
// The teeth of the default zigzag between its two end pairs.
constexpr int kStandardZacken = 14;
constexpr int kZackenAbstand = 40;

// The next token of a comma-separated list: the text before the first ',',
// or the whole rest when there is none.
CString NaechstesStueck(CString& list) {
    const int comma = list.Find(',');
    if (comma < 0) {
        CString token = list;
        list.Empty();
        return token;
    }
    CString token = list.Left(comma);
    list = list.Mid(comma + 1);
    return token;
}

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
    CString xs = GetIniString(kSektion, Name + "X", "", nullptr);
    CString ys = GetIniString(kSektion, Name + "Y", "", nullptr);
    points.RemoveAll();
    CRect box;
    while (!xs.IsEmpty() && !ys.IsEmpty()) {
        const CString x = NaechstesStueck(xs);
        const CString y = NaechstesStueck(ys);
        if (x.IsEmpty() || y.IsEmpty()) {
            continue;
        }
        CPoint point(std::atoi(x), std::atoi(y));
        if (normiert) {
            point.x /= kNormTeiler;
            point.y /= kNormTeiler;
            if (bVerstick) {
                point.x = GetNormBreite() - point.x;
            }
        }
        points.Add(point);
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
