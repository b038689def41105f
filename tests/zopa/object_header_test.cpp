// The look at an object header before a group walk opens it: sound headers of either version pass,
// with continuation chunks made by attributes added later, through the library's driver and the
// program's.
#include "ZopaFixture.h"

#include "zopa/H5Handle.h"
#include "zopa/ObjectHeaderCheck.h"

namespace {

class ObjectHeaderTest : public ZopaTest {};

void addAttributes(hid_t object, int count) {
  const hsize_t size = 100;
  H5Handle space(H5Screate_simple(1, &size, nullptr), H5Sclose);
  for (int i = 0; i < count; ++i) {
    H5Handle attribute(H5Acreate2(object, ("a" + std::to_string(i)).c_str(), H5T_NATIVE_INT, space.get(),
                                  H5P_DEFAULT, H5P_DEFAULT),
                       H5Aclose);
    ASSERT_TRUE(attribute.valid());
  }
}

TEST_F(ObjectHeaderTest, SoundHeadersOfBothVersionsAndDriversFit) {
  const struct {
    const char* what;
    bool latestFormat;
    bool programDriver;
  } cases[] = {{"version 1 headers", false, false}, {"version 2 headers", true, false},
               {"file written and read by the program", false, true}};
  for (const auto& c : cases) {
    const std::string name = path(std::string(c.what) + ".h5");
    hid_t file = -1;
    if (c.programDriver) {
      ASSERT_GE(xfCreateFile(name.c_str(), &file, true), 0) << c.what;
    } else {
      H5Handle access(H5Pcreate(H5P_FILE_ACCESS), H5Pclose);
      if (c.latestFormat) H5Pset_libver_bounds(access.get(), H5F_LIBVER_LATEST, H5F_LIBVER_LATEST);
      file = H5Fcreate(name.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, access.get());
      ASSERT_GE(file, 0) << c.what;
    }
    for (const char* group : {"first", "second", "third"}) {
      H5Handle made(H5Gcreate2(file, group, H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT), H5Gclose);
      ASSERT_TRUE(made.valid());
    }
    // Attributes added after other objects continue a header in chunks elsewhere in the file.
    for (const char* group : {"first", "third"}) {
      H5Handle opened(H5Gopen2(file, group, H5P_DEFAULT), H5Gclose);
      addAttributes(opened.get(), 40);
    }
    ASSERT_GE(xfCloseFile(file), 0) << c.what;
    if (c.programDriver)
      ASSERT_GE(xfOpenFile(name.c_str(), true, &file), 0);
    else
      ASSERT_GE(file = H5Fopen(name.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT), 0);
    {
      H5Handle root(H5Gopen2(file, "/", H5P_DEFAULT), H5Gclose);
      H5G_info_t info{};
      ASSERT_GE(H5Gget_info(root.get(), &info), 0);
      for (hsize_t i = 0; i < info.nlinks; ++i) EXPECT_TRUE(xfiMemberHeaderFits(root.get(), i)) << c.what << " " << i;
    }
    H5Fclose(file);
  }
}

}  // namespace
