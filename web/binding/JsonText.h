// Writes JSON text for records that cross into the page whole: one string and one JSON.parse
// there cost far less than a call into JavaScript for every property of a thousand objects.
// Writing only; the page's browser does the parsing. Texts must be UTF-8 (every text the core
// shows is: a name's other bytes are shown as \xNN).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class CJsonText {
 public:
  CJsonText& BeginObject() { return Open('{'); }
  CJsonText& EndObject() { return Close('}'); }
  CJsonText& BeginArray() { return Open('['); }
  CJsonText& EndArray() { return Close(']'); }

  // The key of the next value of an object.
  CJsonText& Key(const char* key) {
    Separate();
    Quoted(key);
    text_ += ':';
    afterKey_ = true;
    return *this;
  }

  CJsonText& String(std::string_view value) {
    Separate();
    Quoted(value);
    return *this;
  }
  CJsonText& Number(uint64_t value) {
    Separate();
    text_ += std::to_string(value);
    return *this;
  }
  CJsonText& Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
  }

  const std::string& Text() const { return text_; }

 private:
  CJsonText& Open(char bracket) {
    Separate();
    text_ += bracket;
    empty_.push_back(true);
    return *this;
  }
  CJsonText& Close(char bracket) {
    text_ += bracket;
    empty_.pop_back();
    return *this;
  }
  // A comma between the values of an array or the members of an object.
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (empty_.empty()) return;
    if (!empty_.back()) text_ += ',';
    empty_.back() = false;
  }
  void Quoted(std::string_view value) {
    text_ += '"';
    for (const char c : value) {
      const unsigned char byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        text_ += '\\';
        text_ += c;
      } else if (byte < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
        text_ += escaped;
      } else {
        text_ += c;
      }
    }
    text_ += '"';
  }

  std::string text_;
  std::vector<bool> empty_;  // per open object or array: nothing written in it yet
  bool afterKey_ = false;
};
