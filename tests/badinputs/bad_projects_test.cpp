// Project files that once made an open allocate gigabytes or recurse without end: each opens with
// a clear message, within a memory bound, and returns.
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "geom/grid/GridDeletion.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "io/project/OpenFile.h"
#include "io/project/grids/GridGroups.h"
#include "io/project/groups/MeshGroups.h"
#include "io/project/groups/ProjectGroupsInstall.h"
#include "io/project/groups/ScatterGroups.h"
#include "support/ProjectRoundTrip.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer reserves far more address space than any limit allows; it refuses a single
// allocation above the bound instead.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=1024"; }
#endif

namespace {

constexpr rlim_t kMemoryBound = rlim_t{1} << 30;

// Without the sanitizer the process may map at most the bound more than it has mapped already.
class MemoryBound {
 public:
  MemoryBound() {
#if !defined(__SANITIZE_ADDRESS__)
    getrlimit(RLIMIT_AS, &saved_);
    rlimit bounded = saved_;
    bounded.rlim_cur = mappedBytes() + kMemoryBound;
    setrlimit(RLIMIT_AS, &bounded);
#endif
  }
  ~MemoryBound() {
#if !defined(__SANITIZE_ADDRESS__)
    setrlimit(RLIMIT_AS, &saved_);
#endif
  }
  MemoryBound(const MemoryBound&) = delete;
  MemoryBound& operator=(const MemoryBound&) = delete;

 private:
  static rlim_t mappedBytes() {
    std::ifstream status("/proc/self/statm");
    rlim_t pages = 0;
    status >> pages;
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
  }
  rlimit saved_{};
};

class BadProjectTest : public ProjectRoundTripTest {
 protected:
  BadProjectTest() : ProjectRoundTripTest("bad-input") {}
  void dropObjects() override {
    tnResetTinModule();
    scResetScatterModule();
    daDelete2DMeshData();
    daDelete3DMeshData();
    daDelete2DGridData();
    daDelete3DGridData(0);
  }
  void installObjects() override {
    daInstallProjectGroups();
    daInstallMeshProjectGroups();
    daInstallGridProjectGroups();
    daInstallScatterProjectGroups();
  }
};

TEST_F(BadProjectTest, EveryBadProjectOpensWithAClearMessageInBoundedMemory) {
  const struct {
    const char* file;
    const char* message;  // the start of the first message
    const char* detail;   // a part of it
  } cases[] = {
      // The "File Type" string claims 4 GB.
      {"zopa-5-string-size.h5", "Error reading HDF5 file.", ""},
      // Its list names the file where it was made, which is gone here; a list naming the file
      // itself is in the model files tests.
      {"project-self-reference.h5", "Can not find the external file referenced in the project:", ""},
      // An object header continues in a chunk of 3.4 GB.
      {"project-hdf5-objheader.kvj", "KVX couldn't read the file.  The error message(s) are shown below.",
       "The header of an object in the file is damaged."},
      // Its image group asks the library for 2^53 bytes; opened as the project file it is.
      {"image-groups-hdf5-huge-alloc.fuzz", "Error reading HDF5 file.", ""},
  };
  for (const auto& c : cases) {
    daResetProjectState();
    ui.messages.clear();
    std::string file = std::string(ZELT_TEST_DATA) + "/bad-inputs/" + c.file;
    if (std::filesystem::path(file).extension() == ".fuzz") {
      const std::string project = path((std::string(c.file) + ".h5").c_str());
      std::filesystem::copy_file(file, project, std::filesystem::copy_options::overwrite_existing);
      file = project;
    }
    {
      const MemoryBound bound;
      daOpenFile(file, true);
    }
    ASSERT_FALSE(ui.messages.empty()) << c.file;
    const std::string& shown = ui.messages.front().text;
    EXPECT_EQ(shown.substr(0, std::string(c.message).size()), c.message) << c.file;
    EXPECT_NE(shown.find(c.detail), std::string::npos) << c.file;
    clearProject();
    daResetProjectState();
  }
}

}  // namespace
