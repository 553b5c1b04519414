/*
 * Turns a command line into one call of a Run function, ListCommands or the completion script, and
 * turns failures into one line on stderr and exit code 2. RunCli first registers the subcommands
 * with CLI11; most options write into one shared CArguments, and options with completable values
 * are also handed to a CCompletion. After the parse a chain of tests finds the subcommand that was
 * given, converts its area or form text with the Parse helpers and passes everything on. The help
 * for set is assembled from the field, party value and bag tables, so it follows changes to them.
 * Exit code 1 is kept for results such as a wrong checksum or a difference, so errors must not use
 * it.
 */
#include "CliApp.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "CliError.h"
#include "Completion.h"
#include "Subcommands.h"
#include "Version.h"
#include "bulk/Bags.h"
#include "fields/Catalogue.h"
#include "fields/ValueNames.h"
#include "party/InputInfo.h"
#include "savedata/SaveMap.h"

namespace {

constexpr char kProgram[] = "tovarune-cli";

// The text is resolved while the arguments of a Run call are built, so an unknown area throws
// before that Run function is entered.
CArea ParseArea(const std::string& text) {
  if (const COpenArea* area = OpenAreaNamed(text)) return area->area;
  throw CCliError("unknown area '" + text + "' (save or suspend)");
}

EmulatorForm ParseForm(const std::string& text) {
  if (const CEmulatorFormName* form = EmulatorFormNamed(text)) return form->form;
  throw CCliError("unknown form '" + text + "' (raw or dsv)");
}

// What --to takes, for --help: each form's description.
std::string FormHelp() {
  // Descriptions are joined with "; " between them, none before the first or after the last.
  std::string help;
  for (const CEmulatorFormName& form : kEmulatorForms)
    help += (help.empty() ? "" : "; ") + std::string(form.description.english);
  return help;
}

// "both" means the first two rows of kOpenAreas, in table order, so the table needs at least two.
// AreaWords offers every row by name, so a third row would be completed by the shell but would not
// be part of "both".
std::vector<CArea> ParseAreas(const std::string& text) {
  if (text == "both") return {kOpenAreas[0].area, kOpenAreas[1].area};
  if (const COpenArea* area = OpenAreaNamed(text)) return {area->area};
  throw CCliError("unknown area '" + text + "' (save, suspend or both)");
}

// The arguments of every subcommand, filled in by the parser.
struct CArguments {
  // The FILE of every subcommand except check, which takes several and uses files; for diff it is
  // side A. Sharing the fields is possible because a command line holds exactly one subcommand.
  std::string file;
  std::vector<std::string> files;
  // CLI11 writes to a bound variable only when the option is given, so this initial value is the
  // default for --area.
  std::string area = "save";
  // Only diff binds this one. fix takes "both" as well but uses area, so that its default stays
  // save.
  std::string areas = "both";  // where more than one area may be named
  // Empty means that -o was not given. The parser does not tie this to inPlace: both go into
  // CWriteOptions as they are.
  std::string output;
  bool inPlace = false;
  bool json = false;
  bool list = false;
  std::vector<std::string> rest;  // assignments or commands
  // An area name for copy-area, a form name for convert; ParseArea or ParseForm decides which
  // after the parse.
  std::string to;
  // Counted from 1. The parser only requires an integer, and the number is passed on as given; 0
  // just means not yet filled, since each subcommand that uses it makes it required.
  int member = 0;
  std::string memberJson;
  std::string otherFile;

