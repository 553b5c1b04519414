// Save containers through the program: what info calls each, convert between the emulators'
// two forms, and the files the program refuses to read. Writes through a symbolic link.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "CliFixture.h"
#include "ContainerFixture.h"
#include "savedata/NocashRle.h"

namespace cli {
namespace {

using containers::GameImage;

// One way of wrapping the game image, with what info must report for it. Both the info test and
// the set test walk the same table, so a row added to it is checked for naming and for surviving
// an edit.
struct FormCase {
  const char* label;
  std::function<Bytes(const Bytes&)> build;
  const char* kind;
  const char* description;
  // Offset in the built file where the game data starts. For the compressed no$gba form it is
  // where the packed stream starts, so the set test cannot lay plain game data there and handles
  // that row apart.
  int header;
};

// In the row with a wrong size the image is passed as the first argument and the footer as the
// second, so the footer ends up behind the data. Its numbers do not fit the image, and the same
// 122 bytes that make a .dsv elsewhere must then be reported as a plain trailer.
const FormCase kForms[] = {
    {"raw", [](const Bytes& d) { return d; }, "raw", "raw", 0},
    {"padded", [](const Bytes& d) { return containers::Padded(d, 256 * 1024); }, "raw-padded",
     "raw, padded with 0xFF", 0},
    {"dsv", containers::Dsv, "dsv", "DeSmuME .dsv, 122-byte footer", 0},
    {"dsv with a wrong size",
     [](const Bytes& d) { return containers::WithHeader(d, containers::DesmumeFooter(1, 2, 3, 4, 5)); },
     "raw-trailer", "raw, 122-byte trailer", 0},
    {"header 154", [](const Bytes& d) { return containers::WithHeader(containers::Pattern(154, 1), d); },
     "header-154", "154-byte header", 154},
    {"duc 500", [](const Bytes& d) { return containers::WithHeader(containers::ActionReplayHeader(), d); },
     "duc-500", "Action Replay .duc, 500-byte header", 500},
    {"duc 164",
     [](const Bytes& d) { return containers::WithHeader(containers::MediaEditionHeader(65536), d); },
     "duc-164", "Action Replay .duc, 164-byte header", 164},
    {"no$gba", containers::NocashPlain, "nocash", "no$gba, uncompressed", 0x4C},
    {"no$gba compressed", containers::NocashCompressed, "nocash-compressed",
     "no$gba, compressed, 7-byte trailer", 0x50},
};

TEST(Info, NamesTheFormOfEveryContainer) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    const std::string path = SaveFile(folder, "game.sav", c.build(GameImage()));
    const Result text = Cli({"info", path});
    EXPECT_EQ(text.status, 0) << text.err;
    // The newline straight after the description makes the match exact at its end: extra words on
    // the Form line would fail. For the uncompressed no$gba row the text sought is "Header  76
    // bytes before the game data", 0x4C being 76.
    EXPECT_NE(text.out.find("Header  " + std::to_string(c.header) + " bytes before the game data\nForm    " +
                            c.description + "\n"),
              std::string::npos)
        << text.out;
    // A party name can only come out right if the game data was read from the offset just
    // reported, so this checks the decoding as well as the label.
    EXPECT_NE(text.out.find("2  Terry"), std::string::npos) << text.out;
    const Result json = Cli({"info", path, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json info = nlohmann::json::parse(json.out);
    EXPECT_EQ(info["container"]["kind"], c.kind);
    EXPECT_EQ(info["container"]["description"], c.description);
    EXPECT_EQ(info["header_offset"], c.header);
    EXPECT_EQ(info["party"][0]["value"], containers::kMoney);
  }
}

// The edit is made once on the bare image through the core calls, and that result is what each
// container must hold after the program makes the same edit.
TEST(Set, AnEditOfAContainedSaveKeepsTheContainer) {
  CSaveData bare;
  ASSERT_TRUE(bare.Adopt(GameImage(), kOpenSave));
  bare.WriteField(savemap::field::kMoney, 777);
  bare.StoreChecksum();
  const Bytes edited = fixture::Snapshot(bare);
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    const Bytes file = c.build(GameImage());
    const std::string in = SaveFile(folder, "in.sav", file);
    const std::string out = (folder / "out.sav").string();
    ASSERT_EQ(Cli({"set", in, "money=777", "-o", out}).status, 0);
    const Bytes saved = ReadBytes(out);
    // Packed data cannot be compared by laying the edited image over the old file, so the stream
    // is unpacked from 0x50 and compared as game data.
    if (std::string(c.kind) == "nocash-compressed") {
      EXPECT_EQ(containers::RunLengthDecoded(saved, 0x50), edited);
      continue;
    }
    Bytes expected = file;
    // Everything outside the game data is taken from the input file, so a changed header, padding
    // or footer byte fails the comparison. With the 164-byte header, bytes 0 to 163 stay and the
    // edited image starts at byte 164.
    std::copy(edited.begin(), edited.end(), expected.begin() + c.header);
    EXPECT_TRUE(saved == expected);
  }
}

TEST(Convert, BetweenRawAndDsvWithExactBytes) {
  const Bytes image = GameImage();
  Bytes dsv = image;
  // The footer is spelled out with its numbers here, so the expected bytes do not rest on the
  // helper that builds the .dsv rows above.
  containers::Append(dsv, containers::DesmumeFooter(65536, 65536, 3, 2, 65536));
  struct Case {
    const char* label;
    Bytes in;
    const char* to;
    Bytes out;
  };
  // Converting drops whatever surrounded the game data: the padded file shrinks from 512 KiB to
  // the bare image, and the .duc loses its 164-byte header before the .dsv footer is added.
  const Case cases[] = {
      {"dsv to raw", dsv, "raw", image},
      {"raw to dsv", image, "dsv", dsv},
      {"padded raw to raw", containers::Padded(image, 512 * 1024), "raw", image},
      {"duc 164 to dsv", containers::WithHeader(containers::MediaEditionHeader(65536), image), "dsv", dsv},
      {"no$gba compressed to raw", containers::NocashCompressed(image), "raw", image},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    const std::string in = SaveFile(folder, "in.sav", c.in);
    const Result result = Cli({"convert", in, "--to", c.to, "-o", (folder / "out.sav").string()});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(ReadBytes(folder / "out.sav") == c.out);
    // With -o the input has to stay byte for byte as it was.
    EXPECT_TRUE(ReadBytes(in) == c.in);
  }
}

TEST(Convert, ADsvThereAndBackIsTheSameFileAndInPlaceKeepsABackup) {
  ScratchFolder folder;
  const Bytes dsv = containers::Dsv(GameImage());
  const std::string path = SaveFile(folder, "game.dsv", dsv);
  ASSERT_EQ(Cli({"convert", path, "--to", "raw", "--in-place"}).status, 0);
  EXPECT_TRUE(ReadBytes(path) == GameImage());
  EXPECT_TRUE(ReadBytes(path + ".bak") == dsv);
  // The file now holds raw data under a .dsv name, and the conversion must still add the footer.
  ASSERT_EQ(Cli({"convert", path, "--to", "dsv", "--in-place"}).status, 0);
  EXPECT_TRUE(ReadBytes(path) == dsv);
  // After the second run a replaced backup would hold the raw image, so finding the .dsv bytes
  // here shows that the first backup was kept.
  EXPECT_TRUE(ReadBytes(path + ".bak") == dsv) << "an existing backup is never replaced";
}

TEST(Convert, RefusesWhatItCannotConvertAndWritesNothing) {
  const Bytes image = GameImage();
  struct Case {
    const char* label;
    Bytes in;
    std::vector<std::string> extra;
    std::string message;
  };
  // The first two rows have input that cannot be converted, the last two a good image with a bad
  // or absent --to. The output path is given in all four, so it is not the reason for a refusal.
  const Case cases[] = {
      {"cut short",
       Bytes(image.begin(), image.begin() + 40000),
       {"--to", "raw"},
       "is truncated: it holds 40000"},
      {"no game data", Bytes(100, 0x11), {"--to", "dsv"}, "holds no game data"},
      {"unknown form", image, {"--to", "duc"}, "unknown form 'duc' (raw or dsv)"},
      {"no form", image, {}, "--to"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    const std::string in = SaveFile(folder, "in.sav", c.in);
    std::vector<std::string> args = {"convert", in, "-o", (folder / "out.sav").string()};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const Result result = Cli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // The first newline must be the last character, which means exactly one line. An empty message
    // would pass this line, since both sides become npos, but the search for the message above
    // rules that out.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"in.sav"});
  }
}

// A file with no$gba's signature is read as no$gba's or refused; each refusal names its reason
// in one line, and nothing is written.
TEST(ReadRefusal, EachContainerRefusalSaysWhy) {
  // The size stated in the header is passed apart from the stream, so the two can be made to
  // disagree.
  const auto nocashStream = [](Bytes stream, uint32_t stated) {
    return containers::NocashFile(stream, stated);
  };
  Bytes cutStream = containers::NocashCompressed(GameImage());
  // Cutting the file inside its packed stream removes the end code, which gives a different
  // refusal from a complete stream that unpacks to too little.
  cutStream.resize(5000);
  Bytes shortData = GameImage();
  // These 30000 bytes are encoded as a whole stream, end code included, and then put under a
  // header stating 65536. Only the mismatch of the sizes is left to refuse.
  shortData.resize(30000);
  Bytes otherMethod = containers::NocashPlain(GameImage());
  otherMethod[0x44] = 2;
  // With the magic at 154 the file would also pass for one with a 154-byte header. The refusal
  // must still speak of no$gba, so the signature has to win over that form.
  std::memcpy(otherMethod.data() + 154, savemap::kMagic, savemap::kMagicLength);  // no header form either
  struct Case {
    const char* label;
    Bytes file;
    std::string reason;
  };
  const Case cases[] = {
      {"no magic", Bytes(70000, 0x11), "holds no game data (no \"DRAGON QUEST IX\" in any form it knows)"},
      {"no$gba of another method", otherMethod,
       "holds no game data: a no$gba file of a kind it does not read (it reads SRAM saves, plain or "
       "compressed)"},
      {"no$gba stream cut", cutStream, "is cut short: its no$gba stream ends before its end code"},
      {"no$gba stream short of its size",
       nocashStream(nocash::Encode(shortData.data(), shortData.size()), 65536),
       "is cut short: its no$gba stream ends early, after 30000 bytes of the 65536 its header states"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchFolder folder;
    const std::string in = SaveFile(folder, "in.sav", c.file);
    // A reading and a writing subcommand must refuse with the same words and status.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", in},
          {"set", in, "money=1", "-o", (folder / "out.sav").string()}}) {
      const Result result = Cli(args);
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, "tovarune-cli: " + in + " " + c.reason + "\n");
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"in.sav"});
  }
}

