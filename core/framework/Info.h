// A record entry of a list-box manager: a descriptor that tells where one record of the
// document lies. The list-box manager owns its entries and deletes them through this base.
#pragma once

class CInfo {
 public:
  virtual ~CInfo() = default;
};
