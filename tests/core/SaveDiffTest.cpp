// The diff of two documents against changes made by hand at known offsets: flags named by
// their number in the area (counted here from the save's layout, not taken from the diff's
// table), bits outside every flag and bytes nothing names kept as raw runs, the areas a file
// holds only in part or not at all, and the bytes around the game data.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "bulk/Bags.h"
#include "bulk/FlagAreas.h"
#include "fields/SaveDiff.h"
#include "party/InputInfo.h"

namespace {

using Bytes = std::vector<unsigned char>;
using Numbers = std::vector<uint32_t>;

// Both sides are whole documents, since DiffAreas takes two adopted files and finds the changes
// itself.
struct Pair {
  CSaveData before;
  CSaveData after;
};

// The same random save twice, the second edited at area offsets of the save data.
Pair Edited(const std::function<void(Bytes&)>& edit, uint32_t header = 0) {
  // The image comes from a fixed seed, so bytes the edit leaves alone are equal on both sides and
  // cannot show up in the diff.
  Bytes file = fixture::SaveImage(header);
  Pair pair;
  // The old side is adopted before the edit runs on the same buffer, so swapping these steps would
  // give two equal documents.
  pair.before.Adopt(file, fixture::kOpenSave);
  edit(file);
  pair.after.Adopt(file, fixture::kOpenSave);
  return pair;
}

// With no header and the save area at base 0, an offset in the area is also the index into the
// file that the edit receives.
CAreaDiff DiffOf(const std::function<void(Bytes&)>& edit) {
  const Pair pair = Edited(edit);
  return DiffAreas(pair.before, pair.after);
}

// One byte of the save data set to two values in turn: the first for the old side.
struct ByteEdit {
  // Used directly as an index into the file, which holds because DiffOfBytes builds an image
  // without a header.
  uint32_t offset;
  unsigned char before;
  unsigned char after;
};

// Builds a function that writes one side of each edit. For {15969, 0xFF, 0xF7} it stores 0xFF when
// `after` is false and 0xF7 when it is true. The edits are captured by copy, as the function
// outlives this call.
std::function<void(Bytes&)> Both(std::vector<ByteEdit> edits, bool after) {
  return [=](Bytes& file) {
    for (const ByteEdit& e : edits) file[e.offset] = after ? e.after : e.before;
  };
}

// Writes the old values first, because the image is random there and a flag's starting state would
// otherwise be unknown. The new values then go into the same buffer, so the two documents differ
// just in the listed bytes.
CAreaDiff DiffOfBytes(const std::vector<ByteEdit>& edits) {
  Bytes file = fixture::SaveImage();
  Both(edits, false)(file);
  CSaveData before, after;
  before.Adopt(file, fixture::kOpenSave);
  Both(edits, true)(file);
  after.Adopt(file, fixture::kOpenSave);
  return DiffAreas(before, after);
}

// One edit and the complete report expected for it. A bit or byte that belongs to no flag has to
// turn up in rawOffsets, so a case also fails when a change is reported twice or lost.
struct FlagCase {
  const char* what;
  std::vector<ByteEdit> edits;
  const char* area;  // nullptr: no flag changes
  Numbers set;
  Numbers cleared;
  // Flags whose state is the same on both sides although other bits or bytes of their entry
  // differ, such as encyclopedia entry 0 going from 0x05 to 0xFF.
  Numbers changed = {};
  std::vector<uint32_t> rawOffsets = {};  // where the unexplained runs begin
};

// A bit flag's number is its area's first number plus 8 per byte plus the bit: 0xFF to 0xF7 at
// 15969 clears bit 3 of the second title byte, so 8 + 3 = 11. Encyclopedia entries take 4 bytes
// and recipes 2, so 13784 + 12 is entry 3, and recipe 470 sits at 15020 + 940 = 15960, which makes
// 15962 the first byte behind it.
TEST(SaveDiff, FlagAreasReportTheFlagsThatWereSetOrCleared) {
  // Title flags: bytes 15968-16019 (0-415), bits 0-6 of 16020 (416-422), bits 1-4 and 7 of
  // 16040 (423-427), bit 0 of 16041 (428). Catalogue: bytes 12123-12239 (0-935), bits 0-6 of
  // 12240 (936-942). Collection: bit 7 of 12240 (0), bytes 12241-12268 (1-224), bits 0-6 of
  // 12269 (225-231). Destinations: the low 18 bits of 11788-11790.
  const FlagCase cases[] = {
      {"first title", {{15968, 0x00, 0x01}}, "titles", {0}, {}, {}},
      {"a title cleared", {{15969, 0xFF, 0xF7}}, "titles", {}, {11}, {}},
      {"title tail bit 6", {{16020, 0x00, 0x40}}, "titles", {422}, {}, {}},
      {"title tail bit 7 is no flag", {{16020, 0x00, 0x80}}, nullptr, {}, {}, {}, {16020}},
      {"extra titles", {{16040, 0x00, 0x9E}}, "titles", {423, 424, 425, 426, 427}, {}, {}},
      {"extra bits 0, 5, 6 are no flags", {{16040, 0x00, 0x61}}, nullptr, {}, {}, {}, {16040}},
      {"last title, beside a bit that is none", {{16041, 0x00, 0x03}}, "titles", {428}, {}, {}, {16041}},
      {"shared byte: catalogue and collection", {{12240, 0x00, 0x81}}, "catalogue", {936}, {}, {}},
      {"last catalogue flag", {{12240, 0x40, 0x00}}, "catalogue", {}, {942}, {}},
      {"collection tail", {{12269, 0x00, 0x7F}}, "collection", {225, 226, 227, 228, 229, 230, 231}, {}, {}},
      {"collection tail bit 7 is no flag", {{12269, 0x80, 0x00}}, nullptr, {}, {}, {}, {12269}},
      {"destinations, top flag", {{11790, 0x00, 0x02}}, "destinations", {17}, {}, {}},
      {"destinations, above the flags", {{11790, 0x00, 0x04}}, nullptr, {}, {}, {}, {11790}},
      {"encyclopedia entry 3 seen", {{13784 + 12, 0x00, 0xFF}}, "encyclopedia", {3}, {}, {}},
      {"encyclopedia entry cleared", {{13784 + 4 * 306, 0x07, 0x00}}, "encyclopedia", {}, {306}, {}},
      {"encyclopedia entry cleared whole",
       {{13788, 0xFF, 0x00}, {13789, 0x09, 0x00}},
       "encyclopedia",
       {},
       {1},
       {}},
      {"encyclopedia entry set, its second byte too",
       {{13788, 0x00, 0xFF}, {13789, 0x00, 0x09}},
       "encyclopedia",
       {1},
       {},
       {}},
      {"encyclopedia entry stays set", {{13784, 0x05, 0xFF}}, "encyclopedia", {}, {}, {0}},
      {"encyclopedia entry's last byte", {{13784 + 4 * 306 + 3, 0x00, 0x01}}, "encyclopedia", {}, {}, {306}},
      {"last recipe", {{15020 + 2 * 470, 0x00, 95}}, "recipes", {470}, {}, {}},
      {"recipe's odd byte", {{15021, 0x00, 0x07}}, "recipes", {}, {}, {0}},
      {"behind the last recipe", {{15962, 0x00, 0x07}}, nullptr, {}, {}, {}, {15962}},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CAreaDiff diff = DiffOfBytes(c.edits);
    EXPECT_FALSE(diff.Same());
    // The edits do not refresh the stored checksum, so its bytes are equal on both sides and no
    // named value is expected.
    EXPECT_TRUE(diff.values.empty());
    // Without an area the change must be left entirely to the raw runs compared below.
    if (c.area == nullptr) {
      EXPECT_TRUE(diff.flags.empty());
    } else {
      // The shared byte's second area is checked by the next case.
      ASSERT_FALSE(diff.flags.empty());
      EXPECT_STREQ(diff.flags[0].area, c.area);
      EXPECT_EQ(diff.flags[0].set, c.set);
      EXPECT_EQ(diff.flags[0].cleared, c.cleared);
      EXPECT_EQ(diff.flags[0].changed, c.changed);
    }
    // A byte can be both a flag change and a raw run. At 16041, 0x00 to 0x03 sets title 428 with
    // bit 0, while bit 1 belongs to no flag and keeps the offset in this list.
    std::vector<uint32_t> raw;
    for (const CByteChange& run : diff.bytes) raw.push_back(run.offset);
    EXPECT_EQ(raw, c.rawOffsets);
  }
}

// Going from 0x7F to 0x80 flips all eight bits: bits 0-6 clear catalogue 936-942 and bit 7 sets
// collection 0. Each bit has an owner, so no raw run may remain.
TEST(SaveDiff, TheSharedByteSplitsBetweenCatalogueAndCollection) {
  const CAreaDiff diff = DiffOfBytes({{12240, 0x7F, 0x80}});
  ASSERT_EQ(diff.flags.size(), 2u);
  EXPECT_STREQ(diff.flags[0].area, "catalogue");
  EXPECT_EQ(diff.flags[0].cleared, (Numbers{936, 937, 938, 939, 940, 941, 942}));
  EXPECT_STREQ(diff.flags[1].area, "collection");
  EXPECT_EQ(diff.flags[1].set, Numbers{0});
  EXPECT_TRUE(diff.bytes.empty());
}

TEST(SaveDiff, FlagAreasHoldTheGamesCounts) {
  const std::pair<const char*, uint32_t> counts[] = {{"titles", 429},     {"catalogue", 943},
                                                     {"collection", 232}, {"encyclopedia", 307},
                                                     {"recipes", 471},    {"destinations", 18}};
  ASSERT_EQ(kFlagAreaCount, std::size(counts));
  for (const auto& [name, count] : counts) {
    const CFlagArea* found = nullptr;
    for (size_t i = 0; i < kFlagAreaCount; ++i)
      if (std::string(kFlagAreas[i]->name) == name) found = kFlagAreas[i];
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->Count(), count) << name;
  }
}

