// Finding typed groups, and turning the error list into reports.
#include "ZopaFixture.h"

#include "platform/RecordingUserInterface.h"
#include "zopa/ZQErrorReports.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaGroupSearch.h"
#include "zopa/ZopaGroups.h"

namespace {

// Builds small trees of typed groups and checks which meshes a walk finds, then checks how the
// error list and the HDF error stack turn into text and messages. The path search takes its count
// and longest length from xfGetNumMeshGroups, so that call comes first. The report tests fill a
// list or stack, format it and compare the result character by character.
class SearchTest : public ZopaTest {
protected:
  void makeGroup(hid_t loc, const char* path, const char* type) { H5Gclose(xfiCreateGroupOfType(loc, path, type)); }
};

TEST_F(SearchTest, WalkPassesGenericAndUntypedGroupsOnly) {
  const hid_t file = newFile();
  makeGroup(file, "plain/folder/Mesh A", XF_MESH);  // "plain" untyped, "folder" untyped
  makeGroup(file, "plain/Generic", XF_GENERIC);
  makeGroup(file, "plain/Generic/Mesh B", XF_MESH);
  makeGroup(file, "plain/Generic/Mesh B/Inner", XF_MESH);  // inside a mesh: not found
  int count = 0;
  int longest = 0;
  xfGetNumMeshGroups(file, &count, &longest);
  EXPECT_EQ(count, 2);
  // The length includes the terminator: "plain/Generic/Mesh B" has 20 characters, so longest is
  // 21.
  EXPECT_EQ(longest, static_cast<int>(std::string("plain/Generic/Mesh B").size()) + 1);
  std::vector<std::string> paths;
  xfGetMeshGroupPaths(file, count, longest, &paths);
  // Links come in name order, where the capital G of "Generic" sorts before the small f of
  // "folder".
  EXPECT_EQ(paths, (std::vector<std::string>{"plain/Generic/Mesh B", "plain/folder/Mesh A"}));
  // With room for 20, "plain/folder/Mesh A" still fits exactly with its 19 characters and
  // terminator. A path that does not fit is left out, not cut.
  xfGetMeshGroupPaths(file, count, longest - 1, &paths);  // the longer path no longer fits
  EXPECT_EQ(paths, (std::vector<std::string>{"plain/folder/Mesh A"}));

  // Paths are relative to the group where the walk starts, so "plain/" is gone from them.
  const hid_t plain = H5Gopen2(file, "plain", H5P_DEFAULT);
  xfGetMeshGroupPaths(plain, count, longest, &paths);
  EXPECT_EQ(paths, (std::vector<std::string>{"Generic/Mesh B", "folder/Mesh A"}));
  H5Gclose(plain);
}

TEST_F(SearchTest, GroupTypeIsNeverChanged) {
  const hid_t file = newFile();
  makeGroup(file, "first/second/third", XF_GENERIC);
  std::string type;
  const hid_t second = H5Gopen2(file, "first/second", H5P_DEFAULT);
  EXPECT_LT(xfiReadStringAttribute(second, XF_GROUPTYPE, &type), 0);
  H5Gclose(second);
  // Asking again for the same type opens the existing group; asking for another type fails.
  const hid_t again = xfiCreateGroupOfType(file, "first/second/third", XF_GENERIC);
  EXPECT_GT(again, 0);
  H5Gclose(again);
  EXPECT_LT(xfiCreateGroupOfType(file, "first/second/third", XF_MESH), 0);
}

class ReportsTest : public ZopaTest {
protected:
  RecordingUserInterface ui;
};

TEST_F(ReportsTest, ErrorListBecomesOneText) {
  xfiAddErrorMessage("first");
  xfiAddErrorMessage("second");
  std::string text = "untouched";
  EXPECT_EQ(zqGetErrorMessagesText(-1, &text), 1);
  EXPECT_EQ(text, "ZOPA errors:\nfirst\r\nsecond\r\n");
  EXPECT_THROW(zqGetErrorMessagesText(3, &text), ZQFileError);
  std::vector<std::string> list;
  // Both messages are still there: building the text does not empty the list.
  zqGetErrorMessageList(&list);
  EXPECT_EQ(list, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ReportsTest, EmptyListShowsAnEmptyWarning) {
  EXPECT_EQ(zqShowErrorMessages(-1), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
}

TEST_F(ReportsTest, HdfErrorStackFormatsEachError) {
  HdfErrorStack stack;
  EXPECT_EQ(stack.Text(), "");
  stack.AddLocation("can't open (H5Dopen2)");
  stack.AddMajor("major (17): Dataset");
  stack.AddMinor("minor (05): Not found");
  EXPECT_EQ(stack.Text(), "ZOPA Errors:\n\tcan't open (H5Dopen2)\n\t\tmajor (17): Dataset\n\t\tminor (05): Not found\n\n");
  stack.ShowAndClear();
  EXPECT_EQ(stack.Text(), "");
  ASSERT_EQ(ui.messages.size(), 1u);
}

}  // namespace
