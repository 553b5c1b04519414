#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "SaveFixture.h"
#include "savedata/Crc32.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using fixture::kOpenSave;
using fixture::kOpenSuspend;

TEST(Crc32, StandardCheckValue) {
  const char* text = "123456789";
  EXPECT_EQ(Crc32(reinterpret_cast<const unsigned char*>(text), 9), 0xCBF43926u);
  EXPECT_EQ(Crc32(nullptr, 0), 0u);
}

// A bitwise CRC written out the long way, to check the table-driven one on real data.
static uint32_t BitwiseCrc(const unsigned char* p, size_t n) {
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int b = 0; b < 8; ++b) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

struct HeaderCase {
  uint32_t header;
  SaveArea area;
  int32_t expectedBase;
};

class HeaderAndArea : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderAndArea, FindsGameDataAndAddressesTheArea) {
  const HeaderCase c = GetParam();
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(fixture::SaveImage(c.header), c.area));
  EXPECT_EQ(doc.HeaderOffset(), int32_t(c.header));
  EXPECT_EQ(doc.AreaBase(), c.expectedBase);
  // The addressing rule alone decides which byte an area offset names.
  const uint32_t p = c.header + c.expectedBase + 1000;
  EXPECT_EQ(doc.ReadByte(1000), doc.Bytes()[p]);
  doc.WriteValue(1000, 2, 0xBEEF);
  EXPECT_EQ(doc.Bytes()[p], 0xEF);
  EXPECT_EQ(doc.Bytes()[p + 1], 0xBE);
  // The checksum covers area offsets 136..28643 of this area.
  const uint32_t expected = BitwiseCrc(doc.Bytes() + c.header + c.expectedBase + 136, 28508);
  EXPECT_EQ(doc.ComputeChecksum(), expected);
}

INSTANTIATE_TEST_SUITE_P(Variants, HeaderAndArea,
                         ::testing::Values(HeaderCase{0, kOpenSave, 0}, HeaderCase{154, kOpenSave, 0},
                                           HeaderCase{500, kOpenSave, 0}, HeaderCase{0, kOpenSuspend, 32768},
                                           HeaderCase{154, kOpenSuspend, 32768},
                                           HeaderCase{500, kOpenSuspend, 32768}));

TEST(Magic, FirstMatchWinsAndShortOrMissingMagicFails) {
  auto bytes = fixture::SaveImage(154);
  std::memcpy(bytes.data(), savemap::kMagic, savemap::kMagicLength);  // magic at 0 and 154
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(bytes, kOpenSave));
  EXPECT_EQ(doc.HeaderOffset(), 0);

  auto only500 = fixture::SaveImage(500);
  ASSERT_TRUE(doc.Adopt(only500, kOpenSave));
  EXPECT_EQ(doc.HeaderOffset(), 500);

  // 14 bytes of the magic, and a magic running past the end of the file.
  std::vector<unsigned char> shortFile(savemap::kMagic, savemap::kMagic + 14);
  EXPECT_FALSE(doc.Adopt(shortFile, kOpenSave));
  EXPECT_FALSE(doc.IsLoaded());
  EXPECT_EQ(doc.FileSize(), 0u);
  std::vector<unsigned char> pastEnd(154 + 10, 'x');
  std::memcpy(pastEnd.data() + 154, savemap::kMagic, 10);
  EXPECT_FALSE(doc.Adopt(pastEnd, kOpenSave));
  EXPECT_FALSE(doc.Adopt({}, kOpenSave));
  // The magic at another position (not 0, 154 or 500) is not looked for.
  auto elsewhere = fixture::RandomBytes(4000);
  std::memcpy(elsewhere.data() + 200, savemap::kMagic, savemap::kMagicLength);
  EXPECT_FALSE(doc.Adopt(elsewhere, kOpenSave));
  // Exactly 15 bytes: the magic itself is a (useless) file that loads.
  std::vector<unsigned char> exact(savemap::kMagic, savemap::kMagic + 15);
  EXPECT_TRUE(doc.Adopt(exact, kOpenSave));
  EXPECT_FALSE(doc.HasMagicAt(1));
  EXPECT_FALSE(doc.HasMagicAt(0xFFFFFFFFu));
}

TEST(Bounds, StrictAtTheEndOfTheFile) {
  // A raw file of 100 bytes: magic at 0, area 1 open, offsets equal file positions.
  auto bytes = fixture::SaveImage(0, 100);
  bytes[97] = 0x11;
  bytes[98] = 0x22;
  bytes[99] = 0x33;
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(bytes, kOpenSave));
  EXPECT_EQ(doc.ReadValue(97, 3), 0u);       // last byte is the file's last: refused
  EXPECT_EQ(doc.ReadValue(97, 2), 0x2211u);  // 97 + 2 < 100
  EXPECT_EQ(doc.ReadByte(99), 0u);
  EXPECT_EQ(doc.ReadByte(98), 0x22);
  doc.WriteValue(97, 3, 0xAABBCC);    // all or nothing: nothing
  doc.WriteValue(96, 4, 0xAABBCCDD);  // straddles the end: nothing
  EXPECT_EQ(fixture::Snapshot(doc), bytes);
  doc.WriteByte(99, 0x55);
  EXPECT_EQ(doc.Bytes()[99], 0x33);
  doc.WriteByte(98, 0x55);
  EXPECT_EQ(doc.Bytes()[98], 0x55);
  // Offsets near the top of the 32-bit range never wrap round into the file.
  EXPECT_EQ(doc.ReadValue(0xFFFFFFFFu, 4), 0u);
  doc.WriteValue(0xFFFFFFFEu, 4, 1);
  EXPECT_EQ(doc.ReadValue(0, 4), 0x47415244u);  // "DRAG"
}

