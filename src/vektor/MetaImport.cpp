/*
 * Turns a Windows metafile into help lines by letting GDI enumerate its records into HandleRecord.
 * An EMF is enumerated once. A WMF is first converted to an EMF in memory and enumerated twice: a
 * measuring pass that widens m_Bounds, then the import pass, whose scale is taken from those
 * bounds. Mapping records change the window and viewport state, RecalcTransform folds it into one
 * scale and offset per axis, and the drawing handlers use these to reach design coordinates in 0.1
 * mm. While m_Figures is not empty a path is open, and polylines are gathered there instead of
 * becoming help lines at once.
 */
#include "vektor/MetaImport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "geometry/Spline.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "platform/ui/Wnd.h"
#include "vektor/AI_KonturImport.h"
#include "vektor/GroesseDlg.h"
#include "vektor/VektorTexte.h"

namespace {

constexpr double kZweiPi = 6.28318530718;
constexpr double kPi = 3.14159265359;
// Pieces whose ends lie closer than this in x and y are one figure.
constexpr double kFuge = 2.0;
// Corner ellipses of round rectangles below this (0.7 mm) are left square.
constexpr int kMinEcke = 7;
// An arc whose box is this close to square stays a circular arc.
constexpr double kFastRund = 0.01;
// A placeable Windows metafile starts with the low half of its key
// 0x9AC6CDD7 (D7 CD) and has a header of this length.
constexpr size_t kPlaceableHeader = 22;

// Rounded half away from zero, kept inside int (a file's extents and
// scales may multiply to anything; not a number gives 0).
int RundeWeg(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    // 2.5 gives 3 and -2.5 gives -3. The clamp comes before the cast, since converting a double
    // outside the range of int is undefined.
    const double gerundet = v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5);
    return int(std::clamp(gerundet, double(INT_MIN), double(INT_MAX)));
}

int16_t S16(const std::string& b, size_t at) {
    // Low byte first; the bytes 9C FF give -100. The casts to uint8_t stop a negative char from
    // spreading its sign over the high byte. The caller makes sure that at + 1 lies inside the
    // string.
    return int16_t(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}

void Put32(std::vector<BYTE>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + size_t(i)] = BYTE(uint32_t(v) >> (8 * i));
    }
}

int Enum(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    // The result goes back to GDI, which ends the enumeration on 0. The data pointer is the
    // importer that Enumerate passed in.
    return reinterpret_cast<CMetaImport*>(data)->HandleRecord(record);
}

// The circle round c with radius r as a polyline (an arc from a0 to a1
// when given), scaled about its centre by (sx, sy).
void Kreis(CHelplineBaustein& kreis, const CFloatVect& c, double r, const double* a0,
           const double* a1) {
    // Built round the origin and moved to c last. Nothing is scaled here: a caller that wants an
    // ellipse turns the circle into a polyline and then calls ScalePoints. HandleShape passes no
    // angles for a whole ellipse.
    kreis.SetCircle(0, 0, 0);
    kreis.SetRadius(r);
    if (a0 != nullptr) {
        kreis.SetStartAngle(*a0);
    }
    if (a1 != nullptr) {
        kreis.SetEndAngle(*a1);
    }
    kreis.ClearMoved();
    kreis.SetOrigin(c);
    kreis.ResetTransform();
}

}  // namespace

CMetaImport::CMetaImport(CWnd* view) : CVektorImport(view) {}

CMetaImport::~CMetaImport() {
    // Import sets the handle to null after deleting it, so this catches only one still held when
    // Import was left early.
    if (m_hMeta != nullptr) {
        DeleteEnhMetaFile(m_hMeta);
    }
}

bool CMetaImport::FrageGroesse(double breite, double hoehe, double& mmBreite, double& mmHoehe) {
    CMetaGroesseDlg dlg(nullptr, float(breite), float(hoehe));
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    mmBreite = dlg.GetWidth();
    mmHoehe = dlg.GetHeight();
    return true;
}

