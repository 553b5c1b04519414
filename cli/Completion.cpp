/*
 * Builds the bash completion as one string of shell text. CCompletion::Bash walks the parser's
 * subcommands and options and turns them into case branches of shell functions, while
 * CatalogueWords writes the table names into shell variables. The fixed text in
 * kCompletionFunction finds those functions and variables by name, so both sides must be changed
 * together. A branch echoes either a list of words or one of the marks @files, @names and
 * @commands, which the shell side resolves. Words must be registered with Add before Bash runs, as
 * an option without any falls back to files.
 */
#include "Completion.h"

#include <CLI/CLI.hpp>
#include <string>

#include "bulk/Bags.h"
#include "bulk/CommandTable.h"
#include "fields/Catalogue.h"
#include "fields/ValueNames.h"
#include "party/InputInfo.h"
#include "savedata/SaveMap.h"

namespace {

// A word list as one single-quoted shell word.
std::string Quoted(const std::vector<std::string>& words) {
  // Nothing can be escaped inside single quotes, so a quote in a word closes the text, adds an
  // escaped quote and opens it again: it's comes out as 'it'\''s'. The words are joined by spaces
  // and split there again by compgen -W, so a word must not hold a space itself. An empty list
  // gives ''.
  std::string text = "'";
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += ' ';
    for (char c : words[i]) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return text + "'";
}

// The prefix is the one kCompletionFunction reads: name "bags" with the words a and b gives
// _tovarune_cli_bags='a b'.
std::string Variable(const std::string& name, const std::vector<std::string>& words) {
  return "_tovarune_cli_" + name + "=" + Quoted(words) + "\n";
}

// The variables the script completes names from, read from the catalogue.
std::string CatalogueWords() {
  // Members count from 1, so the loop includes kMemberCount itself.
  std::vector<std::string> members;
  for (uint32_t number = 1; number <= savemap::kMemberCount; ++number)
    members.push_back(std::to_string(number));
  std::vector<std::string> keys;
  for (const fields::CMemberField& field : fields::MemberFields()) keys.push_back(field.key);
  std::vector<std::string> partyValues;
  for (const CInputInfoRecord& value : kInputInfoTable) partyValues.push_back(value.name);
  std::vector<std::string> commands;
  for (size_t row = 0; row < kSettingCommandCount; ++row) commands.push_back(SettingCommandName(row));
  // Each bag goes to two places: its name into the word list and a case branch into
  // _tovarune_cli_slots. Slots count from 0, so a bag of 40 gets {0..39}, which bash expands when
  // the branch runs. The name stands unquoted as the case pattern and must be a plain shell word.
  std::vector<std::string> bags;
  std::string slots;
  for (const CBagRecord& bag : kBags) {
    bags.push_back(bag.name);
    slots += "    " + std::string(bag.name) + ") echo {0.." + std::to_string(bag.slots - 1) + "} ;;\n";
  }
  return Variable("members", members) + Variable("member_keys", keys) +
         Variable("party_values", partyValues) + Variable("commands", commands) + Variable("bags", bags) +
         "\n# The slot numbers of bag $1.\n_tovarune_cli_slots() {\n  case $1 in\n" + slots + "  esac\n}\n";
}

// CLI11 keeps the names without their dashes, so these are put back here. An option that is only
// positional yields an empty list.
std::vector<std::string> OptionNames(const CLI::Option& option) {
  std::vector<std::string> names;
  for (const std::string& name : option.get_snames()) names.push_back("-" + name);
  for (const std::string& name : option.get_lnames()) names.push_back("--" + name);
  return names;
}

// What the script's lookups answer for these words.
std::string Token(const CCompletionWords* words) {
  // The result is placed behind "echo" in a case branch, so a list must come quoted and a mark
  // needs no quotes. An empty list echoes an empty line, which the script treats like @files.
  if (words == nullptr) return "@files";
  switch (words->from) {
    case CCompletionWords::From::kList:
      return Quoted(words->list);
    case CCompletionWords::From::kValueNames:
      return "@names";
    case CCompletionWords::From::kCommandNames:
      return "@commands";
    case CCompletionWords::From::kFiles:
      break;
  }
  return "@files";
}

// Alternatives must come quoted already, since each holds a space: 'x -o' and 'x --out' become 'x
// -o'|'x --out'.
std::string CasePattern(const std::vector<std::string>& alternatives) {
  std::string pattern;
  for (const std::string& alternative : alternatives) pattern += (pattern.empty() ? "" : "|") + alternative;
  return pattern;
}

// The script's functions over the subcommands' own words, then the completion itself.
constexpr char kCompletionFunction[] = R"script(
# NAME=VALUE as set takes it: member.N.KEY, bag.BAG.SLOT, a party value or a settings row.
_tovarune_cli_names() {
  local cur=$1 part
  case $cur in
    member.*.*)
      part=${cur#member.}; part=${part%%.*}
      COMPREPLY=($(compgen -P "member.$part." -S = -W "$_tovarune_cli_member_keys" -- "${cur#member."$part".}")) ;;
    member.*)
      COMPREPLY=($(compgen -P member. -S . -W "$_tovarune_cli_members" -- "${cur#member.}")) ;;
    bag.*.*)
      part=${cur#bag.}; part=${part%%.*}
      COMPREPLY=($(compgen -P "bag.$part." -S = -W "$(_tovarune_cli_slots "$part")" -- "${cur#bag."$part".}")) ;;
    bag.*)
      COMPREPLY=($(compgen -P bag. -S . -W "$_tovarune_cli_bags" -- "${cur#bag.}")) ;;
    *)
      COMPREPLY=($(compgen -S = -W "$_tovarune_cli_party_values $_tovarune_cli_commands" -- "$cur")
                 $(compgen -W "member. bag." -- "$cur")) ;;
  esac
  # The name goes on with its value or its next part.
  compopt -o nospace 2>/dev/null
}

