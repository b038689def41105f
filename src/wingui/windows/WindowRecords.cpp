#include "wingui/windows/WindowRecords.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "wingui/events/EventQueue.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/records/RecordPool.h"

namespace {

constexpr int kBucketCount = 10;

RecordPool<windowrec> windowPool;
RecordPool<controlrec> controlPool;
WindowFactory* factory = nullptr;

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

// UI thread: makes the record and its window, or nothing when the window cannot be made.
windowrec* createOnGuiThread(int id, bool isDialog) {
  if (windowrec* existing = find(id)) return existing;
  const int number = wnWindowNumber(id);
  if (number == 999 || !factory) return nullptr;
  LegacyWindow* window = isDialog ? factory->createDialog(number) : factory->createGraphicsWindow(number);
  if (!window) return nullptr;
  windowrec* record = windowPool.take();
  record->id = static_cast<std::uint16_t>(id);
  record->window = window;
  record->flags = isDialog ? WN_DIALOG : WN_CHILD;
  std::lock_guard lock(tableMutex);
  insertLocked(record);
  return record;
}

}  // namespace

void wnSetWindowFactory(WindowFactory* windowFactory) { factory = windowFactory; }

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

int wnDestroyWindowRecord(windowrec* record) {
  if (!record) return 1;
  return ouCallInGuiThread([record] {
    {
      std::lock_guard lock(tableMutex);
      auto& bucket = bucketOf(record->id);
      const auto found = std::find(bucket.begin(), bucket.end(), record);
      if (found == bucket.end()) return 0;
      bucket.erase(found);
      if (lastHit == record) lastHit = nullptr;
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
