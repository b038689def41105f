#pragma once
// The running program for File > Open of MODFLOW files: the file dialog is answered with a path, and
// whatever the import made (simulation, model data, external array files, MODPATH data, grid) goes
// when the test ends.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>

#include <string>

#include "RunningProgramFixture.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modpath/data/ModpathData.h"
#include "platform/process/FakeProgram.h"

class ModflowFileOpenFixture : public RunningProgramFixture {
 protected:
  static constexpr int kFileOpen = 37447;

  void TearDown() override {
    processUntil([] { return FrameAcceptsCommands(); });
    mfDeleteSimulation(true);
    mfModelData().reset();
    mfFreeExternalArrayFiles();
    mpDeleteSimulation();
    daDelete3DGridData(0);
    RunningProgramFixture::TearDown();
  }
  static void choose(QWidget* modal, const std::string& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();
  }
  FakeProgramFolder dir;
};
