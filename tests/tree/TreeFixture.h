/*
 * Tests work on the one tree behind the pt functions, emptied before and after each test, and fill
 * it with nodes whose kind, GUID, id and object they choose themselves. The add helper gives the
 * node to the tree and returns a plain pointer, good only until the node is deleted or the tree
 * reset. Active handles lie in the tree under the node's store number, not in the node.
 */
#pragma once
// A clean project tree per test, and small node classes standing in for the object nodes of other
// modules (a TIN with its GUID and active store, a dataset with its id).
#include <gtest/gtest.h>

#include <memory>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "platform/RecordingUserInterface.h"

class TestObjectNode : public ETreeItemKVX {
 public:
  TestObjectNode(int kind, const std::string& name, int store = -1) : ETreeItemKVX(kind), m_store(store) {
    SetItemName(name);
  }
  // A kind without a case here reports TITXTFILE, so a test that needs another tag has to add one.
  std::string GetTypeTag() const override {
    switch (GetKind()) {
      case TI_TIN: return "TITIN";
      case TI_SOLID: return "TISOLID";
      case TI_FUNC: return "TIFUNC";
      case TI_COVER: return "TICOVER";
      case TI_CONMOD: return "TICONMOD";
      default: return "TITXTFILE";
    }
  }
  ETreeItem* GetActiveHandle(int mk) const override { return ptTree().GetActiveStore(m_store, mk); }
  void SetActiveHandle(int mk, ETreeItem* entry) override { ptTree().SetActiveStore(m_store, mk, entry); }
  void MakeActive() override {
    ptSetActiveItem(this);
    if (ETreeItem* parent = ptGetParentItem(this)) parent->SetActiveChild(this);
  }
  bool CanDelete() const override { return true; }
  bool CanHaveChildren() const override { return GetKind() == TI_CONMOD; }
  bool CanAccept(const ETreeItem* item) const override { return GetKind() == TI_CONMOD; }
  void DeleteObject() override { ++objectsDeleted; }
  Guid GetGuid() const override { return guid; }
  int GetObjectId() const override { return id; }
  void* GetObject() const override { return object; }

  Guid guid{};
  int id = -1;
  void* object = nullptr;
  // Static, because the count is read after the node that raised it is gone; SetUp zeroes it for
  // each test.
  static inline int objectsDeleted = 0;

 private:
  int m_store;
};

// An object node with distinct explorer icons: 7 normally, 18 while it is the active node.
class IconObjectNode : public TestObjectNode {
 public:
  using TestObjectNode::TestObjectNode;
  void GetIcons(int& normal, int& active) const override { normal = 7, active = 18; }
};

class TreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    TestObjectNode::objectsDeleted = 0;
  }
  // Runs while the fixture's members still exist, so nodes are destroyed before the recording
  // interface is.
  void TearDown() override { ptResetTree(); }

  template <class T, class... Args>
  T* add(ETreeItem* parent, Args&&... args) {
    return static_cast<T*>(ptInsertItem(parent, std::make_unique<T>(std::forward<Args>(args)...), false, nullptr));
  }
  static std::vector<std::string> childNames(const ETreeItem* parent) {
    std::vector<std::string> names;
    for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
    return names;
  }
  static Guid guidOf(int n) {
    Guid g;
    g.data1 = static_cast<std::uint32_t>(n);
    return g;
  }

  RecordingUserInterface ui;
};
