#include "savedata/SaveContainer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "framework/Reasons.h"
#include "savedata/ByteOrder.h"
#include "savedata/DesmumeFooter.h"
#include "savedata/NocashRle.h"

namespace {

constexpr CContainerKindName kKindNames[] = {
    {ContainerKind::kRaw, "raw", {"raw", "ゲームデータのみ (raw)"}},
    {ContainerKind::kRawPadded, "raw-padded", {"raw, padded with 0xFF", "ゲームデータ、残りは 0xFF (raw)"}},
    // the trailer named by its length
    {ContainerKind::kRawTrailer, "raw-trailer", {"raw", "ゲームデータ (raw)"}},
    {ContainerKind::kDesmume,
     "dsv",
     {"DeSmuME .dsv, 122-byte footer", "DeSmuME .dsv (122 バイトのフッター付き)"}},
    {ContainerKind::kHeader154, "header-154", {"154-byte header", "154 バイトのヘッダー付き"}},
    {ContainerKind::kActionReplay500,
     "duc-500",
     {"Action Replay .duc, 500-byte header", "Action Replay .duc (500 バイトのヘッダー)"}},
    {ContainerKind::kHeader500, "header-500", {"500-byte header", "500 バイトのヘッダー付き"}},
    {ContainerKind::kActionReplay164,
     "duc-164",
     {"Action Replay .duc, 164-byte header", "Action Replay .duc (164 バイトのヘッダー)"}},
    {ContainerKind::kNocash, "nocash", {"no$gba, uncompressed", "no$gba (圧縮なし)"}},
    {ContainerKind::kNocashCompressed, "nocash-compressed", {"no$gba, compressed", "no$gba (圧縮)"}},
    {ContainerKind::kUnknown, "unknown", {"unknown", "不明"}},
};

// What a description adds to the container's name: {0} the bytes of game data of a file cut
// short; {0} a trailer's length; {0} the unpacked size a no$gba header states, {1} the right one.
constexpr CWording kCutShortNote{", cut short ({0} bytes of game data)",
                                 "、途中で切れている (ゲームデータは {0} バイト)"};
constexpr CWording kTrailerNote{", {0}-byte trailer", "、後ろに {0} バイトのデータ"};
constexpr CWording kDecodedSizeNote{", unpacked size {0} in its header (written as {1})",
                                    "、ヘッダーの展開後のサイズは {0} (保存すると {1} にします)"};

constexpr uint32_t kHeader154 = savemap::kHeaderOffsets[1];
constexpr uint32_t kHeader500 = savemap::kHeaderOffsets[2];
constexpr char kActionReplayId[] = "ARDS000000000001";

// Action Replay DS Media Edition: four zero bytes first, 0xC0 at 0xA3, and the data's size in
// bytes 0xA1 (times 256) and 0xA2 (times 65536).
constexpr uint32_t kHeader164 = 0xA4;
constexpr uint32_t kMediaEditionMark = 0xA3;
constexpr uint32_t kMediaEditionSize = 0xA1;

// no$gba: its text and 0x1A, "SRAM" at 0x40, the method at 0x44; method 0 has the data's size
// at 0x48 and the data from 0x4C, method 1 the coded size at 0x48, the decoded size at 0x4C
// and the stream from 0x50.
constexpr char kNocashId[] = "NocashGbaBackupMediaSavDataFile\x1A";
constexpr uint32_t kNocashIdLength = sizeof kNocashId - 1;
constexpr char kNocashMedia[] = "SRAM";
constexpr uint32_t kNocashMediaAt = 0x40;
constexpr uint32_t kNocashMethodAt = 0x44;
constexpr uint32_t kNocashSizeAt = 0x48;
constexpr uint32_t kNocashPlainData = 0x4C;
constexpr uint32_t kNocashDecodedSizeAt = 0x4C;
constexpr uint32_t kNocashStream = 0x50;
constexpr unsigned char kEmptyRun[] = {0x80, 0x00, 0x00, 0x00};
// Each empty run moves the stream 4 bytes on; the magic's 15 bytes leave both places after
// a few.
constexpr int kMostShifts = 8;

bool HasMagicAt(const std::vector<unsigned char>& file, size_t at) {
  return at <= file.size() && file.size() - at >= savemap::kMagicLength &&
         std::memcmp(file.data() + at, savemap::kMagic, savemap::kMagicLength) == 0;
}

bool HasTextAt(const std::vector<unsigned char>& file, size_t at, const char* text, size_t length) {
  return file.size() >= at + length && std::memcmp(file.data() + at, text, length) == 0;
}

bool AllFF(const unsigned char* from, const unsigned char* to) {
  return std::all_of(from, to, [](unsigned char b) { return b == 0xFF; });
}

}  // namespace

