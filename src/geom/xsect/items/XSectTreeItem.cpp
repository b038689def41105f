/*
 * Connects cross sections with their nodes in the project explorer. The installed link lets the
 * section records create a node under the folder for their source kind and detach it again.
 * Changes made on a node go through to its section, and changes of visibility or deletion also
 * mark the project modified and ask for a redraw.
 */
#include "geom/xsect/items/XSectTreeItem.h"

#include <memory>

#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/xsect/records/XSection.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The project-modified bits of the models a cross section is drawn with.
constexpr unsigned kXSectModifiedFlags = 1855;
constexpr int kRenameCommand = 38308;

int moduleOfSource(int sourceKind) {
  switch (sourceKind) {
    case XSECT_SOLID:
      return MK_SOLID;
    case XSECT_MESH:
      return MK_MESH3D;
    case XSECT_GRID:
      return MK_GRID3D;
    default:
      return MK_NONE;
  }
}

// Null when the kind has no module or the folder is not found; the unique_ptr then destroys the
// unused node.
ETreeItem* insertUnderFolder(std::unique_ptr<ETreeItemXSect> item, int sourceKind) {
  const int module = moduleOfSource(sourceKind);
  if (module == MK_NONE) return nullptr;
  ETreeItem* folder = ptGetXSectFolder(ptGetOrCreateRootItem(ptGetRootIndex(module)));
  return folder ? ptInsertItem(folder, std::move(item), false, nullptr) : nullptr;
}

}  // namespace

ETreeItemXSect::ETreeItemXSect(xsectrec* section) : ETreeItemKVX(TI_REGXSECT), m_section(section) {}

std::string ETreeItemXSect::GetName() const { return m_section ? m_section->name : std::string(); }

void ETreeItemXSect::SetName(const std::string& name) {
  // The section renames its node in turn; the second call finds the name already set.
  if (!m_section || name == m_section->name) return;
  xsSetXSectionName(m_section, name);
}

void ETreeItemXSect::GetMainMenuCommands(std::vector<int>& commands, int selectedCount) const {
  // The command is added only when several nodes are selected.
  if (selectedCount > 1) commands.push_back(kRenameCommand);
}

int ETreeItemXSect::IsVisible() const { return m_section && m_section->visible ? 1 : 0; }

void ETreeItemXSect::SetVisible(int checkState, bool redraw) {
  if (!m_section) return;
  // Only state 1 means visible; another state, such as 2, hides the section.
  const unsigned char visible = checkState == 1 ? 1 : 0;
  // An unchanged state returns early, so it neither marks the project modified nor redraws.
  if (visible == m_section->visible) return;
  xsSetXSectionVisible(m_section, visible, redraw);
  setProjectModifiedFlags(kXSectModifiedFlags, 1);
  drRequestRedraw(0);
}

// Takes another cross section, or a folder with the same owner as this node.
bool ETreeItemXSect::CanAccept(const ETreeItem* dragged) const {
  if (!dragged) return false;
  if (dragged->GetKind() == GetKind()) return true;
  return dragged->GetKind() == TI_FOLDER && ptGetOwnerItem(dragged) == ptGetOwnerItem(this);
}

void ETreeItemXSect::DeleteObject() {
  if (!m_section) return;
  xsectrec* section = m_section;
  // Both pointers are cleared before the deletion, so neither side can reach the other while the
  // section goes away.
  section->treeItem = nullptr;
  m_section = nullptr;
  xsDeleteXSection(section);
  setProjectModifiedFlags(kXSectModifiedFlags, 1);
  drRequestRedraw(0);
}

Guid ETreeItemXSect::GetGuid() const { return m_section ? m_section->guid : Guid{}; }

void ETreeItemXSect::SetGuid(const Guid& guid) {
  if (m_section) m_section->guid = guid;
}

void xsInstallXSectTreeItems() {
  XSectTreeItemLink link;
  link.create = [](xsectrec& section) -> ETreeItem* {
    return insertUnderFolder(std::make_unique<ETreeItemXSect>(&section), section.sourceKind);
  };
  link.detach = [](ETreeItem* item) {
    // Only the node's pointer is cleared here; the node itself stays, and an item of another class
    // is left untouched.
    if (auto* node = dynamic_cast<ETreeItemXSect*>(item)) node->SetXSect(nullptr);
  };
  xsSetTreeItemLink(std::move(link));
}
