#pragma once
// A save is one transaction over every file it writes. The project file is written under a
// temporary name beside the project and each simulation writes its files, under their own names,
// into a folder of the save's own inside their folder (SaveTempFiles.h). Only when every file is
// complete and on the disk are they moved into place, the project file last, after a journal beside
// the project has listed the moves: the next open finishes the moves of a save killed while moving;
// a save killed before leaves the previous project whole.
#include <functional>
#include <string>
#include <vector>

// Why the disk refused a file, in the user's words ("the disk is full").
std::string daSaveFailureReason(int error);

class ESaveTransaction {
 public:
  explicit ESaveTransaction(std::string projectPath);
  // Removes the staged files of a save that failed before its journal was complete.
  ~ESaveTransaction();
  ESaveTransaction(const ESaveTransaction&) = delete;
  ESaveTransaction& operator=(const ESaveTransaction&) = delete;

  const std::string& ProjectPath() const { return projectPath_; }

  // The save's own folder inside folder (made, and held for the length of the save), into which a
  // model writes the files that go into folder; the same one for every call with that folder.
  // Empty after a failure, which it records.
  std::string StagingFolder(const std::string& folder);
  // Records why the save fails, in sentences; the first reason is kept.
  void Fail(const std::string& reason);
  // Records that the file at path (its final place) could not be written, and the system's error.
  void FailWriting(const std::string& path, int error);
  bool Failed() const { return !failure_.empty(); }
  // Why the save failed, as "The file <path> could not be written: <reason>." and the like.
  const std::string& Failure() const { return failure_; }

  // Syncs every staged file to the disk, writes the journal of the moves, moves the staged files into
  // their folders and then the project file from projectTempPath by moveProjectFile (which reports
  // its own failure), and removes the journal. False when a step failed: before the journal is
  // complete nothing has moved; after it, the next open finishes the moves.
  bool Commit(const std::string& projectTempPath, const std::function<bool()>& moveProjectFile);

 private:
  struct Stage {
    std::string folder;
    std::string staging;
    int lock = -1;
  };
  void RemoveStagingFolders();

  std::string projectPath_;
  std::vector<Stage> stages_;
  std::string failure_;
  bool journaled_ = false;  // a journal of the moves is on the disk and the moves are not all done
};

// The journal of a save of the project at path, beside it.
std::string daSaveJournalPath(const std::string& projectPath);
// Finishes the moves of a save of the project that was killed after its journal was complete, or
// drops a journal left incomplete (nothing had moved then); a journal a running save holds stays.
void daFinishInterruptedSave(const std::string& projectPath);