// Changed neighbours join into one run and an unchanged byte ends it: 7580 and 7581 come together,
// 7582 is equal on both sides, so 7583 starts a second run.
TEST(SaveDiff, UnnamedBytesComeAsRunsWithTheirOldAndNewBytes) {
  // Between the last member record (ends at 7571) and the item bag (7664) nothing is named.
  const CAreaDiff diff = DiffOfBytes({{7580, 0x01, 0x02}, {7581, 0x03, 0x04}, {7583, 0x05, 0x06}});
  ASSERT_EQ(diff.bytes.size(), 2u);
  EXPECT_EQ(diff.bytes[0].offset, 7580u);
  EXPECT_EQ(diff.bytes[0].oldBytes, (Bytes{0x01, 0x03}));
  EXPECT_EQ(diff.bytes[0].newBytes, (Bytes{0x02, 0x04}));
  EXPECT_EQ(diff.bytes[1].offset, 7583u);
  EXPECT_EQ(diff.bytes[1].oldBytes, Bytes{0x05});
  EXPECT_EQ(diff.bytes[1].newBytes, Bytes{0x06});
  // The bytes behind the magic and the area's very last byte count too.
  const CAreaDiff ends =
      DiffOfBytes({{savemap::kMagicLength, 0x00, 0x01}, {savemap::kAreaLength - 1, 0x00, 0x01}});
  ASSERT_EQ(ends.bytes.size(), 2u);
  EXPECT_EQ(ends.bytes[0].offset, savemap::kMagicLength);
  EXPECT_EQ(ends.bytes[1].offset, savemap::kAreaLength - 1);
}

