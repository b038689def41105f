/*
 * Moves the files of one save into place as a group, using a journal that a later open can replay.
 * StagingFolder hands out a locked folder per target folder, and Commit syncs what was put there,
 * writes the journal and then renames file by file. Up to the complete journal a failure leaves
 * the targets untouched; from then on journaled_ keeps the staged files alive for
 * daFinishInterruptedSave. That function has to run before daRemoveStaleSaveFiles sweeps the same
 * folders, since the locks of a dead save no longer protect files its journal names.
 */
#include "io/project/SaveTransaction.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "io/project/SaveTempFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kJournalHeader = "ZELT save journal";
constexpr const char* kJournalEnd = "end";

using Moves = std::vector<std::pair<std::string, std::string>>;

std::string saveTransactionFolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Flushes a file or a folder's entries to the disk; false (errno set) when the disk refused.
bool syncToDisk(const std::string& path, int flags) {
  const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
  if (descriptor < 0) return false;
  // The errno of a failed fsync is kept across close, which may overwrite it.
  const bool synced = ::fsync(descriptor) == 0;
  const int error = errno;
  const bool closed = ::close(descriptor) == 0;
  if (!synced) errno = error;
  return synced && closed;
}

bool writeAll(int descriptor, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(descriptor, text.data() + done, text.size() - done);
    // A signal that interrupts the write before any byte went out is no failure; a short write
    // continues at done.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string readAll(int descriptor) {
  std::string text;
  char block[4096];
  for (ssize_t n; (n = ::read(descriptor, block, sizeof block)) > 0;) text.append(block, static_cast<std::size_t>(n));
  return text;
}

// One path per line: two moves give the header, four paths and the end line, six lines in all.
std::string journalText(const Moves& moves) {
  std::string text = std::string(kJournalHeader) + "\n";
  for (const auto& [from, to] : moves) text += from + "\n" + to + "\n";
  return text + kJournalEnd + "\n";
}

// The moves of a complete journal; false for one cut short or not a journal.
bool parseJournal(const std::string& text, Moves& moves) {
  std::vector<std::string> lines;
  // Text after the last line break is dropped, so an end line cut before its break does not count
  // as one.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  // Header, end and two lines per move always make an even count; an odd one means a path is
  // missing its partner.
  if (lines.size() < 2 || lines.front() != kJournalHeader || lines.back() != kJournalEnd || lines.size() % 2 != 0)
    return false;
  for (std::size_t i = 1; i + 1 < lines.size(); i += 2) moves.emplace_back(lines[i], lines[i + 1]);
  return true;
}

// The staged files in the staging folder, by name.
std::vector<std::string> stagedFiles(const std::string& staging) {
  std::vector<std::string> names;
  std::error_code error;
  // Subfolders are passed over: they are not moved and go when the staging folder is removed.
  for (const auto& entry : fs::directory_iterator(staging, error))
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string daSaveFailureReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EACCES:
    case EPERM:
    case EROFS: return "permission to write there was denied";
    default: return std::string("a write to the disk failed (") + std::strerror(error) + ")";
  }
}

ESaveTransaction::ESaveTransaction(std::string projectPath) : projectPath_(std::move(projectPath)) {}

ESaveTransaction::~ESaveTransaction() { RemoveStagingFolders(); }

std::string ESaveTransaction::StagingFolder(const std::string& folder) {
  // Folders are compared as text, so two spellings of one folder get a staging folder each.
  for (const Stage& stage : stages_)
    if (stage.folder == folder) return stage.staging;
  Stage stage;
  stage.folder = folder;
  // Staging inside the target folder keeps both on one file system, as rename requires.
  stage.staging = ioUniqueFileName("tmp", folder + "/");
  std::error_code ignored;  // a folder that cannot be made is reported through the claim below
  fs::create_directories(folder, ignored);
  stage.lock = daClaimSaveFolder(stage.staging);
  if (stage.lock < 0) {
    Fail("The folder " + folder + " takes no files: " + daSaveFailureReason(errno) + ".");
    return {};
  }
  // Only a claimed folder is remembered, so after a failure the next call for that folder tries
  // again.
  stages_.push_back(stage);
  return stage.staging;
}

void ESaveTransaction::Fail(const std::string& reason) {
  if (failure_.empty()) failure_ = reason;
}

void ESaveTransaction::FailWriting(const std::string& path, int error) {
  Fail("The file " + path + " could not be written: " + daSaveFailureReason(error) + ".");
}

