/*
 * Lays the table out in two passes: the first finds each column's width over the header and all
 * rows, the second pads and joins the cells.
 */
#include "TextTable.h"

#include <algorithm>

#include "DisplayText.h"

std::string CTextTable::Render() const {
  std::vector<size_t> widths;
  for (const Column& column : columns_) widths.push_back(DisplayWidth(column.header));
  for (const auto& row : rows_)
    for (size_t c = 0; c < row.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], DisplayWidth(row[c]));

  std::string text;
  const auto renderLine = [&](const std::vector<std::string>& cells) {
    std::string line;
    for (size_t c = 0; c < columns_.size(); ++c) {
      const std::string cell = c < cells.size() ? cells[c] : std::string();
      // The unsigned subtraction cannot wrap, because the first pass made widths[c] at least as
      // wide as every cell of the column. A width of 5 and a cell of 2 give 3 blanks.
      const std::string padding(widths[c] - DisplayWidth(cell), ' ');
      if (c > 0) line += "  ";
      line += columns_[c].align == Align::Right ? padding + cell : cell + padding;
    }
    // For a line of blanks alone the search returns npos, and adding 1 wraps to 0, so the whole
    // line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  };
  std::vector<std::string> headers;
  for (const Column& column : columns_) headers.push_back(column.header);
  renderLine(headers);
  for (const auto& row : rows_) renderLine(row);
  return text;
}
