#include "wingui/windows/WindowRecords.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "wingui/events/EventQueue.h"
#include "wingui/legacy/CustomDialogs.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/records/RecordPool.h"
#include "wingui/windows/GraphicsWindows.h"

namespace {

constexpr int kBucketCount = 10;

RecordPool<windowrec> windowPool;
RecordPool<controlrec> controlPool;
WindowFactory* factory = nullptr;
LegacyDesktop* desktop = nullptr;

// Both threads look records up; the table is changed on the UI thread only, under this lock.
std::mutex tableMutex;
std::array<std::vector<windowrec*>, kBucketCount> buckets;  // newest first
windowrec* lastHit = nullptr;

std::vector<windowrec*>& bucketOf(int id) { return buckets[id % kBucketCount]; }

windowrec* findLocked(int id) {
  if (lastHit && lastHit->id == id) return lastHit;
  for (windowrec* record : bucketOf(id))
    if (record->id == id) return lastHit = record;
  return nullptr;
}

void insertLocked(windowrec* record) {
  auto& bucket = bucketOf(record->id);
  bucket.insert(bucket.begin(), record);
  lastHit = record;
}

windowrec* find(int id) {
  std::lock_guard lock(tableMutex);
  return findLocked(id);
}

void freeControls(windowrec* record) {
  for (controlrec* control = record->firstControl; control;) {
    controlrec* next = control->next;
    controlPool.give(control);
    control = next;
  }
  record->firstControl = record->lastControl = nullptr;
}

void removeLocked(windowrec* record) {
  auto& bucket = bucketOf(record->id);
  bucket.erase(std::find(bucket.begin(), bucket.end(), record));
  if (lastHit == record) lastHit = nullptr;
}

// UI thread: makes the record and its window, or nothing when the window cannot be made. The record
// is in the table while its window is made, so that the window's controls find it as they attach.
windowrec* createOnGuiThread(int id, bool isDialog) {
  if (windowrec* existing = find(id)) return existing;
  const int number = wnWindowNumber(id);
  if (number == 999 || !factory) return nullptr;
  windowrec* record = windowPool.take();
  record->id = static_cast<std::uint16_t>(id);
  record->flags = isDialog ? WN_DIALOG : 0;
  {
    std::lock_guard lock(tableMutex);
    insertLocked(record);
  }
  if (isDialog)
    record->window = factory->createDialog(number);
  else
    wnCreateGraphicsWindow(record);
  if (!record->window) {
    {
      std::lock_guard lock(tableMutex);
      removeLocked(record);
    }
    freeControls(record);
    windowPool.give(record);
    return nullptr;
  }
  // A custom dialog whose controls cannot be built is refused as a whole, never half made.
  if (isDialog && !wnBuildCustomDialogControls(record)) {
    wnDestroyWindowRecord(record);
    return nullptr;
  }
  return record;
}

}  // namespace

void wnSetWindowFactory(WindowFactory* windowFactory) { factory = windowFactory; }

WindowFactory* wnWindowFactory() { return factory; }

void wnSetDesktop(LegacyDesktop* installed) { desktop = installed; }

LegacyDesktop* wnDesktop() { return desktop; }

windowrec* wnGetWindowRecord(int number, bool isDialog, bool create) {
  if (wnIsClosing()) return nullptr;
  const int id = wnRecordId(number);
  if (windowrec* record = find(id)) return record;
  if (!create) return nullptr;
  windowrec* created = nullptr;
  ouRunInGuiThread([&] { created = createOnGuiThread(id, isDialog); });
  return created;
}

controlrec* wnGetSubWindowRecord(windowrec* window, int key, bool create) {
  if (!window) return nullptr;
  for (controlrec* control = window->firstControl; control; control = control->next)
    if (control->key == key) return control;
  if (!create) return nullptr;
  controlrec* control = controlPool.take();
  control->key = key;
  if (window->lastControl)
    window->lastControl->next = control;
  else
    window->firstControl = control;
  window->lastControl = control;
  return control;
}

windowrec* wnFindWindowRecordByHandle(const LegacyWindow* window) {
  if (!window) return nullptr;
  std::lock_guard lock(tableMutex);
  for (auto& bucket : buckets)
    for (windowrec* record : bucket)
      if (record->window == window) return record;
  return nullptr;
}

windowrec* wnAttachGraphicsWindow(int number, LegacyWindow* window) {
  windowrec* record = windowPool.take();
  record->id = static_cast<std::uint16_t>(wnRecordId(number));
  record->window = window;
  record->flags = WN_CHILD | WN_MDI_CHILD;
  std::lock_guard lock(tableMutex);
  insertLocked(record);
  return record;
}

windowrec* wnGetPageRecord(int number) {
  if (wnIsClosing()) return nullptr;
  const int id = wnRecordId(number);
  if (wnWindowNumber(id) == 999) return nullptr;
  std::lock_guard lock(tableMutex);
  if (windowrec* existing = findLocked(id)) return existing;
  windowrec* record = windowPool.take();
  record->id = static_cast<std::uint16_t>(id);
  record->flags = WN_DIALOG;
  insertLocked(record);
  return record;
}

int wnDestroyWindowRecord(windowrec* record) {
  if (!record) return 1;
  return ouCallInGuiThread([record] {
    {
      std::lock_guard lock(tableMutex);
      const auto& bucket = bucketOf(record->id);
      if (std::find(bucket.begin(), bucket.end(), record) == bucket.end()) return 0;
      removeLocked(record);
    }
    if (record->window) record->window->destroy();
    freeControls(record);
    windowPool.give(record);
    return 1;
  });
}

int wnIsWindowShown(int number) {
  const windowrec* record = wnGetWindowRecord(number, false, false);
  return record && (record->flags & WN_SHOWN) ? 1 : 0;
}

void wnResetTables() {
  std::vector<windowrec*> all;
  {
    std::lock_guard lock(tableMutex);
    for (auto& bucket : buckets) {
      all.insert(all.end(), bucket.begin(), bucket.end());
      bucket.clear();
    }
    lastHit = nullptr;
  }
  for (windowrec* record : all) {
    if (record->window) record->window->destroy();
    freeControls(record);
    windowPool.give(record);
  }
}