TEST(Bounds, NothingLoadedReadsZeroAndWritesNothing) {
  CSaveData doc;
  EXPECT_EQ(doc.ReadValue(0, 4), 0u);
  EXPECT_EQ(doc.ReadByte(0), 0);
  EXPECT_EQ(doc.ReadName(136), "");
  doc.WriteValue(0, 4, 7);
  doc.WriteByte(0, 7);
  doc.CopyArea(SaveArea::kSuspend);
  doc.StoreChecksum();
  EXPECT_FALSE(doc.IsLoaded());
}

TEST(FieldAccess, LittleEndianWidthsAndDroppedBits) {
  CSaveData doc = fixture::Loaded();
  doc.WriteValue(2000, 4, 0xFFFFFFFF);
  EXPECT_EQ(doc.ReadValue(2000, 4), 4294967295u);
  doc.WriteValue(2000, 3, 16777216);  // bits above the width are dropped
  EXPECT_EQ(doc.ReadValue(2000, 4), 0xFF000000u);
  doc.WriteValue(2000, 1, 0x1234);
  EXPECT_EQ(doc.ReadByte(2000), 0x34);
  EXPECT_EQ(doc.ReadValue(2000, 0), 0u);
  const auto before = fixture::Snapshot(doc);
  doc.WriteValue(2000, 0, 5);
  doc.WriteValue(2000, 5, 5);  // no such width: refused
  EXPECT_EQ(fixture::Snapshot(doc), before);
}

TEST(ReadName, StopsAtZeroAtTenBytesAndAtTheBound) {
  CSaveData doc = fixture::Loaded();
  const uint32_t base = savemap::MemberBase(0);
  const char ten[] = "ABCDEFGHIJ";
  for (int i = 0; i < 10; ++i) doc.WriteByte(base + 320 + i, ten[i]);
  doc.WriteByte(base + 330, 'K');  // the byte after the field is not part of the name
  EXPECT_EQ(doc.ReadName(base), "ABCDEFGHIJ");
  doc.WriteByte(base + 323, 0);
  EXPECT_EQ(doc.ReadName(base), "ABC");
  doc.WriteByte(base + 320, 0);
  EXPECT_EQ(doc.ReadName(base), "");
  doc.WriteByte(base + 320, 0xE3);  // bytes above 0x7F are taken as they are
  EXPECT_EQ(doc.ReadName(base), std::string("\xE3"
                                            "BC"));

  // A name field cut by the end of the file: the name stops at the last readable byte.
  auto bytes = fixture::SaveImage(0, 136 + 325);
  for (int i = 0; i < 5; ++i) bytes[136 + 320 + i] = 'a' + i;
  CSaveData shortDoc;
  ASSERT_TRUE(shortDoc.Adopt(bytes, kOpenSave));
  EXPECT_EQ(shortDoc.ReadName(136), "abcd");
}

TEST(Checksum, StoredAtAreaOffset132OnlyWhenTheRangeFits) {
  CSaveData doc = fixture::Loaded(500, kOpenSuspend);
  doc.StoreChecksum();
  const uint32_t stored = doc.Bytes()[33400] | doc.Bytes()[33401] << 8 | doc.Bytes()[33402] << 16 |
                          uint32_t(doc.Bytes()[33403]) << 24;
  EXPECT_EQ(stored, BitwiseCrc(doc.Bytes() + 33404, 61912 - 33404));

  // A file that ends inside the range: the checksum counts missing bytes as zero, never
  // reads past the buffer, and is not stored.
  auto bytes = fixture::SaveImage(0, 20000);
  CSaveData shortDoc;
  ASSERT_TRUE(shortDoc.Adopt(bytes, kOpenSave));
  EXPECT_FALSE(shortDoc.ChecksumRangeFits());
  std::vector<unsigned char> padded(28508, 0);
  std::memcpy(padded.data(), bytes.data() + 136, 20000 - 136);
  EXPECT_EQ(shortDoc.ComputeChecksum(), BitwiseCrc(padded.data(), padded.size()));
  shortDoc.StoreChecksum();
  EXPECT_EQ(fixture::Snapshot(shortDoc), bytes);

  // The range may end exactly at the file's end.
  CSaveData exact;
  ASSERT_TRUE(exact.Adopt(fixture::SaveImage(0, 28644), kOpenSave));
  EXPECT_TRUE(exact.ChecksumRangeFits());
}

