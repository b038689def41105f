#pragma once
// How a simulator's run ended, as its run dialog tells the user: every run dialog judges the end
// by these rules, so that a program that could not start, crashed, exited with an error code or
// never printed its success text is never reported as a finished run.
#include <string>

struct RunEnd {
  int exitCode = -1;           // CRedirect::ExitCode: -1 it never started, 128 + N ended by signal N
  bool aborted = false;        // the user stopped it
  bool normalEnd = true;       // its success text was seen (true for a simulator that prints none)
  bool reportedError = false;  // it told of a failure in lines the dialog shows
  bool crashed = false;        // its error output told of a crash
};

// Why the run failed, as one line naming the program ("MT3DMS could not be started.", "... was ended
// by signal 11.", "... ended with exit code 3.", "... crashed.", "... ended without its normal
// termination."); empty for a good run, an aborted one, and one whose failure its own shown lines tell.
std::string lnRunFailure(const std::string& program, const RunEnd& end);
// True for a run that ended well: not aborted, exit code 0, its success text seen, no failure told and
// no crash.
bool lnRunSucceeded(const RunEnd& end);
// Empty when the folder (empty: the current one) can be written; else the line saying that the
// program could not store its results there.
std::string lnUnwritableFolder(const std::string& program, const std::string& folder);
