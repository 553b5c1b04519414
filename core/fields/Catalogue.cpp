#include "fields/Catalogue.h"

namespace fields {

const std::vector<CMemberField>& MemberFields() {
  static const std::vector<CMemberField> rows;
  return rows;
}
const CMemberField* FindMemberField(const std::string&) { return nullptr; }
std::vector<CValueInfo> ListValues(const CSaveData&) { return {}; }
std::optional<CValueInfo> FindValue(const CSaveData&, const std::string&) { return std::nullopt; }
struct CValueReader::CState {};
CValueReader::CValueReader(const CSaveData&) : state_(new CState) {}
CValueReader::~CValueReader() { delete state_; }
CValueReading CValueReader::Read(const CValueInfo&) { return {}; }
std::string ValueText(const CSaveData&, const CValueInfo&) { return {}; }
struct CEditSession::CState {};
CEditSession::CEditSession(const CSaveData&) : state_(new CState) {}
CEditSession::~CEditSession() { delete state_; }
void CEditSession::Set(const std::string& name, const std::string&) { throw CFieldError("unknown field '" + name + "'"); }
void CEditSession::Apply(CSaveData&) {}

}  // namespace fields
