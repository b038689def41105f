// A project file stays locked against other instances while it is read: the data-format library
// must still open it in this process (HDF5's own file lock would refuse it).
#include <gtest/gtest.h>

#include <filesystem>

#include "core/project/ProjectFileLocks.h"
#include "zopa/ZopaFile.h"

TEST(LockedProjectFile, OpensForReadingAndWritingWhileThisProgramHoldsItsLock) {
  const std::string path = (std::filesystem::temp_directory_path() / "zelt-locked-project.kvj").string();
  hid_t file = -1;
  ASSERT_GE(xfCreateFile(path.c_str(), &file, true), 0);
  xfCloseFile(file);
  ASSERT_TRUE(daLockProjectFile(path));
  for (bool readOnly : {true, false}) {
    SCOPED_TRACE(readOnly);
    ASSERT_GE(xfOpenFile(path.c_str(), readOnly, &file), 0);
    xfCloseFile(file);
  }
  daUnlockProjectFiles();
  std::filesystem::remove(path);
}
