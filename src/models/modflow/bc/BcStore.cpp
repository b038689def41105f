/*
 * Keeps one temporary HDF5 file for eight boundary-condition objects and runs their operations
 * while it is open. EnsureFile makes the file and its data sets and closes it; later calls reopen
 * it through OpenFile or WithFile, and CloseFile leaves it open while keepOpen is above zero. Each
 * object holds its own copy of the file id, so opening and closing update them all through bcList.
 * CopyOut and CopyBack move one object's data to a detached copy's scratch file and back.
 */
#include "models/modflow/bc/BcStore.h"

#include <filesystem>

#include "base/io/UniqueFileName.h"
#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/BcStoreWork.h"
#include "zopa/ZQFileRegistry.h"

// Fails both when the library throws and when it returns a negative id without throwing.
bool bcCreateScratchFile(const std::string& path, hid_t* fileId) {
  *fileId = -1;
  try {
    zqCreateFile(path, fileId, true);
  } catch (const ZQFileError&) {
    *fileId = -1;
    return false;
  }
  return *fileId >= 0;
}

// bcList has its own order, not that of the type indices: bcList[3] is specifiedHead, while type 3
// is the well. Use GetSourceSink to find an object by type.
EMfBcStore::EMfBcStore()
    : storeFailuresBefore(bcStoreFailures()),
      bcList{&river, &drain, &generalHead, &specifiedHead, &well, &stream, &recharge, &et} {}

EMfBcStore::~EMfBcStore() { DisposeFile(); }

// Closes the working file whatever brackets are open and removes it from the disk.
void EMfBcStore::DisposeFile() {
  keepOpen = 0;
  CloseFile();
  for (EMfBc* bc : bcList) bc->SetFilePath("");
  if (!storePath.empty()) {
    std::error_code ignored;
    std::filesystem::remove(storePath, ignored);
  }
}

EMfBcSourceSink* EMfBcStore::GetSourceSink(int type) {
  switch (type) {
    case 0: return &river;
    case 1: return &drain;
    case 2: return &generalHead;
    case 3: return &well;
    case 4: return &stream;
    case 5: return &specifiedHead;
    default: return nullptr;
  }
}

EMfBcAreal* EMfBcStore::GetAreal(int kind) {
  switch (bcArealObjectOfKind(kind)) {
    case 0: return &et;
    case 1: return &recharge;
    default: return nullptr;
  }
}

bool EMfBcStore::CreateFile() {
  const std::string path = ioUniqueFileName("h5");
  hid_t id = -1;
  if (!bcCreateScratchFile(path, &id)) return false;
  storePath = path;
  fileId = id;
  for (EMfBc* bc : bcList) {
    bc->SetFileId(id);
    bc->SetFilePath(path);
  }
  return true;
}

bool EMfBcStore::EnsureFile() {
  // A file made before is kept: making another would lose the data of the first.
  if (fileId != -1 || !storePath.empty()) return true;
  bool made = CreateFile();
  try {
    for (EMfBc* bc : bcList) made = made && bc->CreateDataSets();
  } catch (const ZQexception&) {
    made = false;
  }
  // CloseFile stands first so that the file is closed even when making the data sets failed.
  made = CloseFile() && made;
  if (!made) lostData = true;
  return made;
}

bool EMfBcStore::OpenFile(bool readOnly) {
  if (fileId != -1) return true;
  if (storePath.empty()) return false;
  hid_t id = -1;
  if (zqOpenFile(storePath, &id, readOnly) < 0 || id < 0) {
    ++failedOperations;
    return false;
  }
  fileId = id;
  for (EMfBc* bc : bcList) bc->SetFileId(id);
  return true;
}

bool EMfBcStore::CloseFile() {
  if (fileId == -1 || keepOpen > 0) return true;
  try {
    zqCloseFile(fileId);
  } catch (const ZQFileError&) {
    ++failedOperations;
    return false;
  }
  fileId = -1;
  // With -1 the objects can't go on using the id of a closed file.
  for (EMfBc* bc : bcList) bc->SetFileId(-1);
  return true;
}

// After two begins keepOpen is 2; the first end lowers it to 1 and CloseFile does nothing, the
// second reaches 0 and closes.
void EMfBcStore::BeginKeepOpen() {
  OpenFile();
  ++keepOpen;
}

void EMfBcStore::EndKeepOpen() {
  if (keepOpen > 0) --keepOpen;
  CloseFile();
}

