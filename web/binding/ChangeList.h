// What saving will change, as the page lists it before it saves: the core's diffs of both
// areas and of the frame against the file as opened, each written as one JSON text. The summary
// is what the list shows at once, already grouped (each plain value, each member with its first
// few values, each bag and flag area counted), so that a thousand changed slots cost no crossing
// and no parsing until someone opens the detail, which is every change with its slots named.
#pragma once

#include <string>
#include <vector>

#include "fields/SaveDiff.h"
#include "savedata/SaveData.h"

// One area's diff with the documents it was made from (the bag slots are named from them).
struct CAreaChanges {
  const COpenArea& area;
  const CSaveData& before;
  const CSaveData& after;
  CAreaDiff diff;
};

struct CChangesBeforeSaving {
  std::vector<CAreaChanges> areas;  // the open area first
  CFramingDiff framing;
};

std::string SummaryText(const CChangesBeforeSaving& changes);
std::string DetailText(const CChangesBeforeSaving& changes);
