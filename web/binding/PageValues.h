// The editable values the page shows, by the names its form controls carry: the members'
// fields, the party values and the settings commands, with labels, kinds and limits taken from
// the core's tables. Registers its functions with the binding.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

class CSaveData;

// A bag slot that a diff names, as the page shows it: its bag and slot, and the item before
// and after (as the bag names it; "" for an empty slot) with its count. Null for a value
// that is no bag slot.
emscripten::val BagSlotChange(const CSaveData& before, const CSaveData& after, const std::string& name);

// Runs the settings commands with these names, in table order, as a save with them ticked.
void RunCommandsNamed(CSaveData& doc, const std::vector<std::string>& names);

void BindPageValues();
