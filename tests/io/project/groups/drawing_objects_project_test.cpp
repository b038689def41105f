// Drawing objects through the project file: saved with the project writer, read back and compared;
// groups changed by hand show the font fallback and the refusal of columns that do not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/drawing/DrawingObjects.h"
#include "io/project/groups/DrawingObjectGroups.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "support/ProjectRoundTrip.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZopaGroups.h"

namespace {

// Builds drawing objects in the global lists, writes them with the project writer and checks what
// the reader puts back into those lists. Tests about stored data go through save and read; tests
// about objects already held call the group reader directly on an opened group. Between the two,
// change() can alter a saved file by hand to give the reader input the writer would not produce.
// The lists are shared state, so a test that builds a second set of objects frees the first one
// itself.
class DrawingObjectsProjectTest : public ProjectRoundTripTest {
 protected:
  DrawingObjectsProjectTest() : ProjectRoundTripTest("drawing") {}
  void dropObjects() override { mwFreeAllDrawingObjects(); }
  void installObjects() override {
    mwInitDrawingDefaults(2);
    daInstallProjectGroups();
  }
  static const DrawingList& lines() { return mwDrawingList(DrawingListKind::Lines); }
  static const DrawingList& shapes() { return mwDrawingList(DrawingListKind::Shapes); }
  static const DrawingList& texts() { return mwDrawingList(DrawingListKind::Texts); }
  // The vertices are appended in the order given, so kArrowAtEnd means the last point of the list.
  // The returned reference is to the object in the global list, not to a copy.
  static DrawingObject& line(std::vector<Point3d> points, int arrow) {
    DrawingObject& l = mwAddDrawingObject(kDrawingLine);
    for (const Point3d& p : points) l.vertices.push_back({p, 0});
    l.arrowType = arrow;
    return l;
  }
  // Opens the saved file's "Drawing Objects" group for writing, and runs the change on the group
  // named within it.
  void change(const std::string& file, const char* group, const std::function<void(hid_t)>& edit) {
    // The project code must let go of the file first: HDF5 refuses to open for writing a file that
    // is still open read-only in the same process.
    daUnlockProjectFiles();
    zqCloseAllFiles();
    const H5Handle h5(H5Fopen(file.c_str(), H5F_ACC_RDWR, H5P_DEFAULT), H5Fclose);
    // A failed ASSERT leaves only this helper, not the test that called it; the failure is still
    // recorded.
    ASSERT_TRUE(h5.valid());
    const H5Handle drawing(H5Gopen2(h5.get(), "Drawing Objects", H5P_DEFAULT), H5Gclose);
    const H5Handle kind(H5Gopen2(drawing.get(), group, H5P_DEFAULT), H5Gclose);
    ASSERT_TRUE(kind.valid());
    // The handles are locals and are destroyed in reverse order, group before file, so the file is
    // released by the time the caller reads it again.
    edit(kind.get());
  }
};

TEST_F(DrawingObjectsProjectTest, ObjectsComeBackWithTheArrowHeadAtTheSameEnd) {
  line({{0, 0, 1}, {10, 0, 1}, {10, 5, 1}}, kArrowAtEnd);
  line({}, kArrowNone);  // a line without vertices is not stored
  DrawingObject& box = mwAddDrawingObject(kDrawingRectangle);
  // Each corner gets its own coordinates, so a swapped or shifted corner would show: corner 3
  // becomes (4.5, -6, 3).
  for (int k = 0; k < 4; ++k) box.corners[k] = {k * 1.5, -k * 2.0, 3};
  box.fillPattern = 5;
  box.theta = 30, box.alpha = 45;
  box.line.SetAll(1, 0x0000FF, 2, 1);
  mwAddDrawingObject(kDrawingOval).corners[2] = {7, 7, 7};
  DrawingObject& label = mwAddDrawingObject(kDrawingText);
  label.text = "well field";
  label.anchor = {4, 5, 6};
  label.font = 0;
  drFont font;
  font.height = -13, font.weight = 700, font.italic = 1, font.faceName = "Serif";
  DrawingObject& titled = mwAddDrawingObject(kDrawingText);
  titled.text = "title";
  // Fonts are held by number. The number after the read need not be the one given here, so the
  // check below looks the font up and compares its properties.
  titled.font = drNewFont(font);
  ASSERT_TRUE(save(path("drawing.gpr")));
  ASSERT_TRUE(read(path("drawing.gpr")));

  ASSERT_EQ(lines().size(), 1u);
  const DrawingObject& l = *lines().front();
  ASSERT_EQ(l.vertices.size(), 3u);
  // Stored as (0,0), (10,0), (10,5), the line is read as (10,5), (10,0), (0,0). The arrow flag has
  // to flip with it, or the head would move to (0,0).
  EXPECT_EQ(l.vertices.front().at.y, 5) << "the vertices come back reversed";
  EXPECT_EQ(l.vertices.back().at.x, 0);
  EXPECT_EQ(l.arrowType, kArrowAtStart) << "stored as 2: the head stays at the point (10, 5)";
  ASSERT_EQ(shapes().size(), 2u);
  // The shape is picked by its kind, so this test does not depend on the list order, which the
  // next one covers.
  const DrawingObject* rectangle = shapes().front()->kind == kDrawingRectangle ? shapes().front().get() : shapes().back().get();
  EXPECT_EQ(rectangle->corners[3].x, 4.5);
  EXPECT_EQ(rectangle->corners[3].y, -6);
  EXPECT_EQ(rectangle->fillPattern, 5);
  EXPECT_EQ(rectangle->theta, 30);
  EXPECT_EQ(rectangle->alpha, 45);
  EXPECT_EQ(rectangle->line.GetColorRef(), 0x0000FFu);
  EXPECT_EQ(rectangle->line.width, 2);
  ASSERT_EQ(texts().size(), 2u);
  for (const auto& t : texts()) {
    if (t->text == "well field") {
      EXPECT_EQ(t->font, 1) << "stock fonts 0 and 1 are both stored as 1";
      EXPECT_EQ(t->anchor.z, 6);
    } else {
      const drFont* back = drGetFont(t->font);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->faceName, "Serif");
      EXPECT_EQ(back->weight, 700);
      EXPECT_EQ(back->italic, 1);
      EXPECT_EQ(back->height, -13);
    }
  }
}

