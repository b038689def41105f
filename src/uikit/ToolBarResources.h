#pragma once
// The program's tool-bar resources by id: the size of a button picture and the buttons in order,
// each with its command id (0 for a separator) and command string. The pictures come from the
// bitmap resource of the same id. Each dialog area adds the tool bars it uses.
#include <string>
#include <vector>

struct ToolBarButtonResource {
  int command = 0;
  std::string text;  // "prompt\ntip"; only the first line is shown
};

struct ToolBarResource {
  int imageWidth = 16;
  int imageHeight = 15;
  std::vector<ToolBarButtonResource> buttons;
};

void kitAddToolBarResource(int id, ToolBarResource resource);
// Null when there is no tool bar with that id.
const ToolBarResource* kitFindToolBarResource(int id);

// The status-bar prompt of a command string: its first line.
std::string toolBarPrompt(const std::string& commandText);
// The tool tip of a command string: its first line, cut to 79 characters.
std::string toolBarTip(const std::string& commandText);