// A run's bytes are held in place up to 16 and on the heap beyond: every copy and move
// between the two keeps the bytes.
TEST(SaveDiff, RunBytesKeepTheirBytesThroughCopiesAndMoves) {
  for (const size_t length : {size_t{0}, size_t{5}, size_t{16}, size_t{17}, size_t{300}}) {
    SCOPED_TRACE(length);
    Bytes bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    const CRunBytes run(bytes.data(), bytes.data() + length);
    EXPECT_EQ(run, bytes);
    EXPECT_EQ(run.size(), length);

    CRunBytes copied(run);
    EXPECT_EQ(copied, bytes);
    for (const size_t other : {size_t{3}, size_t{40}}) {
      const Bytes was(other, 0xAB);
      CRunBytes assigned(was.data(), was.data() + other);
      assigned = run;
      EXPECT_EQ(assigned, bytes);
      CRunBytes movedOver(was.data(), was.data() + other);
      movedOver = CRunBytes(run);
      EXPECT_EQ(movedOver, bytes);
    }
    CRunBytes moved(std::move(copied));
    EXPECT_EQ(moved, bytes);
    moved = moved;  // onto itself
    EXPECT_EQ(moved, bytes);
    // Its own bytes given again, as a shorter run.
    moved.assign(moved.begin() + length / 2, moved.end());
    EXPECT_EQ(moved, Bytes(bytes.begin() + length / 2, bytes.end()));
  }
}

