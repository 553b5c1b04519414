// Timings of the file-format core on a full-size save file: the checksum, each settings
// command and all forty together (what one Save runs at most), opening a file (Adopt) and
// copying an area. The user waits for these on the interface thread, so each should stay
// far below one frame (16 ms). Figures mean something only from a Release tree without
// sanitizers; docs/performance.md says how they were taken.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bulk/CommandTable.h"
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

}  // namespace

BENCHMARK_MAIN();
