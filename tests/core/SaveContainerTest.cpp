// Every container a save comes in: what it is taken for, the game data the document sees in
// it, and the file an edit writes back (every byte outside the game data as it came).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "ContainerFixture.h"
#include "character/MemberModel.h"
#include "savedata/NocashRle.h"
#include "savedata/SaveContainer.h"
#include "savedata/SaveData.h"

using namespace containers;

namespace {

constexpr uint32_t kEditedMoney = 4321;

// A case's label as a test name: its letters and digits.
template <typename Case>
std::string TestName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* p = info.param.label; *p; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
}

struct ContainerCase {
  const char* label;
  std::function<Bytes(const Bytes&)> build;  // the file around the game image
  ContainerKind kind;
  const char* description;
  uint32_t dataOffset;  // where the game data lies in the file (coded: the stream)
};

const ContainerCase kContainers[] = {
    {"raw", [](const Bytes& d) { return d; }, ContainerKind::kRaw, "raw", 0},
    {"padded to 512 KiB", [](const Bytes& d) { return Padded(d, 512 * 1024); }, ContainerKind::kRawPadded,
     "raw, padded with 0xFF", 0},
    {"trailer", [](const Bytes& d) { return WithHeader(d, Pattern(37, 3)); }, ContainerKind::kRawTrailer,
     "raw, 37-byte trailer", 0},
    {"dsv", Dsv, ContainerKind::kDesmume, "DeSmuME .dsv, 122-byte footer", 0},
    {"dsv of a 512 KiB flash", [](const Bytes& d) { return Dsv(Padded(d, 512 * 1024)); },
     ContainerKind::kDesmume, "DeSmuME .dsv, 122-byte footer", 0},
    {"154-byte header", [](const Bytes& d) { return WithHeader(Pattern(154, 4), d); },
     ContainerKind::kHeader154, "154-byte header", 154},
    {"duc 500", [](const Bytes& d) { return WithHeader(ActionReplayHeader(), d); },
     ContainerKind::kActionReplay500, "Action Replay .duc, 500-byte header", 500},
    {"other 500-byte header", [](const Bytes& d) { return WithHeader(Pattern(500, 5), d); },
     ContainerKind::kHeader500, "500-byte header", 500},
    {"duc 164", [](const Bytes& d) { return WithHeader(MediaEditionHeader(uint32_t(d.size())), d); },
     ContainerKind::kActionReplay164, "Action Replay .duc, 164-byte header", 164},
    {"no$gba", NocashPlain, ContainerKind::kNocash, "no$gba, uncompressed", 0x4C},
    {"no$gba compressed", NocashCompressed, ContainerKind::kNocashCompressed,
     "no$gba, compressed, 7-byte trailer", 0x50},
};

class Containers : public ::testing::TestWithParam<ContainerCase> {};

TEST_P(Containers, OpenShowsThePartyAndAnEditKeepsEveryByteOutsideTheGameData) {
  const ContainerCase& c = GetParam();
  const Bytes image = GameImage();
  const Bytes file = c.build(image);
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(file, SaveArea::kSave1));
  EXPECT_EQ(doc.Container().Kind(), c.kind);
  EXPECT_EQ(doc.Container().Description(), c.description);
  EXPECT_EQ(doc.Container().DataOffset(), c.dataOffset);

  const std::vector<CListedMember> party = ListMembers(doc);
  ASSERT_EQ(party.size(), 2u);
  EXPECT_EQ(party[0].name, kNames[0]);
  EXPECT_EQ(party[1].name, kNames[1]);
  EXPECT_EQ(doc.ReadField(savemap::field::kMoney), kMoney);
  EXPECT_EQ(doc.FileBytes(), file) << "nothing changed, nothing moves";

  // The same edit on the bare game image is what the game data must become.
  CSaveData bare;
  ASSERT_TRUE(bare.Adopt(image, SaveArea::kSave1));
  for (CSaveData* d : {&doc, &bare}) {
    d->WriteField(savemap::field::kMoney, kEditedMoney);
    d->StoreChecksum();
  }
  const Bytes edited = bare.FileBytes();
  ASSERT_NE(edited, image);
  const Bytes saved = doc.FileBytes();

  if (c.kind == ContainerKind::kNocashCompressed) {
    size_t end = 0;
    EXPECT_EQ(RunLengthDecoded(saved, 0x50, &end), edited);
    ASSERT_EQ(saved.size(), end + kNocashTrailer);
    // The header as it was but for the two sizes, which describe the new stream.
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + 0x48, saved.begin()));
    EXPECT_EQ(ReadLe(saved, 0x48), end - 0x50);
    EXPECT_EQ(ReadLe(saved, 0x4C), edited.size());
    EXPECT_TRUE(std::equal(file.end() - kNocashTrailer, file.end(), saved.end() - kNocashTrailer));
    return;
  }
  ASSERT_EQ(saved.size(), file.size());
  Bytes expected = file;
  std::copy(edited.begin(), edited.end(), expected.begin() + c.dataOffset);
  EXPECT_EQ(saved, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, Containers, ::testing::ValuesIn(kContainers), TestName<ContainerCase>);

