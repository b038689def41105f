/*
 * Keeps the pump sites and the pipes between them in one shared set. Pipes refer to sites by
 * position, so sites are only appended, or cleared together with the pipes. Names drive the
 * automatic linking: wsPairSitesByName proposes pairs of names and AddLinkage turns them into
 * positions.
 */
#include "models/wash123d/WashConveyancePipes.h"

#include "geom/mesh/display/MeshDisplayOptions.h"
#include "wingui/draw/Attributes.h"

namespace {

// The name ends in the one character.
bool endsWith(const std::string& name, char last) { return !name.empty() && name.back() == last; }

}  // namespace

EWsConveyancePipes::EWsConveyancePipes() {
  SetDisplayDefaults();
  AddSite(kWsOutsideSite, WS_SITE_OUTSIDE, {});
}

void EWsConveyancePipes::SetDisplayDefaults() {
  display1D.SetAll(0, drGetStandardColorPacked(1), 10);
  display2D.SetAll(0, drGetStandardColorPacked(15), 10);
  display3D.SetAll(0, drGetStandardColorPacked(6), 10);
}

// The node radii are read at the time of the call, so a later change to the mesh display needs
// another call.
void EWsConveyancePipes::ResetDisplay() {
  display1D.SetAll(0, drGetStandardColorPacked(11), mdGet1DMeshDispOpts().node.radius + 2);
  display2D.SetAll(0, drGetStandardColorPacked(15), mdGet2DMeshDispOpts().node.radius + 2);
  display3D.SetAll(0, drGetStandardColorPacked(6), mdGet3DMeshDispOpts().node.radius + 2);
}

void EWsConveyancePipes::ForgetSites() {
  highlightActive = false;
  siteNames.clear();
  sites.clear();
  linkages.clear();
  // Put back at once, because pipes to or from the outside need this site to be found by name.
  AddSite(kWsOutsideSite, WS_SITE_OUTSIDE, {});
}

bool EWsConveyancePipes::AddSite(const std::string& name, std::int32_t kind, const std::vector<std::int32_t>& nodes) {
  // The insertion doubles as the duplicate test and keeps siteNames in step with sites.
  if (name.empty() || !siteNames.insert(name).second) return true;
  sites.push_back({name, kind, nodes});
  return true;
}

void EWsConveyancePipes::AddLinkage(const std::string& name1, const std::string& name2) {
  if (name1 == name2) return;
  int i1 = -1, i2 = -1;
  for (std::size_t i = 0; i < sites.size(); ++i) {
    if (sites[i].name == name1) i1 = static_cast<int>(i);
    if (sites[i].name == name2) i2 = static_cast<int>(i);
    if (i1 >= 0 && i2 >= 0) {
      linkages.push_back({i1, i2});
      return;
    }
  }
}

// From "P1", "P2", "OUTA" and "BOUT" come P1 to P2, outside to OUTA, and BOUT to outside. The
// match is case-sensitive, so the outside site's own name does not qualify. A name may appear in
// both groups, as "OUT1" does when "OUT2" exists.
EWsNamedSitePairs wsPairSitesByName(const std::set<std::string>& names) {
  EWsNamedSitePairs pairs;
  for (const std::string& name : names) {
    if (!endsWith(name, '1')) continue;
    std::string partner = name;
    partner.back() = '2';
    if (names.count(partner)) pairs.byName.emplace_back(name, partner);
  }
  for (const std::string& name : names) {
    const std::size_t out = name.find("OUT");
    if (out == 0)
      pairs.outside.emplace_back(kWsOutsideSite, name);
    else if (out != std::string::npos && out + 3 == name.size())
      pairs.outside.emplace_back(name, kWsOutsideSite);
  }
  return pairs;
}

// Existing pipes are dropped first, including those added singly through AddLinkage.
void EWsConveyancePipes::LinkSitesByName() {
  const EWsNamedSitePairs pairs = wsPairSitesByName(siteNames);
  highlightActive = false;
  linkages.clear();
  for (const auto* group : {&pairs.byName, &pairs.outside})
    for (const auto& [first, second] : *group) AddLinkage(first, second);
}

// Built on the first call, and every caller gets the same object.
EWsConveyancePipes& wsConveyancePipes() {
  static EWsConveyancePipes pipes;
  return pipes;
}

std::vector<bool>& wsPipeHighlightFlags() {
  static std::vector<bool> flags;
  return flags;
}