TEST(CopyArea, CarriesTheWholeAreaAfterStoringTheChecksum) {
  CSaveData doc = fixture::Loaded(154, kOpenSave);
  const auto before = fixture::Snapshot(doc);
  doc.CopyArea(SaveArea::kSuspend);  // save data onto the suspend data
  const auto after = fixture::Snapshot(doc);
  // Header untouched; save area unchanged except its checksum; suspend area = save area.
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 154, after.begin()));
  EXPECT_EQ(doc.ReadValue(132, 4), doc.ComputeChecksum());
  for (uint32_t i = 0; i < 32768; ++i) {
    if (i >= 132 && i < 136) continue;
    ASSERT_EQ(after[154 + i], before[154 + i]) << i;
  }
  // The last byte of the file is never written through an area offset.
  for (uint32_t i = 0; i < 32768; ++i) {
    const uint32_t target = 154 + 32768 + i;
    if (target == after.size() - 1) {
      EXPECT_EQ(after[target], before[target]);
    } else {
      ASSERT_EQ(after[target], after[154 + i]) << i;
    }
  }
}

TEST(CopyArea, OntoTheOpenAreaChangesNothingButTheChecksum) {
  CSaveData doc = fixture::Loaded(0, kOpenSuspend);
  auto expected = fixture::Snapshot(doc);
  doc.CopyArea(SaveArea::kSuspend);
  const uint32_t crc = doc.ComputeChecksum();
  for (int i = 0; i < 4; ++i) expected[32768 + 132 + i] = static_cast<unsigned char>(crc >> (8 * i));
  EXPECT_EQ(fixture::Snapshot(doc), expected);
}

TEST(CopyArea, ShortFileCopiesOnlyWhatLiesInside) {
  // The suspend area is cut short: only the bytes inside the bounds rule move.
  auto bytes = fixture::SaveImage(0, 40000);
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(bytes, kOpenSave));
  doc.CopyArea(SaveArea::kSuspend);
  const auto after = fixture::Snapshot(doc);
  ASSERT_EQ(after.size(), 40000u);
  for (uint32_t p = 32768; p < 39999; ++p) ASSERT_EQ(after[p], after[p - 32768]) << p;
  EXPECT_EQ(after[39999], bytes[39999]);
}

TEST(CopyArea, FromAnAreaCutShortWritesZerosForTheMissingBytes) {
  // The suspend data ends 7231 bytes in (its last byte is the file's, outside the bound):
  // copied onto the save data, the rest of the save area becomes zeros.
  const auto bytes = fixture::SaveImage(0, 40000);
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(bytes, kOpenSuspend));
  doc.CopyArea(SaveArea::kSave1);
  const auto after = fixture::Snapshot(doc);
  for (uint32_t i = 0; i < 7231; ++i) ASSERT_EQ(after[i], bytes[32768 + i]) << i;
  for (uint32_t i = 7231; i < 32768; ++i) ASSERT_EQ(after[i], 0) << i;
  EXPECT_TRUE(std::equal(bytes.begin() + 32768, bytes.end(), after.begin() + 32768));
}

// An emulator keeps the 64 KiB of game data as a raw file and may append a block of its
// own: the magic stands at 0, both areas lie inside, and nothing of the document's own
// ever writes past them.
TEST(Trailer, GameDataAtTheStartAndTheTrailerNeverWritten) {
  constexpr uint32_t kTrailer = 122;
  for (SaveArea area : {kOpenSave, kOpenSuspend}) {
    SCOPED_TRACE(area == kOpenSave ? "save data open" : "suspend data open");
    CSaveData doc;
    ASSERT_TRUE(doc.Adopt(fixture::SaveImage(0, fixture::kSaveSize + kTrailer), area));
    EXPECT_EQ(doc.HeaderOffset(), 0);
    EXPECT_EQ(doc.FileSize(), fixture::kSaveSize + kTrailer);
    const auto before = fixture::Snapshot(doc);
    // The suspend area's last byte is no longer the file's last, so it takes a write.
    doc.WriteByte(32767, 0x5A);
    EXPECT_EQ(doc.Bytes()[doc.AreaBase() + 32767], 0x5A);
    doc.WriteValue(32764, 4, 0x01020304);
    doc.CopyArea(area == kOpenSave ? SaveArea::kSuspend : SaveArea::kSave1);
    doc.StoreChecksum();
    EXPECT_EQ(doc.ReadValue(132, 4), doc.ComputeChecksum());
    const auto after = fixture::Snapshot(doc);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(
        std::equal(after.begin() + fixture::kSaveSize, after.end(), before.begin() + fixture::kSaveSize));
    // The copy reached the other area's last byte, which lies inside the file now.
    EXPECT_EQ(after[32767], after[65535]);
  }
}

TEST(AreaTable, OnlySaveDataAndSuspendDataExist) {
  CSaveData doc;
  EXPECT_TRUE(doc.AreaExists(1));
  for (int entry = 2; entry <= 5; ++entry) EXPECT_FALSE(doc.AreaExists(entry)) << entry;
  EXPECT_TRUE(doc.AreaExists(6));
  EXPECT_EQ(doc.BaseOf(SaveArea::kSave1), 0);
  EXPECT_EQ(doc.BaseOf(SaveArea::kSuspend), 32768);
}
