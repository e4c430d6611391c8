#include "model/MakroDatei.h"

#include <cmath>

#include "common/ProgramFolders.h"
#include "geometry/SFloatVectArray.h"
#include "model/ObjektTyp.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/FileAttributes.h"

namespace {

// The sequin parameter a macro stitch without one takes.
constexpr uint16_t kPaillettenParameterVorgabe = 7;

}  // namespace

double LoadMakroDatei(const CString& name, CSFloatVectArray* stitches, CFloatVect* p1,
                      CFloatVect* p2) {
    stitches->RemoveAll();
    if (name.IsEmpty()) {
        return 0.0;
    }
    // A name from a design or a rename list never reaches outside the folder.
    const CString path = JoinPfad(GetPfad(kPfadMakros), name);
    if (path.IsEmpty()) {
        return 0.0;
    }
    float corners[4] = {};
    double length = 0.0;
    CSFloatVectArray loaded;
    // A pipe or device of the name would block the opening.
    if (!IsRegularFile(path)) {
        return 0.0;
    }
    try {
        CFile file;
        if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::modeRegularFile)) {
            return 0.0;
        }
        CArchive ar(&file, CArchive::load);
        ar >> corners[0] >> corners[1] >> corners[2] >> corners[3] >> length;
        loaded.SerializePoints(ar);
        ar.Close();
    } catch (const CException&) {
        return 0.0;
    }
    // The readers scale by the length and divide by it.
    if (!std::isfinite(length) || length <= 0.0) {
        return 0.0;
    }
    CFloatVect a(corners[0], corners[1]);
    CFloatVect b(corners[2], corners[3]);
    if (a.y == b.y) {
        b.y = float(a.y + 1.0 / length);
    }
    for (int i = 0; i < loaded.GetSize(); ++i) {
        CSFloatVect& p = loaded.ElementAt(i);
        if ((p.kind & StichFlag::Paillette) != 0 && (p.kind & StichFlag::NadelMaske) == 0) {
            p.kind |= kPaillettenParameterVorgabe;
        }
    }
    stitches->Copy(loaded);
    *p1 = a;
    *p2 = b;
    return length;
}

BOOL SaveMakroDatei(const CString& name, const CSFloatVectArray& stitches, CFloatVect p1,
                    CFloatVect p2, double length) {
    const CString folder = GetPfad(kPfadMakros);
    if (folder.IsEmpty()) {
        return FALSE;
    }
    // The name comes from the user: one that would leave the folder is a bad
    // file name, reported like any other.
    const CString path = JoinPfad(folder, name);
    if (path.IsEmpty()) {
        throw CFileException(CFileException::badPath, 0, std::string(name));
    }
    CAtomicFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary, &error)) {
        throw error;
    }
    CSFloatVectArray points;
    points.Copy(stitches);
    CArchive ar(&file, CArchive::store);
    ar << float(p1.x) << float(p1.y) << float(p2.x) << float(p2.y) << length;
    points.SerializePoints(ar);
    ar.Close();
    file.Close();
    return TRUE;
}
