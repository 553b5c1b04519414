/*
 * Stores a name as escaped text and as numbers, each byte cast so that 0x82 becomes 130, not -126
 * where char is signed.
 */
#include "JsonText.h"

#include "DisplayText.h"

void AddNameJson(nlohmann::ordered_json& object, const std::string& rawBytes) {
  object["name"] = EscapeBytes(rawBytes);
  nlohmann::ordered_json bytes = nlohmann::ordered_json::array();
  for (char c : rawBytes) bytes.push_back(static_cast<unsigned char>(c));
  object["name_bytes"] = bytes;
}
