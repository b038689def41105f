/*
 * Keeps the page entries in a map keyed by slot, so they come out in slot order whatever the order
 * of registration.
 */
#include "data/materials/ui/MaterialPages.h"

#include <map>

#include "data/materials/ui/CDlgMaterialsMODFLOW.h"

namespace {

// The map is made at the first call, so even a registration during static initialisation finds it
// ready.
std::map<int, MaterialPageEntry>& registered() {
  static std::map<int, MaterialPageEntry> pages{
      {MATPAGE_MODFLOW, {MATPAGE_MODFLOW, [] { return true; }, [] { return new CDlgMaterialsMODFLOW; }}}};
  return pages;
}

}  // namespace

void mlRegisterMaterialPage(MaterialPageEntry entry) { registered()[entry.slot] = std::move(entry); }

std::vector<MaterialPageEntry> mlMaterialPages() {
  std::vector<MaterialPageEntry> pages;
  for (const auto& [slot, entry] : registered()) pages.push_back(entry);
  return pages;
}
