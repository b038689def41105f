#pragma once
// A fresh profile and settings table for each test, in a temporary folder.
#include <gtest/gtest.h>

#include "core/settings/SettingsStore.h"
#include "platform/Profile.h"
#include "platform/RecordingUserInterface.h"
#include "platform/process/FakeProgram.h"

class PrefsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ouSetProfileFile(dir.folder() + "profile.ini");
    stClearSettings();
  }
  void TearDown() override {
    stCloseSettings();
    stClearSettings();
    ouSetProfileFile("");
  }
  // Writes what the exchange writes into a text settings file and loads it back as the table.
  template <typename Exchange>
  void roundTripThroughSettingsFile(Exchange exchange) {
    const std::string path = dir.folder() + "settings.txt";
    ASSERT_TRUE(stOpenTextExport(path));
    exchange(1);
    stCloseSettings();
    ASSERT_TRUE(stReadSettingsFile(path));
  }

  FakeProgramFolder dir;
  RecordingUserInterface ui;
};
