/*
 * Keeps a triangle list loadable on demand from a recorded file and group. GetList reads it at the
 * first access, while StoreToGroup writes it and records the place once the write has succeeded.
 * In both paths the file object is declared before the group handle, so it is destroyed after it.
 */
#include "geom/solid/records/TriListRef.h"

#include <utility>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "geom/solid/records/TriListGroups.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaGroups.h"

namespace {

// The registry's file handle, closed when it goes.
struct OpenZopaFile {
  hid_t id = -1;
  ~OpenZopaFile() {
    // Negative means that no file was opened.
    if (id < 0) return;
    // An exception leaving a destructor would end the program, so a failed close is swallowed.
    try {
      zqCloseFile(id);
    } catch (const ZQexception&) {
    }
  }
};

herr_t triListRefCloseGroup(hid_t group) { return H5Gclose(group); }

// The list stored in the group, or null when the file or group cannot be read.
trilistrec* loadList(const std::string& fileName, const std::string& groupPath) {
  OpenZopaFile file;
  if (zqOpenFile(fileName, &file.id, true) < 0) return nullptr;
  hid_t opened = -1;
  // Mutes HDF5's own error printing, since a missing group is an ordinary outcome here.
  H5E_BEGIN_TRY { xfOpenGroup(file.id, groupPath.c_str(), &opened); }
  H5E_END_TRY;
  H5Handle group(opened, triListRefCloseGroup);
  if (!group.valid()) return nullptr;
  trilistrec* list = soInitTriList();
  if (!list) return nullptr;
  try {
    if (daiReadHdf5Trilist(group.get(), *list)) return list;
  } catch (const ZQexception&) {
  }
  // Reached when the read returned false or threw; the list may be half filled and is still owned
  // here.
  soFreeTriList(list);
  return nullptr;
}

}  // namespace

trilistref::trilistref(std::string fileName, std::string groupPath, trilistrec* list)
    : m_list(list), m_fileName(std::move(fileName)), m_groupPath(std::move(groupPath)) {}

trilistref::~trilistref() { soFreeTriList(m_list); }

trilistrec* trilistref::GetList() {
  // A list in memory wins over the recorded place.
  if (m_list || m_fileName.empty()) return m_list;
  m_list = loadList(m_fileName, m_groupPath);
  m_loadFailed = m_list == nullptr;
  return m_list;
}

void trilistref::SetList(trilistrec* list) {
  if (list == m_list) return;
  soFreeTriList(m_list);
  m_list = list;
  m_loadFailed = false;
}

void trilistref::DropList() { soFreeTriList(m_list); }

void trilistref::SetPlace(std::string fileName, std::string groupPath) {
  m_fileName = std::move(fileName);
  m_groupPath = std::move(groupPath);
  m_loadFailed = false;
}

bool trilistref::StoreToGroup(const std::string& fileName, const std::string& groupPath, int compression) {
  if (!m_list) return true;
  try {
    OpenZopaFile file;
    if (zqOpenFile(fileName, &file.id, false) < 0) zqCreateFile(fileName, &file.id, false);
    hid_t opened = -1;
    H5E_BEGIN_TRY { xfOpenGroup(file.id, groupPath.c_str(), &opened); }
    H5E_END_TRY;
    // A negative id means the group could not be opened, as on a first store, so it is created.
    if (opened < 0) zqCreateMeshGroup(file.id, groupPath.c_str(), &opened);
    H5Handle group(opened, triListRefCloseGroup);
    daiWriteHdf5Trilist(group.get(), *m_list, false, compression);
  } catch (const ZQexception&) {
    utMessage(MSG_WARNING, "Error reading HDF5 file.");
    return false;
  }
  // File and group went out of scope with the try block, before the new place is recorded.
  SetPlace(fileName, groupPath);
  return true;
}
