// The menu's command identifiers and the areas they name.
#include <gtest/gtest.h>

#include <optional>

#include "app/MenuIds.h"

// The menu's open and copy commands name the six entries of the area table; no other
// command names an area.
TEST(AreaTable, MenuCommandsNameTheirAreas) {
  struct Case {
    unsigned command;
    std::optional<SaveArea> area;
  };
  const Case cases[] = {
      {5000, SaveArea::kSave1}, {5004, SaveArea::kSave5},   {5005, SaveArea::kSuspend},
      {5007, SaveArea::kSave1}, {5012, SaveArea::kSuspend}, {5006, std::nullopt},
      {5013, std::nullopt},     {4999, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(menuid::AreaOfCommand(c.command), c.area) << c.command;
}