// A file cut short or whose fields disagree: either taken by the trailer rule (or as a short
// file, as a raw one always was), or not opened at all, for a reason it names. Never a read
// outside the bytes.
struct DamagedCase {
  const char* label;
  std::function<Bytes()> build;
  bool opens;
  ContainerKind kind;
  uint32_t dataLength;
  Refusal refusal;
};

Bytes Cut(Bytes file, size_t size) {
  file.resize(size);
  return file;
}

Bytes WithField(Bytes file, size_t at, uint32_t value) {
  Put32(file, at, value);
  return file;
}

Bytes WithMagicAt(Bytes file, size_t at) {
  file.resize(std::max(file.size(), at + savemap::kMagicLength));
  std::memcpy(file.data() + at, savemap::kMagic, savemap::kMagicLength);
  return file;
}

// The magic, then runs of zeros beyond any save's size.
Bytes NocashBeyondAnySave() {
  Bytes stream;
  AppendCopy(stream, Bytes(savemap::kMagic, savemap::kMagic + savemap::kMagicLength));
  for (int i = 0; i < 257; ++i) AppendRun(stream, 0x00, 0xFFFF);
  stream.push_back(0);
  return NocashFile(stream, 65536);
}

constexpr Refusal kOpens = Refusal::kNone;

const DamagedCase kDamaged[] = {
    {"raw cut short", [] { return Cut(GameImage(), 20000); }, true, ContainerKind::kRaw, 20000, kOpens},
    {"only 14 bytes of magic", [] { return Bytes(savemap::kMagic, savemap::kMagic + 14); }, false,
     ContainerKind::kUnknown, 0, Refusal::kNoMagic},
    {"dsv whose padded size disagrees",
     [] { return WithHeader(GameImage(), DesmumeFooter(65536, 65000, 3, 2, 65536)); }, true,
     ContainerKind::kRawTrailer, 65536, kOpens},
    {"dsv of version 1", [] { return WithHeader(GameImage(), DesmumeFooter(65536, 65536, 3, 2, 65536, 1)); },
     true, ContainerKind::kRawTrailer, 65536, kOpens},
    {"dsv cut inside its footer", [] { return Cut(Dsv(GameImage()), 65536 + 100); }, true,
     ContainerKind::kRawTrailer, 65536, kOpens},
    {"duc 164 cut short", [] { return Cut(WithHeader(MediaEditionHeader(65536), GameImage()), 164 + 1000); },
     true, ContainerKind::kActionReplay164, 1000, kOpens},
    {"duc 164 stating less than it holds", [] { return WithHeader(MediaEditionHeader(32768), GameImage()); },
     true, ContainerKind::kActionReplay164, 32768, kOpens},
    {"duc 164 without its mark",
     [] {
       Bytes file = WithHeader(MediaEditionHeader(65536), GameImage());
       file[0xA3] = 0;
       return file;
     },
     false, ContainerKind::kUnknown, 0, Refusal::kNoMagic},
    {"no$gba stating more than it holds", [] { return Cut(NocashPlain(GameImage()), 0x4C + 30000); }, true,
     ContainerKind::kNocash, 30000, kOpens},
    {"no$gba of an unknown method", [] { return WithField(NocashPlain(GameImage()), 0x44, 2); }, false,
     ContainerKind::kUnknown, 0, Refusal::kNocashUnknownKind},
    {"no$gba of another medium",
     [] {
       Bytes file = NocashPlain(GameImage());
       std::memcpy(file.data() + 0x40, "FLSH", 4);
       return file;
     },
     false, ContainerKind::kUnknown, 0, Refusal::kNocashUnknownKind},
    // no$gba's signature makes the file no$gba's or nothing, wherever else the magic stands.
    {"no$gba of an unknown method with the magic at 154",
     [] { return WithMagicAt(WithField(NocashPlain(GameImage()), 0x44, 2), 154); }, false,
     ContainerKind::kUnknown, 0, Refusal::kNocashUnknownKind},
    {"no$gba without game data, the magic at 500",
     [] { return WithMagicAt(NocashPlain(Pattern(65536, 3)), 500); }, false, ContainerKind::kUnknown, 0,
     Refusal::kNocashNoMagic},
    {"no$gba compressed, stream cut", [] { return Cut(NocashCompressed(GameImage()), 5000); }, false,
     ContainerKind::kUnknown, 0, Refusal::kNocashStreamCut},
    {"no$gba compressed, cut short and saying so", [] { return NocashCompressed(Cut(GameImage(), 30000)); },
     true, ContainerKind::kNocashCompressed, 30000, kOpens},
    {"no$gba compressed, ending short of the size it states",
     [] { return WithField(NocashCompressed(Cut(GameImage(), 30000)), 0x4C, 65536); }, false,
     ContainerKind::kUnknown, 0, Refusal::kNocashDecodesShort},
    {"no$gba compressed, data beyond any save", NocashBeyondAnySave, false, ContainerKind::kUnknown, 0,
     Refusal::kNocashTooLarge},
    {"no$gba header alone", [] { return Cut(NocashPlain(GameImage()), 0x50); }, false,
     ContainerKind::kUnknown, 0, Refusal::kNocashNoMagic},
};

class Damaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(Damaged, OpensByTheTrailerRuleOrNotAtAll) {
  const DamagedCase& c = GetParam();
  const Bytes file = c.build();
  CSaveData doc;
  EXPECT_EQ(doc.Adopt(file, SaveArea::kSave1), c.opens);
  EXPECT_EQ(doc.Container().Kind(), c.kind);
  EXPECT_EQ(doc.Container().WhyRefused(), c.refusal);
  if (!c.opens) {
    EXPECT_FALSE(doc.IsLoaded());
    EXPECT_TRUE(doc.FileBytes().empty());
    return;
  }
  EXPECT_EQ(doc.Container().DataLength(), c.dataLength);
  if (c.kind != ContainerKind::kNocashCompressed) {  // whose data length is the decoded one
    EXPECT_EQ(doc.Container().DataOffset() + c.dataLength + doc.Container().TrailerLength(), file.size());
  }
  EXPECT_EQ(doc.FileBytes(), file);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, Damaged, ::testing::ValuesIn(kDamaged), TestName<DamagedCase>);

TEST(Refusals, EachReasonHasWordsOfItsOwn) {
  std::vector<std::string> seen;
  for (const DamagedCase& c : kDamaged) {
    if (c.opens) continue;
    CSaveData doc;
    doc.Adopt(c.build(), SaveArea::kSave1);
    const std::string text = doc.Container().RefusalText();
    if (std::find(seen.begin(), seen.end(), text) == seen.end()) seen.push_back(text);
  }
  const std::vector<std::string> expected = {
      "holds no game data (no \"DRAGON QUEST IX\" in any form it knows)",
      "holds no game data: a no$gba file of a kind it does not read (it reads SRAM saves, plain or "
      "compressed)",
      "holds no game data: its no$gba data does not begin with \"DRAGON QUEST IX\"",
      "is cut short: its no$gba stream ends before its end code",
      "is cut short: its no$gba stream ends early, after 30000 bytes of the 65536 its header states",
      "holds a no$gba stream that decodes to more than 16 MiB, more than any save",
  };
  EXPECT_EQ(seen, expected);
}