// Bytes that belong to a named value are reported under its name with old and new text, and must
// not appear again as raw runs.
TEST(SaveDiff, TheChecksumAndTheTimeCounterByName) {
  const CAreaDiff diff = DiffOf([](Bytes& file) {
    // Flipping a bit changes the byte whatever the random pattern put there, where storing a
    // constant might not.
    file[savemap::kTimeCounter] ^= 0x10;
    // A temporary document recomputes the checksum over the edited bytes. Its bytes then replace
    // the buffer, so the new side carries a matching checksum while the old side keeps the random
    // one.
    CSaveData doc;
    doc.Adopt(file, fixture::kOpenSave);
    doc.StoreChecksum();
    file = fixture::Snapshot(doc);
  });
  // The order is part of the expectation: the time counter comes before the checksum.
  ASSERT_EQ(diff.values.size(), 2u);
  EXPECT_EQ(diff.values[0].name, "time");
  EXPECT_NE(diff.values[0].oldText, diff.values[0].newText);
  EXPECT_EQ(diff.values[1].name, "checksum");
  EXPECT_NE(diff.values[1].oldText.find("(wrong)"), std::string::npos);
  EXPECT_NE(diff.values[1].newText.find("(right)"), std::string::npos);
  EXPECT_TRUE(diff.bytes.empty());
}

// Area offsets count from the start of the game data, so 154 bytes in front or one byte behind
// must not make the areas differ. DiffFraming reports those surroundings separately.
TEST(SaveDiff, TheSameGameDataBehindDifferentHeadersAndTrailers) {
  const Bytes game = fixture::SaveImage(0);
  Bytes withHeader(154, 0xAB);
  withHeader.insert(withHeader.end(), game.begin(), game.end());
  Bytes withTrailer = game;
  withTrailer.push_back(0x00);
  CSaveData plain, headed, trailed;
  // With the suspend area open, the area's last byte is also the last byte of the plain file but
  // not of the trailed one. The two must still compare equal.
  plain.Adopt(game, fixture::kOpenSuspend);
  headed.Adopt(withHeader, fixture::kOpenSuspend);
  trailed.Adopt(withTrailer, fixture::kOpenSuspend);

  EXPECT_TRUE(DiffAreas(plain, headed).Same());
  const CFramingDiff headers = DiffFraming(plain, headed);
  EXPECT_TRUE(headers.headersDiffer);
  EXPECT_EQ(headers.oldHeaderLength, 0u);
  EXPECT_EQ(headers.newHeaderLength, 154u);
  EXPECT_FALSE(headers.trailersDiffer);

  EXPECT_TRUE(DiffAreas(plain, trailed).Same());
  const CFramingDiff trailers = DiffFraming(plain, trailed);
  EXPECT_FALSE(trailers.headersDiffer);
  EXPECT_TRUE(trailers.trailersDiffer);
  EXPECT_EQ(trailers.newTrailerLength, 1u);

  // Two headers of one length that differ in a byte.
  Bytes otherHeader = withHeader;
  // The header is filled with 0xAB, so a zero is sure to be a change while the length stays 154.
  otherHeader[5] = 0;
  CSaveData other;
  other.Adopt(otherHeader, fixture::kOpenSave);
  EXPECT_TRUE(DiffFraming(headed, other).headersDiffer);
}