const CContainerKindName& NameOf(ContainerKind kind) {
  for (const CContainerKindName& name : kKindNames)
    if (name.kind == kind) return name;
  return kKindNames[std::size(kKindNames) - 1];
}

CSaveContainer CSaveContainer::Detect(const std::vector<unsigned char>& file) {
  CSaveContainer found;
  const uint32_t size = static_cast<uint32_t>(std::min<size_t>(file.size(), 0xFFFFFFFFu));
  // Data at offset, length bytes of it as far as the file holds them, the rest a trailer.
  auto dataAt = [&](ContainerKind kind, uint32_t offset, uint32_t length) {
    found.kind_ = kind;
    found.dataOffset_ = offset;
    found.dataLength_ = std::min(length, size - offset);
    found.trailerLength_ = size - offset - found.dataLength_;
    return found;
  };

  if (HasMagicAt(file, 0)) {
    if (desmume::IsConsistent(file.data(), size)) {
      dataAt(ContainerKind::kDesmume, 0, size - static_cast<uint32_t>(desmume::kFooterLength));
      found.trailerLength_ = 0;
      found.footer_.assign(file.end() - desmume::kFooterLength, file.end());
      return found;
    }
    if (size <= kGameDataLength) return dataAt(ContainerKind::kRaw, 0, size);
    if (AllFF(file.data() + kGameDataLength, file.data() + size))
      return dataAt(ContainerKind::kRawPadded, 0, kGameDataLength);
    return dataAt(ContainerKind::kRawTrailer, 0, kGameDataLength);
  }
  // Before the header forms: a compressed stream may hold the magic at 154 or 500 by chance,
  // and the emulator that wrote the file reads it by its signature.
  if (HasTextAt(file, 0, kNocashId, kNocashIdLength)) return DetectNocash(file);
  // Behind a header everything is the device's memory, as the devices' own readers take it
  // (a flash image may be larger than the game data).
  if (HasMagicAt(file, kHeader154)) return dataAt(ContainerKind::kHeader154, kHeader154, size);
  if (HasMagicAt(file, kHeader500)) {
    const bool actionReplay = HasTextAt(file, 0, kActionReplayId, sizeof kActionReplayId - 1);
    return dataAt(actionReplay ? ContainerKind::kActionReplay500 : ContainerKind::kHeader500, kHeader500,
                  size);
  }
  if (HasMagicAt(file, kHeader164) && HasTextAt(file, 0, "\0\0\0\0", 4) && file[kMediaEditionMark] == 0xC0) {
    const uint32_t stated = uint32_t{file[kMediaEditionSize]} << 8 | uint32_t{file[kMediaEditionSize + 1]}
                                                                         << 16;
    // A size that cannot be the data's is no size: the file's bytes are taken, as a short file.
    const uint32_t length = stated >= savemap::kMagicLength ? stated : size - kHeader164;
    return dataAt(ContainerKind::kActionReplay164, kHeader164, length);
  }
  return Refused(Refusal::kNoMagic);
}

CSaveContainer CSaveContainer::Refused(Refusal why, uint32_t stated, uint32_t decoded) {
  CSaveContainer refused;
  refused.refusal_ = why;
  refused.statedDecodedSize_ = stated;
  refused.dataLength_ = decoded;
  return refused;
}

