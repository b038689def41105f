#pragma once
// The start-up switches of the command line: "-dm <module>", "-template <file>", "-tempdir <folder>",
// "-f <files...>" and "-launch_tests"; any other argument starts a run of file names as after "-f".
// Read once while the main frame is created, before the application thread exists.
#include <string>
#include <vector>

struct StartupSwitchState {
  int startModule = 0;
  std::string templatePath;
  std::vector<std::string> startupFiles;
  bool launchTests = false;
};

// The switches as read; the start-up operation consumes them.
StartupSwitchState& startupSwitches();

enum StartupSwitchKind {
  SWITCH_MODULE = 3,
  SWITCH_TEMPDIR = 5,
  SWITCH_TEMPLATE = 6,
  SWITCH_FILES = 7,
  SWITCH_LAUNCH_TESTS = 8,
  SWITCH_OTHER = 99,
};

// The kind of one argument, its case ignored.
int ClassifyStartupSwitch(const std::string& argument);
// The module number of a "-dm" keyword (case ignored), or -1.
int ModuleFromKeyword(const std::string& keyword);
// Reads the arguments after the program's path (argument 0) into the switch state; false on an error.
// A switch that lacks its value ends the reading without an error.
bool ParseStartupSwitches(const std::vector<std::string>& arguments);
// Sets the defaults (template "normal.kvm" in the program folder, no temporary folder), clears stale
// temporary folders and parses the arguments, warning with the list of switches on an error. Then
// makes the template the start path, deletes the old log beside it, reads the preferences and gives
// the map coverages their busy hook.
void ReadStartupSwitches(const std::vector<std::string>& arguments);

extern const char* const kStartupSwitchErrorText;