// no$gba's import reads the stream to its end code and takes what it gives: the unpacked size
// in the header may say anything. The file is written back with the size set right.
TEST(NocashCompressed, AWrongUnpackedSizeIsIgnoredAndWrittenRight) {
  const Bytes image = GameImage();
  for (uint32_t stated : {0u, 65535u, 65537u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(stated);
    const Bytes file = WithField(NocashCompressed(image), 0x4C, stated);
    CSaveData doc;
    ASSERT_TRUE(doc.Adopt(file, SaveArea::kSave1));
    EXPECT_EQ(doc.Container().Kind(), ContainerKind::kNocashCompressed);
    EXPECT_EQ(Bytes(doc.Bytes(), doc.Bytes() + doc.FileSize()), image);
    EXPECT_EQ(doc.Container().Description(), "no$gba, compressed, 7-byte trailer, unpacked size " +
                                                 std::to_string(stated) +
                                                 " in its header (written as 65536)");
    // Unchanged, the stream goes back as it came and only the size changes.
    EXPECT_EQ(doc.FileBytes(), WithField(file, 0x4C, 65536));
    doc.WriteField(savemap::field::kMoney, kEditedMoney);
    const Bytes edited = doc.FileBytes();
    EXPECT_EQ(ReadLe(edited, 0x4C), 65536u);
    CSaveData again;
    ASSERT_TRUE(again.Adopt(edited, SaveArea::kSave1));
    EXPECT_EQ(again.ReadField(savemap::field::kMoney), kEditedMoney);
    EXPECT_EQ(again.Container().Description(), "no$gba, compressed, 7-byte trailer");
  }
}

// A stream may hold the magic at 154 or 500 by chance (an area almost all 0xFF, the suspend
// area a copy of it): the file is still no$gba's, and an edit is coded into its stream.
TEST(NocashCompressed, TheMagicAt154Or500InTheStreamIsNoHeaderForm) {
  for (size_t at : {size_t{154}, size_t{500}}) {
    SCOPED_TRACE(at);
    Bytes data;
    const Bytes file = NocashWithMagicAt(at, &data);
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(Bytes(file.begin() + at, file.begin() + at + savemap::kMagicLength),
              Bytes(savemap::kMagic, savemap::kMagic + savemap::kMagicLength))
        << "the fixture puts the magic where the test needs it";
    CSaveData doc;
    ASSERT_TRUE(doc.Adopt(file, SaveArea::kSuspend));
    EXPECT_EQ(doc.Container().Kind(), ContainerKind::kNocashCompressed);
    EXPECT_EQ(doc.HeaderOffset(), 0);
    EXPECT_EQ(Bytes(doc.Bytes(), doc.Bytes() + doc.FileSize()), data);
    doc.WriteField(savemap::field::kMoney, kEditedMoney);
    doc.StoreChecksum();
    const Bytes written = doc.FileBytes();
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + 0x48, written.begin())) << "the header is kept";
    CSaveData again;
    ASSERT_TRUE(again.Adopt(written, SaveArea::kSuspend));
    EXPECT_EQ(again.Container().Kind(), ContainerKind::kNocashCompressed);
    EXPECT_EQ(Bytes(again.Bytes(), again.Bytes() + again.FileSize()),
              Bytes(doc.Bytes(), doc.Bytes() + doc.FileSize()));
  }
}

TEST(ContainerOrder, TheMagicAt0154And500WinsOverThePlacesLookedAtLater) {
  // Magic at 164 behind a Media Edition header, but also at 154: the 154-byte header it is,
  // as every earlier version opened it.
  Bytes file = WithHeader(MediaEditionHeader(65536), GameImage());
  std::memcpy(file.data() + 154, savemap::kMagic, savemap::kMagicLength);
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(file, SaveArea::kSave1));
  EXPECT_EQ(doc.Container().Kind(), ContainerKind::kHeader154);
  EXPECT_EQ(doc.HeaderOffset(), 154);

  // A dsv footer at the end of a file whose game data stands at 500 does not make it a dsv.
  Bytes behind = WithHeader(ActionReplayHeader(), Dsv(GameImage()));
  ASSERT_TRUE(doc.Adopt(behind, SaveArea::kSave1));
  EXPECT_EQ(doc.Container().Kind(), ContainerKind::kActionReplay500);
  EXPECT_EQ(doc.HeaderOffset(), 500);
}