CSaveContainer CSaveContainer::DetectNocash(const std::vector<unsigned char>& file) {
  const uint32_t size = static_cast<uint32_t>(std::min<size_t>(file.size(), 0xFFFFFFFFu));
  if (!HasTextAt(file, kNocashMediaAt, kNocashMedia, 4) || size < kNocashStream)
    return Refused(Refusal::kNocashUnknownKind);
  CSaveContainer found;
  const uint32_t method = littleendian::Read32(file.data() + kNocashMethodAt);
  if (method == 0) {
    if (!HasMagicAt(file, kNocashPlainData)) return Refused(Refusal::kNocashNoMagic);
    const uint32_t stated = littleendian::Read32(file.data() + kNocashSizeAt);
    found.kind_ = ContainerKind::kNocash;
    found.dataOffset_ = kNocashPlainData;
    found.dataLength_ = std::min(stated >= savemap::kMagicLength ? stated : size, size - kNocashPlainData);
    found.trailerLength_ = size - kNocashPlainData - found.dataLength_;
    return found;
  }
  if (method != 1) return Refused(Refusal::kNocashUnknownKind);
  // The stream decides, as an emulator's import reads it: decoded to its end code, it
  // is the data, whatever size the header states.
  const uint32_t stated = littleendian::Read32(file.data() + kNocashDecodedSizeAt);
  nocash::CDecoded decoded =
      nocash::Decode(file.data() + kNocashStream, size - kNocashStream, kLargestSaveFile);
  if (decoded.pastLimit) return Refused(Refusal::kNocashTooLarge);
  if (!decoded.ok) return Refused(Refusal::kNocashStreamCut);
  if (!HasMagicAt(decoded.bytes, 0)) return Refused(Refusal::kNocashNoMagic);
  const uint32_t length = static_cast<uint32_t>(decoded.bytes.size());
  // A stream that stops short of both areas is taken only as long as the header agrees: a file
  // cut short by its writer, as a raw one may be.
  if (length != stated && length < kGameDataLength)
    return Refused(Refusal::kNocashDecodesShort, stated, length);
  found.kind_ = ContainerKind::kNocashCompressed;
  found.dataOffset_ = kNocashStream;
  found.dataLength_ = length;
  found.streamLength_ = static_cast<uint32_t>(decoded.streamLength);
  found.trailerLength_ = size - kNocashStream - found.streamLength_;
  found.statedDecodedSize_ = stated;
  found.decodedSizeWrong_ = length != stated;
  found.codedFile_ = file;
  found.decoded_ = std::move(decoded.bytes);
  return found;
}

std::string CSaveContainer::Description(Language language) const {
  std::string text = NameOf(kind_).description.In(language);
  if (kind_ == ContainerKind::kUnknown) return text;
  if (dataLength_ < kGameDataLength) text += Worded(kCutShortNote, language, {std::to_string(dataLength_)});
  if (trailerLength_ > 0 && kind_ != ContainerKind::kRawPadded)
    text += Worded(kTrailerNote, language, {std::to_string(trailerLength_)});
  if (decodedSizeWrong_)
    text +=
        Worded(kDecodedSizeNote, language, {std::to_string(statedDecodedSize_), std::to_string(dataLength_)});
  return text;
}

std::string CSaveContainer::RefusalText(Language language) const {
  switch (refusal_) {
    case Refusal::kNone:
      return "holds game data";
    case Refusal::kNoMagic:
      break;
    case Refusal::kNocashUnknownKind:
      return Worded(reason::kNocashUnknownKind, language);
    case Refusal::kNocashNoMagic:
      return Worded(reason::kNocashNoMagic, language);
    case Refusal::kNocashStreamCut:
      return Worded(reason::kNocashStreamCut, language);
    case Refusal::kNocashDecodesShort:
      return Worded(reason::kNocashDecodesShort, language,
                    {std::to_string(dataLength_), std::to_string(statedDecodedSize_)});
    case Refusal::kNocashTooLarge:
      return Worded(reason::kNocashTooLarge, language, {std::to_string(kLargestSaveFile / (1024 * 1024))});
  }
  return Worded(reason::kNoMagic, language);
}

std::vector<unsigned char> CSaveContainer::ImageOf(std::vector<unsigned char> file) const {
  if (IsCoded()) return decoded_;
  return file;
}

