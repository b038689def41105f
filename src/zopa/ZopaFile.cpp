/*
 * Creates, recognises and closes files marked by a "File Type" string and a "File Version" number.
 * Create and open both prepare the library first and use an access list from
 * xfiWriteFailureAccess, so that xfCloseFile can later ask xfiTakeFileFailure, by file name, for a
 * write failure. Closing goes through the list of open objects, which the two query functions at
 * the end provide.
 */
#include "zopa/ZopaFile.h"

#include "zopa/CheckedDeflate.h"
#include "zopa/H5Handle.h"
#include "zopa/WriteFailureDriver.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaState.h"
#include "zopa/ZopaStringArrays.h"

namespace {

// xfCreateFile writes this text and xfOpenFile requires an exact match, so changing it would make
// existing files unreadable.
constexpr char kFileType[] = "Zopa";
// Includes the terminator: names reported by xfGetOpenObjectInfo are cut to 511 characters.
constexpr int kNameSize = 512;

void prepareLibrary() {
  xfiInitFloatTypes();
  xfiClearErrorMessages();
  xfiInstallErrorHandler();
  // HDF5 stops the program here if the headers it was compiled with do not fit the linked library.
  H5check_version(H5_VERS_MAJOR, H5_VERS_MINOR, H5_VERS_RELEASE);
}

int writeFileVersion(hid_t file) {
  const hsize_t one = 1;
  H5Handle space = h5Space(1, &one, &one);
  if (!space.valid()) return static_cast<int>(space.get());
  H5Handle dataset(
      H5Dcreate2(file, "File Version", xfGetFloatType(), space.get(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT),
      H5Dclose);
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  const float version = 1.0f;
  return H5Dwrite(dataset.get(), H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, H5P_DEFAULT, &version);
}

// An id of another kind is left alone and counts as success.
herr_t closeByType(hid_t id) {
  switch (H5Iget_type(id)) {
    case H5I_FILE: return H5Fclose(id);
    case H5I_GROUP: return H5Gclose(id);
    case H5I_DATATYPE: return H5Tclose(id);
    case H5I_DATASPACE: return H5Sclose(id);
    case H5I_DATASET: return H5Dclose(id);
    case H5I_ATTR: return H5Aclose(id);
    default: return 0;
  }
}

}  // namespace

hid_t xfCreateFile(const char* name, hid_t* fileId, bool overwrite) {
  prepareLibrary();
  xfiTakeFileFailure(name);
  H5Handle access(xfiWriteFailureAccess(), H5Pclose);
  if (!access.valid()) return access.get();
  // Without overwrite, creation fails if the file already exists.
  const hid_t file = H5Fcreate(name, overwrite ? H5F_ACC_TRUNC : H5F_ACC_EXCL, H5P_DEFAULT, access.get());
  *fileId = file;
  if (file < 0) return file;
  int status = xfiWriteStringDataset(file, "File Type", kFileType);
  if (status >= 0) status = writeFileVersion(file);
  // A file without both markers is not handed out: it is closed and *fileId receives the error
  // code.
  if (status < 0) {
    H5Fclose(file);
    *fileId = status;
    return status;
  }
  return file;
}

hid_t xfOpenFile(const char* name, bool readOnly, hid_t* fileId) {
  *fileId = -1;
  prepareLibrary();
  {
    XfErrorsOff probe;  // a missing or foreign file is an answer, not an HDF5 error to report
    if (H5Fis_hdf5(name) <= 0) return XF_NOT_HDF5;
  }
  // The program keeps its own lock on an open project file (flock); HDF5's lock of the same kind
  // would refuse the file this process already holds, and the program's driver takes none.
  H5Handle access(xfiWriteFailureAccess(), H5Pclose);
  if (!access.valid()) return access.get();
  const hid_t file = H5Fopen(name, readOnly ? H5F_ACC_RDONLY : H5F_ACC_RDWR, access.get());
  *fileId = file;
  if (file < 0) return XF_NOT_ZOPA;
  std::string type;
  int status;
  {
    XfErrorsOff probe;
    // Many HDF5 files lack "File Type", so its absence is answered with XF_NOT_ZOPA rather than
    // reported as an HDF5 error.
    status = xfiReadStringDataset(file, "File Type", &type);
  }
  if (status < 0 || type != kFileType) {
    H5Fclose(file);
    *fileId = -1;
    return XF_NOT_ZOPA;
  }
  return file;
}

// There is no separate call to close fileId: H5F_OBJ_ALL lists file ids too, so the loop closes it
// with the groups, datasets and other objects. Handles that callers still hold into this file are
// invalid afterwards.
int xfCloseFile(hid_t fileId, int* systemError) {
  std::vector<XfOpenObject> objects;
  int count = 0;
  if (xfGetNumOpenObjects(fileId, &count) < 0) return XF_OBJECT_COUNT;
  // The name must be fetched now, because the id can no longer be queried after the loop and the
  // failure lookup needs it.
  const std::string name = xfiFileName(fileId);
  // A file open for writing is flushed while its objects are still open: what the flush cannot
  // write is a failure of this close, not a message lost with the last handle.
  int status = 1;
  unsigned intent = 0;
  if (H5Fget_intent(fileId, &intent) >= 0 && (intent & H5F_ACC_RDWR) && H5Fflush(fileId, H5F_SCOPE_GLOBAL) < 0)
    status = XF_CLOSE_FAILED;
  if (count > 0) {
    const int listed = xfGetOpenObjectInfo(fileId, count, &objects);
    if (listed < 0) return listed;
    for (const XfOpenObject& object : objects)
      if (closeByType(object.id) < 0) status = XF_CLOSE_FAILED;
  }
  // Taken after the loop because closing can still write to the file. A failed flush or close
  // keeps XF_CLOSE_FAILED, and *systemError still receives the recorded failure.
  const int failure = xfiTakeFileFailure(name);
  if (systemError) *systemError = failure;
  if (status > 0 && failure != 0) status = XF_WRITE_FAILED;
  // Messages are cleared only on full success, so after a failure the caller can still read them.
  if (status > 0) xfiClearErrorMessages();
  return status;
}

// The first call asks for the length, the second fills a buffer one longer for the terminator. An
// id without a file name gives an empty string.
std::string xfiFileName(hid_t loc) {
  const ssize_t length = H5Fget_name(loc, nullptr, 0);
  if (length <= 0) return {};
  std::string name(static_cast<size_t>(length) + 1, '\0');
  H5Fget_name(loc, name.data(), name.size());
  name.resize(static_cast<size_t>(length));
  return name;
}

int xfGetFileVersion(hid_t loc, float* version) {
  H5Handle dataset = h5OpenDataset(loc, "File Version");
  if (!dataset.valid()) return static_cast<int>(dataset.get());
  H5Handle type = h5DatasetType(dataset.get());
  H5Handle space = h5DatasetSpace(dataset.get());
  // Class and count are checked before reading: the output is a single float, and a larger dataset
  // would write past it.
  if (!type.valid() || H5Tget_class(type.get()) != H5T_FLOAT) return XF_BAD_CLASS;
  if (!space.valid() || H5Sget_simple_extent_npoints(space.get()) != 1) return XF_BAD_COUNT;
  return xfiReadDataset(dataset.get(), H5T_NATIVE_FLOAT, H5S_ALL, H5S_ALL, version);
}

int xfGetLibraryVersion(float* version) {
  *version = 1.0f;
  return 1;
}

// The count includes the file id itself, so a file with one open group gives 2.
int xfGetNumOpenObjects(hid_t fileId, int* count) {
  const ssize_t n = H5Fget_obj_count(fileId, H5F_OBJ_ALL);
  if (n < 0) return XF_OBJECT_COUNT;
  *count = static_cast<int>(n);
  return *count;
}

int xfGetOpenObjectInfo(hid_t fileId, int count, std::vector<XfOpenObject>* objects) {
  const ssize_t current = H5Fget_obj_count(fileId, H5F_OBJ_ALL);
  // The count must still be current; an object opened or closed since xfGetNumOpenObjects gives
  // XF_OBJECT_COUNT.
  if (current != count) return XF_OBJECT_COUNT;
  std::vector<hid_t> ids(static_cast<size_t>(count));
  const ssize_t listed = H5Fget_obj_ids(fileId, H5F_OBJ_ALL, ids.size(), ids.data());
  if (listed < 0) return static_cast<int>(listed);
  objects->assign(static_cast<size_t>(listed), XfOpenObject{});
  for (size_t i = 0; i < static_cast<size_t>(listed); ++i) {
    XfOpenObject& object = (*objects)[i];
    object.id = ids[i];
    const H5I_type_t type = H5Iget_type(ids[i]);
    if (type == H5I_BADID) return XF_INVALID_ID_TYPE;
    object.type = type;
    char name[kNameSize] = "";
    const ssize_t length = H5Iget_name(ids[i], name, sizeof name);
    if (length < 0) return static_cast<int>(length);
    object.name = name;
  }
  return 1;
}
