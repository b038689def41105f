// Finding the node a tree-file node stands for, by the rule of its kind.
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "data/tree/FolderItems.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeFile.h"
#include "data/tree/TreeFileState.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"

namespace {
using Test = std::function<bool(const ETreeItem*)>;

// The first node below start (the whole tree for null), in pre-order, that passes the test.
ETreeItem* findBelow(const ETreeItem* start, const Test& test) {
  for (ETreeItem* c = start ? ptGetFirstChildItem(start) : ptGetFirstTopLevelItem(); c; c = ptGetNextSiblingItem(c)) {
    if (test(c)) return c;
    if (ETreeItem* found = findBelow(c, test)) return found;
  }
  return nullptr;
}

ETreeItem* childOfKindNamed(const ETreeItem* parent, int kind, const std::string& name) {
  return parent ? ptFindDescendantOfKindNamed(parent, kind, name, false) : nullptr;
}

Test ofKindWithGuid(int kind, const Guid& guid) {
  return [kind, guid](const ETreeItem* n) { return n->GetKind() == kind && n->GetGuid() == guid; };
}
Test ofKindWithId(int kind, int id) {
  return [kind, id](const ETreeItem* n) { return n->GetKind() == kind && n->GetObjectId() == id; };
}

ETreeItem* findDataset(ETreeItem* parent, int kind, const std::string& name, int id) {
  // A solution reader's dataset carries no id (-1): only its name tells it within its folder.
  if (id == -1) return parent->GetKind() == TI_SOLUTION ? childOfKindNamed(parent, kind, name) : nullptr;
  // The datasets of the object the parent stands for lie below its owner.
  ETreeItem* owner = parent->IsPartOfParent() ? ptGetOwnerItem(parent) : parent;
  if (ETreeItem* found = findBelow(owner ? owner : parent, ofKindWithId(kind, id))) return found;
  return parent->GetKind() == TI_SOLUTION ? childOfKindNamed(parent, kind, name) : nullptr;
}

ETreeItem* findSolution(const std::string& name, int modelType) {
  for (ETreeItem* s : ptTreeReadState().solutions)
    if (s->GetObjectId() == modelType && s->GetName() == name) return s;
  return nullptr;
}

// Text files carry no id: the first one of that name not yet placed by this read.
ETreeItem* findTextFile(const std::string& name) {
  return findBelow(nullptr, [&name](const ETreeItem* n) {
    return n->GetKind() == TI_TXTFILE && n->GetName() == name && !ptTreeReadState().placed.count(n);
  });
}

std::map<int, std::function<ETreeItem*()>>& folderMakers() {
  static std::map<int, std::function<ETreeItem*()>> makers;
  return makers;
}

// The boreholes folder or the borehole cross-section folder anywhere below the borehole root, made
// by its module when the root holds none.
ETreeItem* boreholeRootFolder(int kind) {
  if (ETreeItem* boreholes = ptGetModuleRoot(MK_BOREHOLE))
    if (ETreeItem* found = ptFindDescendantOfKind(boreholes, kind, false)) return found;
  const auto maker = folderMakers().find(kind);
  return maker != folderMakers().end() && maker->second ? maker->second() : nullptr;
}

ETreeItem* newFolder(ETreeItem* parent, const std::string& name) {
  if (parent->GetKind() == TI_SOLUTION) return nullptr;
  auto folder = std::make_unique<ETreeItemFolder>(0);
  folder->SetName(name);
  return ptInsertItem(parent, std::move(folder), false, nullptr);
}
}  // namespace

void ptSetTreeFolderMaker(int kind, std::function<ETreeItem*()> make) { folderMakers()[kind] = std::move(make); }

ETreeItem* ptFindOrCreateTreeNode(ETreeItem* parent, int kind, const std::string& name, int id, const Guid* guid) {
  const bool readGuid = guid && *guid != Guid{};
  if (id == -9999999 && !readGuid) return nullptr;
  if (!parent) return nullptr;
  const Guid objectGuid = readGuid ? *guid : ptLookupObjectGuid(kind, id);
  switch (kind) {
    case TI_FOLDER: return newFolder(parent, name);
    case TI_FUNC:
    case TI_VFUNC: return findDataset(parent, kind, name, id);
    case TI_SOLUTION: return findSolution(name, id);
    case TI_TIN:
    case TI_BRHOLE:
    case TI_SOLID:
    case TI_SCAT2D:
    case TI_SCAT3D:
    case TI_REGXSECT: return objectGuid == Guid{} ? nullptr : findBelow(nullptr, ofKindWithGuid(kind, objectGuid));
    case TI_XSECT: return readGuid ? findBelow(nullptr, ofKindWithGuid(kind, *guid)) : nullptr;
    case TI_COVER: return findBelow(ptGetModuleRoot(MK_MAP), ofKindWithId(kind, id));
    case TI_TXTFILE: return findTextFile(name);
    case TI_BRHOLEFOLDER:
    case TI_BHXSECTFOLDER: return boreholeRootFolder(kind);
    case TI_BRHOLEDATAFOLDER: return ptGetBoreholeDataFolder();
    case TI_3DGRIDMATFOLDER: return ptGet3DGridMatFolder();
    case TI_3DGRIDMATSIM:
    case TI_3DGRIDMATSET: return childOfKindNamed(ptGet3DGridMatFolder(), kind, name);
    case TI_HUFDATAFOLDER: return ptGetHufDataFolder();
    case TI_HUFDATASIM:
    case TI_HUFDATA: return childOfKindNamed(ptGetHufDataFolder(), kind, name);
    case TI_CONMOD: {
      ETreeItem* map = ptGetModuleRoot(MK_MAP);
      if (!map) return nullptr;
      return findBelow(map, readGuid ? ofKindWithGuid(kind, *guid) : ofKindWithId(kind, id));
    }
    case TI_PARTFOLDER: return ptGetParticleSetFolder();
    case TI_REGXSECTFOLDER: return ptGetXSectFolder(parent);
    case TI_DISPLAY_THEME: {
      ETreeItem* themes = ptGetRootItem(SLOT_DISPLAY_THEMES);
      return themes && readGuid ? findBelow(themes, ofKindWithGuid(kind, *guid)) : nullptr;
    }
    case TI_GRIDFRAME: return childOfKindNamed(ptGetModuleRoot(MK_MAP), kind, name);
    case TI_SUBDOMAIN:
    case TI_SUBDOMAINFOLDER: return childOfKindNamed(parent, kind, name);
    default:
      if (kind >= TI_GENERICPOLYGON && kind <= TI_SHAPEPOINT) {
        for (ETreeItem* c = ptGetFirstChildItem(ptGetModuleRoot(MK_GIS)); c; c = ptGetNextSiblingItem(c))
          if (c->GetName() == name) return c;
      }
      return nullptr;
  }
}
