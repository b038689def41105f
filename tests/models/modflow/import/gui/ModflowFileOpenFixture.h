#pragma once
// The running program for File > Open of MODFLOW files: the file dialog is answered with a path, and
// whatever the import made (simulation, model data, external array files, MODPATH data, grid) goes
// when the test ends.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>

#include <string>

#include "app/frame/ModflowProgramFixture.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modpath/data/ModpathData.h"
#include "platform/process/FakeProgram.h"

class ModflowFileOpenFixture : public ModflowProgramFixture {
 protected:
  static constexpr int kFileOpen = 37447;

  void TearDown() override {
    processUntil([] { return FrameAcceptsCommands(); });
    mfFreeExternalArrayFiles();
    mpDeleteSimulation();
    ModflowProgramFixture::TearDown();
  }
  static void choose(QWidget* modal, const std::string& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();
  }
  FakeProgramFolder dir;
};