// A compressed no$gba file whose stream holds the magic at 154 or 500 is no$gba's: info says
// so, and an edit is coded into the stream, never written over it at a header's offset.
TEST(Set, ACompressedNoGbaFileWithTheMagicWhereAHeaderWouldBeIsEditedAsNoGba) {
  // These are the lengths of the two headers in the table above whose forms could be mistaken for
  // this file.
  for (size_t at : {size_t{154}, size_t{500}}) {
    SCOPED_TRACE(at);
    Bytes data;
    // The helper also hands back the unpacked game data through its second argument; the expected
    // result is built from that.
    const Bytes file = containers::NocashWithMagicAt(at, &data);
    ScratchFolder folder;
    const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
    const Result info = Cli({"info", in});
    EXPECT_NE(info.out.find("Header  80 bytes before the game data\nForm    no$gba, compressed\n"),
              std::string::npos)
        << info.out << info.err;
    // The expected bytes below are opened on the suspend area too; the two must name the same area
    // or the money and checksum would land in different places.
    ASSERT_EQ(Cli({"set", in, "--area", "suspend", "money=5", "-o", out}).status, 0);
    const Bytes expected =
        WindowWrite(data, kOpenSuspend, [](CSaveData& doc) { doc.WriteField(savemap::field::kMoney, 5); });
    EXPECT_TRUE(containers::RunLengthDecoded(ReadBytes(out), 0x50) == expected);
  }
}

