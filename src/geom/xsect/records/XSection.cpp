/*
 * Owns the program-wide list of cross sections and carries each one from creation to destruction.
 * New sections are named, given a tree node on request and linked at the head; deletion unlinks a
 * section, drops it from the selection and the tree, and then destroys it. Tree, display and
 * contour code is reached through functions registered in the module state, and each is tested
 * before its call because it may not be set. The bulk deletes go through the single delete, so the
 * same clean-up applies to them.
 */
#include "geom/xsect/records/XSection.h"

#include <new>
#include <set>
#include <utility>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "geom/xsect/records/XSectSelection.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

struct XSectModule {
  xsectrec* head = nullptr;
  int count = 0;
  XSectTreeItemLink treeItems;
  std::function<void(xsectrec&)> rebuildLists;
  std::function<void(xsectrec&)> releaseContours;
};

XSectModule& module() {
  static XSectModule m;
  return m;
}

std::string repeated(char letter, int times) { return std::string(static_cast<size_t>(times), letter); }

bool haveSectionOfKind(int kind) {
  for (const xsectrec* s = module().head; s; s = s->next)
    if (s->sourceKind == kind) return true;
  return false;
}

}  // namespace

// The new section is not in the list yet, so its name is chosen against the others only.
xsectrec::xsectrec() : guid(newGuid()) { xsSetXSectionName(this, xsMakeUniqueXSectionName(module().head)); }

// Expects the section to be unlinked already; nothing here touches the list or the count.
xsectrec::~xsectrec() {
  xsFreeXLayers(layers);
  if (module().releaseContours) module().releaseContours(*this);
  // With no layers left the forced rebuild empties the section's lists.
  if (module().rebuildLists) module().rebuildLists(*this);
}

xsectrec* xsGetFirstXSection() { return module().head; }
int xsGetXSectionCount() { return module().count; }

xsectrec* xsNewXSection(unsigned char makeTreeItem, int sourceKind) {
  xsectrec* section = new (std::nothrow) xsectrec();
  if (!section) {
    utOutOfMemory("xsNewXSection");
    return nullptr;
  }
  section->sourceKind = sourceKind;
  section->displayFlags = -1;
  if (makeTreeItem) xsCreateXSectionTreeItem(section);
  // Named again now that a tree item may exist, so the item gets the name too. This must come
  // before linking: with A-A' in the list the section is B-B', but once linked its own name would
  // count as taken and it would become C-C'.
  xsSetXSectionName(section, xsMakeUniqueXSectionName(module().head));
  section->next = module().head;
  module().head = section;
  ++module().count;
  return section;
}

// Gaps are reused: with A-A' and C-C' taken the result is B-B'. The loop ends because the list is
// finite.
std::string xsMakeUniqueXSectionName(const xsectrec* head) {
  std::set<std::string> taken;
  for (const xsectrec* s = head; s; s = s->next) taken.insert(s->name);
  for (int times = 1;; ++times) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      const std::string candidate = repeated(letter, times) + "-" + repeated(letter, times) + "'";
      if (!taken.count(candidate)) return candidate;
    }
  }
}

// Does not check that the name is unique. The text is cleaned before the rename, so record and
// tree item show the same name.
void xsSetXSectionName(xsectrec* section, const std::string& text) {
  if (!section) return;
  section->name = text;
  ptValidateItemName(section->name);
  if (section->treeItem) ptRenameItem(section->treeItem, section->name);
}

void xsSetXSectionVisible(xsectrec* section, unsigned char visible, unsigned char updateTree) {
  if (!section) return;
  section->visible = visible;
  if (updateTree && section->treeItem) ptSetItemCheck(section->treeItem, visible ? 1 : 0);
}

ETreeItem* xsCreateXSectionTreeItem(xsectrec* section) {
  if (!section || !module().treeItems.create) return nullptr;
  section->treeItem = module().treeItems.create(*section);
  return section->treeItem;
}

xlayerrec* xsNewXLayer(xlayerrec* next) {
  xlayerrec* layer = new (std::nothrow) xlayerrec(next);
  if (!layer) utOutOfMemory("xsNewXLayer");
  return layer;
}

// The caller's pointer itself advances along the chain, so it ends up null. The next layer is read
// before the current one is deleted.
void xsFreeXLayers(xlayerrec*& first) {
  while (first) {
    xlayerrec* next = first->next;
    soFreeTriList(first->sectionList);
    soFreeTriList(first->arrowList);
    delete first;
    first = next;
  }
}

void xsDeleteXSection(xsectrec*& section) {
  XSectModule& m = module();
  // Walking the links instead of the sections treats the head like any other: to delete B from A,
  // B, C, the walk stops at A's next, which then receives C.
  xsectrec** link = &m.head;
  while (*link && *link != section) link = &(*link)->next;
  if (!section || !*link) return;
  *link = section->next;
  // A deleted section must not stay reachable from the selection.
  seRemoveXSectFromSelection(section);
  if (ETreeItem* item = section->treeItem) {
    // The item must forget its section while both still exist.
    if (m.treeItems.detach) m.treeItems.detach(item);
    ptDeleteItem(item, true);
    section->treeItem = nullptr;
  }
  delete section;
  section = nullptr;
  --m.count;
  seSetXSectSelectionChanged();
  drRequestRedraw(0);
}

void xsDeleteSelectedXSections() {
  // A copy is needed, since each delete erases its section from the live selection.
  const std::vector<xsectrec*> selected = seSelectedXSects();
  for (xsectrec* section : selected) xsDeleteXSection(section);
}

void xsDeleteAllXSections() {
  while (xsectrec* section = module().head) xsDeleteXSection(section);
}

void xsDeleteXSectionsOfKind(int sourceKind) {
  for (xsectrec* section = module().head; section;) {
    // Read first, because the delete frees the section and nulls this variable.
    xsectrec* next = section->next;
    if (section->sourceKind == sourceKind) xsDeleteXSection(section);
    section = next;
  }
}

void xsDeleteGridCrossSections() { xsDeleteXSectionsOfKind(XSECT_GRID); }

bool xsHaveSolidXSections() { return haveSectionOfKind(XSECT_SOLID); }
bool xsHaveMeshXSections() { return haveSectionOfKind(XSECT_MESH); }
bool xsHaveGridXSections() { return haveSectionOfKind(XSECT_GRID); }

void xsSetAllXSectionDisplayFlags() {
  for (xsectrec* s = module().head; s; s = s->next) s->displayFlags = -1;
}

// Only the head of the list decides; when it was cut from solids nothing is refreshed.
void xsRefreshSourceOfFirstXSection() {
  // The module kinds of the 3D mesh and the 3D grid, as the data sets name them.
  constexpr int kXSectionMesh3DKind = 6, kXSectionGrid3DKind = 7;
  const xsectrec* first = module().head;
  if (!first) return;
  if (first->sourceKind == XSECT_MESH) fnRefreshActiveFunction(false, kXSectionMesh3DKind);
  if (first->sourceKind == XSECT_GRID) fnRefreshActiveFunction(false, kXSectionGrid3DKind);
}

void xsSetTreeItemLink(XSectTreeItemLink link) { module().treeItems = std::move(link); }
void xsSetDisplayListRebuild(std::function<void(xsectrec&)> rebuild) { module().rebuildLists = std::move(rebuild); }
void xsSetContourRelease(std::function<void(xsectrec&)> release) { module().releaseContours = std::move(release); }

// The registered functions stay in place for the sections made afterwards.
void xsResetXSectionModule() {
  seClearSelectedXSections(false);
  xsDeleteAllXSections();
}
