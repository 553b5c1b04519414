/*
 * Runs a JSON text through nlohmann's SAX parser and reduces it to one JsonSame. key() marks the
 * next value as the wanted one, Value() uses up that mark, and the outcome counts only if the
 * whole text parses.
 */
#include "JsonReadBack.h"

#include <cstddef>
#include <nlohmann/json.hpp>

namespace {

// Takes the parser's events without building the document. The top-level object's last
// "same" counts, as a parser that builds the document keeps it; the areas' objects have a
// "same" of their own.
class CSameReader {
 public:
  using Json = nlohmann::json;

  JsonSame Result() const { return same_; }

  bool null() { return Value(JsonSame::kOther); }
  bool boolean(bool value) { return Value(value ? JsonSame::kTrue : JsonSame::kFalse); }
  bool number_integer(Json::number_integer_t) { return Value(JsonSame::kOther); }
  bool number_unsigned(Json::number_unsigned_t) { return Value(JsonSame::kOther); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return Value(JsonSame::kOther); }
  bool string(Json::string_t&) { return Value(JsonSame::kOther); }
  bool binary(Json::binary_t&) { return Value(JsonSame::kOther); }
  bool start_object(size_t) {
    Value(JsonSame::kOther);
    if (depth_++ == 0) topIsObject_ = true;
    return true;
  }
  bool key(Json::string_t& key) {
    // In {"same": {"same": true}} the inner key comes at depth 2, so the result stays kOther.
    atSame_ = depth_ == 1 && topIsObject_ && key == "same";
    return true;
  }
  bool end_object() {
    --depth_;
    return true;
  }
  bool start_array(size_t) {
    Value(JsonSame::kOther);
    ++depth_;
    return true;
  }
  bool end_array() {
    --depth_;
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  bool Value(JsonSame kind) {
    if (atSame_) same_ = kind;
    // One value per key: in {"same": [true]} the array gives kOther and the true inside changes
    // nothing.
    atSame_ = false;
    return true;
  }

  int depth_ = 0;
  bool topIsObject_ = false;
  bool atSame_ = false;
  // Also the result for a top-level array or plain value.
  JsonSame same_ = JsonSame::kMissing;
};

}  // namespace

JsonSame ReadJsonSame(const std::string& text) {
  CSameReader reader;
  // Trailing text fails too: {"same":true} x gives kNotJson, although same_ already holds kTrue.
  if (!nlohmann::json::sax_parse(text, &reader)) return JsonSame::kNotJson;
  return reader.Result();
}
