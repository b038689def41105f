/*
 * Turns a reader's position in its file into a fraction of the whole import. The constructor
 * weighs the file against the shared total; Line and Array show the shared fraction plus that
 * weight times the part read; Finish adds the weight for the next reader. A reader whose display
 * never opened adds nothing.
 */
#include "models/modflow/mf2kfiles/ImportProgress.h"

namespace {

constexpr double kLargeFile = 30000.0;
constexpr int kLinesPerUpdate = 256;

double sizeOf(std::FILE* file) {
  const long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return 0.0;
  const long end = std::ftell(file);
  std::fseek(file, here, SEEK_SET);
  return end < 0 ? 0.0 : static_cast<double>(end);
}

}  // namespace

mfimportprogress& mfImportProgress() {
  static mfimportprogress progress;
  return progress;
}

void mfResetImportProgress() { mfImportProgress() = mfimportprogress(); }

EMfFileProgress::EMfFileProgress(std::FILE* file, const char* message) : file(file), size(sizeOf(file)) {
  mfimportprogress& shared = mfImportProgress();
  if (size > kLargeFile) shared.on = true;
  if (!shared.on) return;
  // When no total was set, the first file shown stands for the whole: its weight is 1, so its
  // Finish closes the display.
  if (shared.totalSize <= 0.0) shared.totalSize = size;
  weight = shared.totalSize > 0.0 ? size / shared.totalSize : 0.0;
  progress.Begin(message ? message : shared.message.c_str(), 0.01, shared.done);
  shown = true;
}

void EMfFileProgress::Show() {
  const long at = std::ftell(file);
  if (at >= 0 && size > 0.0) progress.Update(mfImportProgress().done + weight * (static_cast<double>(at) / size));
}

void EMfFileProgress::Line() {
  if (shown && ++lines % kLinesPerUpdate == 0) Show();
}

void EMfFileProgress::Array() {
  if (shown) Show();
}

void EMfFileProgress::Finish() {
  mfimportprogress& shared = mfImportProgress();
  if (!shown) return;
  shared.done += weight;
  // Summed weights may miss 1 by rounding, so 0.99 already counts as complete.
  if (shared.done >= 0.99) {
    progress.Update(1.0);
    shared.done = 0.0;
    shared.on = false;
  } else {
    progress.Update(shared.done);
  }
  progress.End();
  shown = false;
}
