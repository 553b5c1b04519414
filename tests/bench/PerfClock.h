// Timing for the Windows benchmarks: the performance counter, the figures a row reports
// (median and 95th percentile, and the medians of the first and the last hundred
// repetitions, which show whether an action gets slower the more often it has run), and
// output through the standard output handle, which a GUI-subsystem exe has as well when
// it is started from a shell or with redirected handles.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace perf {

inline int64_t Now() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t.QuadPart;
}

inline double Milliseconds(int64_t ticks) {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  return static_cast<double>(ticks) * 1000.0 / frequency;
}

// Nearest-rank percentile, p in (0, 100].
inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t rank = static_cast<size_t>(p / 100.0 * static_cast<double>(values.size()) + 0.999999);
  rank = std::max<size_t>(1, std::min(rank, values.size()));
  return values[rank - 1];
}

inline double Median(const std::vector<double>& values) { return Percentile(values, 50); }

struct Summary {
  size_t count = 0;
  double median = 0, p95 = 0, max = 0;
  double firstMedian = 0, lastMedian = 0;  // of the first and the last `window` samples
};

// `window` is 100 unless there are fewer than 200 samples; then it is half of them.
inline Summary Summarise(const std::vector<double>& ms) {
  Summary s;
  s.count = ms.size();
  if (ms.empty()) return s;
  s.median = Median(ms);
  s.p95 = Percentile(ms, 95);
  s.max = *std::max_element(ms.begin(), ms.end());
  const size_t window = std::max<size_t>(1, std::min<size_t>(100, ms.size() / 2));
  s.firstMedian = Median(std::vector<double>(ms.begin(), ms.begin() + window));
  s.lastMedian = Median(std::vector<double>(ms.end() - window, ms.end()));
  return s;
}

inline void Print(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  const int length = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (length <= 0) return;
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(std::min<int>(length, sizeof text - 1)),
            &written, nullptr);
}

inline void PrintTableHeader() {
  Print("| what | reps | median ms | p95 ms | max ms | median, first 100 | median, last 100 |\n");
  Print("|---|---:|---:|---:|---:|---:|---:|\n");
}

inline void PrintRow(const char* what, const Summary& s) {
  Print("| %s | %u | %.3f | %.3f | %.3f | %.3f | %.3f |\n", what, static_cast<unsigned>(s.count), s.median,
        s.p95, s.max, s.firstMedian, s.lastMedian);
}

// What a started process reports on its standard output: the counter at its entry and
// once its window is usable. The counter is system-wide, so the starter can compare it
// with the moment it asked for the process.
inline void ReportStart(int64_t entry, int64_t ready) {
  Print("start %lld %lld\n", static_cast<long long>(entry), static_cast<long long>(ready));
}

// Handles whatever messages are waiting, as the message loop would, paints included.
inline void PumpPending() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace perf
