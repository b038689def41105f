#pragma once
// A clean explorer, settings table and display per test, the shell's display settings plugged in,
// temporary files in the test's own folder, and a properties "dialog" that answers as the test says.
#include <gtest/gtest.h>

#include <string>

#include "core/prefs/PrefsFixture.h"
#include "display/DisplayThemeData.h"
#include "display/themes/DisplayTheme.h"

class ThemeTest : public PrefsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A theme named by the constructor's rule, put in the explorer and captured from the display.
  EDisplayTheme* capturedTheme(const std::string& name = "");
  // The choice with every flag off.
  static EDisplayThemeData nothingChosen();
  // The number of error boxes shown so far.
  int errorCount() const;

  // What the properties "dialog" does: OK with this name and choice, or Cancel.
  bool dialogAnswersOk = true;
  std::string dialogName;
  EDisplayThemeData dialogChoice;
  int dialogRuns = 0;
};
