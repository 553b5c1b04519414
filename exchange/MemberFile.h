// One member as a file: the JSON document `tovarune-cli export` writes and `import` reads, and
// the page's "書き出し" and "読み込み" with it, so that a member given from one to the other
// arrives whole. Over the core's member model; nlohmann-json writes and reads the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/MemberModel.h"
#include "fields/Catalogue.h"
#include "framework/Wording.h"

class CSaveData;

// A document that holds no member this program can take; what() is the English reason, which
// the command line says after the document's name.
class CMemberFileError : public std::runtime_error {
 public:
  CMemberFileError(const CWording& reason, std::vector<std::string> args);
  std::string Text(Language language) const;

 private:
  const CWording* reason_;
  std::vector<std::string> args_;
};

// shown is ReadMember of the entry; each choice's stored bits are written beside the row shown
// (they may hold what the panel cannot show: "そうびなし" for an unknown id).
std::string MemberJson(const CSaveData& doc, const CStatus& entry, const CMemberValues& shown);

// The values of a member document, as the panel shows them after "貼付": both check boxes clear.
// Throws CMemberFileError naming what is missing or not understood.
CMemberValues MemberFromJson(const std::string& text);

// The name a member's file is offered under: the member's name ("ALPHA.json"), its bytes that
// are no text escaped and every character a file name may not hold replaced; "member.json" for
// a member without a name.
std::string MemberFileName(const CMemberValues& shown);

// How the document, and the command line's table of a member, name its parts.
namespace memberfile {
// The catalogue's rows of one editor, in the panel's order.
std::vector<const fields::CMemberField*> FieldsOf(fields::MemberEditor editor);
// The name "set" takes after "member.N." for status row i.
const std::string& StatusFieldName(size_t row);
// A slot or a type as the document names it: the key without "equip.".
std::string ShortName(const fields::CMemberField& field);
// The bits of a choice's field, as stored.
uint32_t StoredChoice(const CSaveData& doc, const CStatus& entry, MemberPart part);
const CChoiceRow& ShownRow(const CMemberValues& shown, MemberPart part);
}  // namespace memberfile
