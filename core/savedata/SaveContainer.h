// What a save file is: the game data alone, or the game data inside the file form of an
// emulator, a flash cart or a cheat device. Detect finds the game data in a file's bytes;
// the document edits an image of it (the file itself wherever the data lies in the file as
// it is, the decoded data for no$gba's compressed form), and Wrap puts an edited image back
// into the same container: headers and footers byte for byte, the fields that describe the
// data set for the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Wording.h"
#include "savedata/SaveMap.h"

enum class ContainerKind {
  kRaw,               // the game data alone (perhaps cut short)
  kRawPadded,         // the game data, then 0xFF only (flash carts, DeSmuME's export)
  kRawTrailer,        // the game data, then bytes of no known form (a footer that disagrees)
  kDesmume,           // DeSmuME's .dsv: the memory, then its 122-byte footer
  kHeader154,         // behind a 154-byte header
  kActionReplay500,   // Action Replay .duc, 500-byte header "ARDS000000000001"
  kHeader500,         // behind a 500-byte header of another form
  kActionReplay164,   // Action Replay DS Media Edition .duc, 164-byte header
  kNocash,            // no$gba, the data as it is
  kNocashCompressed,  // no$gba, the data run-length coded
  kUnknown,           // no game data found
};

struct CContainerKindName {
  ContainerKind kind;
  const char* name;      // ASCII, for scripts: "dsv", "duc-164", ...
  CWording description;  // for people: "DeSmuME .dsv, 122-byte footer"
};

const CContainerKindName& NameOf(ContainerKind kind);

// Why a file holds no game data that can be opened.
enum class Refusal {
  kNone,
  kNoMagic,             // no "DRAGON QUEST IX" in any form
  kNocashUnknownKind,   // no$gba's signature, but not its SRAM file of method 0 or 1
  kNocashNoMagic,       // a no$gba file whose data is not this game's
  kNocashStreamCut,     // a compressed no$gba file whose stream runs off the file's end
  kNocashDecodesShort,  // ... whose stream ends before both areas and before the size it states
  kNocashTooLarge,      // ... whose stream decodes to more than any save holds
};

// The bytes of both save areas: what a raw save holds.
constexpr uint32_t kGameDataLength = savemap::kSuspendAreaBase + savemap::kAreaLength;

// No container of a save of this game comes near this: a larger file (or a device that never
// ends) is refused before it is read, and a coded stream that decodes to more is no save.
constexpr uint32_t kLargestSaveFile = 16u * 1024 * 1024;

class CSaveContainer {
 public:
  // The magic at 0 first; then no$gba's signature at 0, which makes the file no$gba's or
  // nothing (its stream may hold the magic anywhere); then the magic at 154 and 500, and only
  // then behind the 164-byte header, so a file that opened before opens as before.
  static CSaveContainer Detect(const std::vector<unsigned char>& file);

  CSaveContainer() = default;

  ContainerKind Kind() const { return kind_; }
  bool HasGameData() const { return kind_ != ContainerKind::kUnknown; }
  // "DeSmuME .dsv, 122-byte footer", with the trailer and a short data named.
  std::string Description(Language language = Language::kEnglish) const;
  // Without game data: why, as words that follow the file's name ("holds no game data ...").
  Refusal WhyRefused() const { return refusal_; }
  std::string RefusalText(Language language = Language::kEnglish) const;

  // Where the game data begins in the file (no$gba compressed: its coded stream), and how many
  // bytes of it the file holds (compressed: decoded); the bytes behind it that no field names.
  uint32_t DataOffset() const { return dataOffset_; }
  uint32_t DataLength() const { return dataLength_; }
  uint32_t TrailerLength() const { return trailerLength_; }

  // A .dsv's own footer, when DeSmuME takes it; empty otherwise.
  const std::vector<unsigned char>& Footer() const { return footer_; }

  // The image the document edits and the position of the game data in it.
  std::vector<unsigned char> ImageOf(std::vector<unsigned char> file) const;
  uint32_t ImageDataOffset() const { return IsCoded() ? 0 : dataOffset_; }
  // The file for an edited image (of ImageOf's length).
  std::vector<unsigned char> Wrap(const unsigned char* image, size_t size) const;

 private:
  bool IsCoded() const { return kind_ == ContainerKind::kNocashCompressed; }
  // The coded file for an image, the stream led by shift empty runs.
  std::vector<unsigned char> CodedFile(const unsigned char* image, size_t size, int shift) const;

  ContainerKind kind_ = ContainerKind::kUnknown;
  uint32_t dataOffset_ = 0;
  uint32_t dataLength_ = 0;
  uint32_t trailerLength_ = 0;
  // The coded form only: the file as read and its data decoded, so that the header and what
  // follows the stream are kept, and an image nothing changed is written back as it came.
  std::vector<unsigned char> codedFile_;
  std::vector<unsigned char> decoded_;
  uint32_t streamLength_ = 0;
  // The unpacked size the header states, when it is not the size the stream decodes to; the
  // file is written with the right one.
  uint32_t statedDecodedSize_ = 0;
  bool decodedSizeWrong_ = false;
  std::vector<unsigned char> footer_;
  Refusal refusal_ = Refusal::kNone;
  static CSaveContainer Refused(Refusal why, uint32_t stated = 0, uint32_t decoded = 0);
  static CSaveContainer DetectNocash(const std::vector<unsigned char>& file);
};

// The forms convert writes: what melonDS takes (the game data padded with 0xFF to the size of
// a backup memory) and DeSmuME's .dsv (that, and a footer DeSmuME's import accepts).
enum class EmulatorForm { kRaw, kDesmume };

struct CEmulatorFormName {
  EmulatorForm form;
  const char* name;       // ASCII, for convert --to and the page's choice: "raw", "dsv"
  const char* extension;  // of a file in that form: ".sav", ".dsv"
  CWording description;   // what the form is, and for which emulators
};
inline constexpr CEmulatorFormName kEmulatorForms[] = {
    {EmulatorForm::kRaw,
     "raw",
     ".sav",
     {"raw: the game data padded with 0xFF to a memory size", "raw (melonDS ほか多くのエミュレーター)"}},
    {EmulatorForm::kDesmume, "dsv", ".dsv", {"dsv: that and DeSmuME's footer", ".dsv (DeSmuME、DraStic)"}},
};
// The form of that name, or null.
const CEmulatorFormName* EmulatorFormNamed(const std::string& name);

// Why the container's game data is not converted, after the file's name: an emulator is handed
// a save of the size it expects, so both areas must be there whole. Empty when it converts.
std::string ConversionRefusal(const CSaveContainer& container, Language language);

// The game data of an image, in the given form. The game data is the data the container holds,
// without 0xFF padding past the two save areas. A footer of the source is kept when it fits.
std::vector<unsigned char> ConvertedFile(const CSaveContainer& container, const unsigned char* image,
                                         size_t size, EmulatorForm form);
