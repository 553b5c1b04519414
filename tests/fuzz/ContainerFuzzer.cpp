// Fuzz target for the container layer: arbitrary bytes as a save file, or a container built
// around the input's bytes (each form players have) with one of its fields set to a value
// from the input. Besides the sanitizers, each file is held against what the layer promises:
//   - every file that has the magic at 0, 154 or 500 opens there, as it always did, unless
//     it begins with no$gba's signature: such a file opens as no$gba's or not at all;
//   - a file that opens is written back as it came when nothing was edited (a compressed
//     no$gba file with its unpacked size set right), and its game data, header, footer and
//     trailer cover it exactly;
//   - an edit of one byte of the game data changes that byte of the file and no other (a
//     coded file: it decodes to the edited data, its header and trailer as they were);
//   - convert's two forms open again as raw and as a .dsv holding the same game data.
//
// Input: byte 0 the form (0 = the bytes as they are, else a container around them), byte 1
// the field to change, bytes 2-5 its new value, bytes 6-7 the byte to edit, then the body.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>

#include "ContainerFixture.h"
#include "FuzzSupport.h"
#include "savedata/SaveContainer.h"
#include "savedata/SaveData.h"

using namespace fuzz;

namespace {

// A field of a container: its position counted from the file's start (or, negative, from
// its end) and its width.
struct CFieldAt {
  int64_t position;
  int width;
};

struct CForm {
  std::function<Bytes(const Bytes&)> build;
  std::vector<CFieldAt> fields;
};

const std::vector<CForm>& Forms() {
  static const std::vector<CForm> forms = {
      {[](const Bytes& d) { return d; }, {{0, 1}, {14, 1}}},
      {[](const Bytes& d) { return containers::Padded(d, d.size() + 300); }, {{-1, 1}, {-300, 1}}},
      {containers::Dsv,
       {{-40, 4}, {-36, 4}, {-32, 4}, {-28, 4}, {-24, 4}, {-20, 4}, {-16, 1}, {-1, 1}, {-122, 1}}},
      {[](const Bytes& d) { return containers::WithHeader(containers::Pattern(154, 1), d); }, {{154, 1}}},
      {[](const Bytes& d) { return containers::WithHeader(containers::ActionReplayHeader(), d); },
       {{0, 1}, {15, 1}, {500, 1}}},
      {[](const Bytes& d) {
         return containers::WithHeader(containers::MediaEditionHeader(static_cast<uint32_t>(d.size())), d);
       },
       {{0, 4}, {0xA1, 1}, {0xA2, 1}, {0xA3, 1}, {0xA4, 1}, {154, 1}}},
      {containers::NocashPlain, {{0, 1}, {0x1F, 1}, {0x40, 1}, {0x44, 4}, {0x48, 4}, {0x4C, 1}}},
      {containers::NocashCompressed, {{0x44, 4}, {0x48, 4}, {0x4C, 4}, {0x50, 1}, {0x51, 1}, {-8, 1}}},
  };
  return forms;
}

bool MagicAt(const Bytes& file, size_t at) {
  return file.size() >= at + savemap::kMagicLength &&
         std::memcmp(file.data() + at, savemap::kMagic, savemap::kMagicLength) == 0;
}

void CheckConverted(const CSaveData& doc) {
  const CSaveContainer& container = doc.Container();
  const unsigned char* data = doc.Bytes() + container.ImageDataOffset();
  for (EmulatorForm form : {EmulatorForm::kRaw, EmulatorForm::kDesmume}) {
    const Bytes out = ConvertedFile(container, doc.Bytes(), doc.FileSize(), form);
    const CSaveContainer again = CSaveContainer::Detect(out);
    const size_t kept = std::min<size_t>(container.DataLength(), out.size());
    FUZZ_CHECK(std::memcmp(out.data(), data, std::min<size_t>(kept, kGameDataLength)) == 0);
    if (form == EmulatorForm::kDesmume)
      FUZZ_CHECK(again.Kind() == ContainerKind::kDesmume);
    else
      FUZZ_CHECK(again.Kind() == ContainerKind::kRaw || again.Kind() == ContainerKind::kRawPadded ||
                 again.Kind() == ContainerKind::kRawTrailer);
  }
}

void CheckFile(const Bytes& file, uint32_t editAt) {
  int32_t magicAt = -1;
  for (uint32_t position : savemap::kHeaderOffsets)
    if (magicAt < 0 && MagicAt(file, position)) magicAt = static_cast<int32_t>(position);
  const bool nocash = HasNocashSignature(file);

  CSaveData doc;
  const bool loaded = doc.Adopt(file, SaveArea::kSave1);
  const CSaveContainer& container = doc.Container();
  FUZZ_CHECK(loaded == container.HasGameData());
  FUZZ_CHECK(loaded == (container.WhyRefused() == Refusal::kNone));
  if (nocash)
    FUZZ_CHECK(!loaded || container.Kind() == ContainerKind::kNocash ||
               container.Kind() == ContainerKind::kNocashCompressed);
  else if (magicAt >= 0)
    FUZZ_CHECK(loaded && doc.HeaderOffset() == magicAt);
  if (!loaded) {
    FUZZ_CHECK(doc.FileBytes().empty());
    return;
  }
  const bool coded = container.Kind() == ContainerKind::kNocashCompressed;
  Bytes unchanged = file;
  if (coded) containers::Put32(unchanged, 0x4C, container.DataLength());
  FUZZ_CHECK(doc.FileBytes() == unchanged);
  FUZZ_CHECK(doc.HasMagicAt(container.ImageDataOffset()));
  if (coded) {
    FUZZ_CHECK(doc.HeaderOffset() == 0 && doc.FileSize() == container.DataLength());
  } else {
    FUZZ_CHECK(uint64_t{container.DataOffset()} + container.DataLength() + container.Footer().size() +
                   container.TrailerLength() ==
               file.size());
    FUZZ_CHECK(doc.HeaderOffset() == static_cast<int32_t>(container.DataOffset()));
  }
  CheckConverted(doc);

  // One byte of the game data behind the magic changed, as an editor changes it (under the
  // bounds rule).
  if (container.DataLength() <= savemap::kMagicLength) return;
  const uint32_t offset = savemap::kMagicLength + editAt % (container.DataLength() - savemap::kMagicLength);
  const int64_t position = doc.HeaderOffset() + int64_t{offset};
  const bool inside = position + 1 < int64_t{doc.FileSize()};
  doc.WriteByte(offset, static_cast<unsigned char>(doc.ReadByte(offset) ^ 0x5A));
  const Bytes written = doc.FileBytes();
  if (!coded) {
    FUZZ_CHECK(written.size() == file.size());
    for (size_t i = 0; i < file.size(); ++i)
      FUZZ_CHECK((written[i] == file[i]) == (!inside || int64_t(i) != position));
    return;
  }
  const CSaveContainer reread = CSaveContainer::Detect(written);
  FUZZ_CHECK(reread.Kind() == ContainerKind::kNocashCompressed);
  const Bytes image = reread.ImageOf(written);
  FUZZ_CHECK(image.size() == doc.FileSize() && std::memcmp(image.data(), doc.Bytes(), image.size()) == 0);
  FUZZ_CHECK(std::memcmp(written.data(), file.data(), 0x48) == 0);
  FUZZ_CHECK(reread.TrailerLength() == container.TrailerLength());
  FUZZ_CHECK(
      std::equal(file.end() - container.TrailerLength(), file.end(), written.end() - reread.TrailerLength()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto at = [&](size_t i) -> uint8_t { return i < size ? data[i] : 0; };
  const uint8_t form = at(0);
  const uint8_t field = at(1);
  const uint32_t value = at(2) | at(3) << 8 | at(4) << 16 | uint32_t{at(5)} << 24;
  const uint32_t editAt = at(6) | at(7) << 8;
  const uint8_t* body = size > 8 ? data + 8 : data;
  const size_t bodySize = size > 8 ? size - 8 : 0;
  if (form == 0) {
    CheckFile(Bytes(body, body + bodySize), editAt);
    return 0;
  }
  // The game data: the magic, then the body.
  Bytes gameData(savemap::kMagic, savemap::kMagic + savemap::kMagicLength);
  gameData.insert(gameData.end(), body, body + bodySize);
  const CForm& chosen = Forms()[(form - 1) % Forms().size()];
  Bytes file = chosen.build(gameData);
  if (field != 0 && !chosen.fields.empty()) {
    const CFieldAt& changed = chosen.fields[(field - 1) % chosen.fields.size()];
    const int64_t position =
        changed.position < 0 ? int64_t(file.size()) + changed.position : changed.position;
    if (position >= 0 && position + changed.width <= int64_t(file.size()))
      for (int i = 0; i < changed.width; ++i)
        file[position + i] = static_cast<unsigned char>(value >> (8 * i));
  }
  CheckFile(file, editAt);
  return 0;
}
