/*
 * Lets dataset code run without a real project tree or data object. The fakes keep what is done to
 * them in public fields, which a test sets before the call or reads after it. DataSetTest clears
 * the global dataset owners and the record of unreadable datasets around each test, so nothing
 * registered by one test reaches the next. The byte helpers load and store whole files and pick
 * integers out of them, so a layout can be checked without the dataset reader.
 */
#pragma once
// Stand-ins for the project tree and a data object, and a clean dataset state per test.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/io/UniqueFileName.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "data/DataSetOwner.h"
#include "data/UnreadableDataSets.h"
#include "platform/RecordingUserInterface.h"

class FakeNode : public EDataSetNode {
 public:
  FakeNode(int treeKind, int moduleKind) : treeKind_(treeKind), moduleKind_(moduleKind) {}
  int GetTreeKind() const override { return treeKind_; }
  int GetModuleKind() const override { return moduleKind_; }
  void Activate() override { ++activations; }
  // An empty name is replaced by a fixed one, so a test can tell that the node's answer was used
  // and not the text passed in.
  std::string Rename(const std::string& text) override { return text.empty() ? "generated" : text; }
  void SetDataSet(functionrec* d) override { dataset = d; }
  void SetOwnerList(functionlisttype* list) override { owner = list; }
  functionlisttype* GetOwnerList() const override { return owner; }
  bool InsertUnder(ETreeItem* parent) override {
    // A refused insert leaves parentItem as it was; a test gets one by clearing acceptInsert.
    if (acceptInsert) parentItem = parent;
    return acceptInsert;
  }
  void RemoveFromTree() override { removed = true; }
  std::string GetPath() const override { return "Project/" + (dataset ? dataset->GetName() : std::string()); }
  std::string GetParentName() const override { return "solution"; }
  ETreeItem* GetParentItem() const override { return parentItem; }

  int activations = 0;
  functionrec* dataset = nullptr;
  functionlisttype* owner = nullptr;
  bool acceptInsert = true;
  bool removed = false;
  ETreeItem* parentItem = nullptr;

 private:
  int treeKind_;
  int moduleKind_;
};

class FakeOwner : public EDataSetOwner {
 public:
  DataSetOwnerShape GetShape() const override { return shape; }
  Guid GetGuid() const override { return guid; }
  functionlisttype& GetScalarDataSetList() override { return scalars; }
  functionlisttype& GetVectorDataSetList() override { return vectors; }

  DataSetOwnerShape shape;
  Guid guid;
  functionlisttype scalars;
  functionlisttype vectors;
};

// A fake parent tree item: only its address is passed around.
inline ETreeItem* fakeParent() {
  // Being static, the character has one address for the whole program, so repeated calls compare
  // equal. The pointer must not be dereferenced.
  static char parent;
  return reinterpret_cast<ETreeItem*>(&parent);
}

class DataSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnResetDataSetOwners();
    fnResetUnreadableDataSets();
  }
  void TearDown() override {
    fnResetDataSetOwners();
    fnResetUnreadableDataSets();
  }
  RecordingUserInterface ui;
};

inline std::vector<unsigned char> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, not an error.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::int32_t int32At(const std::vector<unsigned char>& bytes, std::size_t at) {
  // Little-endian: the bytes B8 0B 00 00 give 184 + 11 * 256 = 3000. The top byte is made unsigned
  // before the shift so that it may fill the sign bit. The caller makes sure that four bytes are
  // there.
  return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                   static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}
