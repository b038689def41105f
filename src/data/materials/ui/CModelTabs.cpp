/*
 * Makes the pages of the models present at construction and passes each load or store on to all of
 * them, so pages behind other tabs follow the current material too.
 */
#include "data/materials/ui/CModelTabs.h"

#include "data/materials/ui/MaterialPage.h"
#include "data/materials/ui/MaterialPages.h"

namespace {

std::vector<MaterialPageEntry> shownPages() {
  std::vector<MaterialPageEntry> shown;
  // mlMaterialPages returns a copy, so moving entries out of it leaves the registrations intact.
  for (MaterialPageEntry& entry : mlMaterialPages())
    if (entry.shown()) shown.push_back(std::move(entry));
  return shown;
}

std::vector<int> slotsOf(const std::vector<MaterialPageEntry>& pages) {
  std::vector<int> slotNumbers;
  for (const MaterialPageEntry& entry : pages) slotNumbers.push_back(entry.slot);
  return slotNumbers;
}

}  // namespace

// The base class needs the start index before any page exists, so the shown entries are gathered
// once and passed on, and index and tabs come from the same list.
CModelTabs::CModelTabs(int request, QWidget* parent)
    : CModelTabs(shownPages(), request, parent) {}

CModelTabs::CModelTabs(const std::vector<MaterialPageEntry>& pages, int request, QWidget* parent)
    : CTabDialogZELT(mlStartPageIndex(request, slotsOf(pages)), parent) {
  for (const MaterialPageEntry& entry : pages) {
    CMaterialPage* page = entry.make();
    m_modelPages.push_back(page);
    AddItem(page);
  }
}

void CModelTabs::LoadMaterial(const materialrec& m) {
  for (CMaterialPage* page : m_modelPages) page->LoadMaterial(m);
}

void CModelTabs::StoreMaterial(materialrec& m) {
  for (CMaterialPage* page : m_modelPages) page->StoreMaterial(m);
}
