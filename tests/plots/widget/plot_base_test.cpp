// The plot base over its chart: ids and titles, the plot list's change flags and closing, the
// right-click menus of the base, bar and live plots, the legend, display defaults, and the chart
// events that drag points and draw rubber lines.
#include <fstream>
#include <string>
#include <vector>

#include "plots/widget/EPlotBar.h"
#include "plots/widget/EPlotRealtime.h"
#include "plots/widget/PlotDialogHooks.h"
#include "plots/widget/PlotMenu.h"
#include "plots/widget/PlotTestCharts.h"

namespace {

// The menu as text: captions, "-" for a separator, "<" and ">" around a submenu.
std::vector<std::string> captions(EPlot& plot) {
  std::vector<std::string> out;
  for (const plMenuLine& line : plot.MenuLines()) {
    switch (line.kind) {
      case plMenuLine::Item:
        out.push_back(line.text);
        break;
      case plMenuLine::Separator:
        out.push_back("-");
        break;
      case plMenuLine::SubmenuBegin:
        out.push_back("<" + line.text);
        break;
      case plMenuLine::SubmenuEnd:
        out.push_back(">");
        break;
    }
  }
  return out;
}

// Gives the number that RunMenuItem and the test window's menuChoice take, so the menu must be
// built first. Submenu headings are not matched, and an unknown caption gives 0.
int numberOf(EPlot& plot, const std::string& caption) {
  for (const plMenuLine& line : plot.MenuLines())
    if (line.kind == plMenuLine::Item && line.text == caption) return line.number;
  return 0;
}

// An unknown caption gives -1, because 0 is a real answer: an item neither grayed nor checked.
int flagsOf(EPlot& plot, const std::string& caption) {
  for (const plMenuLine& line : plot.MenuLines())
    if (line.kind == plMenuLine::Item && line.text == caption) return line.flags;
  return -1;
}

// Records the change notifications it gets.
class RecordingPlot : public EPlot {
 public:
  // The list is borrowed and can be shared by several plots, which is how the order between them
  // shows. It must outlive them.
  explicit RecordingPlot(std::vector<int>* order) : EPlot(PLOT_KIND_XY, ""), m_order(order) {}
  void OnDataChanged(const plChangeFlags& flags, void*) override {
    m_order->push_back(PlotId());
    last = flags;
  }
  plChangeFlags last;

 private:
  std::vector<int>* m_order;
};

// A plot whose points can be dragged in y.
class DraggablePlot : public EPlot {
 public:
  DraggablePlot() : EPlot(PLOT_KIND_XY, "") {}
  void OnClick(int, int, double, double, bool* drag, bool* line) override {
    *drag = dragOnClick;
    *line = lineOnClick;
  }
  // Allows the drag but frees y alone, so the x of a dragged point has to stay put.
  bool CanMovePoint(int, int, double, double, const plPoint2&, bool* moveX, bool* moveY) override {
    *moveX = false;
    *moveY = true;
    return true;
  }
  void OnPointMoved(int subset, int point, double, double, const plPoint2& current) override {
    moved = {subset, point};
    movedTo = current;
  }
  void OnLineDrawn(int count, const plPoint2* points) override { line.assign(points, points + count); }
  bool dragOnClick = true, lineOnClick = false;
  // No test drags a point with index -2, so an untouched pair shows that OnPointMoved was not
  // called.
  std::pair<int, int> moved{-2, -2};
  plPoint2 movedTo;
  std::vector<plPoint2> line;
};

// HandleChartEvent is given a code and no position, so the mouse must be placed on the chart
// before the event is sent.
void mouseAt(EPlot& plot, int x, int y) { plot.Chart()->SetIntArray(PLOT_MOUSE, {x, y}); }

}  // namespace

