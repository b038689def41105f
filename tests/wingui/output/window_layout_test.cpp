/*
 * Checks window placement and the plot window registry against in-memory fakes, so no real window
 * is needed. The layout tests turn template edges into pixel rectangles, then let the arranger
 * take ids and the client size from a fake host that records each placement. The registry tests
 * open windows through the fixture's factory and reach them by key or id. Both services keep
 * global state, which the tests using it reset before and after.
 */
#include <gtest/gtest.h>

#include <map>

#include "wingui/output/PlotWindowRegistry.h"
#include "wingui/output/WindowLayout.h"

namespace {

TEST(WindowLayout, TemplateEdgesOnAnAxis) {
  const struct {
    const char* name;
    // Edges come as top, bottom, left, right, but the result is x, y, width, height. From 10000 to
    // 20000 an edge is a fraction of the axis: 15000 on a height of 600 gives 300. On a width of
    // 800, -50 and 20050 both give 750, and 10003 gives 0.24, cut to 0.
    wnLayoutTemplate t;
    wnRect expected;
  } cases[] = {
      {"top half", {10000, 15000, 10000, 20000}, {0, 0, 800, 300}},
      {"pixels from the near edge", {10, 110, 20, 220}, {20, 10, 200, 100}},
      {"negative right", {0, 100, 0, -50}, {0, 0, 750, 100}},
      {"above 20000 right", {0, 100, 0, 20050}, {0, 0, 750, 100}},
      {"fraction truncated", {10001, 20000, 10000, 10003}, {0, 0, 0, 600}},
  };
  for (const auto& c : cases) {
    const wnRect r = wnTemplateRect(c.t, 800, 600);
    EXPECT_EQ(r.x, c.expected.x) << c.name;
    EXPECT_EQ(r.y, c.expected.y) << c.name;
    EXPECT_EQ(r.width, c.expected.width) << c.name;
    EXPECT_EQ(r.height, c.expected.height) << c.name;
  }
}

struct FakeMdi {
  // Last rectangle and show flag per id; a window the arranger skips gets no entry.
  std::map<int, std::pair<wnRect, bool>> placed;
  // The last callback captures this, so the object must outlive any arranging done through the
  // host.
  void install() {
    wnSetLayoutHost({[] { return std::vector<int>{1000, 1040, 7}; },
                     [](int* w, int* h) {
                       *w = 800;
                       *h = 600;
                     },
                     [this](int id, const wnRect& r, bool show) { placed[id] = {r, show}; }});
  }
};

TEST(WindowLayout, ArrangeUsesTheModesTemplatesAndRepeatsTheLastMode) {
  wnResetWindowLayout();
  FakeMdi mdi;
  mdi.install();
  wnArrangeWindows(0);
  EXPECT_TRUE(mdi.placed.empty()) << "no templates, nothing moves";

  wnAddLayoutTemplate(kGraphWinTemplate, 1000, {0, 300, 0, 400});
  wnAddLayoutTemplate(kCustomDialogTemplate, 10000, {10000, 20000, 10000, 20000});
  wnAddLayoutTemplate(kCustomDialogTemplate, 7, {0, 10, 0, 10});
  EXPECT_EQ(wnArrangeWindows(1), 1);
  ASSERT_EQ(mdi.placed.size(), 2u) << "1040 has no template of its own in mode 1";
  // Of the three templates only the one stored under 10000 can give 800: the other right edges are
  // 400 and 10.
  EXPECT_EQ(mdi.placed[1000].first.width, 800);
  EXPECT_FALSE(mdi.placed[1000].second) << "window 1000 is hidden in mode 1";
  EXPECT_TRUE(mdi.placed[7].second);

  // Cleared so that the 800 checked next must come from a new placement.
  mdi.placed.clear();
  wnArrangeWindows(-1);
  EXPECT_EQ(mdi.placed[1000].first.width, 800) << "-1 repeats mode 1";
  mdi.placed.clear();
  wnArrangeWindows(0);
  EXPECT_EQ(mdi.placed[1000].first.width, 400);
  EXPECT_TRUE(mdi.placed[1000].second);
  wnResetWindowLayout();
}

class FakePlotWindow : public wnPlotWindow {
 public:
  explicit FakePlotWindow(std::string title) : title_(std::move(title)) {}
  std::string title() const override { return title_; }
  void setTitle(const std::string& text) override { title_ = text; }
  bool isShown() const override { return shown_; }
  void setShown(bool show) override { shown_ = show; }
  wnRect frameRect() const override { return rect_; }
  void moveTo(const wnRect& rect) override { rect_ = rect; }
  int requestClose() override { return ++closeRequests; }
  int closeRequests = 0;

