// How names appear in JSON: the text as people read it (bytes that are not UTF-8
// escaped, as in the tables) and the raw bytes, which are what a reader writes back.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

void AddNameJson(nlohmann::ordered_json& object, const std::string& rawBytes);