void CMetaImport::Import(const CString& path) {
    AddVektorResources();
    if (m_pView != nullptr) {
        m_pView->BeginWaitCursor();
    }
    const std::string pfad = static_cast<LPCSTR>(path);
    const size_t n = pfad.size();
    // Only a dot followed by exactly three characters counts: "bild.EMF" gives "emf", a name
    // without such an ending gives an empty string and is refused by the type check below.
    std::string endung = n >= 4 && pfad[n - 4] == '.' ? pfad.substr(n - 3) : std::string();
    std::transform(endung.begin(), endung.end(), endung.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    std::string bytes;
    bool gelesen = false;
    if (endung != "emf" && endung != "wmf") {
        ZeigeVektorMeldung(IDS_META_DATEITYP);
    } else if (!LeseVektorDatei(path, bytes)) {
        ZeigeVektorMeldung(IDS_META_OEFFNEN);
    } else if (endung == "emf") {
        m_hMeta = SetEnhMetaFileBits(UINT(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()));
        if (m_hMeta == nullptr) {
            ZeigeVektorMeldung(IDS_META_OEFFNEN);
        }
        gelesen = m_hMeta != nullptr;
    } else {
        // Set before the conversion, because ConvertWmf already enumerates and HandleHeader
        // chooses the source of frame and bounds by this flag.
        m_bFromWmf = true;
        gelesen = ConvertWmf(bytes);
    }
    if (gelesen) {
        // The import pass.
        m_bMeasuring = false;
        // The measuring pass also runs HandlePath and may have left a path open; its figures must
        // not put the import pass into path mode.
        m_Figures.clear();
        Enumerate();
    }
    // Reached after success, failure and Cancel alike. In the last two cases the group is simply
    // finished without help lines from this file.
    if (m_hMeta != nullptr) {
        DeleteEnhMetaFile(m_hMeta);
        m_hMeta = nullptr;
    }
    if (m_pView != nullptr) {
        m_pView->EndWaitCursor();
    }
    m_pGruppe->RecalcExtents();
    m_pGruppe->ResetTransform();
}

void CMetaImport::Enumerate() {
    // A stop from an earlier enumeration would otherwise end this one at its first record. No
    // device context is needed, as the callback only reads the records and never plays them.
    m_bStopped = false;
    const RECT r{0, 0, 1, 1};
    EnumEnhMetaFile(nullptr, m_hMeta, &Enum, this, &r);
}

// The file's bytes are converted in memory: no copy of the file is made, so
// nothing is left behind and no other program's copy is touched.
bool CMetaImport::ConvertWmf(const std::string& bytes) {
    std::string wmf = bytes;
    // Both the length and the first two bytes of the key are tested, so the fixed offsets read
    // below lie inside the string.
    const bool placeable = bytes.size() >= kPlaceableHeader && uint8_t(bytes[0]) == 0xD7 &&
                           uint8_t(bytes[1]) == 0xCD;
    if (placeable) {
        const uint16_t proZoll = uint16_t(uint8_t(bytes[14]) | (uint8_t(bytes[15]) << 8));
        if (proZoll == 0) {
            // No frame can be computed: the header is refused as damaged.
            ZeigeVektorMeldung(IDS_META_OEFFNEN);
            return false;
        }
        // Hundredths of a millimetre per file unit, an inch being 2540 of them. With 1440 units
        // per inch, a right edge of 1440 becomes 2540, that is 25.4 mm. The edges are sorted
        // afterwards, as a mirrored picture may have left and right exchanged.
        const double f = 2540.0 / proZoll;
        const double l = S16(bytes, 6) * f, t = S16(bytes, 8) * f;
        const double r = S16(bytes, 10) * f, b = S16(bytes, 12) * f;
        m_Frame = {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
        // SetWinMetaFileBits expects the plain metafile, which begins behind the placeable header.
        wmf = bytes.substr(kPlaceableHeader);
    }
    // Without a placeable header the picture is offered as 100 x 100 mm, MM_HIMETRIC counting in
    // 0.01 mm. The real extent is measured afterwards.
    METAFILEPICT pict{LONG(MM_HIMETRIC), 10000, 10000, nullptr};
    if (placeable) {
        pict.xExt = RundeWeg(m_Frame.right - m_Frame.left);
        pict.yExt = RundeWeg(m_Frame.bottom - m_Frame.top);
    }
    HENHMETAFILE converted = SetWinMetaFileBits(
        UINT(wmf.size()), reinterpret_cast<const BYTE*>(wmf.data()), nullptr, &pict);
    if (converted == nullptr) {
        ZeigeVektorMeldung(IDS_META_OEFFNEN);
        return false;
    }
    // PatchHeader deletes the handle it is given, even when it fails, so "converted" must not be
    // used after this line.
    m_hMeta = PatchHeader(converted);
    if (m_hMeta == nullptr) {
        ZeigeVektorMeldung(IDS_META_OEFFNEN);
        return false;
    }
    // The measuring pass: records only widen the bounding box.
    m_bMeasuring = true;
    Enumerate();
    m_pGruppe->DeleteChildren();
    // Bounds are in 0.1 mm and the frame in 0.01 mm, hence the factor 10. A placeable file keeps
    // the frame from its own header.
    if (!placeable) {
        m_Frame = {m_Bounds.left * 10, m_Bounds.top * 10, m_Bounds.right * 10,
                   m_Bounds.bottom * 10};
    }
    return true;
}

// The converted header gets the frame of the placeable header and bounds to
// match, so that the picture keeps the size its author gave it.
HENHMETAFILE CMetaImport::PatchHeader(HENHMETAFILE converted) {
    // The first call only asks for the size, the second fetches the bytes. The old metafile is
    // deleted before the result is looked at, so no way out leaks it.
    const UINT size = GetEnhMetaFileBits(converted, 0, nullptr);
    std::vector<BYTE> b(size);
    const bool ok = size >= kEmfShortestHeader && GetEnhMetaFileBits(converted, size, b.data()) == size;
    DeleteEnhMetaFile(converted);
    if (!ok) {
        return nullptr;
    }
    ENHMETAHEADER h{};
    // An EMF header may be shorter than ENHMETAHEADER; the fields it lacks stay 0 from the
    // initialisation.
    std::memcpy(&h, b.data(), std::min<size_t>(sizeof(h), size));
    m_MmPerDevice = CFloatVect(h.szlDevice.cx != 0 ? double(h.szlMillimeters.cx) / h.szlDevice.cx : 1.0,
                               h.szlDevice.cy != 0 ? double(h.szlMillimeters.cy) / h.szlDevice.cy : 1.0);
    // Hundredths of a millimetre per pixel: a device of 320 mm and 1280 pixels has 0.25 mm per
    // pixel, so 25 here.
    const double fx = m_MmPerDevice.x * 100, fy = m_MmPerDevice.y * 100;
    const double frame[4] = {m_Frame.left, m_Frame.top, m_Frame.right, m_Frame.bottom};
    for (int i = 0; i < 4; ++i) {
        const double f = i % 2 == 0 ? fx : fy;
        // In the EMF header the frame starts at byte 24 in 0.01 mm and the bounds at byte 8 in
        // pixels, each as left, top, right, bottom; even i are therefore x values and odd i are y
        // values. At 25 hundredths per pixel, a right edge of 5000 is written as 5000 to the frame
        // and as 200 to the bounds.
        Put32(b, 24 + size_t(i) * 4, RundeWeg(frame[i]));
        Put32(b, 8 + size_t(i) * 4, f != 0 ? RundeWeg(frame[i] / f) : 0);
    }
    return SetEnhMetaFileBits(size, b.data());
}

int CMetaImport::HandleRecord(const ENHMETARECORD* record) {
    // 0 tells GDI to stop. The flag keeps the answer at 0 should another record still arrive.
    if (record == nullptr || m_bStopped) {
        return 0;
    }
    switch (record->iType) {
        case EMR_HEADER: {
            ENHMETAHEADER h{};
            std::memcpy(&h, record, std::min<size_t>(sizeof(h), record->nSize));
            // A false result means that the size question was cancelled. The header is the first
            // record, so nothing has been drawn by then.
            if (!HandleHeader(h)) {
                m_bStopped = true;
                return 0;
            }
            break;
        }
        case EMR_POLYBEZIER: case EMR_POLYGON: case EMR_POLYLINE: case EMR_POLYBEZIERTO:
        case EMR_POLYLINETO: case EMR_MOVETOEX: case EMR_RECTANGLE: case EMR_LINETO:
        case EMR_POLYBEZIER16: case EMR_POLYGON16: case EMR_POLYLINE16:
        case EMR_POLYBEZIERTO16: case EMR_POLYLINETO16:
            HandlePoly(record);
            break;
        case EMR_POLYPOLYLINE: case EMR_POLYPOLYGON: case EMR_POLYPOLYLINE16:
        case EMR_POLYPOLYGON16:
            HandlePolyPoly(record);
            break;
        case EMR_SETWINDOWEXTEX: case EMR_SETWINDOWORGEX: case EMR_SETVIEWPORTEXTEX:
        case EMR_SETVIEWPORTORGEX: case EMR_SETMAPMODE: case EMR_SCALEVIEWPORTEXTEX:
        case EMR_SCALEWINDOWEXTEX: case EMR_SAVEDC: case EMR_RESTOREDC:
            HandleMapping(record);
            break;
        case EMR_OFFSETCLIPRGN: case EMR_EXCLUDECLIPRECT: case EMR_INTERSECTCLIPRECT:
        case EMR_EXTSELECTCLIPRGN:
            HandleClipping(record);
            break;
        case EMR_SELECTOBJECT: case EMR_CREATEPEN: case EMR_CREATEBRUSHINDIRECT:
        case EMR_DELETEOBJECT:
            HandleObject(record);
            break;
        case EMR_ELLIPSE: case EMR_ROUNDRECT: case EMR_ARC: case EMR_CHORD: case EMR_PIE:
            HandleShape(record);
            break;
        case EMR_BEGINPATH: case EMR_ENDPATH: case EMR_FILLPATH: case EMR_STROKEANDFILLPATH:
        case EMR_STROKEPATH:
            HandlePath(record->iType);
            break;
        case EMR_EXTTEXTOUTA: case EMR_EXTTEXTOUTW:
            HandleText();
            break;
        // Records without a handler are passed over, and the enumeration goes on.
        default:
            break;
    }
    return 1;
}

// ---- header, mapping and objects -------------------------------------------

bool CMetaImport::HandleHeader(const ENHMETAHEADER& h) {
    // A device size of 0 falls back to 1 mm per pixel instead of dividing by it. m_DeviceUnit is
    // the same in design units: 0.25 mm per pixel becomes 2.5.
    m_MmPerDevice = CFloatVect(h.szlDevice.cx != 0 ? std::fabs(double(h.szlMillimeters.cx) / h.szlDevice.cx) : 1.0,
                               h.szlDevice.cy != 0 ? std::fabs(double(h.szlMillimeters.cy) / h.szlDevice.cy) : 1.0);
    m_DeviceUnit = m_MmPerDevice * 10.0;
    // An EMF brings its frame along; a right edge of 21000 is 210 mm and gives a bound of 2100.
    // For a WMF the frame and bounds come from ConvertWmf and the measuring pass, and must not be
    // overwritten here.
    if (!m_bFromWmf) {
        const RECTL& f = h.rclFrame;
        m_Frame = {double(std::min(f.left, f.right)), double(std::min(f.top, f.bottom)),
                   double(std::max(f.left, f.right)), double(std::max(f.top, f.bottom))};
        m_Bounds = {m_Frame.left * 0.1, m_Frame.top * 0.1, m_Frame.right * 0.1, m_Frame.bottom * 0.1};
    }
    // At least 1 mm each, which gives the dialog a ratio and keeps the division for m_UserScale
    // defined.
    double breite = std::max(1.0, (m_Frame.right - m_Frame.left) * 0.01);
    double hoehe = std::max(1.0, (m_Frame.bottom - m_Frame.top) * 0.01);
    // The measuring pass runs without a question; the size is asked once, in the import pass.
    if (m_bMeasuring) {
        RecalcTransform();
        return true;
    }
    double mmBreite = 0, mmHoehe = 0;
    if (!FrageGroesse(breite, hoehe, mmBreite, mmHoehe)) {
        return false;
    }
    if (m_pView != nullptr) {
        m_pView->RestoreWaitCursor();
    }
    // For a WMF the chosen size applies to what was measured, not to the frame that the dialog
    // offered. Bounds 1000 wide are 100 mm, so an answer of 200 mm gives a scale of 2.
    if (m_bFromWmf) {
        breite = std::max(1.0, (m_Bounds.right - m_Bounds.left) * 0.1);
        hoehe = std::max(1.0, (m_Bounds.bottom - m_Bounds.top) * 0.1);
    }
    m_UserScale = CFloatVect(mmBreite / breite, mmHoehe / hoehe);
    RecalcTransform();
    return true;
}

void CMetaImport::FixedMappingEnds() {
    // A new extent ends a fixed map mode. The unit set by that mode is 1 for both axes; only the
    // sign of y changes, so it becomes (1, -1).
    if (m_bFixedMapping) {
        m_bFixedMapping = false;
        m_DeviceUnit.y = -std::fabs(m_DeviceUnit.y);
    }
}

void CMetaImport::Isotropic() {
    if (!m_bIsotropic || m_WindowExt.x == 0 || m_WindowExt.y == 0) {
        return;
    }
    // Both axes get the smaller of the two scales, each with its own sign. A window of 100 x 100
    // and a viewport of 200 x 50 have scales of 2 and 0.5, so the viewport shrinks to 50 x 50.
    const double qx = m_ViewportExt.x / m_WindowExt.x;
    const double qy = m_ViewportExt.y / m_WindowExt.y;
    const double q = std::min(std::fabs(qx), std::fabs(qy));
    m_ViewportExt = CFloatVect(m_WindowExt.x * q * (qx < 0 ? -1 : 1),
                               m_WindowExt.y * q * (qy < 0 ? -1 : 1));
}

void CMetaImport::HandleMapping(const ENHMETARECORD* record) {
    const auto* p = reinterpret_cast<const LONG*>(record->dParm);
    // The type and size of a record take 8 bytes, the rest are 4-byte values. A value beyond the
    // end of a short record reads as 0.
    const size_t werte = (record->nSize - 8) / 4;
    auto wert = [&](size_t i) { return i < werte ? double(p[i]) : 0.0; };
    switch (record->iType) {
        case EMR_SETWINDOWEXTEX:
            // An empty window has no scale: the extent stays as it was.
            if (wert(0) != 0 && wert(1) != 0) {
                m_WindowExt = CFloatVect(wert(0), wert(1));
                FixedMappingEnds();
            }
            break;
        case EMR_SETWINDOWORGEX:
            m_WindowOrg = CFloatVect(wert(0), wert(1));
            break;
        case EMR_SETVIEWPORTEXTEX:
            m_ViewportExt = CFloatVect(wert(0), wert(1));
            FixedMappingEnds();
            Isotropic();
            break;
        case EMR_SETVIEWPORTORGEX:
            m_ViewportOrg = CFloatVect(wert(0), wert(1));
            break;
        case EMR_SETMAPMODE: {
            const LONG mode = LONG(wert(0));
            const CFloatVect m = m_MmPerDevice;
            // Pixels count downwards while design y grows upwards, hence the negative y unit for
            // the modes that count in pixels.
            const CFloatVect frei(m.x * 10, -m.y * 10);
            struct Fest {
                double fenster, ansicht;
            };
            // Window and viewport extents for the modes 2 to 6, the viewport already in 0.1 mm,
            // which is why the device unit is 1 there. In mode 6, 1440 units make 254, that is
            // 25.4 mm; in mode 3, 1000 units make 100, that is 10 mm.
            static const Fest kFest[] = {{100, 100}, {1000, 100}, {100, 254}, {1000, 254}, {1440, 254}};
            m_bIsotropic = false;
            if (mode == 1) {
                m_bFixedMapping = false;
                m_DeviceUnit = frei;
                m_WindowExt = CFloatVect(100, 100);
                m_ViewportExt = CFloatVect(100, 100);
            } else if (mode >= 2 && mode <= 6) {
                m_bFixedMapping = true;
                m_DeviceUnit = CFloatVect(1, 1);
                m_WindowExt = CFloatVect(kFest[mode - 2].fenster, kFest[mode - 2].fenster);
                m_ViewportExt = CFloatVect(kFest[mode - 2].ansicht, kFest[mode - 2].ansicht);
            } else if (mode == 7 || mode == 8) {
                m_bFixedMapping = false;
                m_bIsotropic = mode == 7;
                m_DeviceUnit = frei;
            }
            // From here on the picture lies at negative y, and its bounds must follow, or the
            // centring would push it away from the origin. They are set from the frame rather than
            // negated in place, so a second map mode record does not turn them back.
            if (!m_bFromWmf) {
                m_Bounds.top = -m_Frame.top * 0.1;
                m_Bounds.bottom = -m_Frame.bottom * 0.1;
            }
            break;
        }
        case EMR_SCALEVIEWPORTEXTEX:
        case EMR_SCALEWINDOWEXTEX: {
            // These two are divisors; a record with a 0 there changes nothing.
            if (wert(1) == 0 || wert(3) == 0) {
                break;
            }
            const bool fenster = record->iType == EMR_SCALEWINDOWEXTEX;
            CFloatVect& ext = fenster ? m_WindowExt : m_ViewportExt;
            // The product is cut to a whole number: an extent of 1000 times 1 / 3 gives 333.
            const double x = double(int16_t(std::trunc(wert(0) * ext.x / wert(1))));
            const double y = double(int16_t(std::trunc(wert(2) * ext.y / wert(3))));
            if (fenster && (x == 0 || y == 0)) {
                break;  // an empty window keeps the extent it had
            }
            ext = CFloatVect(x, y);
            FixedMappingEnds();
            // Only a change of the viewport is evened out again for the isotropic mode, as with
            // the two plain extent records.
            if (!fenster) {
                Isotropic();
            }
            break;
        }
        case EMR_SAVEDC:
            m_States.push_back({m_ViewportOrg, m_ViewportExt, m_WindowOrg, m_WindowExt,
                                m_bFixedMapping, m_bIsotropic, m_Position});
            // Saving changes no mapping, so there is nothing to recompute.
            return;
        case EMR_RESTOREDC: {
            // -k reaches k states back; 0 and above restore n + 1 back.
            const double rel = wert(0);
            const double zurueck = rel < 0 ? -rel : rel + 1;
            // A level that was never saved is ignored and leaves both the mapping and the stack
            // alone.
            if (zurueck < 1 || zurueck > double(m_States.size())) {
                return;
            }
            // With 3 saved states and -2, the resize leaves 2, the second is restored and removed,
            // and 1 remains; the newer state is lost. The state is copied, since a reference to it
            // would dangle after pop_back.
            m_States.resize(m_States.size() - size_t(zurueck) + 1);
            const CMetaDCState s = m_States.back();
            m_States.pop_back();
            m_ViewportOrg = s.viewportOrg;
            m_ViewportExt = s.viewportExt;
            m_WindowOrg = s.windowOrg;
            m_WindowExt = s.windowExt;
            m_bFixedMapping = s.fixedMapping;
            m_bIsotropic = s.isotropic;
            m_Position = s.position;
            break;
        }
        default:
            break;
    }
    RecalcTransform();
}

void CMetaImport::RecalcTransform() {
    for (int a = 0; a < 2; ++a) {
        const double vExt = a == 0 ? m_ViewportExt.x : m_ViewportExt.y;
        const double wExt = a == 0 ? m_WindowExt.x : m_WindowExt.y;
        const double vOrg = a == 0 ? m_ViewportOrg.x : m_ViewportOrg.y;
        const double wOrg = a == 0 ? m_WindowOrg.x : m_WindowOrg.y;
        const double user = a == 0 ? m_UserScale.x : m_UserScale.y;
        const double dev = a == 0 ? m_DeviceUnit.x : m_DeviceUnit.y;
        // A point goes from window to viewport as (x - wOrg) * q + vOrg, is multiplied by user
        // scale and device unit, and is then shifted by the centre of the bounds. With q = 0.5, a
        // unit of 2.5, no origins and bounds from 0 to 1250, the scale is 1.25 and the offset
        // -625, so x = 1000 lands on 625 and x = 0 on -625. The result holds only until one of
        // these inputs changes, so this must run after each change of the mapping.
        const double q = wExt != 0 ? vExt / wExt : 0.0;
        const double mitte = a == 0 ? -(m_Bounds.left + m_Bounds.right) / 2 * user
                                    : -(m_Bounds.top + m_Bounds.bottom) / 2 * user;
        const double scale = q * user * dev;
        const double offset = (vOrg - wOrg * q) * user * dev + mitte;
        if (a == 0) {
            m_Scale.x = scale;
            m_Offset.x = offset;
            m_CentreTerm.x = mitte;
        } else {
            m_Scale.y = scale;
            m_Offset.y = offset;
            m_CentreTerm.y = mitte;
        }
    }
}

CSFloatVect CMetaImport::ToDesign(double x, double y, WORD kind) const {
    return CSFloatVect(x * m_Scale.x + m_Offset.x, y * m_Scale.y + m_Offset.y, kind);
}

void CMetaImport::DesignBox(const RECTL& r, double& l, double& t, double& ri, double& b) const {
    // Sorted by value, because a negative y scale exchanges the edges. Afterwards t is the smaller
    // y and b the larger, whichever was the top in the file.
    const CSFloatVect a = ToDesign(r.left, r.top), c = ToDesign(r.right, r.bottom);
    l = std::min(a.x, c.x);
    ri = std::max(a.x, c.x);
    t = std::min(a.y, c.y);
    b = std::max(a.y, c.y);
}

bool CMetaImport::BoxOrWiden(const DWORD* p, size_t werte, double& l, double& t, double& r,
                             double& b) {
    // False tells the caller that there is nothing to draw: the record was too short, or the
    // measuring pass has already taken the box into the bounds.
    if (werte < 4) {
        return false;
    }
    DesignBox(RECTL{LONG(p[0]), LONG(p[1]), LONG(p[2]), LONG(p[3])}, l, t, r, b);
    if (m_bMeasuring) {
        Widen(l, t);
        Widen(r, b);
        return false;
    }
    return true;
}

void CMetaImport::Widen(double x, double y) {
    // One infinite value would ruin the bounds for good, and with them the scale and centre of the
    // import pass.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    m_Bounds.left = std::min(m_Bounds.left, x);
    m_Bounds.right = std::max(m_Bounds.right, x);
    m_Bounds.top = std::min(m_Bounds.top, y);
    m_Bounds.bottom = std::max(m_Bounds.bottom, y);
}

void CMetaImport::Widen(const CSFloatVectArray& points) {
    for (int i = 0; i < points.GetSize(); ++i) {
        Widen(points[i].x, points[i].y);
    }
}

void CMetaImport::HandleObject(const ENHMETARECORD* record) {
    const DWORD* p = record->dParm;
    const size_t werte = (record->nSize - 8) / 4;
    if (werte < 1) {
        return;
    }
    // m_Handles and m_Colours belong together by index, so each change has to touch both.
    const DWORD ih = p[0];
    switch (record->iType) {
        case EMR_CREATEPEN:  // ihPen, style, width x, width y, colour
            if (werte >= 5) {
                m_Handles.push_back(ih);
                // Style 5 is PS_NULL, a pen that draws nothing; -1 takes the place of its colour.
                // For brushes below, style 1 is BS_NULL.
                m_Colours.push_back(p[1] == 5 ? -1 : int(p[4]));
            }
            break;
        case EMR_CREATEBRUSHINDIRECT:  // ihBrush, style, colour, hatch
            if (werte >= 3) {
                m_Handles.push_back(ih);
                m_Colours.push_back(p[1] == 1 ? -1 : int(p[2]));
            }
            break;
        case EMR_DELETEOBJECT: {
            const auto it = std::find(m_Handles.begin(), m_Handles.end(), ih);
            if (it != m_Handles.end()) {
                // The colour goes first, because its index is worked out from the iterator that
                // the erase of the handle makes invalid.
                m_Colours.erase(m_Colours.begin() + (it - m_Handles.begin()));
                m_Handles.erase(it);
            }
            break;
        }
        case EMR_SELECTOBJECT: {
            const auto it = std::find(m_Handles.begin(), m_Handles.end(), ih);
            if (it != m_Handles.end()) {
                // Pen and brush share one current colour: the object selected last decides. A
                // handle that was not created here, such as a stock object, leaves it as it was.
                m_nColour = m_Colours[size_t(it - m_Handles.begin())];
            }
            break;
        }
        default:
            break;
    }
}

void CMetaImport::HandleClipping(const ENHMETARECORD* record) {
    const DWORD* p = record->dParm;
    const size_t werte = (record->nSize - 8) / 4;
    // Clipping is not applied to the help lines; it is only reported. Records whose values are all
    // 0 count as no clipping. The flag is not reset between the two passes of a WMF, so the
    // message comes once.
    bool aendert = false;
    switch (record->iType) {
        case EMR_OFFSETCLIPRGN:
            aendert = werte >= 2 && (p[0] != 0 || p[1] != 0);
            break;
        case EMR_EXCLUDECLIPRECT:
        case EMR_INTERSECTCLIPRECT:
            aendert = werte >= 4 && (p[0] != 0 || p[1] != 0 || p[2] != 0 || p[3] != 0);
            break;
        default:
            aendert = werte >= 1 && p[0] != 0;
            break;
    }
    if (aendert && !m_bClipReported) {
        m_bClipReported = true;
        ZeigeVektorMeldung(IDS_META_CLIPPING);
    }
}

void CMetaImport::HandleText() {
    // Text makes no help line, only one message per import. The message box changes the cursor, so
    // the wait cursor is set again.
    if (m_bTextReported) {
        return;
    }
    m_bTextReported = true;
    ZeigeVektorMeldung(IDS_META_TEXT);
    if (m_pView != nullptr) {
        m_pView->RestoreWaitCursor();
    }
}

// ---- help lines --------------------------------------------------------------

bool CMetaImport::Fits(const CSFloatVectArray& points) const {
    for (int i = 0; i < points.GetSize(); ++i) {
        const CSFloatVect p = points[i];
        // The negated comparison also refuses a coordinate that is not a number. One bad point is
        // enough to refuse the whole list.
        if (!(std::fabs(p.x) <= kMaxDesign) || !(std::fabs(p.y) <= kMaxDesign)) {
            return false;
        }
    }
    return true;
}

void CMetaImport::Finish(CHelplineBaustein* line) {
    // Called last for a new line: the list of the group takes the pointer, and the caller must not
    // delete it afterwards.
    line->SetFillColor(COLORREF(-1));
    line->SetLineColor(COLORREF(m_nColour));
    line->ResetTransform();
    m_pGruppe->GetChildren().AddTail(line);
}

void CMetaImport::Emit(const CSFloatVectArray& points) {
    if (points.GetSize() == 0 || !Fits(points)) {
        return;
    }
    auto* line = new CHelplineBaustein;
    line->SetPolyline(points);
    Finish(line);
}

// ---- lines, polygons and paths ---------------------------------------------

void CMetaImport::JoinFigures(CSFloatVectArray& l, CSFloatVectArray& p) {
    // The end of l and the start of p are taken as one point. It keeps the position from l, the
    // low four bits of the kind from p, and bit 8 and above from l: an end of kind 9 and a start
    // of kind 2 give 10. The start of p is then skipped. Neither list may be empty.
    CSFloatVect& letzter = l.ElementAtLast();
    letzter.kind = WORD((p[0].kind & 0x000F) | (letzter.kind & 0xFFF8));
    for (int i = 1; i < p.GetSize(); ++i) {
        l.Add(p[i]);
    }
}

namespace {

bool Treffen(const CSFloatVectArray& l, const CSFloatVectArray& p) {
    // Measured per axis, not as a distance: 1.9 apart in both x and y still counts as touching.
    // Both lists need at least one point.
    const CSFloatVect a = l[l.GetSize() - 1], b = p[0];
    return std::fabs(a.x - b.x) < kFuge && std::fabs(a.y - b.y) < kFuge;
}

}  // namespace

void CMetaImport::AddToPath(CSFloatVectArray& p) {
    // Needs an open path, since back() on an empty m_Figures is undefined. The empty list from
    // HandlePath takes the first piece; later pieces are compared only with the newest figure.
    CSFloatVectArray& l = *m_Figures.back();
    if (l.GetSize() == 0) {
        l.Append(p);
    } else if (Treffen(l, p)) {
        JoinFigures(l, p);
    } else {
        m_Figures.push_back(std::make_unique<CSFloatVectArray>());
        m_Figures.back()->Append(p);
    }
}

void CMetaImport::FlushFigures() {
    for (const auto& figur : m_Figures) {
        // A figure without points makes no help line.
        Emit(*figur);
    }
    // Emptying the list also closes the path, so following polylines become help lines directly
    // again.
    m_Figures.clear();
}

void CMetaImport::HandlePath(DWORD type) {
    if (type == EMR_BEGINPATH) {
        m_Figures.clear();
        // The empty figure is what marks the path as open. The first record after it, normally
        // EMR_ENDPATH, turns the figures into help lines; a following stroke or fill record finds
        // the list empty and does nothing. The lines get the colour that is current at that
        // moment.
        m_Figures.push_back(std::make_unique<CSFloatVectArray>());
    } else if (!m_Figures.empty()) {
        FlushFigures();
    }
}

void CMetaImport::HandlePoly(const ENHMETARECORD* record) {
    const DWORD type = record->iType;
    const DWORD* p = record->dParm;
    const size_t werte = (record->nSize - 8) / 4;
    CSFloatVectArray punkte;
    // In the measuring pass the points go into the bounds and "punkte" stays empty, which the code
    // further down relies on.
    auto nimm = [&](const CSFloatVect& d) {
        if (m_bMeasuring) {
            Widen(d.x, d.y);
        } else {
            punkte.Add(d);
        }
    };
    if (type == EMR_MOVETOEX || type == EMR_LINETO) {
        if (werte < 2) {
            return;
        }
        const CFloatVect ziel = ToDesign(LONG(p[0]), LONG(p[1]));
        if (type == EMR_LINETO) {
            nimm(CSFloatVect(m_Position, 1));
            nimm(CSFloatVect(ziel, 1));
        }
        // Kept in design coordinates, so a later change of the mapping does not move the current
        // position.
        m_Position = ziel;
    } else if (type == EMR_RECTANGLE) {
        double l, t, r, b;
        if (!BoxOrWiden(p, werte, l, t, r, b)) {
            return;
        }
        // The first corner is repeated at the end to close the outline.
        for (const auto& [x, y] : {std::pair{l, b}, {r, b}, {r, t}, {l, t}, {l, b}}) {
            punkte.Add(CSFloatVect(x, y, 1));
        }
    } else {
        // Bounds (4 values) and the count, then the points.
        if (werte < 5) {
            return;
        }
        const bool kurz = type >= EMR_POLYBEZIER16;
        const size_t platz = kurz ? (werte - 5) * 2 : (werte - 5) / 2;
        const size_t anzahl = std::min<size_t>(p[4], platz);
        auto punkt = [&](size_t i) {
            if (kurz) {
                const auto* s = reinterpret_cast<const POINTS*>(p + 5);
                return ToDesign(s[i].x, s[i].y);
            }
            return ToDesign(LONG(p[5 + 2 * i]), LONG(p[6 + 2 * i]));
        };
        // The 16-bit record types follow each other in the same order as the 32-bit ones, so one
        // subtraction maps them: EMR_POLYGON16 becomes EMR_POLYGON.
        const DWORD art = kurz ? type - EMR_POLYBEZIER16 + EMR_POLYBEZIER : type;
        if (anzahl == 0) {
            return;
        }
        if (art == EMR_POLYBEZIER || art == EMR_POLYBEZIERTO) {
            CSFloatVectArray bezier;
            std::vector<CFloatVect> w;
            size_t i = 0;
            if (art == EMR_POLYBEZIERTO) {
                // This kind starts at the current position, so its points come in threes from the
                // first on. The plain kind takes its own first point as the start.
                w.push_back(m_Position);
            } else {
                w.push_back(punkt(0));
                i = 1;
            }
            bool segment = false;
            CFloatVect ende = w[0];
            CSFloatVectArray flach;
            for (; i < anzahl; ++i) {
                w.push_back(punkt(i));
                if (w.size() == 4) {
                    FlattenBezier(w[0], w[1], w[2], w[3], flach);
                    const bool vorher = bezier.GetSize() > 0;
                    // The last point of a flattened piece is left out, because the next piece
                    // brings it as its first and the final end is added after the loop. Where two
                    // pieces meet, the point gets bit 8, like the two ends of the curve.
                    for (int k = 0; k + 1 < flach.GetSize() && k < 4; ++k) {
                        CSFloatVect q = flach[k];
                        if (k == 0 && vorher) {
                            q.kind = WORD(q.kind | 8);
                        }
                        bezier.Add(q);
                    }
                    ende = w[3];
                    segment = true;
                    // The end of a piece is the start of the next: 7 points give two pieces.
                    // Left-over points that do not complete a piece draw nothing.
                    w.assign(1, w[3]);
                }
            }
            if (segment) {
                bezier.Add(CSFloatVect(ende, 10));
                bezier.ElementAt(0).kind = WORD(bezier[0].kind | 8);
            }
            if (art == EMR_POLYBEZIERTO) {
                // The position moves to the last point of the record even if that point completed
                // no piece.
                m_Position = punkt(anzahl - 1);
            }
            if (m_bMeasuring) {
                // The smooth curve through the points bulges past them.
                CSpline kurve;
                if (bezier.GetSize() > 1 && Fits(bezier) && kurve.Create(bezier, 0, -1, -1) != 0) {
                    const CFloatRect r = kurve.GetFloatBoundingRect(-1, -1);
                    if (r.Width() != 0 || r.Height() != 0) {
                        Widen(r.Left(), r.Top());
                        Widen(r.Right(), r.Bottom());
                    }
                }
                return;
            }
            punkte.Append(bezier);
        } else {
            if (art == EMR_POLYLINETO) {
                nimm(CSFloatVect(m_Position, 1));
            }
            for (size_t i = 0; i < anzahl; ++i) {
                nimm(CSFloatVect(punkt(i), 1));
            }
            // The size test also covers the measuring pass, in which there is no first point to
            // copy.
            if (art == EMR_POLYGON && punkte.GetSize() > 0) {
                const CSFloatVect erster = punkte[0];  // Add may move the points
                punkte.Add(erster);
            }
            if (art == EMR_POLYLINETO) {
                m_Position = punkt(anzahl - 1);
            }
        }
    }
    if (m_bMeasuring || punkte.GetSize() < 2) {
        return;
    }
    // Within a path the points wait for its end, where pieces that touch have been joined to one
    // figure.
    if (m_Figures.empty()) {
        Emit(punkte);
    } else {
        AddToPath(punkte);
    }
}

void CMetaImport::HandlePolyPoly(const ENHMETARECORD* record) {
    const DWORD type = record->iType;
    const DWORD* p = record->dParm;
    const size_t werte = (record->nSize - 8) / 4;
    // Bounds (4), the count of figures and of points, the counts, the points.
    if (werte < 6) {
        return;
    }
    // The counts start behind six values, so no more figures are accepted than values are left for
    // their counts. The points follow the counts: with 2 figures they begin at index 8.
    const size_t figuren = std::min<size_t>(p[4], werte - 6);
    const bool kurz = type == EMR_POLYPOLYLINE16 || type == EMR_POLYPOLYGON16;
    const bool polygon = type == EMR_POLYPOLYGON || type == EMR_POLYPOLYGON16;
    const size_t start = 6 + figuren;
    const size_t platz = kurz ? (werte - start) * 2 : (werte - start) / 2;
    size_t naechster = 0;
    std::vector<std::unique_ptr<CSFloatVectArray>> listen;
    for (size_t f = 0; f < figuren; ++f) {
        const size_t n = std::min<size_t>(p[6 + f], platz - naechster);
        auto liste = std::make_unique<CSFloatVectArray>();
        // "naechster" runs on across the figures, as the points of all of them lie in one row.
        for (size_t i = 0; i < n; ++i, ++naechster) {
            CSFloatVect d;
            if (kurz) {
                const auto* s = reinterpret_cast<const POINTS*>(p + start);
                d = ToDesign(s[naechster].x, s[naechster].y);
            } else {
                d = ToDesign(LONG(p[start + 2 * naechster]), LONG(p[start + 2 * naechster + 1]));
            }
            if (m_bMeasuring) {
                Widen(d.x, d.y);
            } else {
                liste->Add(d);
            }
        }
        // Sub-polygons are closed as a single polygon is.
        if (polygon && liste->GetSize() > 0) {
            const CSFloatVect erster = liste->GetAt(0);
            liste->Add(erster);
        }
        // Empty figures are dropped, so the comparisons and joins below can rely on a first and a
        // last point.
        if (liste->GetSize() > 0) {
            listen.push_back(std::move(liste));
        }
    }
    if (m_bMeasuring || listen.empty()) {
        return;
    }
    if (!m_Figures.empty()) {
        for (auto& liste : listen) {
            AddToPath(*liste);
        }
        return;
    }
    // Neighbouring figures that touch grow together in "lauf"; a gap emits what has been gathered
    // and starts anew. The last run has no gap behind it and is emitted after the loop.
    CSFloatVectArray* lauf = listen[0].get();
    for (size_t i = 1; i < listen.size(); ++i) {
        if (Treffen(*lauf, *listen[i])) {
            JoinFigures(*lauf, *listen[i]);
        } else {
            Emit(*lauf);
            lauf = listen[i].get();
        }
    }
    Emit(*lauf);
}

// ---- ellipses, arcs and round rectangles -----------------------------------

void CMetaImport::HandleShape(const ENHMETARECORD* record) {
    const DWORD* p = record->dParm;
    const size_t werte = (record->nSize - 8) / 4;
    switch (record->iType) {
        case EMR_ELLIPSE: {
            double l, t, r, b;
            if (!BoxOrWiden(p, werte, l, t, r, b)) {
                return;
            }
            const double w = r - l, h = b - t;
            // A flat box or one that is not a number is left out here, which keeps the two
            // divisions below defined.
            if (!(w > 0) || !(h > 0) || w > kMaxDesign || h > kMaxDesign) {
                return;
            }
            const CFloatVect c((l + r) / 2, (t + b) / 2);
            CHelplineBaustein kreis;
            // The circle takes the longer side as its diameter and is then shrunk along the
            // shorter one: a box of 100 x 50 gives radius 50 and a y scale of 0.5. The local
            // object only supplies the points; Emit builds the help line.
            Kreis(kreis, c, (h >= w ? h : w) / 2, nullptr, nullptr);
            kreis.ConvertToPolyline();
            if (h >= w) {
                kreis.ScalePoints(w / h, 1);
            } else {
                kreis.ScalePoints(1, h / w);
            }
            CSFloatVectArray umriss;
            kreis.GetOutline(umriss);
            Emit(umriss);
            break;
        }
        case EMR_ROUNDRECT:
            if (werte >= 6) {
                HandleRoundRect(record);
            }
            break;
        default:
            // Eight values: the box, then one point each for the start and the end of the arc.
            if (werte >= 8) {
                HandleArc(record);
            }
            break;
    }
}

void CMetaImport::HandleRoundRect(const ENHMETARECORD* record) {
    const auto* p = reinterpret_cast<const LONG*>(record->dParm);
    // Offset and scaled value are rounded separately, so the size of the box does not depend on
    // the fraction of the offset: 10.4 and 0.4 give 10 + 0, where their sum would round to 11.
    const double ox = RundeWeg(m_Offset.x), oy = RundeWeg(m_Offset.y);
    double l = RundeWeg(p[0] * m_Scale.x) + ox, r = RundeWeg(p[2] * m_Scale.x) + ox;
    double t = RundeWeg(p[1] * m_Scale.y) + oy, b = RundeWeg(p[3] * m_Scale.y) + oy;
    if (l > r) {
        std::swap(l, r);
    }
    if (t > b) {
        std::swap(t, b);
    }
    if (m_bMeasuring) {
        Widen(l, t);
        Widen(r, b);
        return;
    }
    // Width and height of the whole corner ellipse, not of the quarter that shows.
    const double cw = RundeWeg(std::fabs(p[4] * m_Scale.x));
    const double ch = RundeWeg(std::fabs(p[5] * m_Scale.y));
    const double w = r - l, h = b - t;
    CSFloatVectArray punkte;
    if (cw < kMinEcke || ch < kMinEcke) {
        for (const auto& [x, y] : {std::pair{l, b}, {l, t}, {r, t}, {r, b}, {l, b}}) {
            punkte.Add(CSFloatVect(x, y, 1));
        }
    } else {
        struct Bogen {
            double l, t, r, b, a0, a1;
            bool seiteHoch;
        };
        // Each row is the box of a corner ellipse, the quarter of it to draw, and whether the side
        // behind it is vertical. The order runs counter-clockwise with y upwards, starting at the
        // corner with the smallest x and the largest y, so each arc ends where the next side
        // begins.
        const Bogen boegen[4] = {{l, b - ch, l + cw, b, kPi / 2, kPi, true},
                                 {l, t, l + cw, t + ch, kPi, 3 * kPi / 2, false},
                                 {r - cw, t, r, t + ch, 3 * kPi / 2, 0, true},
                                 {r - cw, b - ch, r, b, 0, kPi / 2, false}};
        CSFloatVectArray bogen;
        for (int i = 0; i < 4; ++i) {
            const Bogen& g = boegen[i];
            EllipseArc(g.l, g.t, g.r, g.b, g.a0, g.a1, bogen);
            if (bogen.GetSize() == 0) {
                continue;
            }
            // A straight side is left over only if the box is longer than the corner ellipse. A
            // box of 100 x 40 with corners of 20 x 40 keeps its horizontal sides and has no
            // vertical ones.
            const bool seite = g.seiteHoch ? h > ch + 0.1 : w > cw + 0.1;
            if (i < 3) {
                if (seite) {
                    // With a side, the end of the arc becomes a straight point that leads to the
                    // next arc. Without one, it would coincide with the start of the next arc and
                    // is removed.
                    bogen.ElementAtLast().kind = 1;
                } else {
                    bogen.RemoveAt(bogen.GetSize() - 1);
                }
            } else if (seite && punkte.GetSize() + bogen.GetSize() > 0) {
                bogen.ElementAtLast().kind = 1;
                // The last side runs back to the first point of the outline. That point is in the
                // current arc if the earlier ones gave no points.
                const CSFloatVect erster = punkte.GetSize() > 0 ? punkte.GetAt(0) : bogen.GetAt(0);
                bogen.Add(erster);
            }
            punkte.Append(bogen);
        }
    }
    Emit(punkte);
}

void CMetaImport::EllipseArc(double l, double t, double r, double b, double a0, double a1,
                             CSFloatVectArray& out) {
    // Cleared first, so an unusable box returns an empty list, which HandleRoundRect tests for.
    out.RemoveAll();
    const double w = r - l, h = b - t;
    if (!(w > 0) || !(h > 0) || w > kMaxDesign || h > kMaxDesign) {
        return;
    }
    const double k = w / h;
    // Turns an angle on the ellipse into the angle on the circle of radius w / 2 that lands there
    // once y is divided by k, so tan(m) = k * tan(a). For k = 2, 45 degrees become 63.4 degrees.
    auto abbilden = [k](double a) {
        if (a < 0) {
            a += kZweiPi;
        }
        // Within 0.005 of the vertical the tangent grows without limit. The mapping leaves the
        // vertical where it is, so the angle is used unchanged.
        if ((a > 1.5657963267950001 && a < 1.575796326795) ||
            (a > 4.707388980385 && a < 4.717388980385)) {
            return a;
        }
        const double tn = std::tan(a) * k;
        // The tangent cannot tell opposite directions apart, so the half of the circle is chosen
        // from a. For k = 2, 135 degrees give atan2(2, -1), that is 116.6 degrees. Results below 0
        // are lifted by a full turn.
        double m = (a < 1.570796326795 || a > 4.7123889803850005) ? std::atan2(tn, 1.0)
                                                                  : std::atan2(-tn, -1.0);
        if (m < 0) {
            m += kZweiPi;
        }
        return m;
    };
    const double m0 = abbilden(a0), m1 = abbilden(a1);
    CHelplineBaustein kreis;
    Kreis(kreis, CFloatVect((l + r) / 2, (t + b) / 2), w / 2, &m0, &m1);
    kreis.ConvertToPolyline();
    kreis.ScalePoints(1, 1 / k);
    kreis.GetOutline(out);
}

void CMetaImport::HandleArc(const ENHMETARECORD* record) {
    const DWORD type = record->iType;
    const auto* p = reinterpret_cast<const LONG*>(record->dParm);
    double l, t, r, b;
    DesignBox(RECTL{p[0], p[1], p[2], p[3]}, l, t, r, b);
    const double w = r - l, h = b - t;
    // A box without height has no ratio of its axes: no help line.
    if (!(w > 0) || !(h > 0) || w > kMaxDesign || h > kMaxDesign) {
        return;
    }
    const CFloatVect c((l + r) / 2, (t + b) / 2);
    const double k = w / h;
    auto winkel = [&](LONG x, LONG y) {
        const CFloatVect d = ToDesign(x, y);
        // The point only gives a direction; y is stretched by k so that the angle fits the circle
        // drawn next. With a box of 200 x 100 round the origin, the point (50, 50) gives
        // atan2(100, 50), that is 63.4 degrees.
        double a = std::atan2((d.y - c.y) * k, d.x - c.x);
        if (a < 0) {
            a += kZweiPi;
        }
        return a;
    };
    const double a0 = winkel(p[4], p[5]), a1 = winkel(p[6], p[7]);
    // Made on the heap because it may go to the group. Each way out from here on must either pass
    // it to Finish or delete it.
    auto* linie = new CHelplineBaustein;
    Kreis(*linie, c, w / 2, &a0, &a1);
    // A box of 100 x 100.5 has k = 0.995 and stays a true arc of radius 50. Chords and pies always
    // become polylines, since points are added to them below.
    if (type != EMR_ARC || k >= 1 + kFastRund || k <= 1 - kFastRund) {
        linie->ConvertToPolyline();
        linie->ScalePoints(1, 1 / k);
    }
    if (type == EMR_CHORD || type == EMR_PIE) {
        CSFloatVectArray umriss;
        linie->GetOutline(umriss);
        if (umriss.GetSize() > 0) {
            // The end of the arc is marked 9, that is 1 with bit 8, because a straight line leaves
            // it. A pie goes to the centre and then to the start, a chord straight to the start.
            // The first point is copied before Add, which may move the array.
            umriss.ElementAtLast().kind = 9;
            const CSFloatVect erster = umriss[0];
            if (type == EMR_PIE) {
                umriss.Add(CSFloatVect(c, 1));
            }
            umriss.Add(erster);
            linie->SetPolyline(umriss);
        }
    }
    // Measured by the outline, not by the box: an arc that covers only a quarter of its ellipse
    // widens the bounds by that quarter alone.
    if (m_bMeasuring) {
        CSFloatVectArray umriss;
        linie->GetOutline(umriss);
        Widen(umriss);
        delete linie;
        return;
    }
    linie->SetFillColor(COLORREF(-1));
    linie->SetLineColor(COLORREF(m_nColour));
    linie->ResetTransform();
    Finish(linie);
}