  // Call this only after the parse, when the three values are filled in. Their order must match
  // CWriteOptions.
  CWriteOptions Write() const { return {file, output, inPlace}; }
};

// What the shell completes the arguments with.
CCompletionWords Words(std::vector<std::string> list) {
  return {CCompletionWords::From::kList, std::move(list)};
}

CCompletionWords AreaWords(bool both) {
  std::vector<std::string> names;
  for (const COpenArea& area : kOpenAreas) names.push_back(area.name);
  if (both) names.push_back("both");
  return Words(names);
}

// Offers 1 up to and including kMemberCount. The list does not look into FILE, so it can offer
// numbers beyond the party's size.
CCompletionWords MemberNumbers() {
  std::vector<std::string> numbers;
  for (uint32_t number = 1; number <= savemap::kMemberCount; ++number)
    numbers.push_back(std::to_string(number));
  return Words(numbers);
}

void AddAreaOption(CLI::App& command, CArguments& args, const char* help, CCompletion& completion) {
  completion.Add(command.add_option("--area", args.area, help), AreaWords(false));
}

// Belongs on each subcommand whose Run call receives args.Write(); without it neither output nor
// inPlace could be set from the command line.
void AddWriteOptions(CLI::App& command, CArguments& args) {
  command.add_option("-o,--output", args.output,
                     "write the result to OUT (FILE stays as it is); - for standard output");
  command.add_flag("--in-place", args.inPlace, "replace FILE, keeping a copy FILE.bak unless one exists");
}

const char kAreaHelp[] = "save (the default) or suspend: the area the open menu opens";

// What a member field takes, for --help.
std::string ValueForm(const fields::CMemberField& field) {
  switch (field.kind) {
    case fields::Kind::kNumber:
      return std::to_string(field.minimum) + "-" + std::to_string(field.maximum);
    case fields::Kind::kFlag:
      return "on|off";
    case fields::Kind::kName:
      return "TEXT (at most " + std::to_string(field.bytes[0].length) +
             " bytes; \\xNN for a byte, \\\\ for \\)";
    default:
      break;
  }
  // The remaining kinds are described by their options. Names are joined with "|", while an option
  // without a name only clears allNamed: options "a", "" and "b" give named "a|b" and allNamed
  // false.
  std::string named;
  bool allNamed = true;
  for (const fields::COption& option : field.options) {
    if (option.name.empty())
      allNamed = false;
    else
      named += (named.empty() ? "" : "|") + option.name;
  }
  // With every option named, the joined names are the complete answer, such as "a|b". A field
  // without options also ends here, with an empty text.
  if (allNamed) return named;
  if (field.kind != fields::Kind::kChoice) return named;
  // Some rows have ASCII names (the jobs, listed below), the others only their label.
  if (named.find('|') != std::string::npos)
    return "NAME|NUMBER (its name as listed, an ASCII name, or its id)";
  // Reached with at most one named option. With none the text ends after the bracket; with the
  // single name "x" it ends in " or x".
  return "NAME|NUMBER (a row's name as listed, or its number)" + (named.empty() ? "" : " or " + named);
}

std::string SetFieldHelp() {
  std::string help = "Fields:\n ";
  for (const CInputInfoRecord& record : kInputInfoTable) help += std::string(" ") + record.name;
  help += "  (party values)\n";
  // One line per field, a keyed field (level.JOB) once, then what each key may be.
  std::vector<std::pair<std::string, std::vector<std::string>>> keys;  // keyword, its keys
  // Keeps the order of the field table, both for the lines and for the keys gathered under each
  // keyword. A vector is used for the keys because a sorted map would lose that order.
  for (const fields::CMemberField& field : fields::MemberFields()) {
    // The first dot splits a key. "level.x" with keyword JOB becomes the line
    // "member.N.level.JOB=...", and "x" joins the keys of JOB.
    const size_t dot = field.key.find('.');
    if (field.keyword.empty() || dot == std::string::npos) {
      help += "  member.N." + field.key + "=" + ValueForm(field) + "\n";
      continue;
    }
    const std::string line =
        "  member.N." + field.key.substr(0, dot + 1) + field.keyword + "=" + ValueForm(field) + "\n";
    // The whole line is compared, value form included. Fields that differ only in their key
    // collapse into one line, but one with other limits gets a line of its own.
    if (help.find(line) == std::string::npos) help += line;
    auto found =
        std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.first == field.keyword; });
    // Inserting may move the vector's storage, so found must be taken from the result of insert.
    if (found == keys.end()) found = keys.insert(keys.end(), {field.keyword, {}});
    const std::string key = field.key.substr(dot + 1);
    // Several fields can share a keyword, as level.JOB and another field.JOB would; each key is
    // still listed once.
    if (std::find(found->second.begin(), found->second.end(), key) == found->second.end())
      found->second.push_back(key);
  }
  // A keyword enters the list together with its first key, so names.front() is always valid. Only
  // that first key is tested for digits, and then just the first and last are printed: "1", "2",
  // "3" give "1-3". Numbered keys must therefore stand in ascending order without gaps.
  for (const auto& [keyword, names] : keys) {
    help += keyword + ":";
    // A numbered key (skill.K) as its range.
    if (names.front().find_first_not_of("0123456789") == std::string::npos)
      help += " " + names.front() + "-" + names.back();
    else
      for (const std::string& name : names) help += " " + name;
    help += "\n";
  }
  help +=
      "  bag.BAG.SLOT=ITEM[:COUNT]|none  (ITEM a name or id the bag takes, COUNT 1-99, 99 when left "
      "out)\nBAG:";
  for (const CBagRecord& bag : kBags) help += std::string(" ") + bag.name;
  help += "\n  COMMAND=on|off  (a settings row of run --list, run after every other change)\n";
  help += "Numbers are read as the window reads typed numbers and kept within the field's limits.\n";
  return help;
}