void EMfBcStore::ClearAll() {
  for (EMfBc* bc : bcList) bc->Reset();
  DisposeFile();
  // Cleared only after DisposeFile, which needs the path to remove the file. EnsureFile makes a
  // new file only once the path is empty.
  storePath.clear();
  lostData = false;
  storeFailuresBefore = bcStoreFailures();
}

// The failure count is program-wide and never reset here, so only its change counts: with 3 at the
// start, a failed write makes it 4 and this turns true.
bool EMfBcStore::LostData() const { return lostData || bcStoreFailures() != storeFailuresBefore; }

long EMfBcStore::Failures() const { return failedOperations + bcReadBackFailures(); }

bool EMfBcStore::CopyFileTo(const std::string& path) {
  if (storePath.empty()) return false;
  std::error_code error;
  std::filesystem::copy_file(storePath, path, std::filesystem::copy_options::overwrite_existing, error);
  return !error;
}

bool EMfBcStore::AddStressPeriods(int n) {
  if (n <= 0) return true;
  return WithFile([&] {
    bool added = true;
    // The call comes before "&& added", so one object's failure doesn't keep the others from
    // getting their periods.
    for (EMfBc* bc : bcList) added = bc->AddStressPeriods(n) && added;
    return added;
  });
}

bool EMfBcStore::RemapStressPeriods(const std::vector<int>& periodMap, EMfBcStore& oldStore) {
  if (!oldStore.OpenFile()) return false;
  const bool remapped = WithFile([&] {
    bool done = true;
    // Both lists are built in the same order, so index i pairs objects of the same kind. Both
    // files must be open here, as data goes from one to the other.
    for (size_t i = 0; i < bcList.size(); ++i) {
      oldStore.bcList[i]->CopyCellData(bcList[i]);
      done = bcList[i]->RemapStressPeriods(periodMap, oldStore.bcList[i]) && done;
    }
    return done;
  });
  oldStore.CloseFile();
  return remapped;
}

void EMfBcStore::GridEdited(int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted) {
  WithFile([&] {
    for (EMfBc* bc : bcList) bc->GridEdited(position, oldRows, oldCols, oldLayers, axis, count, deleted);
    return true;
  });
}

bool EMfBcStore::ClearCells() {
  for (EMfBc* bc : bcList) bc->ClearCells();
  return true;
}

bool EMfBcStore::RemoveCellsById(const std::vector<int>& ids) {
  for (EMfBc* bc : bcList) bc->RemoveCellsById(ids);
  return true;
}

bool EMfBcStore::CopyOut(EMfBc* object, EMfBc* copy) {
  if (!copy) return false;
  if (!object) return true;
  if (!OpenFile()) return false;
  hid_t copyFile = -1;
  const std::string path = ioUniqueFileName("h5");
  // The name comes before CreateDataSets, since group and set paths are built from it.
  copy->SetName(object->Name());
  bool made = bcCreateScratchFile(path, &copyFile);
  if (made) {
    copy->SetFileId(copyFile);
    copy->SetFilePath(path);
    try {
      made = copy->CreateDataSets() && object->CopyTo(copy);
    } catch (const ZQexception&) {
      made = false;
    }
  }
  // A failed copy leaves neither the store's file open nor a scratch file behind.
  if (!made) copy->DisposeScratchFile();
  CloseFile();
  // On success the copy's scratch file stays open and belongs to the copy until
  // DisposeScratchFile.
  return made;
}

bool EMfBcStore::CopyBack(EMfBc* object, EMfBc* copy) {
  if (!copy) return false;
  if (!object) return true;
  const bool written = WithFile([&] { return copy->CopyTo(object); });
  // Disposed only after CopyTo, which reads from the scratch file, and before the library reset
  // below.
  copy->DisposeScratchFile();
  // HDF5 gives back what it holds only when no file is open here.
  if (fileId == -1) zqResetLibrary();
  return written;
}

bool EMfBcStore::MakeWorkingCopy(int type, EMfBc* copy) { return CopyOut(GetSourceSink(type), copy); }
bool EMfBcStore::MakeArealWorkingCopy(int kind, EMfBc* copy) { return CopyOut(GetAreal(kind), copy); }
bool EMfBcStore::WriteBack(int type, EMfBc* copy) { return CopyBack(GetSourceSink(type), copy); }
bool EMfBcStore::WriteBackAreal(int kind, EMfBc* copy) { return CopyBack(GetAreal(kind), copy); }
