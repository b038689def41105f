// The open plots on file: binary plot files of cards (an empty one, an unknown card between two
// plots, a damaged snapshot size) and the project's group "Plots" through a save and a read.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "io/datafiles/plots/PlotFiles.h"
#include "io/project/OpenFile.h"
#include "io/project/groups/ProjectCardReaders.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "io/project/kinds/FileKinds.h"
#include "plots/widget/EPlot.h"
#include "plots/widget/PlotList.h"
#include "support/ProjectRoundTrip.h"
#include "wingui/output/PlotWindowRegistry.h"
#include "zopa/ZopaFile.h"

namespace {

// A chart in a plot window, without a screen: the registry knows the window by the plot's id.
struct FakePlotWindow : EPlotChartWindow, wnPlotWindow {
  // Owned by the window, so a pointer to it is valid for as long as the window object lives.
  EPlotChart chart;
  std::string text;
  wnRect rect{10, 20, 300, 200};
  // key holds the plot's id from the request and id the window's own running number; the closer
  // passes the same pair to take the window out of the registry.
  int key = 0, id = 0;
  EPlotChart& Chart() override { return chart; }
  std::string title() const override { return text; }
  void setTitle(const std::string& t) override { text = t; }
  bool isShown() const override { return true; }
  void setShown(bool) override {}
  wnRect frameRect() const override { return rect; }
  void moveTo(const wnRect& r) override { rect = r; }
  int requestClose() override { return 1; }
};

class PlotFilesTest : public ProjectRoundTripTest {
 protected:
  PlotFilesTest() : ProjectRoundTripTest("plots") {}
  void dropObjects() override { plCloseAllPlots("Plots All"); }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallProjectCardReaders();
    // The callback captures this, so it must not outlive the fixture; TearDown clears it. The
    // caller gets a plain pointer while windows keeps ownership, and the unique_ptr keeps each
    // address stable when the vector grows.
    plSetChartFactory([this](const plChartRequest& request) -> EPlotChartWindow* {
      auto& window = *windows.emplace_back(std::make_unique<FakePlotWindow>());
      // The number is the vector's size after the insertion, so the first window is 1. Closed
      // windows stay in the vector, so after 1 and 2 have closed the next is still 3 and no number
      // is used twice.
      window.text = request.title, window.key = request.plotId, window.id = int(windows.size());
      wnRegisterPlotWindow(&window, window.id, window.key, false);
      return &window;
    });
    // The downcast is valid only because every chart window here comes from the factory above. The
    // object itself is not deleted, only taken out of the registry and reported as closed.
    plSetChartWindowCloser([](EPlotChartWindow* chart) {
      auto* window = static_cast<FakePlotWindow*>(chart);
      wnForgetPlotWindow(window->key, window->id);
      plChartWindowClosed(chart);
    });
    plRegisterCloseHandler(false);
  }
  // The base teardown runs first, while the hooks are still set; they are cleared afterwards,
  // before the fixture and its windows are destroyed.
  void TearDown() override {
    ProjectRoundTripTest::TearDown();
    plSetChartFactory({});
    plSetChartWindowCloser({});
    wnSetPlotCloseCallback({});
    wnResetPlotWindows();
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }
  // Needs a plot whose chart window is open, because the pointer is dereferenced unchecked.
  static FakePlotWindow& windowOf(const EPlot& plot) { return *static_cast<FakePlotWindow*>(plot.ChartWindow()); }

  // A plot as its cards: begin, id, type name, window (rectangle, title, snapshot), end.
  static void writePlot(std::ostream& out, const std::string& title, const wnRect& r, int snapshotSize = -1) {
    // This chart serves only to produce snapshot bytes: one subset of two points, 1.5 and 2.5.
    EPlotChart chart;
    chart.SetStringProperty(PLOT_TITLE, title);
    chart.SetIntProperty(PLOT_NUM_SUBSETS, 1);
    chart.SetIntProperty(PLOT_NUM_POINTS, 2);
    chart.SetRealArray(PLOT_Y_VALUES, {1.5, 2.5});
    const std::vector<unsigned char> snapshot = chart.StoreChart();
    // Card 10 begins the plot and card 20 announces its id, here 7. Each plot written gets this
    // same id, so a file with two plots also tests that equal ids do not merge them.
    for (int card : {10, 20, 7}) plWriteInt(out, card);
    plWriteInt(out, 30);
    plWriteString255(out, "Generic");
    plWriteInt(out, 40);
    // The rectangle goes out as edges, not as a size: {50, 60, 250, 150} is written as 50, 60,
    // 300, 210, and the reader has to subtract to get the height of 150 back.
    for (int v : {r.x, r.y, r.x + r.width, r.y + r.height}) plWriteInt(out, v);
    plWriteString255(out, title);
    // Only the announced size can be changed; the bytes that follow are the whole snapshot either
    // way. A negative argument means the true size.
    plWriteInt(out, snapshotSize >= 0 ? snapshotSize : int(snapshot.size()));
    out.write(reinterpret_cast<const char*>(snapshot.data()), std::streamsize(snapshot.size()));
    // Card 50 ends the plot, not the file. The caller adds card 60 after the last plot.
    plWriteInt(out, 50);
  }

  std::vector<std::unique_ptr<FakePlotWindow>> windows;
};