// One line for stderr: CLI11's messages may span lines.
std::string OneLine(std::string text) {
  // "A\nB\n" becomes "A B": line breaks turn into spaces, then the spaces at the end are dropped.
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

int RunCli(int argc, char** argv) {
  CLI::App app{"Edits saves of the game whose save data begins with \"DRAGON QUEST IX\", as Tovarune does.",
               kProgram};
  // Exactly one subcommand must be given; none at all is a parse error. Settings made on app
  // before add_subcommand, such as the Windows option style below, are copied by CLI11 into each
  // subcommand as it is created, so they must stay ahead of the registrations.
  app.require_subcommand(1);
  // One syntax everywhere: on Windows a path such as /saves/a.sav is a path, not an option.
  app.allow_windows_style_options(false);
  app.set_version_flag("-V,--version", std::string(kProgram) + " " + kTovaruneVersion);
  // The options hold references to these fields, so args must live until the parse and the
  // dispatch are done.
  CArguments args;
  CCompletion completion;

  CLI::App* info =
      app.add_subcommand("info", "size, form, header, checksums, members and party values of FILE");
  info->add_option("FILE", args.file, "save file")->required();
  AddAreaOption(*info, args, kAreaHelp, completion);
  info->add_flag("--json", args.json, "JSON for scripts");

  CLI::App* check =
      app.add_subcommand("check", "whether each area's stored checksum is right (exit 0, 1 wrong, 2 error)");
  check->add_option("FILE", args.files, "save files")->required();

  CLI::App* fix = app.add_subcommand("fix", "store the right checksum");
  fix->add_option("FILE", args.file, "save file")->required();
  completion.Add(fix->add_option("--area", args.area, "save (the default), suspend or both"),
                 AreaWords(true));
  AddWriteOptions(*fix, args);

  CLI::App* set = app.add_subcommand("set", "store values as the window's editors store typed values");
  set->add_option("FILE", args.file, "save file")->required();
  completion.Add(
      set->add_option("ASSIGNMENT", args.rest, "FIELD=VALUE, for example money=9999999")->required(),
      {CCompletionWords::From::kValueNames, {}});
  AddAreaOption(*set, args, kAreaHelp, completion);
  AddWriteOptions(*set, args);
  // Built at every start, whichever subcommand is used, because the footer must be in place before
  // the parse can print help.
  set->footer(SetFieldHelp());

  CLI::App* run =
      app.add_subcommand("run", "run settings commands in table order, as a save with them ticked");
  // Neither FILE nor COMMAND is marked required, so that "run --list" works alone; the dispatch
  // checks for them instead.
  run->add_option("FILE", args.file, "save file");
  completion.Add(run->add_option("COMMAND", args.rest, "a command's name or label (see --list)"),
                 {CCompletionWords::From::kCommandNames, {}});
  run->add_flag("--list", args.list, "list the forty commands");
  AddAreaOption(*run, args, kAreaHelp, completion);
  AddWriteOptions(*run, args);

  CLI::App* copy =
      app.add_subcommand("copy-area", "copy the other area (all 32768 bytes) onto the one named");
  copy->add_option("FILE", args.file, "save file")->required();
  completion.Add(
      copy->add_option("--to", args.to, "save or suspend: the area that is overwritten")->required(),
      AreaWords(false));
  AddWriteOptions(*copy, args);

  CLI::App* member = app.add_subcommand("member", "every field of member N as the character panel shows it");
  member->add_option("FILE", args.file, "save file")->required();
  completion.Add(member->add_option("N", args.member, "member number, 1 for the top of the list")->required(),
                 MemberNumbers());
  AddAreaOption(*member, args, kAreaHelp, completion);
  member->add_flag("--json", args.json, "JSON for scripts (the same as export)");

  // Stays empty when BAG is left out, which asks for all bags.
  std::string bagName;
  CLI::App* bag = app.add_subcommand("bag", "every slot of a bag: id, item name and count");
  bag->add_option("FILE", args.file, "save file")->required();
  std::vector<std::string> bagNames;
  for (const CBagRecord& record : kBags) bagNames.push_back(record.name);
  completion.Add(
      bag->add_option("BAG", bagName,
                      "item, weapon, shield, head, body, arms, legs, feet or accessory (all when left out)"),
      Words(bagNames));
  AddAreaOption(*bag, args, kAreaHelp, completion);
  bag->add_flag("--json", args.json, "JSON for scripts");

  CLI::App* exporter = app.add_subcommand("export", "member N as JSON, for import into another save");
  exporter->add_option("FILE", args.file, "save file")->required();
  completion.Add(
      exporter->add_option("--member", args.member, "member number, 1 for the top of the list")->required(),
      MemberNumbers());
  AddAreaOption(*exporter, args, kAreaHelp, completion);

  CLI::App* importer = app.add_subcommand(
      "import", "store an exported member into member M, as \"決定\" with its values shown");
  importer->add_option("FILE", args.file, "save file")->required();
  completion.Add(
      importer->add_option("--member", args.member, "member number, 1 for the top of the list")->required(),
      MemberNumbers());
  importer->add_option("MEMBER_JSON", args.memberJson, "a file written by export")->required();
  AddAreaOption(*importer, args, kAreaHelp, completion);
  AddWriteOptions(*importer, args);

  CLI::App* convert = app.add_subcommand(
      "convert", "the same game data in another emulator's form: raw (melonDS) or dsv (DeSmuME, DraStic)");
  convert->add_option("FILE", args.file, "save file")->required();
  std::vector<std::string> formNames;
  for (const CEmulatorFormName& form : kEmulatorForms) formNames.push_back(form.name);
  completion.Add(convert->add_option("--to", args.to, FormHelp())->required(), Words(formNames));
  AddWriteOptions(*convert, args);

  CLI::App* diff = app.add_subcommand(
      "diff",
      "every difference between the game data of A and B, by name (exit 0 same, 1 different, 2 error)");
  diff->add_option("A", args.file, "save file, the old side")->required();
  diff->add_option("B", args.otherFile, "save file, the new side")->required();
  completion.Add(diff->add_option("--area", args.areas, "save, suspend or both (the default)"),
                 AreaWords(true));
  diff->add_flag("--json", args.json, "JSON for scripts");

  std::string shell;
  CLI::App* completer = app.add_subcommand(
      "completion", "a script that completes subcommands, options and field names: source <(" +
                        std::string(kProgram) + " completion bash)");
  completion.Add(completer->add_option("SHELL", shell, "bash")->required(), Words({"bash"}));

  try {
    // Nothing in args is valid before this call. Help, version and usage errors all leave it as
    // exceptions.
    app.parse(argc, argv);
    if (info->parsed()) return RunInfo(args.file, ParseArea(args.area), args.json);
    if (check->parsed()) return RunCheck(args.files);
    if (fix->parsed()) return RunFix(args.Write(), ParseAreas(args.area));
    if (set->parsed()) return RunSet(args.Write(), ParseArea(args.area), args.rest);
    if (run->parsed()) {
      if (args.list) return ListCommands();
      // The first positional goes to FILE, so "run a.sav" leaves the command list empty and ends
      // here.
      if (args.file.empty() || args.rest.empty()) throw CCliError("run needs FILE and at least one COMMAND");
      return RunCommands(args.Write(), ParseArea(args.area), args.rest);
    }
    if (copy->parsed()) return RunCopyArea(args.Write(), ParseArea(args.to));
    if (member->parsed()) return RunMember(args.file, ParseArea(args.area), args.member, args.json);
    if (bag->parsed()) return RunBag(args.file, ParseArea(args.area), bagName, args.json);
    // Export is the member report with JSON forced on, so a change to that JSON also changes what
    // import is given to read.
    if (exporter->parsed()) return RunMember(args.file, ParseArea(args.area), args.member, true);
    if (convert->parsed()) return RunConvert(args.Write(), ParseForm(args.to));
    if (importer->parsed())
      return RunImport(args.Write(), ParseArea(args.area), args.member, args.memberJson);
    if (diff->parsed()) return RunDiff(args.file, args.otherFile, ParseAreas(args.areas), args.json);
    if (completer->parsed()) {
      if (shell != "bash") throw CCliError("unknown shell '" + shell + "' (bash)");
      // Walks the finished app, so every subcommand and its completion words must be registered by
      // now.
      std::fputs(completion.Bash(app, kProgram).c_str(), stdout);
      return 0;
    }
    // Every registered subcommand has a branch above. A new one added without its branch would end
    // here, with exit code 2 and no message.
    return 2;
  } catch (const CLI::ParseError& error) {
    // The version flag arrives here too: CLI11 reports both as exceptions with code 0, and
    // app.exit prints the text.
    if (error.get_exit_code() == 0) return app.exit(error);  // --help
    std::fprintf(stderr, "%s: %s (see --help)\n", kProgram, OneLine(error.what()).c_str());
    // CLI11's own error codes are replaced by 2, the error code that the help of check and diff
    // promises. This handler must stay ahead of the std::exception one, which would also catch a
    // ParseError.
    return 2;
  } catch (const CCliError& error) {
    std::fprintf(stderr, "%s: %s\n", kProgram, OneLine(error.what()).c_str());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", kProgram, OneLine(error.what()).c_str());
    return 2;
  }
}
