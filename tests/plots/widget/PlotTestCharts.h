#pragma once
// Chart windows without a screen for the plot tests: the factory makes them, remembers what was
// asked for, and closing one runs the close hook as the window layer does. Each test starts with
// an empty plot list, a fresh profile and no defaults file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Profile.h"
#include "plots/widget/ChartWindow.h"
#include "plots/widget/EPlot.h"
#include "plots/widget/PlotList.h"

struct TestChartWindow : EPlotChartWindow {
  EPlotChart chart;
  plChartRequest request;
  int redraws = 0;
  int menuChoice = 0;  // the number TrackMenu answers
  std::vector<plMenuLine> shownMenu;
  bool menuShown = false;
  EPlotChart& Chart() override { return chart; }
  void RedrawChart(bool) override { ++redraws; }
  int TrackMenu(const std::vector<plMenuLine>& menu, int, int) override {
    menuShown = true;
    shownMenu = menu;
    return menuChoice;
  }
  // Pixels are graph units here.
  bool PixelToGraph(int x, int y, double* gx, double* gy) override {
    *gx = x, *gy = y;
    return true;
  }
};

class PlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("zelt_plots_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ouSetProfileFile((folder / "ZELT.ini").string());
    plSetChartFactory([this](const plChartRequest& request) {
      windows.push_back(std::make_unique<TestChartWindow>());
      windows.back()->request = request;
      return windows.back().get();
    });
    plSetChartWindowCloser([](EPlotChartWindow* window) { plChartWindowClosed(window); });
    plRegisterCloseHandler(false);
    plPlotList().counter = 0;
    plResetInteraction();
  }
  void TearDown() override {
    const std::vector<EPlot*> left = plPlotList().Plots();
    for (EPlot* plot : left) delete plot;
    plSetChartFactory({});
    plSetChartWindowCloser({});
    wnSetPlotCloseCallback({});
    ouSetProfileFile("");
    std::filesystem::remove_all(folder);
  }
  static TestChartWindow& WindowOf(const EPlot& plot) { return *static_cast<TestChartWindow*>(plot.ChartWindow()); }

  std::filesystem::path folder;
  std::vector<std::unique_ptr<TestChartWindow>> windows;
};
