#pragma once
// The program's information resource ("MAINPROGRAMINFORMATION", id 1): the main window's first
// title, the help file name and a start mode. Without the resource the layer starts as
// "Application" with the help file "Tarquell.hlp".
#include <string>

constexpr const char* kProgramInformationResource = "MAINPROGRAMINFORMATION";

struct ProgramInformation {
  std::string title = "Application";
  std::string helpFile = "Tarquell.hlp";
  int startMode = 0;
};

// The information the resource holds, or the defaults when there is none.
ProgramInformation wnReadProgramInformation();
// Registers the program's own information resource.
void wnAddProgramInformation(const ProgramInformation& information);