TEST_F(PlotTest, IdsCountFromOneAndRestartAfterAllPlotsClose) {
  std::vector<EPlot*> plots;
  for (int i = 0; i < 3; ++i) plots.push_back(new EPlot(PLOT_KIND_XY, ""));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(plots[std::size_t(i)]->PlotId(), i + 1);
    EXPECT_EQ(windows[std::size_t(i)]->request.title, "Plot " + std::to_string(i + 1));
  }
  // A title of its own replaces the default one but still uses up number 4, which is why the plot
  // made after the closing gets 5.
  new EPlot(PLOT_KIND_XY, "Heads");
  EXPECT_EQ(windows.back()->request.title, "Heads");

  plCloseAllPlots("Generic");  // every plot here is of the base type
  EXPECT_TRUE(plPlotList().Plots().empty()) << "closing a window deletes its plot";
  EXPECT_EQ((new EPlot(PLOT_KIND_XY, ""))->PlotId(), 5) << "only \"Plots All\" restarts the counter";
  plCloseAllPlots("Plots All");
  EXPECT_TRUE(plPlotList().Plots().empty());
  auto* next = new EPlot(PLOT_KIND_XY, "");
  EXPECT_EQ(next->PlotId(), 1);
  EXPECT_EQ(windows.back()->request.title, "Plot 1");

  // The id passed in is used as it stands instead of the next number, so the counter keeps the 1
  // that the plot before took.
  EPlot inDialog(PLOT_KIND_XY, "preview", 4474, nullptr, 1009);
  EXPECT_EQ(inDialog.PlotId(), 4474);
  EXPECT_EQ(windows.back()->request.controlId, 1009);
  EXPECT_EQ(plPlotList().counter, 1) << "a chart in a dialog leaves the counter alone";
}

// Codes 0, 21 and 34 set the bit of their own number; 35, 37 and 41 set groups. The count fixes
// the size of the set, while the listed bits are checked by position: 35 sets 27 bits, of which
// three are named. A refused code returns false and still clears the flags.
TEST(PlotChangeFlags, CodesSetTheirBitsAndOutOfRangeCodesAreRefused) {
  struct Case {
    int code;
    bool accepted;
    std::size_t bits;
    std::vector<std::size_t> set;
  };
  const Case cases[] = {
      {0, true, 1, {0}},        {21, true, 1, {21}},      {34, true, 1, {34}}, {35, true, 27, {0, 25, 35}},
      {37, true, 2, {0, 1}},    {41, true, 2, {8, 9}},    {36, false, 0, {}},  {42, false, 0, {}},
      {-1, false, 0, {}},
  };
  for (const Case& c : cases) {
    plChangeFlags flags;
    flags.set(3);  // stale bits must not survive
    EXPECT_EQ(plChangeFlagsOf(c.code, &flags), c.accepted) << c.code;
    EXPECT_EQ(flags.count(), c.bits) << c.code;
    for (std::size_t bit : c.set) EXPECT_TRUE(flags.test(bit)) << c.code << " bit " << bit;
  }
}

