#pragma once
// The kinds of design objects and the flag words their stitches and objects
// carry. The values are the stored numbers.

#include <cstdint>

// Object kinds. Below kStich an object has no stitch list of its own and sits
// where the previous object ended; from kStich on it carries stitches; the
// running family spans 10 to 19 and the fill-area family starts at 20.
enum ObjektTyp : int32_t {
    kObjektPlain = 0,
    kObjektSonder = 1,      // machine function
    kObjektDataStruct = 2,  // marker
    kObjektStich = 9,       // raw stitches, never calculated
    kObjektRunning = 10,
    kObjektRunningEnde = 19,
    kObjektFlaeche = 20,
    kObjektOutline = 21,
    kObjektSegment = 22,
};

// Flag word of a stitch: what the machine does on the way to the stitch.
namespace StichFlag {
constexpr uint16_t NadelMaske = 0x001F;      // new needle or sequin code
constexpr uint16_t AlteNadelMaske = 0x03E0;  // needle before, or the previous sequin state
constexpr int AlteNadelShift = 5;
constexpr uint16_t Nadelwechsel = 0x0400;
constexpr uint16_t Fadenschneiden = 0x0800;
constexpr uint16_t Stop = 0x1000;
constexpr uint16_t Paillette = 0x2000;
// Each of these counts as one machine function of the stitch.
constexpr uint16_t Funktionen[] = {Stop, Fadenschneiden, Nadelwechsel, Paillette};
}  // namespace StichFlag

// Object flag word of a stitch object.
namespace ObjektFlag {
constexpr uint16_t NadelStatus = 0x0003;  // the machine state's needle status
constexpr uint16_t Bohrer = 0x0004;
constexpr uint16_t Farbcode = 0x0008;            // the needle field holds a colour code
constexpr uint16_t StartVerbindung = 0x0010;     // the block's generated start connection
constexpr uint16_t NaechsteVerbindung = 0x0020;  // the block's generated connection onwards
constexpr uint16_t Objektbits = 0x003F;          // bits 6-15 are not used
}  // namespace ObjektFlag
