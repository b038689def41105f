#pragma once
// Starting outside programs from a command line, and the last child program started without
// waiting. A command line is split into words here (blanks separate them, double quotes keep a
// word whole) and run directly, never through a shell, so no text in it can change what runs.
#include <string>
#include <vector>

// The words of a command line, quotes removed.
std::vector<std::string> ouSplitCommandLine(const std::string& commandLine);

// Starts the command line without waiting and keeps nothing of the process; with minimise the main
// window is minimised. 0 started, 1 when it cannot be started.
int ouStartProgram(const std::string& commandLine, bool minimise);
// Forgets the last child program (without ending it), then starts the command line in the folder
// (the current folder when empty). 1 when it cannot be started, and then no child is kept. With
// noWait the process becomes the last child program and 0 is returned at once; otherwise waits for
// it to end, stores its exit code (when exitCode is not null) and returns 0.
int ouRunProgram(const std::string& commandLine, const std::string& folder, bool minimise, bool noWait,
                 int* exitCode);
// -1 when there is no last child program; 0 while it runs; 1 when it has ended: it is forgotten and
// its exit code stored when *exitCode is not 0.
int ouPollChildProcess(int* exitCode);
// Ends the last child program and forgets it: 1 when ended, 0 when there was none or it could not
// be ended. The system ends it by a signal, so its exit code is the signal's, not exitCode.
int ouTerminateChildProcess(int exitCode);
