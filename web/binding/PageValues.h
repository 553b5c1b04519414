// The editable values the page shows, by the names its form controls carry: the members'
// fields, the party values and the settings commands, with labels, kinds and limits taken from
// the core's tables. Registers its functions with the binding.
#pragma once

#include <string>
#include <vector>

class CSaveData;

// Runs the settings commands with these names, in table order, as a save with them ticked.
void RunCommandsNamed(CSaveData& doc, const std::vector<std::string>& names);

void BindPageValues();