TEST_F(PlotTest, NotificationsReachEveryPlotInListOrderAndRefusedCodesReachNone) {
  // Declared before the plots that write to it, so it is destroyed after them. Its size staying at
  // 2 after the refused code means that neither plot was called again.
  std::vector<int> order;
  RecordingPlot first(&order), second(&order);
  EXPECT_TRUE(plNotifyChanged(35, nullptr));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(second.last.count(), 27u);
  EXPECT_FALSE(plNotifyChanged(36, nullptr));
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(PlotTest, WithoutPlotsChartEventsAndSelectionsDoNothing) {
  TestChartWindow stray;
  EXPECT_EQ(plHandleChartEvent(3954, &stray), 0);
  EXPECT_EQ(plHandleChartEvent(3954, nullptr), 0);
  plSelectPointAll(-1);
  // The result tells whether a plot took the event: it needs both a window that a plot owns and a
  // known code, so 1234 gives 0 even on the plot's own window.
  EPlot plot(PLOT_KIND_XY, "");
  EXPECT_EQ(plHandleChartEvent(3954, &stray), 0) << "a chart no plot owns";
  EXPECT_EQ(plHandleChartEvent(3954, plot.ChartWindow()), 1);
  EXPECT_EQ(plHandleChartEvent(1234, plot.ChartWindow()), 0);
}

// The order comes from the builder, not from the mask, and separators belong to groups: the legend
// and the first group end with one, while the values item alone has none.
TEST_F(PlotTest, MenusFollowTheirBitsInOrder) {
  struct Case {
    const char* name;
    unsigned mask;
    std::vector<std::string> menu;
  };
  const Case cases[] = {
      {"legend", PLOT_MENU_LEGEND, {"<&Legend", "None", "-", "Top", "Bottom", "Left", "Right", ">", "-"}},
      {"frame and export", PLOT_MENU_FRAME | PLOT_MENU_EXPORT, {"&Frame Plot", "-", "&Export/Print..."}},
      {"first group", PLOT_MENU_DATA | PLOT_MENU_DEFAULTS, {"Plot Data...", "&Set As Display Defaults", "-"}},
      {"values alone", PLOT_MENU_VALUES, {"&View Values..."}},
      {"all",
       PLOT_MENU_ALL,
       {"Plot Data...", "&Display Options...", "&Axis Titles...", "&Set As Display Defaults", "-", "<&Legend", "None",
        "-", "Top", "Bottom", "Left", "Right", ">", "-", "&Frame Plot", "&Maximize Plot", "-", "&View Values...",
        "&Export/Print..."}},
  };
  EPlot plot(PLOT_KIND_XY, "");
  for (const Case& c : cases) {
    // One plot serves the whole table, so BuildMenu has to replace the previous menu; items left
    // from an earlier mask would appear in the captions.
    plot.BuildMenu(c.mask);
    EXPECT_EQ(captions(plot), c.menu) << c.name;
  }
  plot.BuildMenu(PLOT_MENU_LEGEND);
  // MenuLines flattens the tree into nine lines, but the submenu counts as one item at the top
  // level.
  EXPECT_EQ(plot.MenuItems().size(), 2u) << "the submenu and one separator";
}

TEST_F(PlotTest, BarAndLivePlotsBuildTheirOwnMenusAndLook) {
  EPlotBar bar("");
  EXPECT_EQ(bar.Kind(), PLOT_KIND_BAR);
  EXPECT_EQ(captions(bar), (std::vector<std::string>{"Plot Data...", "&Display Options...", "&Set As Display Defaults",
                                                      "-", "&Frame Plot", "&Maximize Plot", "-", "&Export/Print..."}));
  EXPECT_TRUE(bar.Chart()->IsBarChart());
  EXPECT_EQ(bar.GetTypeName(), "Generic");

  EPlotRealtime live("");
  EXPECT_EQ(live.Kind(), PLOT_KIND_XY);
  EXPECT_EQ(captions(live),
            (std::vector<std::string>{"Plot Data...", "&Display Options...", "&Set As Display Defaults", "-",
                                      "&Frame Plot", "&Maximize Plot", "-", "&View Values...", "&Export/Print..."}));
  EXPECT_EQ(live.GetIntProperty(PLOT_NUM_SUBSETS), 1);
  EXPECT_EQ(live.GetIntProperty(PLOT_NUM_POINTS), 10);
  EXPECT_EQ(live.GetDoubleProperty(PLOT_MISSING), -9999.0);
  EXPECT_EQ(live.GetDoubleProperty(PLOT_MISSING_X), -9999.0);
}

TEST_F(PlotTest, EachLivePointAppendsOneXAndOneYAndRedraws) {
  EPlotRealtime live("");
  const int redraws = WindowOf(live).redraws;
  live.AddPoint(1.5, 7.0);
  live.AddPoint(2.5, 8.0);
  // The live plot starts with 10 points, so the two additions sit at indexes 10 and 11. Both
  // arrays must grow together, or x and y would no longer pair up.
  const plSeries& s = live.Chart()->series.at(0);
  ASSERT_EQ(s.x.size(), 12u);
  ASSERT_EQ(s.y.size(), 12u);
  EXPECT_EQ(s.x[10], 1.5);
  EXPECT_EQ(s.y[11], 8.0);
  EXPECT_EQ(WindowOf(live).redraws, redraws + 2);

  live.dates = true;
  live.AddPoint(45000.75, 1.0);  // 15 March 2023, 18:00
  EXPECT_DOUBLE_EQ(live.Chart()->series[0].x.back(), 45000.75);
}

TEST_F(PlotTest, FrameIsGrayedUntilZoomedAndKeepsTheZoomMode) {
  EPlot plot(PLOT_KIND_XY, "");
  plot.BuildDefaultMenu();
  EXPECT_EQ(flagsOf(plot, "&Frame Plot"), PLOT_MENU_GRAYED);
  // The menu was built before this change, so the gray flag must be worked out when the lines are
  // read, not when BuildDefaultMenu ran.
  plot.SetIntProperty(3283, 1);
  EXPECT_EQ(flagsOf(plot, "&Frame Plot"), 0);
  plot.SetIntProperty(3282, 1);
  EXPECT_TRUE(plot.RunMenuItem(numberOf(plot, "&Frame Plot")));
  EXPECT_EQ(plot.GetIntProperty(3282), 1);
  EXPECT_FALSE(plot.RunMenuItem(99));
}

TEST_F(PlotTest, LegendLeftFromTheMenuIsCheckedNextTime) {
  EPlot plot(PLOT_KIND_XY, "");
  plot.BuildMenu(PLOT_MENU_LEGEND);
  EXPECT_EQ(flagsOf(plot, "None"), PLOT_MENU_CHECKED) << "a new plot's legend is hidden";
  // The test window answers the menu with this number in place of a user. Event 3968 then shows
  // the menu and runs the choice, which sets location 2 and moves the check mark from None to
  // Left.
  WindowOf(plot).menuChoice = numberOf(plot, "Left");
  mouseAt(plot, 10, 10);
  EXPECT_EQ(plot.HandleChartEvent(3968), 1);
  EXPECT_TRUE(WindowOf(plot).menuShown);
  EXPECT_EQ(plot.GetIntProperty(PLOT_LEGEND_LOCATION), 2);
  EXPECT_EQ(flagsOf(plot, "Left"), PLOT_MENU_CHECKED);
  EXPECT_EQ(flagsOf(plot, "None"), 0);
  EXPECT_EQ(flagsOf(plot, "Bottom"), 0);
}

TEST_F(PlotTest, HidingAndShowingTheLegendRestoresItsEntries) {
  EPlot plot(PLOT_KIND_XY, "");
  plot.SetIntProperty(PLOT_NUM_SUBSETS, 3);
  EPlotLegend& legend = plot.Legend();
  legend.SetSubsetVisible(1, false);  // the first change sizes the list: every subset off
  legend.SetSubsetVisible(0, true);
  legend.SetSubsetVisible(2, true);
  // Hiding writes -1 to the chart while the legend object remembers its own list, so showing it
  // again can put back 0 and 2 and leave subset 1 off.
  legend.SetLocation(false, -1);
  EXPECT_EQ(plot.GetIntArray(PLOT_LEGEND_SUBSETS), std::vector<int>{-1});
  legend.SetLocation(true, 2);
  EXPECT_EQ(plot.GetIntArray(PLOT_LEGEND_SUBSETS), (std::vector<int>{0, 2}));
  EXPECT_EQ(plot.GetIntProperty(PLOT_LEGEND_LOCATION), 2);

  // With -1 as the subset list, texts left on the chart would still count as custom entries, so
  // hiding has to empty them as well. The legend remembers the entries and writes texts and
  // symbols back when shown.
  legend.SetEntries({{0xFF0000, "observed", 3}, {0x00FF00, "computed", 5}});
  legend.SetLocation(false, -1);
  EXPECT_TRUE(plot.Chart()->GetStringArray(PLOT_LEGEND_TEXTS).empty());
  legend.SetLocation(true, 2);
  EXPECT_EQ(plot.Chart()->GetStringArray(PLOT_LEGEND_TEXTS), (std::vector<std::string>{"observed", "computed"}));
  EXPECT_EQ(plot.GetIntArray(PLOT_LEGEND_SYMBOLS), (std::vector<int>{3, 5}));
  EXPECT_EQ(plot.GetIntArray(PLOT_LEGEND_SUBSETS), std::vector<int>{-1});
  EXPECT_TRUE(legend.visible.empty()) << "custom entries replace the subset list";
}

TEST_F(PlotTest, DisplayDefaultsAreStoredAndLoadedAndADamagedFileGivesTheBuiltInLook) {
  EPlot first(PLOT_KIND_XY, "");
  EXPECT_EQ(first.GetIntProperty(3100), 3) << "no defaults file: the built-in look";
  first.SetIntProperty(3100, 5);
  first.SetIntProperty(2435, 12);
  first.SetIntProperty(PLOT_LEGEND_LOCATION, 3);
  first.Legend().shown = true;
  first.SetTitle("not a look");
  first.SaveDisplayDefaults();
  ASSERT_TRUE(std::filesystem::exists(plGetDefaultsPath()));
  EXPECT_EQ(std::filesystem::path(plGetDefaultsPath()).parent_path(), folder) << "in the user's config folder";

  // The stored look is read during construction, so it takes a new plot to see it.
  EPlot second(PLOT_KIND_XY, "");
  EXPECT_EQ(second.GetIntProperty(3100), 5);
  EXPECT_EQ(second.GetIntProperty(2435), 12);
  EXPECT_EQ(second.GetIntProperty(PLOT_LEGEND_LOCATION), 3);
  EXPECT_TRUE(second.Legend().shown);
  EXPECT_EQ(second.Chart()->title, "") << "titles are data, not look";

  // A size beyond the file, a block cut short, and a block of another kind.
  const std::string damaged[] = {std::string("\xff\xff\xff\x7f", 4) + "ZPLS", std::string("\x40\0\0\0ZPLS\1\0\0\0\5", 13),
                                 std::string("\x04\0\0\0abcd", 8), std::string("\x01\0", 2)};
  for (const std::string& bytes : damaged) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // out before the next plot is constructed and reads them.
    std::ofstream(plGetDefaultsPath(), std::ios::binary | std::ios::trunc) << bytes;
    EPlot plot(PLOT_KIND_XY, "");
    EXPECT_EQ(plot.GetIntProperty(3100), 3);
    EXPECT_EQ(plot.GetIntProperty(2435), 0);
  }
  second.DeleteDisplayDefaults();
  EXPECT_FALSE(std::filesystem::exists(plGetDefaultsPath()));
}

