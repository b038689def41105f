/*
 * Fits a display theme into the explorer's node interface: calls for name, GUID, opening,
 * activating and copying are passed to the owned theme, while the active node is kept in the
 * project tree's own store. The node can outlive its theme, because DeleteObject empties only the
 * pointer, so each forwarding method tests it first.
 */
#include "display/themes/DisplayThemeTreeItem.h"

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "display/themes/DisplayTheme.h"

ETreeItemDisplayTheme::ETreeItemDisplayTheme(std::unique_ptr<EDisplayTheme> theme)
    : ETreeItemKVX(TI_DISPLAY_THEME), m_theme(std::move(theme)) {}

// Defined here because the header only declares EDisplayTheme, and unique_ptr needs the complete
// type to delete it.
ETreeItemDisplayTheme::~ETreeItemDisplayTheme() = default;

ETreeItem* ETreeItemDisplayTheme::GetActiveHandle(int moduleKind) const {
  return ptTree().GetActiveStore(STORE_DISPLAY_THEME, moduleKind);
}

void ETreeItemDisplayTheme::SetActiveHandle(int moduleKind, ETreeItem* entry) {
  ptTree().SetActiveStore(STORE_DISPLAY_THEME, moduleKind, entry);
}

std::string ETreeItemDisplayTheme::GetName() const { return m_theme ? m_theme->GetName() : std::string(); }

void ETreeItemDisplayTheme::SetName(const std::string& name) {
  if (m_theme) m_theme->SetName(name);
}

void ETreeItemDisplayTheme::Open() {
  if (m_theme) m_theme->EditProperties();
}

int ETreeItemDisplayTheme::GetDefaultParentSlot() const { return SLOT_DISPLAY_THEMES; }

void ETreeItemDisplayTheme::MakeActive() {
  if (m_theme) m_theme->Apply();
}

void ETreeItemDisplayTheme::DeleteObject() { m_theme.reset(); }

ETreeItem* ETreeItemDisplayTheme::Duplicate(ETreeItem* parent) {
  if (!m_theme) return nullptr;
  // The copy comes back as a theme, but the explorer works with nodes, so the copy's own node is
  // returned.
  EDisplayTheme* copy = EDisplayTheme::Duplicate(*m_theme, parent);
  return copy ? copy->GetTreeItem() : nullptr;
}

Guid ETreeItemDisplayTheme::GetGuid() const { return m_theme ? m_theme->GetGuid() : Guid{}; }

void ETreeItemDisplayTheme::SetGuid(const Guid& guid) {
  if (m_theme) m_theme->SetGuid(guid);
}

EDisplayTheme* dpGetItemDisplayTheme(const ETreeItem* item) {
  // A null item and a node of another kind both come out of the cast as null, so callers need no
  // test of their own.
  const auto* node = dynamic_cast<const ETreeItemDisplayTheme*>(item);
  return node ? node->GetTheme() : nullptr;
}
