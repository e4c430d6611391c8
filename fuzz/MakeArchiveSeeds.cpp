// Writes the seed inputs of fuzz_array_archive into the folder named by its
// argument, each made by the system's own writers: every array and list class
// as an archived object (class record first), the contour lists and the older
// integer point lists also in place (the list records alone), and the
// memory-buffer forms of a point list and a position list. Seeded, the fuzzer
// starts from inputs that get past the class records and record headers
// instead of having to guess them.
//
// The elements are fixed, so the seeds are the same on every build.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace {

namespace fs = std::filesystem;

class SeedFolder {
public:
    explicit SeedFolder(fs::path folder) : m_folder(std::move(folder)) {}

    // The bytes that `write` stores through an archive.
    template <class Write>
    void Archive(const std::string& name, Write write) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            write(ar);
            ar.Close();
        }
        Save(name, file.GetBytes());
    }

    // The archived object: its class record, then its record.
    void Object(const std::string& name, CObject& object) {
        Archive(name, [&](CArchive& ar) { ar.WriteObject(&object); });
    }

    // The memory-buffer form of an array.
    void Buffer(const std::string& name, const CBasisArray& array) {
        std::vector<BYTE> bytes(array.GetBufferSize());
        array.SaveToBuffer(bytes.data());
        Save(name, bytes);
    }

private:
    void Save(const std::string& name, const std::vector<BYTE>& bytes) {
        std::ofstream out(m_folder / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + (m_folder / name).string());
        }
    }

    fs::path m_folder;
};

// Every array and list made below; a list never deletes its elements, and
// each element goes into one list only (the loaders refuse a second
// reference to one object).
std::vector<std::unique_ptr<CObject>> g_elements;

template <class T>
T* Keep(std::unique_ptr<T> element) {
    T* raw = element.get();
    g_elements.push_back(std::move(element));
    return raw;
}

CSFloatVectArray* Contour(float offset, bool closed) {
    auto points = std::make_unique<CSFloatVectArray>();
    points->Add(CSFloatVect(offset, 0, uint16_t(PointKind::Corner | PointKind::Straight)));
    points->Add(CSFloatVect(offset + 10, 0, PointKind::Curved));
    points->Add(CSFloatVect(offset + 10, 10, PointKind::Straight));
    if (closed) {
        points->Add(points->GetAt(0));
        points->SetClosed(true);
    }
    return Keep(std::move(points));
}

CSPArray* Positions(int segment) {
    auto positions = std::make_unique<CSPArray>();
    positions->Add(CSplinePos(0.25, segment, 1));
    positions->Add(CSplinePos(3.5, segment + 1, 2));
    return Keep(std::move(positions));
}

CShortArray* Shorts(int16_t first) {
    auto values = std::make_unique<CShortArray>();
    values->Add(first);
    values->Add(int16_t(-first));
    return Keep(std::move(values));
}

CSVectArray* IntegerPoints(int offset) {
    auto points = std::make_unique<CSVectArray>();
    points->SetAtGrow(0, CSVect(offset, 0, uint16_t(PointKind::Corner | PointKind::Straight)));
    points->SetAtGrow(1, CSVect(offset + 10, 5, PointKind::Straight));
    return Keep(std::move(points));
}

template <class List, class Element>
List* KeepList(std::initializer_list<Element*> elements) {
    auto list = std::make_unique<List>();
    for (auto* element : elements) {
        list->AddTail(element);
    }
    return Keep(std::move(list));
}

