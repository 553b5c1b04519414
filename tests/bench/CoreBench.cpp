// Timings of the file-format core on a full-size save file: the checksum, each settings
// command and all forty together (what one Save runs at most), opening a file (Adopt),
// copying an area, and the diff of two saves with its floor. The user waits for these on the interface
// thread, so each should stay far below one frame (16 ms). Figures mean something only from a Release tree
// without sanitizers; docs/performance.md says how they were taken.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bulk/CommandTable.h"
#include "fields/SaveDiff.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

namespace {

constexpr SaveArea kOpenSave = SaveArea::kSave1;
constexpr SaveArea kOpenSuspend = SaveArea::kSuspend;
constexpr SaveArea kCopyToSave = SaveArea::kSave1;
constexpr SaveArea kCopyToSuspend = SaveArea::kSuspend;

// A file of header + 65536 bytes: repeatable noise, the magic at the start of both areas.
std::vector<unsigned char> SaveFile(uint32_t header) {
  std::vector<unsigned char> bytes(header + 2 * savemap::kAreaLength);
  uint32_t x = 12345;
  for (auto& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<unsigned char>(x >> 16);
  }
  for (uint32_t area : {0u, savemap::kAreaLength})
    std::memcpy(bytes.data() + header + area, savemap::kMagic, savemap::kMagicLength);
  return bytes;
}

CSaveData Loaded(SaveArea area = kOpenSave) {
  CSaveData doc;
  doc.Adopt(SaveFile(0), area);
  return doc;
}

void ComputeChecksum(benchmark::State& state) {
  const CSaveData doc = Loaded();
  for (auto _ : state) benchmark::DoNotOptimize(doc.ComputeChecksum());
  state.SetBytesProcessed(state.iterations() * savemap::kChecksumRangeLength);
}
BENCHMARK(ComputeChecksum);

// One settings command; the argument is its row in the table.
void Command(benchmark::State& state) {
  CSaveData doc = Loaded();
  const CSettingCommand& command = kSettingCommands[state.range(0)];
  state.SetLabel(command.label);
  for (auto _ : state) {
    command.routine(doc, command);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Command)->DenseRange(0, kSettingCommandCount - 1);

// Every row ticked, as the Save command runs them.
void AllCommands(benchmark::State& state) {
  CSaveData doc = Loaded();
  bool ticked[kSettingCommandCount];
  for (bool& t : ticked) t = true;
  for (auto _ : state) {
    RunTickedCommands(doc, ticked);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AllCommands);

// Opening a file with a 500-byte header: the document takes over the bytes as read from
// disk, adds its terminating zero and looks for the magic at 0, 154 and 500. Making the
// copy that stands for the read is not timed.
void Adopt(benchmark::State& state) {
  const std::vector<unsigned char> file = SaveFile(500);
  CSaveData doc;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<unsigned char> bytes = file;
    state.ResumeTiming();
    benchmark::DoNotOptimize(doc.Adopt(std::move(bytes), kOpenSuspend));
  }
  state.SetBytesProcessed(state.iterations() * int64_t(file.size()));
}
BENCHMARK(Adopt);

// The copy commands: the open area's checksum stored, then 32768 bytes moved.
void CopyArea(benchmark::State& state) {
  const bool fromSuspend = state.range(0) != 0;
  CSaveData doc = Loaded(fromSuspend ? kOpenSuspend : kOpenSave);
  state.SetLabel(fromSuspend ? "suspend data onto save data" : "save data onto suspend data");
  for (auto _ : state) {
    doc.CopyArea(fromSuspend ? kCopyToSave : kCopyToSuspend);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(CopyArea)->Arg(0)->Arg(1);

// Two full-size saves, both areas: the second with one byte changed in each area, or with
// all forty commands run on each area (most of the bags and flags changed, and the values
// they hold). The page shows this diff before it saves. scripts/bench.sh --core holds the
// first against 20 times DiffFloor, the second against a fifth of the 3.18 ms it took when the
// diff listed every value to find the changed ones.
void DiffSaves(benchmark::State& state) {
  CSaveData before[2], after[2];
  const SaveArea areas[2] = {kOpenSave, kOpenSuspend};
  std::vector<unsigned char> changed = SaveFile(0);
  for (int i = 0; i < 2; ++i) {
    CSaveData doc;
    doc.Adopt(changed, areas[i]);
    if (state.range(0) == 0) {
      doc.WriteByte(7600, static_cast<unsigned char>(doc.ReadByte(7600) ^ 1));
    } else {
      bool ticked[kSettingCommandCount];
      for (bool& t : ticked) t = true;
      RunTickedCommands(doc, ticked);
    }
    changed.assign(doc.Bytes(), doc.Bytes() + doc.FileSize());
  }
  for (int i = 0; i < 2; ++i) {
    before[i].Adopt(SaveFile(0), areas[i]);
    after[i].Adopt(changed, areas[i]);
  }
  state.SetLabel(state.range(0) == 0 ? "one byte in each area" : "all forty commands in each area");
  for (auto _ : state)
    for (int i = 0; i < 2; ++i) benchmark::DoNotOptimize(DiffAreas(before[i], after[i]));
}
BENCHMARK(DiffSaves)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor of any diff: every byte of both areas of two saves looked at once, the changed
// ones counted.
void DiffFloor(benchmark::State& state) {
  const std::vector<unsigned char> a = SaveFile(0);
  std::vector<unsigned char> b = a;
  b[7600] ^= 1;
  for (auto _ : state) {
    size_t changed = 0;
    for (size_t i = 0; i < a.size(); ++i) changed += a[i] != b[i];
    benchmark::DoNotOptimize(changed);
  }
}
BENCHMARK(DiffFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
