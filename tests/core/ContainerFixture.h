// Save files in every container players have, built here byte by byte from the layouts the
// emulators and devices document, around one game image: a party of two ("ロト", "Terry")
// and money 12345 in the save area, both checksums right.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "savedata/Crc32.h"
#include "savedata/SaveMap.h"

namespace containers {

using Bytes = std::vector<unsigned char>;

constexpr uint32_t kMoney = 12345;
constexpr const char* kNames[] = {"ロト", "Terry"};

inline void Put32(Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

inline uint32_t ReadLe(const Bytes& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t{bytes[at + 3]} << 24;
}

inline void Append(Bytes& bytes, const Bytes& more) {
  const size_t at = bytes.size();
  bytes.resize(at + more.size());
  std::copy(more.begin(), more.end(), bytes.begin() + at);
}

inline void Append(Bytes& bytes, const std::string& text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

inline void Append32(Bytes& bytes, uint32_t value) {
  bytes.resize(bytes.size() + 4);
  Put32(bytes, bytes.size() - 4, value);
}

inline Bytes GameImage() {
  Bytes image = fixture::SaveImage(0);
  for (int32_t base : {0, savemap::kSuspendAreaBase}) {
    for (uint32_t k = 0; k < 3; ++k) {
      unsigned char* name = image.data() + base + savemap::MemberBase(k) + savemap::member::kName;
      std::memset(name, 0, savemap::member::kNameLength);
      if (k < 2) std::memcpy(name, kNames[k], std::strlen(kNames[k]));
    }
  }
  Put32(image, savemap::kMoney, kMoney);
  // Runs for the run-length code to take: a long one and a short one, in the suspend area.
  std::memset(image.data() + 40000, 0x00, 300);
  std::memset(image.data() + 41000, 0x77, 5);
  for (int32_t base : {0, savemap::kSuspendAreaBase})
    Put32(image, base + savemap::kChecksum,
          Crc32(image.data() + base + savemap::kChecksumRangeStart, savemap::kChecksumRangeLength));
  return image;
}

inline Bytes Pattern(size_t size, uint32_t seed) { return fixture::RandomBytes(size, seed); }

// DeSmuME's footer as its writer lays it out.
inline Bytes DesmumeFooter(uint32_t size, uint32_t padSize, uint32_t type, uint32_t addressSize,
                           uint32_t memorySize, uint32_t version = 0) {
  Bytes footer;
  Append(footer,
         std::string("|<--Snip above here to create a raw sav by excluding this DeSmuME savedata footer:"));
  for (uint32_t field : {size, padSize, type, addressSize, memorySize, version}) Append32(footer, field);
  Append(footer, std::string("|-DESMUME SAVE-|"));
  return footer;
}

inline Bytes Dsv(const Bytes& data) {
  Bytes file = data;
  const uint32_t size = static_cast<uint32_t>(data.size());
  Append(file, DesmumeFooter(size, size, 3, 2, size));
  return file;
}

inline Bytes Padded(const Bytes& data, size_t to) {
  Bytes file = data;
  file.resize(to, 0xFF);
  return file;
}

inline Bytes WithHeader(const Bytes& header, const Bytes& data) {
  Bytes file = header;
  Append(file, data);
  return file;
}

inline Bytes ActionReplayHeader() {
  Bytes header;
  Append(header, std::string("ARDS000000000001"));
  Append(header, Pattern(500 - 16, 7));
  return header;
}

// Action Replay DS Media Edition: zeros first, the size in 0xA1-0xA2 (units of 256 bytes),
// 0xC0 at 0xA3.
inline Bytes MediaEditionHeader(uint32_t dataSize) {
  Bytes header = Pattern(0xA4, 8);
  std::memset(header.data(), 0, 4);
  header[0xA1] = static_cast<unsigned char>(dataSize >> 8);
  header[0xA2] = static_cast<unsigned char>(dataSize >> 16);
  header[0xA3] = 0xC0;
  return header;
}

inline Bytes NocashHeader(uint32_t method) {
  Bytes header;
  Append(header, std::string("NocashGbaBackupMediaSavDataFile\x1A"));
  Append(header, Pattern(0x20, 9));  // what no$gba notes of the game and the date
  Append(header, std::string("SRAM"));
  Append32(header, method);
  return header;
}

inline Bytes NocashPlain(const Bytes& data) {
  Bytes file = NocashHeader(0);
  Append32(file, static_cast<uint32_t>(data.size()));
  Append(file, data);
  return file;
}

// no$gba's run-length code, written out the plain way: a copy block of up to 127 bytes, a
// run of more than 127 as 0x80 and a 16-bit count, a shorter run of 3 or more as 0x80 + count.
inline Bytes RunLengthCoded(const Bytes& data) {
  Bytes stream;
  size_t at = 0;
  while (at < data.size()) {
    size_t run = 1;
    while (at + run < data.size() && run < 0xFFFF && data[at + run] == data[at]) ++run;
    if (run > 127) {
      stream.insert(stream.end(),
                    {0x80, data[at], static_cast<unsigned char>(run), static_cast<unsigned char>(run >> 8)});
    } else if (run >= 3) {
      stream.insert(stream.end(), {static_cast<unsigned char>(0x80 + run), data[at]});
    } else {
      run = std::min<size_t>(run, 127);
      stream.push_back(static_cast<unsigned char>(run));
      stream.insert(stream.end(), data.begin() + at, data.begin() + at + run);
    }
    at += run;
  }
  stream.push_back(0);
  return stream;
}

// Decodes the stream at the start of coded; a stream that runs off its end gives {}.
inline Bytes RunLengthDecoded(const Bytes& coded, size_t from, size_t* end = nullptr) {
  Bytes out;
  size_t at = from;
  while (at < coded.size()) {
    const unsigned char code = coded[at++];
    if (code == 0) {
      if (end) *end = at;
      return out;
    }
    if (code == 0x80) {
      if (at + 3 > coded.size()) return {};
      out.insert(out.end(), coded[at + 1] | coded[at + 2] << 8, coded[at]);
      at += 3;
    } else if (code > 0x80) {
      if (at + 1 > coded.size()) return {};
      out.insert(out.end(), code - 0x80, coded[at]);
      at += 1;
    } else {
      if (at + code > coded.size()) return {};
      out.insert(out.end(), coded.begin() + at, coded.begin() + at + code);
      at += code;
    }
  }
  return {};
}

constexpr size_t kNocashTrailer = 7;

inline Bytes NocashCompressed(const Bytes& data) {
  const Bytes stream = RunLengthCoded(data);
  Bytes file = NocashHeader(1);
  Append32(file, static_cast<uint32_t>(stream.size()));
  Append32(file, static_cast<uint32_t>(data.size()));
  Append(file, stream);
  Append(file, Pattern(kNocashTrailer, 10));
  return file;
}

// no$gba's blocks written out one by one: copy blocks of up to 127 bytes, a long run.
inline void AppendCopy(Bytes& stream, const Bytes& bytes) {
  for (size_t at = 0; at < bytes.size(); at += 127) {
    const size_t length = std::min<size_t>(127, bytes.size() - at);
    stream.push_back(static_cast<unsigned char>(length));
    stream.insert(stream.end(), bytes.begin() + at, bytes.begin() + at + length);
  }
}

inline void AppendRun(Bytes& stream, unsigned char byte, uint32_t count) {
  stream.insert(stream.end(),
                {0x80, byte, static_cast<unsigned char>(count), static_cast<unsigned char>(count >> 8)});
}

// A compressed no$gba file around a stream (end code included), its header stating the sizes.
inline Bytes NocashFile(const Bytes& stream, uint32_t decodedSize) {
  Bytes file = NocashHeader(1);
  Append32(file, static_cast<uint32_t>(stream.size()));
  Append32(file, decodedSize);
  Append(file, stream);
  return file;
}

// What no$gba writes for a save area that is the magic, a few bytes and 0xFF to its end, the
// suspend area a copy of it: the suspend area's copy block puts the magic at file position
// `at` (154 or 500), where the header forms look for it. `data` receives the game data.
inline Bytes NocashWithMagicAt(size_t at, Bytes* data = nullptr) {
  for (size_t filler = 0; filler < 1000; ++filler) {
    Bytes head(savemap::kMagic, savemap::kMagic + savemap::kMagicLength);
    Append(head, Pattern(filler, 30));
    Bytes area;
    AppendCopy(area, head);
    AppendRun(area, 0xFF, savemap::kAreaLength - static_cast<uint32_t>(head.size()));
    // The suspend area's first block follows; its code byte comes before the magic.
    if (0x50 + area.size() + 1 != at) continue;
    Bytes stream = area;
    Append(stream, area);
    stream.push_back(0);
    if (data != nullptr) {
      *data = head;
      data->resize(savemap::kAreaLength, 0xFF);
      Append(*data, Bytes(*data));
    }
    return NocashFile(stream, 2 * savemap::kAreaLength);
  }
  return {};
}

}  // namespace containers