// The order of each list is the stacking the user arranges (Move to Front, Move to Back): a save and
// a reopen keep it.
TEST_F(DrawingObjectsProjectTest, EachListComesBackInTheOrderItWasSavedIn) {
  for (const char* name : {"a", "b", "c"}) mwAddDrawingObject(kDrawingText).text = name;
  line({{1, 0, 0}, {2, 0, 0}}, kArrowNone);
  line({{3, 0, 0}, {4, 0, 0}}, kArrowNone);
  mwAddDrawingObject(kDrawingRectangle);
  mwAddDrawingObject(kDrawingOval);
  auto textOrder = [] {
    std::string order;
    for (const auto& t : texts()) order += t->text;
    return order;
  };
  // The order is taken from the list itself, not assumed to be "abc", because a new object need
  // not go to the back.
  const std::string saved = textOrder();
  ASSERT_TRUE(save(path("order.gpr")));
  ASSERT_TRUE(read(path("order.gpr")));
  EXPECT_EQ(textOrder(), saved);
  ASSERT_EQ(lines().size(), 2u);
  // The second line runs from x = 3 to x = 4 and its vertices come back reversed, so its first x
  // is 4; the other line would give 2.
  EXPECT_EQ(lines().front()->vertices.front().at.x, 4) << "the line made last is still first";
  ASSERT_EQ(shapes().size(), 2u);
  EXPECT_EQ(shapes().front()->kind, kDrawingOval);
}

