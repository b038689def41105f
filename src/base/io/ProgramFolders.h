#pragma once
// The program's own file and folder, the current directory and the command-line arguments.
// Folders come back with a trailing separator.
#include <string>
#include <vector>

// The full path of the program file, in the case it has on disk (this file system tells case).
std::string ouGetProgramPath();
// The program's folder with its trailing separator.
std::string ouGetProgramDirectory();
// The current directory with a trailing separator.
std::string ouGetCurrentDirectory();
// Sets the text to the current directory with a trailing separator; returns 0.
int ouGetCurrentDirectoryCString(std::string& text);
// 0 when the folder became the current directory, 1 when it cannot.
int ouSetCurrentDirectory(const std::string& path);

// Keeps the command-line arguments as start-up split them (argument 0 is the program file).
void ouSetArguments(std::vector<std::string> arguments);
// Argument index, or an empty text when the index is negative or not below the argument count.
std::string ouGetArgument(int index);