TEST(ContainerOrder, SuspendAreaOfACompressedFileIsAddressedInTheDecodedData) {
  const Bytes image = GameImage();
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(NocashCompressed(image), SaveArea::kSuspend));
  EXPECT_EQ(doc.HeaderOffset(), 0);
  EXPECT_EQ(doc.ReadValue(savemap::kChecksum, 4),
            ReadLe(image, savemap::kSuspendAreaBase + savemap::kChecksum));
  EXPECT_EQ(doc.ReadByte(40000 - savemap::kSuspendAreaBase), 0x00);
}

// Game data whose code puts a copy of the magic at a file position where a header form is
// looked for: the magic, 1000 zeros, a pattern, a 3-byte run, the magic again and 2000
// zeros, with the pattern's length found so that the second copy block lands there.
Bytes DataCodedWithTheMagicAt(size_t at) {
  for (size_t filler = 0; filler < 1000; ++filler) {
    Bytes data(savemap::kMagic, savemap::kMagic + savemap::kMagicLength);
    data.resize(data.size() + 1000, 0x00);
    Append(data, Pattern(filler, 21));
    data.resize(data.size() + 3, 0x11);
    data.insert(data.end(), savemap::kMagic, savemap::kMagic + savemap::kMagicLength);
    data.resize(data.size() + 2000, 0x00);
    const Bytes coded = nocash::Encode(data.data(), data.size());
    const size_t inStream = at - 0x50;
    if (coded.size() >= inStream + savemap::kMagicLength &&
        std::equal(coded.begin() + inStream, coded.begin() + inStream + savemap::kMagicLength,
                   savemap::kMagic))
      return data;
  }
  return {};
}

TEST(ContainerOrder, ACodedFileIsNeverWrittenWithTheMagicWhereAHeaderFormIsLookedFor) {
  // Earlier versions, and readers like them, look for the magic at 154 and 500 before no$gba's
  // signature: a file written here must not read as a header form there.
  for (size_t at : {size_t{154}, size_t{500}}) {
    SCOPED_TRACE(at);
    const Bytes data = DataCodedWithTheMagicAt(at);
    ASSERT_FALSE(data.empty()) << "the fixture puts the magic where the test needs it";
    CSaveData doc;
    ASSERT_TRUE(doc.Adopt(NocashCompressed(data), SaveArea::kSave1));
    doc.WriteByte(3000, 0x01);  // an edit in the tail, so the data is coded anew
    const Bytes written = doc.FileBytes();
    for (size_t header : {size_t{154}, size_t{500}})
      EXPECT_FALSE(written.size() >= header + savemap::kMagicLength &&
                   std::equal(written.begin() + header, written.begin() + header + savemap::kMagicLength,
                              savemap::kMagic))
          << "the magic at " << header;
    CSaveData again;
    ASSERT_TRUE(again.Adopt(written, SaveArea::kSave1));
    EXPECT_EQ(again.Container().Kind(), ContainerKind::kNocashCompressed);
    EXPECT_EQ(Bytes(again.Bytes(), again.Bytes() + again.FileSize()),
              Bytes(doc.Bytes(), doc.Bytes() + doc.FileSize()));
  }
}

struct RunLengthCase {
  const char* label;
  Bytes data;
};

TEST(NocashRle, EncodeDecodesBackAndEveryBlockKindIsRead) {
  Bytes mixed = Pattern(1000, 11);
  mixed.insert(mixed.begin() + 500, 70000, 0xAB);  // longer than one 16-bit count
  mixed.insert(mixed.begin() + 10, 127, 0x01);     // the longest short run
  mixed.insert(mixed.begin() + 5, 128, 0x02);      // the shortest long run
  mixed.insert(mixed.begin() + 2, 3, 0x03);        // the shortest run
  const RunLengthCase cases[] = {
      {"empty", {}},
      {"one byte", {0x42}},
      {"two equal bytes", {0x42, 0x42}},
      {"127 different bytes", Pattern(127, 12)},
      {"128 different bytes", Pattern(128, 13)},
      {"mixed", mixed},
  };
  for (const RunLengthCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Bytes coded = nocash::Encode(c.data.data(), c.data.size());
    EXPECT_EQ(coded.back(), 0);
    size_t end = 0;
    EXPECT_EQ(RunLengthDecoded(coded, 0, &end), c.data) << "the plain decoder reads it";
    EXPECT_EQ(end, coded.size());
    const nocash::CDecoded decoded = nocash::Decode(coded.data(), coded.size(), c.data.size());
    EXPECT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.bytes, c.data);
    EXPECT_EQ(decoded.streamLength, coded.size());
  }
  // The plain encoder's stream, and what it says of the long run.
  const Bytes theirs = RunLengthCoded(mixed);
  EXPECT_EQ(nocash::Decode(theirs.data(), theirs.size(), mixed.size()).bytes, mixed);
}

