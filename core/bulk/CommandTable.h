// The settings list's forty commands: one plain record per row, in row order. In every
// pair the clear row ("...クリア") comes directly before its Max row, so that ticking both
// leaves the Max result. Ticked rows run when the file is saved, as the last changes to
// the document before the checksum is stored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "savedata/SaveMap.h"

class CSaveData;
struct CSettingCommand;

using SettingRoutine = void (*)(CSaveData& doc, const CSettingCommand& command);

struct CSettingCommand {
  char label[260];        // row text, UTF-8 in the sources
  savemap::CField field;  // what WriteMin / WriteMax write into
  uint32_t minimum;       // what WriteMin writes
  uint32_t maximum;       // what WriteMax writes
  SettingRoutine routine;
};

constexpr size_t kSettingCommandCount = 40;
extern const CSettingCommand kSettingCommands[kSettingCommandCount];

// The record's minimum / maximum into its field, all bytes or none.
void WriteMin(CSaveData& doc, const CSettingCommand& command);
void WriteMax(CSaveData& doc, const CSettingCommand& command);
// Inn level 1 / 6; the record is not read.
void InnClear(CSaveData& doc, const CSettingCommand& command);
void InnMax(CSaveData& doc, const CSettingCommand& command);

// Runs the routine of every ticked row, in table order: ticked[i] stands for row i of
// kSettingCommands. Every row runs to the end; writes outside the file are skipped.
void RunTickedCommands(CSaveData& doc, const bool (&ticked)[kSettingCommandCount]);
