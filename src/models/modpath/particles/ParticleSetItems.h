#pragma once
// The explorer nodes of the MODFLOW particle sets: one node per set under the "Particle Sets" folder
// of the 3D grid root. A set and its node point at each other; either side clears the other's
// pointer when it goes.
#include <string>

#include "data/tree/TreeItem.h"

class EParticleSet;
class EParticles;

// Menu resources of the set nodes and of the folder.
constexpr int MENU_PARTICLE_SET = 669, MENU_PARTICLE_FOLDER = 668;

class ETreeItemPartSet : public ETreeItemKVX {
 public:
  explicit ETreeItemPartSet(EParticleSet* set);
  ~ETreeItemPartSet() override;

  EParticleSet* Set() const { return m_set; }
  void ClearSet() { m_set = nullptr; }

  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void GetIcons(int& normal, int& active) const override { normal = 42, active = 43; }
  std::string GetName() const override;
  void SetName(const std::string& name) override;
  std::string GetTypeTag() const override { return "TIPARTSET"; }
  void Open() override { ShowProperties(); }
  int GetContextMenuId() const override { return MENU_PARTICLE_SET; }
  int GetDefaultParentSlot() const override;
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  int GetCheckState() const override { return IsVisible(); }
  void MakeActive() override;
  void OnOrderChanged() override;
  bool CanAccept(const ETreeItem* dragged) const override;
  bool CanRename() const override { return true; }
  bool CanDelete() const override { return true; }
  void DeleteObject() override;
  ETreeItem* Duplicate(ETreeItem* parent) override;
  Guid GetGuid() const override;
  void SetGuid(const Guid& guid) override;
  bool ShowProperties() override;
  void Export() override;
  void* GetObject() const override { return m_set; }

 private:
  EParticleSet* m_set;
};

class ETreeItemPartSetFolder : public ETreeItemKVX {
 public:
  ETreeItemPartSetFolder();

  void GetIcons(int& normal, int& active) const override { normal = active = 60; }
  std::string GetTypeTag() const override { return "TIPARTFOLDER"; }
  int GetContextMenuId() const override { return MENU_PARTICLE_FOLDER; }
  int IsVisible() const override;
  void SetVisible(int checkState, bool redraw) override;
  bool CanHaveChildren() const override { return true; }
  bool CanAccept(const ETreeItem* dragged) const override;
  bool IsPlain() const override { return true; }
  bool IsPartOfParent() const override { return false; }
  bool CanDelete() const override { return true; }
  bool ShowProperties() override;
  void* GetObject() const override;
};

// The folder under the 3D grid root, made when missing.
ETreeItem* ptCreateParticleSetFolder();
// A node for the set at the end of the folder, recorded in the set.
void mpiInsertSetItem(EParticleSet& set);
// The set's node leaves the folder; a set that goes takes its node with it.
void mpiDropSetItem(EParticleSet& set);

// The editor of a container's sets (the particle sets dialog); true on OK. The dialog layer installs it.
using ParticleSetsEditor = bool (*)(EParticles& container);
void mpSetParticleSetsEditor(ParticleSetsEditor editor);
// The export of one set under a default file name; the report layer installs it.
using ParticleSetExport = void (*)(const std::string& defaultName, EParticleSet& set);
void mpSetParticleSetExport(ParticleSetExport exporter);
