#pragma once
// The command line of an outside program: the argument list it is started from, and the text the
// run dialogs show for it ("exe" "file" 1). The text is for display only; nothing ever parses it.
#include <string>
#include <vector>

struct CommandLine {
  std::vector<std::string> arguments;  // arguments[0] is the program

  // Every argument in double quotes, except whole numbers, separated by one blank.
  std::string Text() const;
};
