// An aligned table for people: a header row and rows of cells, each column as wide as its
// widest cell in terminal columns, two spaces between columns, no trailing blanks.
#pragma once

#include <string>
#include <vector>

class CTextTable {
 public:
  enum class Align { Left, Right };
  struct Column {
    std::string header;
    Align align = Align::Left;
  };

  explicit CTextTable(std::vector<Column> columns) : columns_(std::move(columns)) {}
  void AddRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
  std::string Render() const;

 private:
  std::vector<Column> columns_;
  std::vector<std::vector<std::string>> rows_;
};