// A read of the group replaces the project's objects: nothing of them stays beside what was stored,
// and an empty group leaves none.
TEST_F(DrawingObjectsProjectTest, AReadReplacesTheProjectsObjectsByThoseStored) {
  struct Case {
    const char* name;
    std::size_t lines, texts;
  } cases[] = {{"nothing stored", 0, 0}, {"a line and a text stored", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous pass read or left behind, so that the file holds just this case's
    // objects.
    mwFreeAllDrawingObjects();
    for (std::size_t k = 0; k < c.lines; ++k) line({{0, 0, 0}, {1, 0, 0}}, kArrowNone);
    for (std::size_t k = 0; k < c.texts; ++k) mwAddDrawingObject(kDrawingText).text = "stored";
    ASSERT_TRUE(save(path("replace.gpr")));
    mwFreeAllDrawingObjects();
    // These objects differ from the stored ones: three vertices against two, "held" against
    // "stored", and a rectangle where no shape is stored. Any left over would show in the checks
    // below.
    line({{5, 5, 5}, {6, 6, 6}, {7, 7, 7}}, kArrowNone);
    mwAddDrawingObject(kDrawingRectangle);
    mwAddDrawingObject(kDrawingText).text = "held";
    daUnlockProjectFiles();
    zqCloseAllFiles();
    const H5Handle h5(H5Fopen(path("replace.gpr").c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), H5Fclose);
    const H5Handle drawing(H5Gopen2(h5.get(), "Drawing Objects", H5P_DEFAULT), H5Gclose);
    ASSERT_TRUE(drawing.valid()) << "the group is written also when it is empty";
    // The group reader is called directly, so removing the held objects is its own work and not
    // that of a wider project read.
    ASSERT_TRUE(daiReadHdf5DrawingObjects(drawing.get()));
    EXPECT_TRUE(shapes().empty());
    ASSERT_EQ(lines().size(), c.lines);
    if (c.lines) {
      EXPECT_EQ(lines().front()->vertices.size(), 2u);
    }
    ASSERT_EQ(texts().size(), c.texts);
    if (c.texts) {
      EXPECT_EQ(texts().front()->text, "stored");
    }
  }
}

TEST_F(DrawingObjectsProjectTest, FontTextsThatBreakOffGiveStockFontTwo) {
  struct Case {
    const char* text;
    // Numbers 0 to 2 are taken as stock fonts. "12 7" starts with a valid number but ends before a
    // full font description, so it falls back to 2, as does the negative number.
    int font;
  } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"12 7", 2}, {"", 2}, {"-1", 2}};
  for (const Case& c : cases) EXPECT_EQ(daiFontFromText(c.text), c.font) << c.text;
}

TEST_F(DrawingObjectsProjectTest, ATextWithoutFontStringTakesStockFontTwo) {
  DrawingObject& t = mwAddDrawingObject(kDrawingText);
  t.text = "x";
  // Font 1 is set so that a result of 2 can only come from the fallback, not from the value saved.
  t.font = 1;
  ASSERT_TRUE(save(path("text.gpr")));
  change(path("text.gpr"), "Text", [](hid_t group) { zqRemoveDataset(group, "Font String"); });
  ASSERT_TRUE(read(path("text.gpr")));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts().front()->font, 2);
}

TEST_F(DrawingObjectsProjectTest, AVertsColumnOneShortIsRefusedAndTheProjectsLinesStay) {
  line({{0, 0, 0}, {1, 1, 0}}, kArrowNone);
  line({{5, 5, 0}, {6, 6, 0}}, kArrowNone);
  ASSERT_TRUE(save(path("lines.gpr")));
  change(path("lines.gpr"), "Lines", [](hid_t group) {
    zqRemoveDataset(group, "Verts");
    // Verts holds a vertex count for each line. Two lines are stored but only one count is left,
    // so the second line has none.
    const int shorter[] = {2};
    zqWriteIntArray(group, "Verts", 1, shorter, -1);
  });
  mwFreeAllDrawingObjects();
  // Three vertices tell this line from the stored ones, which have two. A reader that cleared the
  // list before checking the columns would lose it.
  line({{9, 9, 9}, {8, 8, 8}, {7, 7, 7}}, kArrowNone);
  const H5Handle h5(H5Fopen(path("lines.gpr").c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), H5Fclose);
  const H5Handle drawing(H5Gopen2(h5.get(), "Drawing Objects", H5P_DEFAULT), H5Gclose);
  EXPECT_FALSE(daiReadHdf5DrawingObjects(drawing.get()));
  ASSERT_FALSE(ui.messages.empty());
  // The message has to name the column that does not fit, not merely report a failure.
  EXPECT_NE(ui.messages.back().text.find("\"Verts\""), std::string::npos) << ui.messages.back().text;
  ASSERT_EQ(lines().size(), 1u) << "the project's line stays";
  EXPECT_EQ(lines().front()->vertices.size(), 3u);
}

}  // namespace