TEST(NocashRle, AStreamThatRunsOffItsEndOrPastTheLimitIsNotOk) {
  const Bytes cases[] = {
      {0x80, 0x11, 0x05},  // a long run without its count's high byte
      {0x85},              // a short run without its byte
      {0x03, 1, 2},        // a copy of 3 with 2 bytes left
      {0x02, 1, 2},        // no end code
  };
  for (const Bytes& stream : cases) EXPECT_FALSE(nocash::Decode(stream.data(), stream.size(), 100).ok);
  const Bytes big = {0x80, 0x11, 0xFF, 0xFF, 0x00};
  EXPECT_FALSE(nocash::Decode(big.data(), big.size(), 1000).ok);
  EXPECT_TRUE(nocash::Decode(big.data(), big.size(), 0xFFFF).ok);
}

TEST(Convert, RawIsTheGameDataAndDsvAddsTheFooterDeSmuMEWrites) {
  const Bytes image = GameImage();
  struct Case {
    const char* label;
    Bytes file;
  };
  const Case sources[] = {
      {"raw", image},
      {"dsv", Dsv(image)},
      {"padded", Padded(image, 256 * 1024)},
      {"dsv of a flash", Dsv(Padded(image, 512 * 1024))},
      {"duc 164", WithHeader(MediaEditionHeader(65536), image)},
      {"duc 500 of a flash", WithHeader(ActionReplayHeader(), Padded(image, 512 * 1024))},
      {"no$gba compressed", NocashCompressed(image)},
      {"trailer", WithHeader(image, Pattern(10, 1))},
  };
  Bytes dsv = image;
  Append(dsv, DesmumeFooter(65536, 65536, 3, 2, 65536));
  for (const Case& c : sources) {
    SCOPED_TRACE(c.label);
    CSaveData doc;
    ASSERT_TRUE(doc.Adopt(c.file, SaveArea::kSave1));
    EXPECT_EQ(ConvertedFile(doc.Container(), doc.Bytes(), doc.FileSize(), EmulatorForm::kRaw), image);
    EXPECT_EQ(ConvertedFile(doc.Container(), doc.Bytes(), doc.FileSize(), EmulatorForm::kDesmume), dsv);
  }
}

TEST(Convert, DataPastTheSaveAreasIsKeptAndPaddedToTheNextMemorySize) {
  Bytes data = GameImage();
  data.resize(100000, 0x5A);  // not padding: kept
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(Dsv(data), SaveArea::kSave1));
  Bytes expected = Padded(data, 256 * 1024);
  EXPECT_EQ(ConvertedFile(doc.Container(), doc.Bytes(), doc.FileSize(), EmulatorForm::kRaw), expected);
  Append(expected, DesmumeFooter(256 * 1024, 256 * 1024, 5, 3, 256 * 1024));
  EXPECT_EQ(ConvertedFile(doc.Container(), doc.Bytes(), doc.FileSize(), EmulatorForm::kDesmume), expected);
}

TEST(Convert, ADsvKeepsItsOwnConsistentFooter) {
  Bytes file = GameImage();
  const Bytes footer = DesmumeFooter(65000, 65536, 6, 3, 524288);  // what an emulator run wrote
  Append(file, footer);
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(file, SaveArea::kSave1));
  EXPECT_EQ(ConvertedFile(doc.Container(), doc.Bytes(), doc.FileSize(), EmulatorForm::kDesmume), file);
}

}  // namespace
