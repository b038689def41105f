#pragma once
// What the CAD tests share: messages kept instead of shown, no CAD data before or after, and the
// layered ezdxf drawing at hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EzdxfFiles.h"
#include "display/CadData.h"
#include "io/datafiles/cad/CadFiles.h"
#include "platform/RecordingUserInterface.h"

class CadFixture : public ::testing::Test {
 protected:
  void SetUp() override { dxSetCADData(nullptr); }
  void TearDown() override { dxSetCADData(nullptr); }
  // Writes and opens the layered drawing; false (after a failure) when ezdxf could not write it.
  bool openLayeredDrawing() {
    if (!runEzdxf(folder, kLayeredDrawing)) {
      ADD_FAILURE() << "ezdxf did not write the drawing";
      return false;
    }
    const bool opened = dxOpenCADFile(inFolder(folder, "site.dxf"));
    EXPECT_TRUE(opened);
    return opened;
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : ui.messages) texts.push_back(m.text);
    return texts;
  }
  RecordingUserInterface ui;
  DrawingFolder folder;
};