TEST_F(PlotTest, BaseLookAndGuardedAccessorsWithoutAChart) {
  EPlot plot(PLOT_KIND_XY, "");
  EXPECT_EQ(plot.GetIntProperty(3090), 17);
  EXPECT_EQ(plot.GetIntProperty(3083), 1);
  EXPECT_EQ(plot.GetIntProperty(2431), 7);
  plot.SetFonts();
  EXPECT_EQ(plot.Chart()->GetStringProperty(2445), "Arial");

  // With an empty factory a new plot gets no chart window. The setters must then do nothing and
  // the title getters give None, so callers can use them without checking for a chart.
  plSetChartFactory({});
  EPlot bare(PLOT_KIND_XY, "");
  EXPECT_EQ(bare.ChartWindow(), nullptr);
  EXPECT_FALSE(bare.InitChart());
  bare.SetTitle("x");
  bare.SetNumPoints(3);
  EXPECT_EQ(bare.GetXAxisTitle(), "None");
  EXPECT_EQ(bare.GetYAxisTitle(), "None");
  EXPECT_EQ(plHandleChartEvent(3954, nullptr), 0);
}

TEST_F(PlotTest, AxisTitlesDialogSetsBothOnOkAndNothingOnCancel) {
  EPlot plot(PLOT_KIND_XY, "");
  plot.SetXAxisTitle("Time");
  plot.SetYAxisTitle("Head");
  bool ok = false;
  std::string seenX;
  // The editor captures ok by reference, so one lambda plays both Cancel and OK. It changes the
  // strings in either case; the plot must therefore take them over on true alone.
  plSetAxisTitlesEditor([&](std::string& x, std::string& y) {
    seenX = x;
    x = "t (d)", y = "h (m)";
    return ok;
  });
  plot.EditAxisTitles();
  EXPECT_EQ(seenX, "Time");
  EXPECT_EQ(plot.GetXAxisTitle(), "Time") << "cancelled";
  ok = true;
  plot.OnDoubleClick(plHotSpot{0, 0, 0, 0, 16, 0, 0});
  EXPECT_EQ(plot.GetXAxisTitle(), "t (d)");
  EXPECT_EQ(plot.GetYAxisTitle(), "h (m)");
  // The hook outlasts the plot and its lambda refers to locals of this test, so it has to be
  // cleared before they go out of scope.
  plSetAxisTitlesEditor({});
}

