#pragma once
// The point of every contour, curve and stitch list: a vector followed by its
// 16-bit point-kind word, laid out exactly as its array record.

#include <array>
#include <bit>
#include <cstdint>

#include "geometry/FloatVect.h"

// Point-kind bits the geometry itself reads; the other bits belong to the users
// of the point lists and are carried along unchanged.
namespace PointKind {
constexpr uint16_t Straight = 0x0001;  // the segment leaving the point is straight
constexpr uint16_t Curved = 0x0002;    // the segment leaving the point is curved
constexpr uint16_t Closed = 0x0004;    // the point belongs to a closed contour
constexpr uint16_t SegmentBits = 0x0007;
constexpr uint16_t Corner = 0x0008;
constexpr uint16_t DetachedStraightEnd = 0x0800;
constexpr uint16_t StartMark = 0x1000;
// In a point list's archive record this bit of the first point carries the
// closed flag instead.
constexpr uint16_t EndMark = 0x2000;
// Kind of the point that checked accessors return for an index out of range.
constexpr uint16_t OutOfRange = 0xFFFF;
}  // namespace PointKind

class CSVect;

#pragma pack(push, 2)

class CSFloatVect : public CFloatVect {
public:
    uint16_t kind = 0;

    CSFloatVect() = default;
    constexpr CSFloatVect(double xIn, double yIn, uint16_t kindIn)
        : CFloatVect(xIn, yIn), kind(kindIn) {}
    constexpr CSFloatVect(const CFloatVect& v, uint16_t kindIn) : CFloatVect(v), kind(kindIn) {}
    constexpr CSFloatVect(const CIntVect& v, uint16_t kindIn)
        : CFloatVect(v.x, v.y), kind(kindIn) {}
    explicit CSFloatVect(const CSVect& v);

    // Replaces x and y, keeps the kind.
    void AssignVect(const CFloatVect& v) {
        x = v.x;
        y = v.y;
    }
    CSFloatVect operator+(const CFloatVect& o) const { return CSFloatVect(x + o.x, y + o.y, kind); }
    CSFloatVect operator-(const CFloatVect& o) const { return CSFloatVect(x - o.x, y - o.y, kind); }
    // The divisor must not be 0.
    CSFloatVect operator/(double d) const { return CSFloatVect(x / d, y / d, kind); }

    bool HasStartEndMark() const {
        return (kind & (PointKind::StartMark | PointKind::EndMark)) != 0;
    }
    void SetStraight() { kind = uint16_t((kind & ~PointKind::Curved) | PointKind::Straight); }
};

// The older integer form of CSFloatVect, met only in old archives.
class CSVect : public CIntVect {
public:
    uint16_t kind = 0;

    CSVect() = default;
    constexpr CSVect(int xIn, int yIn, uint16_t kindIn) : CIntVect(xIn, yIn), kind(kindIn) {}
    constexpr CSVect(const CIntVect& v, uint16_t kindIn) : CIntVect(v), kind(kindIn) {}
    // Coordinates rounded half away from zero.
    explicit CSVect(const CSFloatVect& v);

    CSVect operator+(const CIntVect& o) const { return CSVect(x + o.x, y + o.y, kind); }
    CSVect operator-(const CIntVect& o) const { return CSVect(x - o.x, y - o.y, kind); }
};

#pragma pack(pop)

inline CSFloatVect::CSFloatVect(const CSVect& v) : CFloatVect(v.x, v.y), kind(v.kind) {}

// offsetof is not available for these derived types; the byte image of a known
// value pins every field's offset instead.
static_assert(sizeof(CSFloatVect) == 10 && alignof(CSFloatVect) == 2);
static_assert(sizeof(CSVect) == 6 && alignof(CSVect) == 2);
static_assert(std::bit_cast<std::array<uint8_t, 10>>(CSFloatVect(1.0, -2.0, 0xA55A)) ==
              std::array<uint8_t, 10>{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0x5A, 0xA5});
static_assert(std::bit_cast<std::array<uint8_t, 6>>(CSVect(0x0102, -2, 0xA55A)) ==
              std::array<uint8_t, 6>{0x02, 0x01, 0xFE, 0xFF, 0x5A, 0xA5});
