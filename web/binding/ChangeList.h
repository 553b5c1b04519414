// What saving will change, as the page lists it before it saves (the core's diffs of both areas
// and of the frame against the file as opened), and what differs from a file compared with the
// open one, each written as one JSON text. The summary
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

// What differs between two documents opened on the same area: that area, then the other one
// (each file opened on it anew: an area copy writes there), then the bytes around the game data;
// written by `text` (SummaryText or DetailText). The save's list and a comparison alike.
std::string ChangesBetween(const CSaveData& before, const CSaveData& after, SaveArea open,
                           std::string (*text)(const CChangesBeforeSaving&));
