/*
 * Saves object trees to HDF5, reads them back and compares the result by names, order and active
 * item. A round trip builds a tree, writes it, resets the tree, puts fresh object nodes in their
 * default places and lets the reader move them to where the saved tree had them. Other tests skip
 * the writer and feed hand-written cards, or a text stream, straight to the reader. The tree, the
 * folder makers and the duplicate name override are global state, so tests that change them midway
 * must put them back.
 */
#include <hdf5.h>

#include <cstdio>
#include <filesystem>

#include "base/text/GuidText.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeFile.h"
#include "tree/TreeFixture.h"
#include "zopa/ZQStrings.h"

namespace {
// A project file holding whatever the test writes into its root group.
class ProjectFile {
 public:
  // The process id keeps test programs running side by side apart. Within one process the path is
  // the same each time, so only one ProjectFile may live at a time; H5F_ACC_TRUNC empties a file
  // left behind.
  ProjectFile() : m_path(std::filesystem::temp_directory_path() / ("tree-" + std::to_string(::getpid()) + ".h5")) {
    m_file = H5Fcreate(m_path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
  }
  ~ProjectFile() {
    H5Fclose(m_file);
    std::filesystem::remove(m_path);
  }
  hid_t id() const { return m_file; }
  // Puts the cards in the list "Tree" inside the group "Tree", the place the save mode test reads
  // from. Call it once per file, since H5Gcreate2 fails when the group already exists.
  void writeCards(const std::vector<std::string>& lines) {
    hid_t group = H5Gcreate2(m_file, "Tree", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    zqWriteStringList(group, "Tree", lines);
    H5Gclose(group);
  }

 private:
  std::filesystem::path m_path;
  hid_t m_file;
};

// The boreholes folder as the borehole module makes it.
class BoreholeFolderNode : public ETreeItemKVX {
 public:
  BoreholeFolderNode() : ETreeItemKVX(TI_BRHOLEFOLDER) { SetItemName("Boreholes"); }
  std::string GetTypeTag() const override { return "TIBRHOLEFOLDER"; }
  bool CanHaveChildren() const override { return true; }
  bool CanAccept(const ETreeItem*) const override { return true; }
};

class TreeFileTest : public TreeTest {
 protected:
  // What an object reader does when a project is read: the node in its default place.
  template <class T, class... Args>
  T* atDefaultPlace(int slot, Args&&... args) {
    // Creates the root if the slot is still empty, so this works straight after ptResetTree.
    return add<T>(ptGetOrCreateRootItem(slot), std::forward<Args>(args)...);
  }
};
}  // namespace

TEST_F(TreeFileTest, FoldersWithTextFilesAndTinsRoundTrip) {
  ETreeItem* map = ptGetOrCreateRootItem(10);
  ETreeItem* docs = ptNewFolder(map, false);
  ptRenameItem(docs, "Docs");
  ETreeItem* inner = ptNewFolder(docs, false);
  ptRenameItem(inner, "Notes");
  ptNewFolder(docs, false);  // saved empty
  // b.txt goes in before a.txt, so the check after reading can tell the saved order from a sorted
  // one.
  add<ETreeItemTxtFile>(inner, "/data/b.txt")->SetName("b.txt");
  add<ETreeItemTxtFile>(inner, "/data/a.txt")->SetName("a.txt");
  ETreeItem* tins = ptGetOrCreateRootItem(1);
  ETreeItem* tinFolder = ptNewFolder(tins, false);
  auto* t1 = add<TestObjectNode>(tinFolder, TI_TIN, "t1", STORE_TIN);
  auto* t2 = add<TestObjectNode>(tinFolder, TI_TIN, "t2", STORE_TIN);
  t1->guid = guidOf(1);
  t2->guid = guidOf(2);
  // The second TIN is made active, so a reader that simply activated the first one would fail the
  // check on r2.
  t2->MakeActive();

  ProjectFile file;
  ptWriteTreeHdf5(file.id(), 1);
  // Pointers taken so far belong to the old tree, which is why map and docs are looked up again
  // after the read.
  ptResetTree();

  // The object readers put their nodes in default places, in another order.
  atDefaultPlace<ETreeItemTxtFile>(10, "/data/a.txt")->SetName("a.txt");
  atDefaultPlace<ETreeItemTxtFile>(10, "/data/b.txt")->SetName("b.txt");
  auto* r2 = atDefaultPlace<TestObjectNode>(1, TI_TIN, "t2", STORE_TIN);
  auto* r1 = atDefaultPlace<TestObjectNode>(1, TI_TIN, "t1", STORE_TIN);
  // The new nodes carry the guids of the saved ones, 1 for t1 and 2 for t2, although they were
  // added in reverse.
  r1->guid = guidOf(1);
  r2->guid = guidOf(2);
  ASSERT_TRUE(ptReadTreeHdf5(file.id()));

  map = ptGetRootItem(10);
  EXPECT_EQ(childNames(map), std::vector<std::string>{"Docs"});
  docs = ptGetFirstChildItem(map);
  EXPECT_EQ(childNames(docs), (std::vector<std::string>{"Notes", "New Folder"}));
  EXPECT_EQ(childNames(ptGetFirstChildItem(docs)), (std::vector<std::string>{"b.txt", "a.txt"}));
  // The second folder under Docs was saved empty and must come back, still without children.
  EXPECT_EQ(ptGetFirstChildItem(ptGetNextSiblingItem(ptGetFirstChildItem(docs))), nullptr);
  ETreeItem* folder = ptGetFirstChildItem(ptGetRootItem(1));
  EXPECT_EQ(childNames(folder), (std::vector<std::string>{"t1", "t2"}));
  EXPECT_TRUE(ptIsActiveItem(r2));
  // Reading must leave no override behind: a leftover 1 would allow duplicate names everywhere,
  // and a leftover 0 would forbid them even in folders that allow them.
  EXPECT_EQ(ptGetDuplicateNameOverride(), -1);
}

TEST_F(TreeFileTest, AMissingBoreholesFolderIsMadeByItsModuleWithTheFoldersSavedInIt) {
  // The maker inserts the folder under root 2 itself and returns the node, to which the reader
  // then adds the saved "Wells".
  ptSetTreeFolderMaker(TI_BRHOLEFOLDER, [] {
    return ptInsertItem(ptGetOrCreateRootItem(2), std::make_unique<BoreholeFolderNode>(), false, nullptr);
  });
  ProjectFile file;
  file.writeCards({"BEGTREE", "BEGTRMOD 2", "BEGTRNODE", "TRTYPE Root", "TRNAME \"Borehole Data\"", "TRID -1",
                   "BEGTRNODE", "TRTYPE TIBRHOLEFOLDER", "TRNAME \"Boreholes\"", "TRID -1",
                   "BEGTRNODE", "TRTYPE TIFOLDER", "TRNAME \"Wells\"", "TRID -1", "ENDTRNODE",
                   "ENDTRNODE", "ENDTRNODE", "ENDTRMOD", "ENDTREE"});
  const bool read = ptReadTreeHdf5(file.id());
  // Unregistered before the assertion, because a failing ASSERT_TRUE leaves the test at once and
  // the maker would stay set for later tests.
  ptSetTreeFolderMaker(TI_BRHOLEFOLDER, nullptr);
  ASSERT_TRUE(read);
  ETreeItem* boreholes = ptGetFirstChildItem(ptGetRootItem(2));
  ASSERT_NE(boreholes, nullptr);
  EXPECT_EQ(boreholes->GetKind(), TI_BRHOLEFOLDER);
  EXPECT_EQ(childNames(boreholes), std::vector<std::string>{"Wells"});
  // A sibling here would mean that the reader made a folder of its own besides the maker's.
  EXPECT_EQ(ptGetNextSiblingItem(boreholes), nullptr);
}

TEST_F(TreeFileTest, SaveModeTwoWritesTheDisplayThemesOnly) {
  // Two roots exist, so the missing "BEGTRMOD 1" in the output shows that mode 2 leaves the TIN
  // root out.
  ptGetOrCreateRootItem(0);
  ptGetOrCreateRootItem(1);
  ProjectFile file;
  ptWriteTreeHdf5(file.id(), 2);
  hid_t group = H5Gopen2(file.id(), "Tree", H5P_DEFAULT);
  std::vector<std::string> lines;
  zqReadStringList(group, "Tree", &lines);
  H5Gclose(group);
  EXPECT_EQ(lines, (std::vector<std::string>{"BEGTREE", "BEGTRMOD 0", "BEGTRNODE", "TRTYPE Root",
                                             "TRNAME \"Display Themes\"", "TRID -1", "ENDTRNODE", "ENDTRMOD",
                                             "ENDTREE"}));
}

TEST_F(TreeFileTest, MalformedTreesAreReportedAsFailures) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool warned;
  };
  // Both bad module numbers must raise the message, while a missing or unfinished node only makes
  // the read return false.
  const Case cases[] = {
      {"module 16", {"BEGTREE", "BEGTRMOD 16", "BEGTRNODE", "ENDTRNODE", "ENDTRMOD", "ENDTREE"}, true},
      {"module 14, which holds no root", {"BEGTREE", "BEGTRMOD 14", "BEGTRNODE", "ENDTRNODE", "ENDTREE"}, true},
      {"module without node", {"BEGTREE", "BEGTRMOD 1", "TRTYPE Root", "ENDTREE"}, false},
      {"node cut off", {"BEGTREE", "BEGTRMOD 1", "BEGTRNODE", "TRTYPE Root", "TRNAME \"TIN Data\""}, false},
  };
  for (const Case& c : cases) {
    ptResetTree();
    // Without this the message from the first case would still be messages[0] in the cases that
    // expect none.
    ui.messages.clear();
    ProjectFile file;
    file.writeCards(c.lines);
    EXPECT_FALSE(ptReadTreeHdf5(file.id())) << c.what;
    EXPECT_EQ(!ui.messages.empty() && ui.messages[0].text == "Error reading tree from HDF5. Aborting.", c.warned)
        << c.what;
    EXPECT_EQ(ptGetDuplicateNameOverride(), -1) << c.what;
  }
  ProjectFile empty;
  EXPECT_FALSE(ptReadTreeHdf5(empty.id()));  // no "Tree" group
}

