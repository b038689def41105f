#pragma once
// Owns one HDF5 identifier and closes it with the matching close call, so that every early return
// of a routine releases what it opened.
#include <hdf5.h>

#include <utility>

class H5Handle {
public:
  using Closer = herr_t (*)(hid_t);

  H5Handle() = default;
  H5Handle(hid_t id, Closer closer) : id_(id), closer_(closer) {}
  H5Handle(const H5Handle&) = delete;
  H5Handle& operator=(const H5Handle&) = delete;
  H5Handle(H5Handle&& other) noexcept : id_(std::exchange(other.id_, -1)), closer_(other.closer_) {}
  H5Handle& operator=(H5Handle&& other) noexcept {
    if (this != &other) {
      close();
      id_ = std::exchange(other.id_, -1);
      closer_ = other.closer_;
    }
    return *this;
  }
  ~H5Handle() { close(); }

  hid_t get() const { return id_; }
  bool valid() const { return id_ >= 0; }
  // Hands the identifier to the caller, who closes it from now on.
  hid_t release() { return std::exchange(id_, -1); }
  // Closes now and returns the close call's status (0 when nothing was held).
  herr_t close() {
    herr_t status = 0;
    if (id_ >= 0 && closer_) status = closer_(id_);
    id_ = -1;
    return status;
  }

private:
  hid_t id_ = -1;
  Closer closer_ = nullptr;
};

inline H5Handle h5OpenDataset(hid_t loc, const char* name) {
  return {H5Dopen2(loc, name, H5P_DEFAULT), H5Dclose};
}
inline H5Handle h5OpenGroup(hid_t loc, const char* name) { return {H5Gopen2(loc, name, H5P_DEFAULT), H5Gclose}; }
// A group opened through one of the library's routines that hand the id out through their last argument.
inline H5Handle h5OpenGroupWith(hid_t (*open)(hid_t, hid_t*), hid_t loc) {
  hid_t opened = -1;
  open(loc, &opened);
  return {opened, H5Gclose};
}
inline H5Handle h5OpenAttribute(hid_t loc, const char* name) { return {H5Aopen(loc, name, H5P_DEFAULT), H5Aclose}; }
inline H5Handle h5DatasetSpace(hid_t dataset) { return {H5Dget_space(dataset), H5Sclose}; }
inline H5Handle h5DatasetType(hid_t dataset) { return {H5Dget_type(dataset), H5Tclose}; }
inline H5Handle h5Space(int rank, const hsize_t* dims, const hsize_t* maxDims) {
  return {H5Screate_simple(rank, dims, maxDims), H5Sclose};
}
