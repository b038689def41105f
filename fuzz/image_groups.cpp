// The image groups of a project file and the image line of a text project: a damaged group is skipped or
// stops the read with the library's exception, never a crash. The images open in an image module that
// opens every file, so that each group read goes as far as the tree item.
#include <hdf5.h>

#include <cstdio>

#include "FuzzInput.h"
#include "data/tree/ProjectTree.h"
#include "io/datafiles/image/ImageOpening.h"
#include "io/project/groups/ImageGroups.h"
#include "support/FakeImages.h"
#include "zopa/H5Handle.h"
#include "zopa/ObjectHeaderCheck.h"
#include "zopa/ZQexception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FakeImages images;
  images.openAnything = true;
  const std::string path = fuzzInputFile(data, size);
  htri_t hdf5 = 0;
  H5E_BEGIN_TRY { hdf5 = H5Fis_hdf5(path.c_str()); }
  H5E_END_TRY;
  if (hdf5 > 0) {
    H5E_BEGIN_TRY {
      const H5Handle file(H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), H5Fclose);
      const bool fits = file.valid() && xfiGroupHeapFits(file.get()) && xfiNamedMemberHeaderFits(file.get(), "Images");
      const H5Handle group = fits ? h5OpenGroup(file.get(), "Images") : H5Handle();
      bool askAgain = false;
      try {
        if (group.valid()) daiReadHdf5Images(group.get(), "/project", askAgain);
      } catch (const ZQexception&) {
      }
    }
    H5E_END_TRY;
  } else {
    std::string line(reinterpret_cast<const char*>(data), size);
    daiReadImageCard(line, "/project");
  }
  ptResetTree();
  return 0;
}
