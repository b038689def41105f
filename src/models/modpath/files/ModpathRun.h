#pragma once
// Running MODPATH: one particle set per run, started as a child process on the set's response
// file; its console output is watched for the line that marks success, and the run's end is handed
// to the handler that imports the pathlines and starts the next set.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/launch/Redirect.h"

// What a run's end reports; owned by the receiver.
struct mpRunResult {
  std::string baseFileName;
  int setIndex = -1;
  unsigned char success = 0;
  // The launcher's "Unable to start ..." line when the program could not be started; empty after a run.
  std::string startFailure;
};

// The program-wide launcher of MODPATH runs.
class CRedirectMODPATH : public CRedirect {
 public:
  ~CRedirectMODPATH() override;
  // Stores the running set and clears the success flag.
  void SetRunInfo(const std::string& baseFileName, int setIndex);
  bool Succeeded() const;

 protected:
  // A line holding "successfully", or MODPATH 4's closing "PARTICLES ACCOUNTED FOR" line, marks
  // success; lines may arrive split over several chunks.
  void OnChildStarted(const std::string& commandLine) override;
  void OnChildStdOut(const std::string& text) override;
  void OnChildTerminate() override;

 private:
  mutable std::mutex mutex_;
  std::string baseFileName_;
  int setIndex_ = -1;
  std::string buffer_;
  unsigned char success_ = 0;
  bool started_ = false;
  std::string startFailure_;
};

CRedirectMODPATH& mpModpathLauncher();

// Receives each run's result on the launcher's thread (the main window marshals it to the user
// interface); without one the end of a run is not reported.
void mpSetRunFinishedHandler(std::function<void(std::unique_ptr<mpRunResult>)> handler);

// Starts the run of the first visible set from start on that has particles and no current
// pathlines; 1 when a run was started or attempted, 0 when no set needs one.
int mpRunModpath(int start);
// Whether the MODPATH executable of the preferences is there to be run.
bool mpModpathExecutableFound();