// A failure recorded earlier does not stop this method; daiWriteHdf5Project calls it only after
// writeFile found none.
bool ESaveTransaction::Commit(const std::string& projectTempPath, const std::function<bool()>& moveProjectFile) {
  Moves moves;
  for (const Stage& stage : stages_)
    for (const std::string& name : stagedFiles(stage.staging)) {
      const std::string from = stage.staging + "/" + name;
      // The contents must be on the disk before the journal promises them, or a replay could put
      // incomplete files in place.
      if (!syncToDisk(from, O_RDONLY)) {
        FailWriting(stage.folder + "/" + name, errno);
        return false;
      }
      moves.emplace_back(from, stage.folder + "/" + name);
    }
  // Last in the list, so that a replay too moves the project file after the files saved with it.
  moves.emplace_back(projectTempPath, projectPath_);
  // A line break inside a path would shift the pairs that parseJournal reads back.
  for (const auto& [from, to] : moves)
    if (from.find('\n') != std::string::npos || to.find('\n') != std::string::npos) {
      Fail("The file name " + to + " holds a line break.");
      return false;
    }

  // The journal is the point of no return: complete on the disk, it makes the next open finish.
  const std::string journal = daSaveJournalPath(projectPath_);
  const int descriptor = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    FailWriting(journal, errno);
    return false;
  }
  ::flock(descriptor, LOCK_EX);
  // The fsync covers the journal's contents, the folder sync its name; without the latter a crash
  // could lose the whole journal.
  if (!writeAll(descriptor, journalText(moves)) || ::fsync(descriptor) != 0 ||
      !syncToDisk(saveTransactionFolderOf(journal), O_RDONLY | O_DIRECTORY)) {
    const int error = errno;
    ::unlink(journal.c_str());
    ::close(descriptor);
    FailWriting(journal, error);
    return false;
  }
  journaled_ = true;
  // The bound leaves out the last move, the project file: with three moves this renames 0 and 1,
  // and moveProjectFile does the third.
  for (std::size_t i = 0; i + 1 < moves.size(); ++i)
    if (std::rename(moves[i].first.c_str(), moves[i].second.c_str()) != 0) {
      Fail("The file " + moves[i].second + " could not be put in place: " + daSaveFailureReason(errno) +
           "; the save is finished when the project is opened again.");
      ::close(descriptor);
      return false;
    }
  // The new names are flushed before the project file, which belongs with them, is replaced.
  for (const Stage& stage : stages_) syncToDisk(stage.folder, O_RDONLY | O_DIRECTORY);
  if (!moveProjectFile()) {
    ::close(descriptor);
    // The journal stays and journaled_ remains true, so the destructor spares the staged files
    // still to be moved.
    return false;
  }
  ::unlink(journal.c_str());
  ::close(descriptor);
  syncToDisk(saveTransactionFolderOf(journal), O_RDONLY | O_DIRECTORY);
  journaled_ = false;
  return true;
}

void ESaveTransaction::RemoveStagingFolders() {
  for (const Stage& stage : stages_) {
    // Files a journal still names are the ones the next open moves into place.
    std::error_code ignored;
    if (!journaled_) fs::remove_all(stage.staging, ignored);
    daReleaseSaveFile(stage.lock);
  }
  stages_.clear();
}

std::string daSaveJournalPath(const std::string& projectPath) { return projectPath + ".saving"; }

void daFinishInterruptedSave(const std::string& projectPath) {
  const std::string journal = daSaveJournalPath(projectPath);
  const int descriptor = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  // A held lock means the save is still running and will finish its own moves.
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    ::close(descriptor);
    return;
  }
  Moves moves;
  if (parseJournal(readAll(descriptor), moves)) {
    for (const auto& [from, to] : moves) {
      std::error_code missing;
      if (!fs::exists(from, missing)) continue;  // moved before the save was killed
      if (std::rename(from.c_str(), to.c_str()) != 0) {
        utMessage(MSG_WARNING, "The interrupted save of " + projectPath + " could not be finished: " + to +
                                   " could not be put in place (" + std::strerror(errno) + ").");
        ::close(descriptor);
        // Leaving the journal lets the next open try again; moves already done are skipped then,
        // as their source is gone.
        return;
      }
    }
    for (const auto& [from, to] : moves) {
      const fs::path staging = fs::path(from).parent_path();
      std::error_code ignored;
      // For a staged file the parent is the save's own "<guid>.tmp" folder, but for the project's
      // temporary file it is the project folder itself, which this name check keeps from being
      // deleted.
      if (daIsSaveFileName(staging.filename().string())) fs::remove_all(staging, ignored);
    }
  }
  ::unlink(journal.c_str());
  ::close(descriptor);
}
