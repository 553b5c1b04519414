// The subcommands, each one function over its parsed arguments. They print their report
// to stdout and return the exit status; a failure throws CCliError (status 2).
#pragma once

#include <string>
#include <vector>

#include "SaveAreas.h"
#include "savedata/SaveContainer.h"

// The arguments every writing subcommand shares.
struct CWriteOptions {
  std::string file;
  std::string output;  // -o OUT
  bool inPlace = false;
};

int RunInfo(const std::string& file, CArea area, bool json);
// 0 when every checksum agrees, 1 when one disagrees, 2 when a file cannot be checked.
int RunCheck(const std::vector<std::string>& files);
// "both" stores the checksum of every area the file holds.
int RunFix(const CWriteOptions& write, const std::vector<CArea>& areas);
int RunSet(const CWriteOptions& write, CArea area, const std::vector<std::string>& assignments);
int RunCommands(const CWriteOptions& write, CArea area, const std::vector<std::string>& commands);
int ListCommands();
int RunCopyArea(const CWriteOptions& write, CArea target);
// Member number (from 1) as the character panel shows it; export is the JSON of it.
int RunMember(const std::string& file, CArea area, int number, bool json);
// Stores the member of the JSON document into member number of the file, as "決定" with
// those values shown.
int RunImport(const CWriteOptions& write, CArea area, int number, const std::string& memberJson);
// The same game data, checksums untouched, in the form an emulator wants (raw or .dsv).
int RunConvert(const CWriteOptions& write, EmulatorForm form);
// The slots of one bag (all nine when bag is empty), each with its id, name and count.
int RunBag(const std::string& file, CArea area, const std::string& bag, bool json);
// Every difference between the game data of two files, in the areas named: 0 when they are
// the same, 1 when they differ (as diff does); a header or trailer of their own is reported
// but changes neither.
int RunDiff(const std::string& oldFile, const std::string& newFile, const std::vector<CArea>& areas,
            bool json);
