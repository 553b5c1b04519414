/*
 * Supplies fixed ASCII names for jobs, skill lines, party values, appearance types and settings
 * commands, and finds the index for a name. The plain arrays are indexed directly by id, line or
 * row, so their order is part of the contract. Command names are partly derived: a table built on
 * first use joins the fixed names with a clear and a max name for each bag. The finders scan from
 * index 0 upward, return the first match and give -1 when nothing fits.
 */
#include "fields/ValueNames.h"

#include <vector>

#include "bulk/Bags.h"
#include "character/StatusRows.h"

const char* const kJobNames[savemap::member::kJobCount] = {
    "guardian-angel", "warrior",       "priest",  "mage", "martial-artist", "thief",  "entertainer",
    "battle-master",  "magic-warrior", "paladin", "sage", "superstar",      "ranger",
};

const char* const kSkillLineNames[savemap::member::kSkillLineCount] = {
    "sword",    "spear",      "dagger",        "wand",   "whip",        "staff",
    "claw",     "fan",        "axe",           "hammer", "boomerang",   "bow",
    "shield",   "bare-hands", "courage",       "faith",  "magic",       "fighting-spirit",
    "treasure", "stunts",     "fighting-soul", "force",  "benevolence", "enlightenment",
    "aura",     "survival",
};

const char* const kPartyValueNames[kInputInfoCount] = {"money",  "bank",    "battles",
                                                       "quests", "alchemy", "inn"};

const char* const kAppearanceNames[kAppearanceTypeCount] = {
    "hair-style", "hair-colour", "face", "skin-colour", "eye-colour",
};

namespace {

// The rows that are not a bag's: by row of kSettingCommands, null for a bag's row.
const char* const kOwnCommandNames[kSettingCommandCount] = {
    "time-clear",
    "time-max",
    "money-clear",
    "money-max",
    "bank-clear",
    "bank-max",
    "alchemy-count-clear",
    "alchemy-count-max",
    "destinations-clear",
    "destinations-max",
    "inn-clear",
    "inn-max",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "encyclopedia-clear",
    "encyclopedia-max",
    "titles-clear",
    "titles-max",
    "catalogue-clear",
    "catalogue-max",
    "collection-clear",
    "collection-max",
    "recipes-clear",
    "recipes-max",
};

// What earlier releases called the bags in command names.
struct CEarlierBagName {
  const char* bag;
  const char* earlier;
};
// Only bags whose command name changed are listed; the first member must equal the bag's name in
// kBags, or its earlier commands are no longer recognised.
const CEarlierBagName kEarlierBagNames[] = {
    {"item", "items"},  {"weapon", "weapons"},        {"shield", "shields"},
    {"body", "armour"}, {"accessory", "accessories"},
};

struct CCommandNames {
  std::vector<std::string> names;    // by row
  std::vector<std::string> earlier;  // by row; empty where the name never changed
};

const CCommandNames& CommandNames() {
  // Built once, on the first call, and kept until the program ends, so references handed out by
  // SettingCommandName stay valid.
  static const CCommandNames table = [] {
    CCommandNames built{std::vector<std::string>(kSettingCommandCount),
                        std::vector<std::string>(kSettingCommandCount)};
    for (size_t row = 0; row < kSettingCommandCount; ++row)
      if (kOwnCommandNames[row] != nullptr) built.names[row] = kOwnCommandNames[row];
    // A bag owns two neighbouring rows, clear and then max. With clearRow 12, "body" would put
    // "body-clear" in row 12 and "body-max" in row 13, with "armour-clear" and "armour-max" as
    // their earlier names.
    for (const CBagRecord& bag : kBags) {
      built.names[bag.clearRow] = std::string(bag.name) + "-clear";
      built.names[bag.clearRow + 1] = std::string(bag.name) + "-max";
      for (const CEarlierBagName& earlier : kEarlierBagNames) {
        if (std::string(earlier.bag) != bag.name) continue;
        built.earlier[bag.clearRow] = std::string(earlier.earlier) + "-clear";
        built.earlier[bag.clearRow + 1] = std::string(earlier.earlier) + "-max";
      }
    }
    return built;
  }();
  return table;
}

}  // namespace

// The row is not checked: it must be below kSettingCommandCount.
const std::string& SettingCommandName(size_t row) { return CommandNames().names[row]; }

int FindSettingCommand(const std::string& nameOrLabel) {
  const CCommandNames& table = CommandNames();
  // The emptiness test on the earlier name matters: without it, empty text would match a row whose
  // name never changed.
  for (size_t row = 0; row < kSettingCommandCount; ++row)
    if (nameOrLabel == table.names[row] || nameOrLabel == kSettingCommands[row].label ||
        (!table.earlier[row].empty() && nameOrLabel == table.earlier[row]))
      return static_cast<int>(row);
  return -1;
}

long long PlainNumber(const std::string& text, long long limit) {
  // Twelve digits at most keep the value below 10^12, so the sum cannot overflow. Leading zeros
  // count towards the twelve: "007" gives 7, but thirteen zeros give -1.
  if (text.empty() || text.size() > 12) return -1;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= limit ? value : -1;
}

int FindJobId(const std::string& text) {
  const CChoiceTable& jobs = JobChoices();
  for (size_t id = 0; id < savemap::member::kJobCount; ++id) {
    if (text == kJobNames[id]) return static_cast<int>(id);
    // A job table name counts for the id in its row's male field.
    for (const CChoiceRow& row : jobs)
      if (row.male == id && text == row.name) return static_cast<int>(id);
  }
  // Names are tried first, then a decimal id: "12" gives 12, "13" lies beyond the last job and
  // gives -1.
  return static_cast<int>(PlainNumber(text, savemap::member::kJobCount - 1));
}

int FindSkillLine(const std::string& text) {
  // Unlike a job, a skill line is not accepted as a decimal number.
  for (size_t line = 0; line < savemap::member::kSkillLineCount; ++line)
    if (text == kSkillLineNames[line] ||
        text == kStatusRows[StatusRowOf(savemap::member::field::SkillLine(line))].label)
      return static_cast<int>(line);
  return -1;
}
