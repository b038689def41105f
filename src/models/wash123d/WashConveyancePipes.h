#pragma once
// The conveyance pipes of the WASH123D model: named pump sites (mesh nodes, a lake, or the outside of
// the model domain) and the pipes between two of them. One set serves the map, the linkage dialog,
// the display and the pipe file.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/drawing/DispAtt.h"

// Where a pump site's nodes are.
enum EWsPumpSiteKind : std::int32_t {
  WS_SITE_1D = 1,       // 1D mesh nodes, 1-based numbers
  WS_SITE_2D = 2,       // 2D mesh node ids
  WS_SITE_3D = 3,       // 3D mesh node ids
  WS_SITE_OUTSIDE = 4,  // outside the model domain; no nodes
  WS_SITE_LAKE = 11,    // a lake or lake point, by its number
};

struct EWsPumpSite {
  std::string name;  // unique within the set
  std::int32_t kind = WS_SITE_OUTSIDE;
  std::vector<std::int32_t> nodes;  // ascending as added
};

// A pipe from the site shown as "Pump Site #1" to the one shown as "Pump Site #2" (indexes in sites).
struct EWsPipeLinkage {
  std::int32_t site1 = 0;
  std::int32_t site2 = 0;
};

inline constexpr const char* kWsOutsideSite = "Outside Model Domain";

// The pipes that site names call for, as (site #1, site #2) names: X1 to X2 for every pair, then
// "OUT..." from the outside and "...OUT" to it, each group in ascending name order.
struct EWsNamedSitePairs {
  std::vector<std::pair<std::string, std::string>> byName, outside;
};
EWsNamedSitePairs wsPairSitesByName(const std::set<std::string>& names);

class EWsConveyancePipes {
 public:
  // The set holds the outside site alone.
  EWsConveyancePipes();

  // Appends a site with a copy of the nodes; an empty name or one already present changes nothing.
  // Always true.
  bool AddSite(const std::string& name, std::int32_t kind, const std::vector<std::int32_t>& nodes);
  // Appends a pipe between the two named sites; nothing when the names are equal or either names no
  // site.
  void AddLinkage(const std::string& name1, const std::string& name2);
  // Rebuilds the pipes from the names: X1 to X2 for every pair, "OUT..." from the outside, "...OUT"
  // to it.
  void LinkSitesByName();
  // The highlight attributes off, point radius 10, in standard colours 1, 15 and 6.
  void SetDisplayDefaults();
  // After sites came from the map: the attributes off, in standard colours 11, 15 and 6, two pixels
  // larger than their mesh's nodes.
  void ResetDisplay();
  // The outside site alone again, without pipes; the display attributes stay.
  void ForgetSites();

  EDispAttPoint display1D, display2D, display3D;
  bool highlightActive = false;
  std::set<std::string> siteNames;  // byte-wise ascending
  std::vector<EWsPumpSite> sites;   // in the order of adding
  std::vector<EWsPipeLinkage> linkages;
};

// The program's one set.
EWsConveyancePipes& wsConveyancePipes();
// The highlight flag of each linkage position (WashPipeDisplay.h keeps it as long as the linkages).
std::vector<bool>& wsPipeHighlightFlags();