_tovarune_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} sub= option= position=0 word words i
  COMPREPLY=()
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if [[ -n $option ]]; then
      # The value of the option or assignment before; bash makes a word of its own of "=".
      [[ $word == = ]] || option=
      continue
    fi
    case $word in
      =) option='=' ;;
      -*) [[ -n $sub ]] && _tovarune_cli_option_value "$sub" "$word" >/dev/null && option=$word ;;
      *) if [[ -z $sub ]]; then sub=$word; else position=$((position + 1)); fi ;;
    esac
  done
  # Right behind "=", bash's word is the "=" itself; readline completes what follows it.
  if [[ $cur == = ]]; then
    cur=
    [[ -n $option ]] || option='='
  fi
  if [[ -z $sub ]]; then
    words=$_tovarune_cli_subcommands
  elif [[ $option == = ]]; then
    return
  elif [[ -n $option ]]; then
    words=$(_tovarune_cli_option_value "$sub" "$option")
  elif [[ $cur == -* ]]; then
    words=$(_tovarune_cli_options "$sub")
  else
    words=$(_tovarune_cli_positional "$sub" "$position")
  fi
  case $words in
    @files|'') ;;  # the shell's own file names (complete -o default)
    @names) _tovarune_cli_names "$cur" ;;
    @commands) COMPREPLY=($(compgen -W "$_tovarune_cli_commands" -- "$cur")) ;;
    *) COMPREPLY=($(compgen -W "$words" -- "$cur")) ;;
  esac
}
)script";

}  // namespace

// The option's address is the key, so it must belong to the same app that is later passed to Bash.
// If an option is added twice, the first words win.
void CCompletion::Add(const CLI::Option* option, CCompletionWords words) {
  words_.emplace_back(option, std::move(words));
}

const CCompletionWords* CCompletion::WordsOf(const CLI::Option* option) const {
  // The pointer returned leads into words_ and holds only until the next Add.
  for (const auto& [named, words] : words_)
    if (named == option) return &words;
  return nullptr;
}

std::string CCompletion::Bash(const CLI::App& app, const std::string& program) const {
  std::vector<std::string> top;
  std::string options, values, positionals;
  // With a filter CLI11 returns the subcommands defined, without one only those parsed on this
  // command line; hence a filter that accepts all.
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    const std::string name = sub->get_name();
    top.push_back(name);
    std::vector<std::string> names;
    std::string repeated;
    // Counts positional arguments only, from 0, in step with the script's own position, which
    // skips options and their values.
    int position = 0;
    for (const CLI::Option* option : sub->get_options()) {
      if (option->nonpositional()) {
        const std::vector<std::string> spellings = OptionNames(*option);
        names.insert(names.end(), spellings.begin(), spellings.end());
        // With no branch in values, _tovarune_cli_option_value fails for a flag, and the script
        // does not take the word after it for its value. The flag's names are in the option list
        // by now.
        if (option->get_type_size() == 0) continue;  // a flag
        std::vector<std::string> alternatives;
        for (const std::string& spelling : spellings)
          alternatives.push_back("'" + name + " " + spelling + "'");
        values += "    " + CasePattern(alternatives) + ") echo " + Token(WordsOf(option)) + " ;;\n";
      } else if (option->get_positional()) {
        positionals +=
            "    '" + name + " " + std::to_string(position++) + "') echo " + Token(WordsOf(option)) + " ;;\n";
        // An argument that repeats also covers the positions after its own. If it stands at
        // position 1 of x, 'x 1' gets a branch here and 'x '* catches 'x 2', 'x 3' and so on.
        if (option->get_items_expected_max() > 1)
          repeated = "    '" + name + " '*) echo " + Token(WordsOf(option)) + " ;;\n";
      }
    }
    // The catch-all goes behind the numbered branches because case takes the first match; placed
    // earlier it would hide them.
    positionals += repeated;
    options += "    " + name + ") echo " + Quoted(names) + " ;;\n";
  }
  // The program's own options join the subcommand names, as the script offers this list until a
  // subcommand has been typed.
  for (const CLI::Option* option : app.get_options())
    for (const std::string& spelling : OptionNames(*option)) top.push_back(spelling);

  // Sourcing the text only defines variables and functions and then runs complete, so the
  // functions may refer to one another in any order. Within _tovarune_cli_option_value the branch
  // that returns 1 must stay last.
  return "# bash completion of " + program + ": source <(" + program + " completion bash)\n" +
         Variable("subcommands", top) + CatalogueWords() +
         "\n# The options of subcommand $1.\n_tovarune_cli_options() {\n  case $1 in\n" + options +
         "  esac\n}\n"
         "\n# What the value of option $2 of subcommand $1 takes: words, @files, @names or @commands;\n"
         "# fails for an option that takes no value.\n"
         "_tovarune_cli_option_value() {\n  case \"$1 $2\" in\n" +
         values +
         "    *) return 1 ;;\n  esac\n}\n"
         "\n# What positional argument $2 (from 0) of subcommand $1 takes.\n"
         "_tovarune_cli_positional() {\n  case \"$1 $2\" in\n" +
         positionals + "  esac\n}\n" + kCompletionFunction + "complete -o default -F _tovarune_cli " +
         program + "\n";
}