TEST_F(TreeFileTest, TextFormFindsTinsThroughRegisteredIdsAndMakesUnknownTagsFolders) {
  auto* tin = atDefaultPlace<TestObjectNode>(1, TI_TIN, "tin", STORE_TIN);
  tin->guid = guidOf(7);
  // Links id 3 of kind TI_TIN to the guid of the node, so that the card "TRID 3" below leads to
  // tin.
  ptRegisterObjectGuid(TI_TIN, 3, guidOf(7));
  const char* text =
      "BEGTREE\r\nBEGTRMOD 0\r\nBEGTRNODE\r\nTRTYPE Root\r\nTRNAME \"TIN Data\"\r\nTRID -1\r\n"
      "BEGTRNODE\r\nTRTYPE TIWHATEVER\r\nTRNAME \"Odd\"\r\nTRID -1\r\n"
      "BEGTRNODE\r\nTRTYPE TITIN\r\nTRNAME \"renamed\"\r\nTRID 3\r\nENDTRNODE\r\n"
      "ENDTRNODE\r\nENDTRNODE\r\nENDTRMOD\r\nBEGTRMOD 11\r\nENDTREE\r\n";
  std::FILE* file = std::tmpfile();
  std::fputs(text, file);
  // C streams need a repositioning call between writing and reading, and the reader has to start
  // at the first card.
  std::rewind(file);
  EXPECT_FALSE(ptReadTreeText(file, 6.0));  // module 11 is unknown
  std::fclose(file);
  // What was read before the bad module stays: "Odd" is a folder under root 1, and tin has moved
  // into it under its saved name.
  ETreeItem* odd = ptGetFirstChildItem(ptGetRootItem(1));
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->GetKind(), TI_FOLDER);
  EXPECT_EQ(odd->GetName(), "Odd");
  EXPECT_EQ(ptGetParentItem(tin), odd);
  EXPECT_EQ(tin->GetName(), "renamed");
  EXPECT_EQ(ui.messages.back().text, "Error reading tree from file. Aborting.");
}