// Distinguishes an area that is absent on one side, where just the lengths tell the difference,
// from one that is cut short, where the surplus bytes are listed.
TEST(SaveDiff, AnAreaAFileHoldsInPartOrNotAtAll) {
  const Bytes full = fixture::SaveImage();
  // Ends exactly where the save area does, leaving nothing of the suspend area.
  const Bytes saveOnly(full.begin(), full.begin() + savemap::kAreaLength);
  const Bytes cut(full.begin(), full.begin() + savemap::kSuspendAreaBase + 100);
  CSaveData whole, none, part;
  whole.Adopt(full, fixture::kOpenSuspend);
  none.Adopt(saveOnly, fixture::kOpenSuspend);
  part.Adopt(cut, fixture::kOpenSuspend);

  const CAreaDiff missing = DiffAreas(none, whole);
  EXPECT_FALSE(missing.Same());
  EXPECT_EQ(missing.oldLength, 0u);
  EXPECT_EQ(missing.newLength, savemap::kAreaLength);
  EXPECT_TRUE(missing.bytes.empty() && missing.values.empty() && missing.flags.empty());
  // An area absent from both sides counts as equal, not as a difference.
  EXPECT_TRUE(DiffAreas(none, none).Same());

  // The bytes only one file holds come as one run, the shorter side empty.
  const CAreaDiff shorter = DiffAreas(whole, part);
  // The cut file holds area offsets 0-99 with the same content, so the single run starts at 100
  // and carries the remaining 32768 - 100 = 32668 old bytes.
  EXPECT_EQ(shorter.newLength, 100u);
  ASSERT_EQ(shorter.bytes.size(), 1u);
  EXPECT_EQ(shorter.bytes[0].offset, 100u);
  EXPECT_EQ(shorter.bytes[0].oldBytes.size(), savemap::kAreaLength - 100);
  EXPECT_TRUE(shorter.bytes[0].newBytes.empty());
}

// A party of two: "ロト" and "Terry" in records 0 and 1, record 2 without a name.
Bytes PartyFile() {
  Bytes file = fixture::SaveImage();
  const char* const names[] = {"ロト", "Terry", ""};
  // Record 3 keeps its random bytes, name included. It stays off the member list because the empty
  // name of record 2 ends the list before it.
  for (uint32_t k = 0; k < 3; ++k) {
    unsigned char* name = file.data() + savemap::MemberBase(k) + savemap::member::kName;
    // Clears the random pattern first, because a name is read up to a zero byte or the end of its
    // field. The copy that follows has no bound of its own, so these names must fit in
    // kNameLength.
    std::memset(name, 0, savemap::member::kNameLength);
    std::memcpy(name, names[k], std::strlen(names[k]));
  }
  return file;
}

// Writes the whole name field, padding with zeros so that no rest of a longer old name stays
// behind. A name longer than the field is cut, and an empty one zeroes the field, which ends the
// member list at that record.
void SetName(CSaveData& doc, uint32_t record, const std::string& name) {
  for (uint32_t i = 0; i < savemap::member::kNameLength; ++i)
    doc.WriteByte(savemap::MemberBase(record) + savemap::member::kName + i,
                  i < name.size() ? static_cast<unsigned char>(name[i]) : 0);
}

// An edit made through the document on the new side, with the names, members and raw offsets it
// should produce.
struct NamedCase {
  const char* what;
  std::function<void(CSaveData&)> edit;
  std::vector<std::string> names;  // of the changed values, in order
  std::vector<uint32_t> members;   // the members they belong to
  std::vector<uint32_t> rawOffsets = {};
};