// The unpacked size in a compressed no$gba file's header is not what decides: info names a
// wrong one, and the file is written with the right one.
TEST(Info, AWrongUnpackedSizeIsNamedAndSetRightOnWriting) {
  // One less than the true 65536, in an otherwise good file, so info still succeeds and only its
  // description changes.
  Bytes file = containers::NocashCompressed(GameImage());
  containers::Put32(file, 0x4C, 65535);
  ScratchFolder folder;
  const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
  const Result info = Cli({"info", in, "--json"});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_EQ(nlohmann::json::parse(info.out)["container"]["description"],
            "no$gba, compressed, 7-byte trailer, unpacked size 65535 in its header (written as 65536)");
  ASSERT_EQ(Cli({"fix", in, "-o", out}).status, 0);
  const Bytes written = ReadBytes(out);
  EXPECT_EQ(containers::ReadLe(written, 0x4C), 65536u);
  // Fix leaves the unpacked game data equal to the original image, so the size in the header is
  // corrected without altering the save.
  EXPECT_TRUE(containers::RunLengthDecoded(written, 0x50) == GameImage());
}

// Only a regular file of save size is read: a device, a FIFO or a folder would hang the
// program or make no sense. One line, exit 2, and nothing written.
TEST(ReadRefusal, DevicesFifosFoldersAndHugeFilesAreRefused) {
  ScratchFolder folder;
  const std::string fifo = (folder / "pipe").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string huge = (folder / "huge.sav").string();
  {
    Bytes big = GameImage();
    // One byte over 16 MiB, with a valid image in front, so size is the one thing that can get it
    // refused.
    big.resize(16 * 1024 * 1024 + 1, 0xFF);
    WriteBytes(huge, big);
  }
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {"/dev/zero", "/dev/zero is not a regular file"},
      {fifo, fifo + " is not a regular file"},
      {folder.Path().string(), folder.Path().string() + " is not a regular file"},
      {huge, huge + " is too large to be a save file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The convert row works in place, so a missed refusal would show up as a changed listing, such
    // as a backup beside the input.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"info", c.path},
          {"set", c.path, "money=1", "-o", (folder / "out.sav").string()},
          {"convert", c.path, "--to", "raw", "--in-place"}}) {
      const Result result = Cli(args);
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(result.out, "");
      // Only the oversized file gets the limit added to its message.
      EXPECT_EQ(result.err, "tovarune-cli: " + c.message + (c.path == huge ? " (more than 16 MiB)\n" : "\n"));
    }
  }
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"huge.sav", "pipe"}));
}

