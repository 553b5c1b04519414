// The settings list's forty commands: one plain record per row, in row order. In every
// pair the clear row ("...クリア") comes directly before its Max row, so that ticking both
// leaves the Max result. Ticked rows run when the file is saved, as the last changes to
// the document before the checksum is stored. The rows of a bag or a flag area are made
// from its record: its name and label with "-clear" / "クリア" and "-max" / "Max".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "savedata/SaveMap.h"

class CSaveData;
struct CBagRecord;
struct CSettingCommand;

using SettingRoutine = void (*)(CSaveData& doc, const CSettingCommand& command);

struct CSettingCommand {
  char label[260];        // row text, UTF-8 in the sources
  savemap::CField field;  // what WriteMin / WriteMax write into
  uint32_t minimum;       // what WriteMin writes
  uint32_t maximum;       // what WriteMax writes
  SettingRoutine routine;
  char name[32] = {};               // ASCII, for scripts: "time-clear", "item-max"
  char earlierName[32] = {};        // what earlier releases called the row ("armour-max"), or ""
  const CBagRecord* bag = nullptr;  // the bag that BagClear / BagMax empty or fill; null on other rows
  // The stretches of the area the routine may write, each of them whole.
  savemap::CByteRange writes[2] = {};
  size_t writeCount = 0;
};

constexpr size_t kSettingCommandCount = 40;
extern const std::array<CSettingCommand, kSettingCommandCount> kSettingCommands;

// The record's minimum / maximum into its field, all bytes or none.
void WriteMin(CSaveData& doc, const CSettingCommand& command);
void WriteMax(CSaveData& doc, const CSettingCommand& command);
// Inn level 1 / 6; the record is not read.
void InnClear(CSaveData& doc, const CSettingCommand& command);
void InnMax(CSaveData& doc, const CSettingCommand& command);

// Runs the routine of every ticked row, in table order: ticked[i] stands for row i of
// kSettingCommands. Every row runs to the end; writes outside the file are skipped.
void RunTickedCommands(CSaveData& doc, const bool (&ticked)[kSettingCommandCount]);
