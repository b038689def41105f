#pragma once
// A main window with an MDI area that the plot windows are installed on, and a recorder of the
// plot windows' closed notices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <memory>
#include <vector>

#include "platform/BusyState.h"
#include "plots/widget/ui/PlotWindows.h"
#include "support/ModalDialogs.h"

class PlotWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    ouResetBusy();
    wnResetPlotWindows();
    main = std::make_unique<QMainWindow>();
    mdi = new QMdiArea(main.get());
    main->setCentralWidget(mdi);
    main->setGeometry(100, 100, 600, 400);
    main->show();
    plInstallPlotWindows(main.get(), mdi);
    main->installEventFilter(&closed);
  }
  void TearDown() override {
    ouResetBusy();
    plInstallPlotWindows(nullptr, nullptr);
    main.reset();
    QApplication::processEvents();
    wnResetPlotWindows();
  }

  struct ClosedRecorder : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == kPlotClosedEvent) plotIds.push_back(static_cast<PlotClosedEvent*>(event)->plotId);
      return false;
    }
    std::vector<int> plotIds;
  } closed;
  std::unique_ptr<QMainWindow> main;
  QMdiArea* mdi = nullptr;
};
