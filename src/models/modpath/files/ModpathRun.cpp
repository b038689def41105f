/*
 * Runs MODPATH for one particle set at a time and reports how the run ended. mpRunModpath picks
 * the set, clears old output, and starts the shared launcher, whose callbacks gather the console
 * text until OnChildTerminate passes a result to the installed handler. The callbacks and the
 * starting code share the launcher's fields, so these are touched only under its mutex.
 */
#include "models/modpath/files/ModpathRun.h"

#include <cstdio>
#include <filesystem>

#include "base/Messages.h"
#include "base/progress/PathlineProgress.h"
#include "core/prefs/ModelExecutables.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/Particles.h"

namespace {

std::function<void(std::unique_ptr<mpRunResult>)>& finishedHandler() {
  static std::function<void(std::unique_ptr<mpRunResult>)> handler;
  return handler;
}

void endRun() {
  mpSetRunning(false);
  gnShowPathlineStatus(-1);
}

}  // namespace

// The child is ended here, while the mutex and the strings used by the callbacks still exist.
CRedirectMODPATH::~CRedirectMODPATH() { TerminateChildProcess(); }

// Has to be called before the child is started: it clears started_, without which output would be
// taken for a start failure, and drops the last run's text and result.
void CRedirectMODPATH::SetRunInfo(const std::string& baseFileName, int setIndex) {
  std::lock_guard lock(mutex_);
  baseFileName_ = baseFileName;
  setIndex_ = setIndex;
  buffer_.clear();
  success_ = 0;
  started_ = false;
  startFailure_.clear();
}

bool CRedirectMODPATH::Succeeded() const {
  std::lock_guard lock(mutex_);
  return success_ != 0;
}

void CRedirectMODPATH::OnChildStarted(const std::string&) {
  std::lock_guard lock(mutex_);
  started_ = true;
}

void CRedirectMODPATH::OnChildStdOut(const std::string& text) {
  std::lock_guard lock(mutex_);
  // Before a start the only line is the launcher's own report that the program could not be started.
  if (!started_) {
    startFailure_ += text.substr(0, text.find('\n'));
    return;
  }
  // Only complete lines are examined, and the unfinished rest waits for the next chunk: "PARTICLES
  // ACC" followed by "OUNTED FOR" and a line end is still recognised.
  buffer_ += text;
  for (std::size_t end = buffer_.find('\n'); end != std::string::npos; end = buffer_.find('\n')) {
    const std::string line = buffer_.substr(0, end);
    // MODPATH 4.3 never says "successfully"; its last line counts the particles it accounted for.
    if (line.find("successfully") != std::string::npos || line.find("PARTICLES ACCOUNTED FOR") != std::string::npos)
      success_ = 1;
    buffer_.erase(0, end + 1);
  }
}

void CRedirectMODPATH::OnChildTerminate() {
  auto result = std::make_unique<mpRunResult>();
  {
    // The result is copied under the lock but handed over after it is released. The handler may
    // start the next set, and SetRunInfo would otherwise wait for a mutex this thread already
    // holds.
    std::lock_guard lock(mutex_);
    result->baseFileName = baseFileName_;
    result->setIndex = setIndex_;
    result->success = success_;
    result->startFailure = startFailure_;
  }
  if (finishedHandler()) finishedHandler()(std::move(result));
}

CRedirectMODPATH& mpModpathLauncher() {
  static CRedirectMODPATH launcher;
  return launcher;
}

void mpSetRunFinishedHandler(std::function<void(std::unique_ptr<mpRunResult>)> handler) {
  finishedHandler() = std::move(handler);
}

bool mpModpathExecutableFound() {
  std::FILE* probe = std::fopen(GetModelExecutablePath(MODEL_MODPATH).c_str(), "r");
  if (probe) std::fclose(probe);
  return probe != nullptr;
}

int mpRunModpath(int start) {
  EParticles& particles = mpModflowParticles();
  int index = std::max(start, 0);
  // Sets that are empty, hidden or already have current pathlines are passed over. If sets 0 and 1
  // are current and set 2 is not, a start of 0 runs set 2.
  while (index < particles.GetNumSets() &&
         (particles.GetNumSetParticles(index) == 0 || particles.ArePathlinesCurrent(index) ||
          !particles.IsSetVisible(index)))
    ++index;
  if (index >= particles.GetNumSets()) return 0;
  const std::string executable = GetModelExecutablePath(MODEL_MODPATH);
  if (!mpModpathExecutableFound()) {
    utMessage(MSG_ERROR, "Could not find the MODPATH model executable: " + executable +
                             ".  Check the location in Edit|Preferences.");
    // An earlier set's run may have left the running state and the status display on, so they are
    // cleared here too.
    endRun();
    return 1;
  }
  std::string base, listing;
  mpGetBaseFileName(base, index);
  std::error_code ignored;
  // The old listing and pathline files go first, so that a run that fails cannot leave earlier
  // results to be read as its own. A file that is not there is no error.
  std::filesystem::remove(mpGetFileName(listing, kMpListing, 1, base), ignored);
  std::filesystem::path pathlines(base);
  std::filesystem::remove(pathlines.replace_extension(".pth"), ignored);
  mpSetCaptureZoneFlag(false);
  mpSetRunning(true);
  gnShowPathlineStatus(1);
  CRedirectMODPATH& launcher = mpModpathLauncher();
  launcher.SetRunInfo(base, index);
  // An argument list, so that no quoting rule can change what MODPATH is given; MODPATH takes its
  // response file as it reads its other files, from the working folder.
  const std::filesystem::path response(base);
  // When the start fails the running state set above has to be undone. The return is 1 all the
  // same, since a set was attempted.
  if (!launcher.StartChildProcess(CommandLine{{executable, response.filename().string()}},
                                  response.parent_path().string()))
    endRun();
  return 1;
}