// Event 3954 starts the drag, 3969 moves the point and 3971 ends it and reports the result. The
// last two numbers of the hot spot are subset 0 and point 2. With the axis at 0..10, five widths
// are 50, so y may run from 0 - 50 to 10 + 50.
TEST_F(PlotTest, DraggedPointsStopFiveAxisWidthsOutside) {
  DraggablePlot plot;
  plot.SetNumPoints(3);
  plot.SetDoubleProperty(PLOT_Y_MIN, 0.0);
  plot.SetDoubleProperty(PLOT_Y_MAX, 10.0);
  plot.SetDoubleProperty(PLOT_X_MIN, 0.0);
  plot.SetDoubleProperty(PLOT_X_MAX, 1.0);
  plot.Chart()->SetIntArray(PLOT_HOT_SPOT, {0, 0, 0, 0, 5, 0, 2});
  mouseAt(plot, 0, 4);
  plot.HandleChartEvent(3954);
  EXPECT_TRUE(plInteractionState().dragging);
  mouseAt(plot, 0, 1000);
  plot.HandleChartEvent(3969);
  EXPECT_EQ(plot.Chart()->series[0].y[2], 60.0) << "10 + 5 x 10";
  mouseAt(plot, 0, -1000);
  plot.HandleChartEvent(3969);
  EXPECT_EQ(plot.Chart()->series[0].y[2], -50.0);
  plot.HandleChartEvent(3971);
  EXPECT_EQ(plot.moved, (std::pair<int, int>{0, 2}));
  EXPECT_EQ(plot.movedTo.y, -50.0);
  EXPECT_FALSE(plInteractionState().dragging);
}