void WriteArrays(SeedFolder& seeds) {
    CBasisArray bytes;
    bytes.SetSize(3);
    seeds.Object("CBasisArray.arc", bytes);

    CFloatArray floats;
    floats.SetAtGrow(1, 2.5f);
    seeds.Object("CFloatArray.arc", floats);

    CFloatVectArray vectors;
    vectors.Add(CFloatVect(1, 2));
    vectors.Add(CFloatVect(-3, 4));
    seeds.Object("CFloatVectArray.arc", vectors);

    CCurveLinkArray links;
    links.SetSize(2);
    seeds.Object("CCurveLinkArray.arc", links);

    seeds.Object("CSPArray.arc", *Positions(0));

    CIntArray ints;
    ints.Add(7);
    ints.Add(-70000);
    seeds.Object("CIntArray.arc", ints);

    seeds.Object("CShortArray.arc", *Shorts(5));

    CIntVectArray intVectors;
    intVectors.SetAtGrow(1, CIntVect(3, -4));
    seeds.Object("CIntVectArray.arc", intVectors);

    seeds.Object("CSVectArray.arc", *IntegerPoints(0));

    CXPointArray crossings;
    crossings.Add(CXPoint(0, 1.5, 2, 0.5));
    seeds.Object("CXPointArray.arc", crossings);

    CXSplineLineArray hits;
    hits.Add(CXSplineLine(0.5, 1, -2.0, CFloatVect(4, 5)));
    seeds.Object("CXSplineLineArray.arc", hits);

    seeds.Object("CSFloatVectArray-open.arc", *Contour(0, false));
    seeds.Object("CSFloatVectArray-closed.arc", *Contour(0, true));
}

void WriteLists(SeedFolder& seeds) {
    auto* contours = KeepList<CSFloatVectArrayList>({Contour(0, true), Contour(20, false)});
    seeds.Object("CSFloatVectArrayList.arc", *contours);
    auto* contourLists = KeepList<CSFloatVectArrayListList>(
        {KeepList<CSFloatVectArrayList>({Contour(40, true)}),
         KeepList<CSFloatVectArrayList>({Contour(60, false), Contour(80, true)})});
    seeds.Object("CSFloatVectArrayListList.arc", *contourLists);

    auto* positions = KeepList<CSPArrayList>({Positions(0), Positions(3)});
    seeds.Object("CSPArrayList.arc", *positions);
    auto* positionLists = KeepList<CSPArrayListList>(
        {KeepList<CSPArrayList>({Positions(5)}), KeepList<CSPArrayList>({Positions(7)})});
    seeds.Object("CSPArrayListList.arc", *positionLists);

    seeds.Object("CShortArrayList.arc", *KeepList<CShortArrayList>({Shorts(1), Shorts(2)}));
    auto* integerContours = KeepList<CSVectArrayList>({IntegerPoints(0), IntegerPoints(30)});
    seeds.Object("CSVectArrayList.arc", *integerContours);

    // The fuzzer also loads contour lists in place, as documents hold them;
    // older documents hold integer point lists there.
    auto* inPlace = KeepList<CSFloatVectArrayList>({Contour(100, true), Contour(120, false)});
    seeds.Archive("CSFloatVectArrayList-inplace.arc",
                  [&](CArchive& ar) { inPlace->Serialize(ar); });
    auto* listsInPlace =
        KeepList<CSFloatVectArrayListList>({KeepList<CSFloatVectArrayList>({Contour(140, true)})});
    seeds.Archive("CSFloatVectArrayListList-inplace.arc",
                  [&](CArchive& ar) { listsInPlace->Serialize(ar); });
    auto* olderInPlace = KeepList<CSVectArrayList>({IntegerPoints(60)});
    seeds.Archive("CSVectArrayList-inplace.arc",
                  [&](CArchive& ar) { olderInPlace->Serialize(ar); });
}

void WriteBuffers(SeedFolder& seeds) {
    seeds.Buffer("CSFloatVectArray.buf", *Contour(0, true));
    seeds.Buffer("CSPArray.buf", *Positions(2));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    try {
        fs::create_directories(argv[1]);
        SeedFolder seeds(argv[1]);
        WriteArrays(seeds);
        WriteLists(seeds);
        WriteBuffers(seeds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "an archive could not be written\n");
        return 1;
    }
    return 0;
}