 private:
  std::string title_;
  bool shown_ = true;
  wnRect rect_;
};

class PlotWindowRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wnResetPlotWindows();
    wnSetPlotWindowFactory([this](const wnPlotWindowData& data, int, bool, int* id) -> wnPlotWindow* {
      if (data.title == "refuse") return nullptr;
      windows.push_back(std::make_unique<FakePlotWindow>(data.title));
      *id = 100 + static_cast<int>(windows.size());
      // The fixture keeps ownership and hands out a bare pointer; TearDown resets the registry
      // while the windows still exist.
      return windows.back().get();
    });
  }
  void TearDown() override { wnResetPlotWindows(); }
  std::vector<std::unique_ptr<FakePlotWindow>> windows;
};

TEST_F(PlotWindowRegistryTest, OneWindowPerKeyOfEitherKind) {
  const int mdi = wnOpenPlotWindow({"Heads"}, 5, false);
  // Key 5 is taken, so its id comes back although title and kind differ, and no second window is
  // made.
  EXPECT_EQ(wnOpenPlotWindow({"Again"}, 5, true), mdi);
  const int top = wnOpenPlotWindow({"Flows"}, 6, true);
  EXPECT_NE(top, mdi);
  EXPECT_EQ(windows.size(), 2u);
  EXPECT_EQ(wnOpenPlotWindow({"refuse"}, 8, false), 0);
  EXPECT_EQ(wnFindPlotWindow(8), 0);

  for (int key : {5, 6}) {  // the top kind is measured and moved like the MDI kind
    EXPECT_EQ(wnMovePlotWindow(key, {1, 2, 30, 40}), 1);
    wnRect r;
    ASSERT_EQ(wnGetPlotWindowRect(key, &r), 1);
    EXPECT_EQ(r.width, 30);
    EXPECT_EQ(wnShowPlotWindow(key, false), 1);
    EXPECT_EQ(wnIsPlotWindowVisible(key), 0);
  }
  std::string title;
  EXPECT_EQ(wnSetPlotWindowTitle(6, "Flow budget"), 0);
  EXPECT_EQ(wnGetPlotWindowTitle(6, &title), 11);
  EXPECT_EQ(title, "Flow budget");

  // For an unknown key the title, show and visibility calls give -1, but the two rectangle calls
  // give 0.
  for (int key : {9}) {
    wnRect r;
    EXPECT_EQ(wnGetPlotWindowTitle(key, &title), -1);
    EXPECT_EQ(wnShowPlotWindow(key, true), -1);
    EXPECT_EQ(wnIsPlotWindowVisible(key), -1);
    EXPECT_EQ(wnGetPlotWindowRect(key, &r), 0);
    EXPECT_EQ(wnMovePlotWindow(key, r), 0);
  }
  EXPECT_EQ(wnClosePlotWindow(top), 1);
  EXPECT_EQ(wnClosePlotWindow(999), -1);
}

TEST_F(PlotWindowRegistryTest, ForgettingCallsTheHookAndUnlinks) {
  std::vector<std::pair<int, int>> forgotten;
  EXPECT_FALSE(ouSetGuiCallback([&](int key, int id) { forgotten.push_back({key, id}); }));
  const int mdi = wnOpenPlotWindow({"a"}, 5, false);
  const int top = wnOpenPlotWindow({"b"}, 6, true);
  wnSetPlotWindowPartner(top, 77);
  EXPECT_EQ(wnGetPlotWindowPartner(top), 77);
  wnForgetPlotWindow(5, mdi);
  wnForgetPlotWindow(6, -1);  // top-level windows are unlinked by key
  EXPECT_EQ(wnFindPlotWindow(5), 0);
  EXPECT_EQ(wnFindPlotWindow(6), 0);
  ASSERT_EQ(forgotten.size(), 2u);
  EXPECT_EQ(forgotten[0], std::make_pair(5, mdi));
  // Installing an empty hook also drops the one that refers to the local list.
  EXPECT_TRUE(ouSetGuiCallback({})) << "the previous hook comes back";
}

}  // namespace
