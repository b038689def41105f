#pragma once
// The progress of a MODFLOW-2000 import: the package readers share one display, each adding its
// file's share of the total size of the simulation's files. A file over 30000 bytes switches the
// shared display on; while it is on, every reader shows how far it got.
#include <cstdio>
#include <string>

#include "base/progress/Progress.h"

struct mfimportprogress {
  bool on = false;
  double done = 0.0;       // fraction of the import done before the current file
  double totalSize = 0.0;  // bytes of all the simulation's files; the importer sets it
  std::string message = "Reading MODFLOW Files";
};
mfimportprogress& mfImportProgress();
// Off and at 0: for a new import and for tests.
void mfResetImportProgress();

// One package file's part of the shared display, from its construction to Finish.
class EMfFileProgress {
 public:
  // message: the display's title while this file is read; none keeps the import's own.
  explicit EMfFileProgress(std::FILE* file, const char* message = nullptr);
  // After each list line: cheap, as the position is asked only every few hundred lines.
  void Line();
  // After each array or layer read, and after each stress period or parameter item of a file whose
  // items are few: the reading shows at once how far it got.
  void Array();
  // Adds the file's weight to the shared fraction; near 1 the display closes and the shared state
  // starts again at 0.
  void Finish();

 private:
  void Show();

  std::FILE* file;
  double size = 0.0, weight = 0.0;
  int lines = 0;
  bool shown = false;
  EProgress progress;
};