// Event 3954 both starts and finishes the line: the first click fixes one end at 1, 2, moves shift
// the other, and the second click reports both through OnLineDrawn and clears the state. Mouse
// numbers come out as values unchanged here, so 7, 8 is reported as 7.0, 8.0.
TEST_F(PlotTest, RubberLineReportsBothEndsAndBlocksTheMenu) {
  DraggablePlot plot;
  plot.BuildDefaultMenu();
  plot.dragOnClick = false, plot.lineOnClick = true;
  mouseAt(plot, 1, 2);
  plot.HandleChartEvent(3954);
  mouseAt(plot, 5, 6);
  plot.HandleChartEvent(3969);
  EXPECT_EQ(plot.GetDoubleArray(3291), (std::vector<double>{1, 5})) << "the line follows the mouse";
  plot.HandleChartEvent(3968);
  EXPECT_FALSE(WindowOf(plot).menuShown) << "no menu while a line is drawn";
  mouseAt(plot, 7, 8);
  plot.HandleChartEvent(3954);
  ASSERT_EQ(plot.line.size(), 2u);
  EXPECT_EQ(plot.line[1].x, 7.0);
  EXPECT_EQ(plot.line[1].y, 8.0);
  EXPECT_FALSE(plInteractionState().line);
  EXPECT_EQ(plot.GetDoubleArray(3291)[0], 0.0) << "the annotation is removed";
}

// A plot closing mid-gesture used to leave the drag on, and the next chart's moves dragged a point
// of a plot that no longer existed.
TEST_F(PlotTest, APlotClosingMidGestureClearsTheSharedState) {
  // Made with new because closing its window deletes it; a plot on the stack would be destroyed
  // twice. The pointer is dead after plCloseAllPlots.
  auto* plot = new DraggablePlot;
  plot->SetNumPoints(2);
  plot->Chart()->SetIntArray(PLOT_HOT_SPOT, {0, 0, 0, 0, 5, 0, 1});
  plot->HandleChartEvent(3954);
  ASSERT_TRUE(plInteractionState().dragging);
  plCloseAllPlots("Plots All");
  EXPECT_FALSE(plInteractionState().dragging);
  EXPECT_FALSE(plInteractionState().line);

  // The gesture state is shared between plots, so a drag left on would make this release report a
  // point of the new plot.
  DraggablePlot next;
  next.HandleChartEvent(3971);
  EXPECT_EQ(next.moved.first, -2) << "no button-up report for a drag that began elsewhere";
}