// The files are read one after another without closing anything, so the plot counts add up: 0,
// then 2, then 3.
TEST_F(PlotFilesTest, BinaryFilesReadTheirPlotsAndReportWhatTheyCannot) {
  const std::string onlyEnd = path("end.plt"), unknown = path("unknown.plt"), damaged = path("damaged.plt");
  {
    // The inner block closes the stream, so that everything is on disk before the reader opens the
    // file.
    std::ofstream out(onlyEnd, std::ios::binary);
    plWriteInt(out, 60);
  }
  {
    std::ofstream out(unknown, std::ios::binary);
    writePlot(out, "Heads", {5, 6, 200, 100});
    plWriteInt(out, 99);
    writePlot(out, "Flows", {50, 60, 250, 150});
    plWriteInt(out, 60);
  }
  {
    std::ofstream out(damaged, std::ios::binary);
    writePlot(out, "Heads", {5, 6, 200, 100}, 1 << 30);  // more than the file holds
  }
  EXPECT_TRUE(plReadPlotFile(onlyEnd));
  EXPECT_TRUE(plPlotList().Plots().empty());
  EXPECT_TRUE(messages().empty());

  // No plot is open yet, so no question about replacing plots comes up and the unknown card's
  // message is the only one.
  EXPECT_TRUE(plReadPlotFile(unknown));
  ASSERT_EQ(plPlotList().Plots().size(), 2u);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Unknown Plot File Card - \"99\""}));
  const EPlot& second = *plPlotList().Plots()[1];
  EXPECT_EQ(second.Chart()->title, "Flows");
  EXPECT_EQ(second.GetDoubleArray(PLOT_Y_VALUES), (std::vector<double>{1.5, 2.5}));
  EXPECT_EQ(windowOf(second).rect.x, 50);
  EXPECT_EQ(windowOf(second).rect.height, 150);

  ui.messages.clear();
  // Must be queued before the read, since the question is asked inside it now that two plots are
  // open.
  ui.queueAnswer(7);  // "Replace existing plots?": no
  // Damage inside a file is reported by message while the result stays true; a file that is
  // missing gives false, as the last check shows.
  EXPECT_TRUE(plReadPlotFile(damaged));
  EXPECT_EQ(plPlotList().Plots().size(), 3u) << "the open plots and the damaged one's stay";
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().front(), "Replace existing plots?");
  EXPECT_EQ(messages().back(), "There was a problem with the plot file.");

  EXPECT_FALSE(plReadPlotFile(path("missing.plt")));
}

TEST_F(PlotFilesTest, FileOpenOfAPlotFileAddsItsPlots) {
  const std::string file = path("opened.plt");
  {
    std::ofstream out(file, std::ios::binary);
    writePlot(out, "Heads", {5, 6, 200, 100});
    plWriteInt(out, 60);
  }
  ASSERT_TRUE(daReadFileByType(file, daGetFileKind(file), "opened.plt", path(""), OPEN_NO_RECENT_FILE));
  ASSERT_EQ(plPlotList().Plots().size(), 1u);
  EXPECT_EQ(plPlotList().Plots()[0]->Chart()->title, "Heads");
  EXPECT_TRUE(messages().empty());
}

TEST_F(PlotFilesTest, AProjectKeepsItsPlotsAndOneWithoutPlotsHasNoGroup) {
  // Saved before any plot exists, so the file shows what a project without plots leaves out.
  ASSERT_TRUE(save(path("empty.h5")));
  {
    hid_t file = -1;
    xfOpenFile(path("empty.h5").c_str(), false, &file);
    ASSERT_GE(file, 0);
    // H5Lexists gives 0 for a missing link and a negative value for a failure, so comparing with 0
    // also rules out a failed query.
    EXPECT_EQ(H5Lexists(file, "Plots", H5P_DEFAULT), 0);
    H5Fclose(file);
  }
  auto* heads = new EPlot(PLOT_KIND_XY, "Heads");
  heads->SetTitle("Heads at the wells");
  // Set on the fake window directly, as if the user had moved it; the save has to fetch the
  // rectangle from the window.
  windowOf(*heads).rect = {40, 30, 320, 240};
  auto* flows = new EPlot(PLOT_KIND_XY, "Flows");
  flows->SetIntProperty(PLOT_NUM_SUBSETS, 1);
  flows->SetIntProperty(PLOT_NUM_POINTS, 3);
  flows->Chart()->SetRealArray(PLOT_Y_VALUES, {3.0, 1.0, 2.0});
  ASSERT_TRUE(save(path("two.h5")));
  ASSERT_TRUE(read(path("two.h5")));
  // Two plots and not four: those from before the read are gone, so heads and flows must not be
  // used any more and the checks take fresh references from the list.
  ASSERT_EQ(plPlotList().Plots().size(), 2u);
  const EPlot& first = *plPlotList().Plots()[0];
  EXPECT_EQ(first.Chart()->title, "Heads at the wells");
  EXPECT_EQ(windowOf(first).rect.x, 40);
  EXPECT_EQ(windowOf(first).rect.width, 320);
  EXPECT_EQ(windowOf(first).rect.height, 240);
  EXPECT_EQ(plPlotList().Plots()[1]->GetDoubleArray(PLOT_Y_VALUES), (std::vector<double>{3.0, 1.0, 2.0}));
}

}  // namespace