TEST(SaveDiff, ValuesOfTheCatalogueByName) {
  const uint32_t second = savemap::MemberBase(1), first = savemap::MemberBase(0);
  const NamedCase cases[] = {
      {"money decided",
       [](CSaveData& doc) { StoreInputValue(doc, kInputInfoTable[0], "4321"); },
       {"money"},
       {}},
      {"a level of the second member",
       [&](CSaveData& doc) { doc.WriteByte(second + savemap::member::kJobLevel + 1, 99); },
       {"member.2.level.warrior"},
       {2}},
      {"a weapon slot of the bag",
       [](CSaveData& doc) {
         StoreBagSlot(doc, *FindBag("weapon"), 5, {19050, 7});
       },
       {"bag.weapon.5"},
       {}},
      {"a member renamed", [](CSaveData& doc) { SetName(doc, 0, "ゆうし"); }, {"member.1.name"}, {1}},
      {"a third member joins the list",
       [](CSaveData& doc) { SetName(doc, 2, "Joe"); },
       {"member.3.name"},
       {3}},
      {"the unlisted block filled",
       [&](CSaveData& doc) {
         for (uint32_t i = 0; i < savemap::member::kUnlistedBlockLength; ++i)
           doc.WriteByte(first + savemap::member::kUnlistedBlock + i, 0xFF);
       },
       {"member.1.unlisted"},
       {1}},
      // Bytes behind the end of a name change no name's text: they stay bytes.
      {"a byte behind the name's end",
       [&](CSaveData& doc) { doc.WriteByte(second + savemap::member::kName + 8, 0x41); },
       {},
       {},
       {second + savemap::member::kName + 8}},
      // The fourth record is no listed member: its bytes have no name.
      {"a level of a record past the list",
       [](CSaveData& doc) { doc.WriteByte(savemap::MemberBase(3) + savemap::member::kJobLevel, 50); },
       {},
       {},
       {savemap::MemberBase(3) + savemap::member::kJobLevel}},
  };
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(c.what);
    CSaveData before, after;
    before.Adopt(PartyFile(), fixture::kOpenSave);
    after.Adopt(PartyFile(), fixture::kOpenSave);
    c.edit(after);
    const CAreaDiff diff = DiffAreas(before, after);
    std::vector<std::string> names;
    for (const CValueChange& value : diff.values) names.emplace_back(value.name);
    EXPECT_EQ(names, c.names);
    std::vector<uint32_t> members, raw;
    for (const CMemberChange& member : diff.members) members.push_back(member.number);
    EXPECT_EQ(members, c.members);
    for (const CByteChange& run : diff.bytes) raw.push_back(run.offset);
    EXPECT_EQ(raw, c.rawOffsets);
    EXPECT_TRUE(diff.flags.empty());
  }
}

// Members are matched by record, not by name, so a renamed member stays one entry with two names.
// One that drops off the list is still reported, because the old file lists it.
TEST(SaveDiff, AMemberIsNamedAsEachFileListsIt) {
  CSaveData before, after;
  before.Adopt(PartyFile(), fixture::kOpenSave);
  after.Adopt(PartyFile(), fixture::kOpenSave);
  SetName(after, 0, "ゆうし");
  SetName(after, 1, "");  // the list now ends behind the first member
  const CAreaDiff diff = DiffAreas(before, after);
  ASSERT_EQ(diff.members.size(), 2u);
  EXPECT_EQ(diff.members[0].number, 1u);
  EXPECT_EQ(diff.members[0].oldName, "ロト");
  EXPECT_EQ(diff.members[0].newName, "ゆうし");
  EXPECT_TRUE(diff.members[0].listedBefore && diff.members[0].listedAfter);
  EXPECT_EQ(diff.members[1].number, 2u);
  EXPECT_EQ(diff.members[1].oldName, "Terry");
  EXPECT_TRUE(diff.members[1].listedBefore);
  // Record 1 now has an empty name, so the new file lists just the first member.
  EXPECT_FALSE(diff.members[1].listedAfter);
  ASSERT_EQ(diff.values.size(), 2u);
  EXPECT_EQ(diff.values[0].oldText, "ロト");
  EXPECT_EQ(diff.values[0].newText, "ゆうし");
  EXPECT_EQ(diff.values[1].name, "member.2.name");
  EXPECT_EQ(diff.values[1].oldText, "Terry");
  EXPECT_EQ(diff.values[1].newText, "");
  // The new first name is longer in bytes than the old one and the second is zeroed, but the name
  // values account for all of these bytes.
  EXPECT_TRUE(diff.bytes.empty());
}

}  // namespace
