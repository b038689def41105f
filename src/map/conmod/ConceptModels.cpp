/*
 * Creates, copies and looks up conceptual models through their tree entries. The lookups share one
 * search, which returns the first entry whose model passes a test. Copying builds on creation: a
 * new default model supplies the name and GUID, and the source's values are then assigned around
 * them. A changed model is passed on to the attribute sets of the coverages below its entry.
 */
#include "map/conmod/ConceptModels.h"

#include <memory>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageTreeItem.h"

namespace {

const char* const kCopyPrefix = "Copy of ";

// Entries whose model has been deleted are skipped, so the test can take the model by reference.
template <typename Wanted>
ETreeItemConMod* findModelItem(Wanted wanted) {
  ETreeItem* map = ptGetModuleRoot(MK_MAP);
  if (!map) return nullptr;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(map, TI_CONMOD, items);
  for (ETreeItem* item : items) {
    auto* model = static_cast<ETreeItemConMod*>(item);
    if (model->GetModel() && wanted(*model->GetModel())) return model;
  }
  return nullptr;
}

void collectDescendants(const ETreeItem* item, std::vector<ETreeItem*>& below) {
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c)) {
    below.push_back(c);
    collectDescendants(c, below);
  }
}

bool usesSwitch(const EConModKVX& m, const std::string& key) {
  // The switches count only for WASH123D; a model of another simulator may have them set without
  // effect here.
  if (m.m_model != "WASH123D") return false;
  if (key == "1DFLOW") return m.m_flow1d;
  if (key == "2DFLOW") return m.m_flow2d;
  if (key == "3DFLOW") return m.m_flow3d;
  if (key == "3DTRANS") return m.m_transport3d;
  return false;
}

}  // namespace

ETreeItemConMod* fcNewConceptModel(ETreeItem* parent) {
  if (!parent) return nullptr;
  std::unique_ptr<EConModKVX> model(new (std::nothrow) EConModKVX);
  if (!model) {
    utOutOfMemory("fcNewConceptModel");
    return nullptr;
  }
  // The model is moved into the entry below, so this plain pointer is kept for renaming it; the
  // entry remains the owner.
  EConModKVX* made = model.get();
  auto* item = static_cast<ETreeItemConMod*>(
      ptInsertItem(parent, std::make_unique<ETreeItemConMod>(std::move(model)), true, nullptr));
  if (!item) return nullptr;
  std::string message;
  // Each pass tests the current name before setting the next. With "New Model" and "New Model (2)"
  // taken, it sets (2), finds that taken, sets (3) and stops.
  for (int n = 2; ptIsDuplicateFolderName(parent, item, item->GetName(), message); ++n)
    made->SetName("New Model (" + std::to_string(n) + ")");
  return item;
}

std::string fcStripCopyPrefix(const std::string& name) {
  const std::size_t first = name.find(' ');
  // In "Copy of x" the blanks are at 4 and 7, so the text from 8, "x", remains. The words
  // themselves are not checked here; the caller has to do that.
  const std::size_t second = first == std::string::npos ? first : name.find(' ', first + 1);
  return second == std::string::npos ? name : name.substr(second + 1);
}

ETreeItemConMod* fcDuplicateConceptModel(ETreeItemConMod* item) {
  if (!item || item->GetKind() != TI_CONMOD || !item->GetModel()) return nullptr;
  ETreeItem* parent = ptGetParentItem(item);
  if (!parent) return nullptr;
  ETreeItemConMod* copy = fcNewConceptModel(parent);
  if (!copy) return nullptr;
  EConModKVX& model = *copy->GetModel();
  // Name and GUID are saved before the assignment and put back after it, and m_treeItem is set to
  // the new entry, so the copy keeps its own identity.
  const std::string name = model.m_name;
  const std::string guid = model.GetGuidText();
  model = *item->GetModel();
  model.m_treeItem = copy;
  model.SetName(name);
  model.SetGuidText(guid);
  ptDuplicateChildren(item, copy);
  // Copied coverages come back under their own names. Only the prefix copying adds is taken off:
  // a copy that kept its name must not lose the words after its second blank.
  std::vector<ETreeItem*> below;
  // The list is complete before the first rename, so renaming does not happen in the middle of the
  // walk over the siblings.
  collectDescendants(copy, below);
  for (ETreeItem* child : below)
    if (child->GetName().rfind(kCopyPrefix, 0) == 0) ptRenameItem(child, fcStripCopyPrefix(child->GetName()));
  return copy;
}

ETreeItemConMod* fcFindConModItemByGuid(const Guid& guid) { return fcFindConModItemByGuidText(utGuidToText(guid)); }

ETreeItemConMod* fcFindConModItemByGuidText(const std::string& text) {
  // The texts are compared exactly, so a GUID written in another letter case does not match.
  return findModelItem([&text](const EConModKVX& m) { return m.m_guidText == text; });
}

ETreeItemConMod* fcFindConModItem(int id) {
  return findModelItem([id](const EConModKVX& m) { return m.m_id == id; });
}

bool fcConceptModelUses(const std::string& key) {
  return findModelItem([&key](const EConModKVX& m) { return m.m_model == key || usesSwitch(m, key); }) != nullptr;
}

void EConModKVX::UpdateCoverageAtts(const ETreeItem* entry, const EConModKVX& before) const {
  if (!entry) return;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(entry, TI_COVER, items);
  // The model as it is now goes in as the new one and its earlier state as the old one; coverages
  // without an attribute set are passed over.
  for (coveragerec* coverage : feCoveragesOfItems(items))
    if (ECovAtts* atts = fcGetCoverageAtts(coverage)) atts->ChangeConceptualModel(this, &before);
}
