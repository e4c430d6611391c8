// Growth of a point list by single appends, and the archive transfer of a
// large point list through a memory file.

#include <benchmark/benchmark.h>

#include "geometry/SFloatVectArray.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace {

constexpr int kPoints = 1000000;

void FillPoints(CSFloatVectArray& points, int count) {
    for (int i = 0; i < count; ++i) {
        points.Add(CSFloatVect(i * 0.5, -i * 0.25, uint16_t(i & 0x000F)));
    }
}

void BM_AddPoints(benchmark::State& state) {
    for (auto _ : state) {
        CSFloatVectArray points;
        FillPoints(points, kPoints);
        benchmark::DoNotOptimize(points.GetSize());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_AddPoints)->Unit(benchmark::kMillisecond);

void BM_ArchiveWritePoints(benchmark::State& state) {
    CSFloatVectArray points;
    FillPoints(points, kPoints);
    for (auto _ : state) {
        CMemFile file(1 << 20);
        CArchive ar(&file, CArchive::store);
        points.Serialize(ar);
        ar.Close();
        benchmark::DoNotOptimize(file.GetLength());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(points.GetBufferSize()));
}
BENCHMARK(BM_ArchiveWritePoints)->Unit(benchmark::kMillisecond);

void BM_ArchiveReadPoints(benchmark::State& state) {
    CSFloatVectArray points;
    FillPoints(points, kPoints);
    CMemFile stored(1 << 20);
    {
        CArchive ar(&stored, CArchive::store);
        points.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes = stored.GetBytes();
    for (auto _ : state) {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        CSFloatVectArray loaded;
        loaded.Serialize(ar);
        benchmark::DoNotOptimize(loaded.GetSize());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}
BENCHMARK(BM_ArchiveReadPoints)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
