// Save files for the command-line tests: the core tests' pseudo-random image with a party
// of three members whose names are known (one of them not UTF-8), written to a scratch
// folder.
#pragma once

#include <cstring>
#include <string>

#include "CliRunner.h"
#include "savedata/SaveMap.h"

namespace cli {

constexpr SaveArea kOpenSave = SaveArea::kSave1;
constexpr SaveArea kOpenSuspend = SaveArea::kSuspend;
constexpr uint32_t kHeaders[] = {0, 154, 500};

struct AreaCase {
  const char* name;      // as the command line names it
  SaveArea openCommand;  // as the open menu opens it
  int32_t base;
};
constexpr AreaCase kAreas[] = {{"save", kOpenSave, 0}, {"suspend", kOpenSuspend, savemap::kSuspendAreaBase}};

// The party: "ロト", "Ab\x8ecd" (not UTF-8) and "Terry" in records 0 to 2, an empty name in
// record 3, a name again in record 4 that the list never reaches.
inline const char* const kPartyNames[] = {"ロト",
                                          "Ab\x8e"
                                          "cd",
                                          "Terry"};

inline void SetName(Bytes& file, uint32_t position, const std::string& name) {
  std::memset(file.data() + position, 0, savemap::member::kNameLength);
  std::memcpy(file.data() + position, name.data(), name.size());
}

inline Bytes PartyImage(uint32_t header = 0, uint32_t seed = 12345) {
  Bytes file = fixture::SaveImage(header, fixture::kSaveSize, seed);
  for (int32_t base : {0, savemap::kSuspendAreaBase}) {
    for (uint32_t k = 0; k < 5; ++k) {
      const uint32_t member = header + base + savemap::MemberBase(k);
      SetName(file, member + savemap::member::kName, k < 3 ? kPartyNames[k] : k == 4 ? "Hidden" : "");
      file[member + savemap::member::kCurrentJob] =
          static_cast<unsigned char>(k + 1);  // せんし, そうりょ, ...
    }
  }
  return file;
}

// A save file in folder, with the right checksum in both areas when fixed is set.
inline std::string SaveFile(const ScratchFolder& folder, const std::string& name, const Bytes& bytes) {
  const std::string path = (folder / name).string();
  WriteBytes(path, bytes);
  return path;
}

inline Bytes WithChecksums(Bytes file) {
  for (SaveArea command : {kOpenSave, kOpenSuspend}) file = WindowWrite(file, command, [](CSaveData&) {});
  return file;
}

}  // namespace cli