// A target that is a symbolic link is written through: the file it names is replaced (its
// temporary file beside that file, not beside the link) and the link stays a link.
TEST(SafeWrite, ASymbolicLinkIsWrittenThrough) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder / "saves");
  std::filesystem::create_directory(folder / "links");
  const Bytes file = PartyImage();
  // The saves folder has to exist before this, since the file is written into it.
  const std::string real = SaveFile(folder, "saves/game.sav", file);
  const std::filesystem::path link = folder / "links/game.sav";
  const std::filesystem::path chain = folder / "links/again.sav";
  std::filesystem::create_symlink("../saves/game.sav", link);  // relative to the link's folder
  std::filesystem::create_symlink("game.sav", chain);          // a link to the link

  ASSERT_EQ(Cli({"set", link.string(), "money=5", "--in-place"}).status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(real),
            WindowWrite(file, kOpenSave, [](CSaveData& doc) { doc.WriteField(savemap::field::kMoney, 5); }));
  // The backup goes beside the link, under the link's name, and holds the bytes from before the
  // edit.
  EXPECT_TRUE(ReadBytes(link.string() + ".bak") == file);

  // A different party image, so that the real file's new content can only have come through the
  // chain of two links.
  const std::string other = SaveFile(folder, "other.sav", PartyImage(0, 77));
  ASSERT_EQ(Cli({"fix", other, "-o", chain.string()}).status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(chain));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // An edit that does nothing leaves just the storing of the checksum, which is what fix is
  // expected to do.
  EXPECT_TRUE(ReadBytes(real) == WindowWrite(PartyImage(0, 77), kOpenSave, [](CSaveData&) {}));
  // The folder is listed after both writes, so a leftover from either would appear as a second
  // name.
  EXPECT_EQ(std::vector<std::string>(1, "game.sav"), [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "saves"))
      names.push_back(entry.path().filename().string());
    return names;
  }()) << "no temporary file left beside the real file";
}

}  // namespace
}  // namespace cli