std::vector<unsigned char> CSaveContainer::Wrap(const unsigned char* image, size_t size) const {
  if (!IsCoded()) return std::vector<unsigned char>(image, image + size);
  if (size == decoded_.size() && std::equal(image, image + size, decoded_.begin())) {
    if (!decodedSizeWrong_) return codedFile_;
    std::vector<unsigned char> file = codedFile_;  // the stream as it came, its size set right
    littleendian::Write32(file.data() + kNocashDecodedSizeAt, static_cast<uint32_t>(size));
    return file;
  }
  // A reader that looks for the magic at 154 or 500 before no$gba's signature (as every
  // version of this program before it did) would take the file for a header form. Where the
  // coded data happens to put the magic there, empty runs (a long run of count 0, which
  // decodes to nothing) at the stream's start move it on.
  std::vector<unsigned char> file;
  for (int shift = 0;; ++shift) {
    file = CodedFile(image, size, shift);
    if ((!HasMagicAt(file, kHeader154) && !HasMagicAt(file, kHeader500)) || shift == kMostShifts) return file;
  }
}

std::vector<unsigned char> CSaveContainer::CodedFile(const unsigned char* image, size_t size,
                                                     int shift) const {
  std::vector<unsigned char> stream;
  for (int i = 0; i < shift; ++i) stream.insert(stream.end(), kEmptyRun, kEmptyRun + sizeof kEmptyRun);
  const std::vector<unsigned char> coded = nocash::Encode(image, size);
  stream.insert(stream.end(), coded.begin(), coded.end());
  // Header, stream, then whatever followed the old stream; built in place (one allocation).
  const auto after = codedFile_.begin() + kNocashStream + streamLength_;
  std::vector<unsigned char> file(kNocashStream + stream.size() +
                                  static_cast<size_t>(codedFile_.end() - after));
  std::copy(codedFile_.begin(), codedFile_.begin() + kNocashStream, file.begin());
  std::copy(stream.begin(), stream.end(), file.begin() + kNocashStream);
  std::copy(after, codedFile_.end(), file.begin() + kNocashStream + stream.size());
  // The coded size keeps its relation to the stream, whatever the writer counted in it.
  const uint32_t statedCoded = littleendian::Read32(file.data() + kNocashSizeAt);
  littleendian::Write32(file.data() + kNocashSizeAt,
                        statedCoded - streamLength_ + static_cast<uint32_t>(stream.size()));
  littleendian::Write32(file.data() + kNocashDecodedSizeAt, static_cast<uint32_t>(size));
  return file;
}

std::vector<unsigned char> ConvertedFile(const CSaveContainer& container, const unsigned char* image,
                                         size_t size, EmulatorForm form) {
  const size_t offset = std::min<size_t>(container.ImageDataOffset(), size);
  const size_t length = std::min<size_t>(container.DataLength(), size - offset);
  const unsigned char* data = image + offset;
  // Padding past both save areas is no game data: a 512 KiB flash image holds a 64 KiB save.
  size_t kept = length;
  if (kept > kGameDataLength && AllFF(data + kGameDataLength, data + kept)) kept = kGameDataLength;
  const uint32_t padded = desmume::PaddedSize(static_cast<uint32_t>(kept));
  std::vector<unsigned char> file(data, data + kept);
  file.resize(padded, 0xFF);
  if (form == EmulatorForm::kDesmume) {
    const std::vector<unsigned char>& own = container.Footer();
    const std::vector<unsigned char> footer =
        !own.empty() && desmume::ReadFields(own.data(), own.size()).padSize == padded
            ? own
            : desmume::FooterFor(padded);
    file.insert(file.end(), footer.begin(), footer.end());
  }
  return file;
}

const CEmulatorFormName* EmulatorFormNamed(const std::string& name) {
  for (const CEmulatorFormName& form : kEmulatorForms)
    if (name == form.name) return &form;
  return nullptr;
}

std::string ConversionRefusal(const CSaveContainer& container, Language language) {
  if (container.DataLength() >= kGameDataLength) return "";
  return Worded(reason::kTooShortToConvert, language,
                {std::to_string(container.DataLength()), std::to_string(kGameDataLength)});
}
