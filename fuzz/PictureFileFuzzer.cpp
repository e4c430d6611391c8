// Reads arbitrary bytes as a picture file. The first byte chooses the way in:
// the format sniffing of LoadFromFile, one of the six readers directly, or
// a design archive through Serialize; the rest is the file. Whatever the
// bytes claim, every reader must stay inside them and within the picture
// limit, and a picture that comes out must be one the class can draw on.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pictures/DibImage.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    std::vector<BYTE> bytes(data + 1, data + size);
    CMemFile file(bytes.empty() ? nullptr : bytes.data(), UINT(bytes.size()));
    CDibImage picture;
    try {
        switch (data[0] % 8) {
            case 0:
                picture.LoadFromFile(file);
                break;
            case 1:
                picture.ReadGif(file);
                break;
            case 2:
                picture.ReadTiff(file);
                break;
            case 3:
                picture.ReadPcx(file);
                break;
            case 4:
                picture.ReadBmp(file);
                break;
            case 5:
                picture.ReadJpeg(file);
                break;
            case 6:
                picture.ReadPng(file);
                break;
            default: {
                CArchive ar(&file, CArchive::load);
                picture.Serialize(ar);
                break;
            }
        }
    } catch (const CException&) {
        // The archive's exception for a picture of unknown length.
    }
    if (picture.IsValid()) {
        picture.CountUsed();
        picture.DecompressRle();
        picture.UpdateTransparency();
    }
    return 0;
}
