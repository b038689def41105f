/*
 * Stores the findings of a check run and turns them into report lines. A run starts its list with
 * mcStartErrorList, and the append functions all pass through roomForOne, which enforces the
 * capacity and the failed mark. mcBuildCheckLines then walks the finished records and keeps
 * pointers to them, so the records must stay in place while the lines are in use. A small table
 * holds the callbacks by model code.
 */
#include "models/modflow/checker/CheckRecords.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <new>

#include "base/Messages.h"

namespace {

constexpr int32_t kGrowth = 50;
// One more than the highest model code, so that codes 1 to 6 index the table directly.
constexpr int kModelCount = 7;

mcCheckCallbacks callbacks[kModelCount];

// Room for one more record; the list is marked failed when it cannot grow.
bool roomForOne(mcErrorList& list) {
  if (list.failed) return false;
  if (list.count() < list.capacity) return true;
  try {
    // The sum below would overflow int32_t near its maximum; throwing here sends that case down
    // the same path as a failed allocation.
    if (list.capacity > std::numeric_limits<int32_t>::max() - kGrowth) throw std::bad_alloc();
    list.records.reserve(static_cast<size_t>(list.capacity + kGrowth));
    // Raised only after reserve has succeeded, so capacity never promises room that was not
    // obtained.
    list.capacity += kGrowth;
    return true;
  } catch (const std::bad_alloc&) {
    list.failed = true;
    utOutOfMemory("mcManageErrorData");
    return false;
  }
}

}  // namespace

bool mcStartErrorList(mcErrorList& list, int32_t room, const char* routine) {
  // A fresh list also drops the failed mark, which would otherwise refuse every later append.
  list = mcErrorList();
  try {
    list.records.reserve(static_cast<size_t>(room));
    list.capacity = room;
    return true;
  } catch (const std::bad_alloc&) {
    list.failed = true;
    utOutOfMemory(routine);
    return false;
  }
}

int mcManageErrorData(mcErrorList& list, int code, const int* first, const int* second) {
  if (!roomForOne(list)) return 0;
  list.records.push_back({code, first ? *first : -1, second ? *second : -1});
  return 1;
}

// Stops at the first record that finds no room and leaves those before it in the list. The source
// must not point into the list's own records, because growing may move them.
int mcManageErrorDataList(mcErrorList& list, int n, const mcErrorRecord* source) {
  for (int r = 0; r < n; ++r) {
    if (!roomForOne(list)) return 0;
    list.records.push_back(source[r]);
  }
  return 1;
}

int mcAddError(mcErrorList& list, int code, int first, int second) {
  return mcManageErrorData(list, code, &first, &second);
}

int mcManageWarnings(mcReportLines& lines) {
  if (lines.count < lines.capacity()) return 1;
  try {
    const size_t grown = static_cast<size_t>(lines.capacity() + kGrowth);
    lines.text.resize(grown, mcLineSlot{});
    lines.links.resize(grown, nullptr);
    return 1;
  } catch (const std::bad_alloc&) {
    // The second resize can fail after the first has succeeded; clearing both keeps text and links
    // the same length.
    lines.clear();
    utOutOfMemory("mcManageWarnings");
    return 0;
  }
}

void mcFormatLine(mcLineSlot& slot, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(slot.data(), slot.size(), format, args);
  va_end(args);
}

const char* mcFindMessageText(const mcMessageRow* rows, int n, int code) {
  const mcMessageRow* end = rows + n;
  const mcMessageRow* row = std::lower_bound(rows, end, code, [](const mcMessageRow& r, int c) { return r.code < c; });
  // The search lands on the first code not below the wanted one: with rows 3, 5 and 9, code 6
  // lands on 9 and must be rejected.
  return row != end && row->code == code ? row->text : nullptr;
}

int mcBuildCheckLines(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options,
                      mcMessageFormatter format, const char* routine) {
  lines.clear();
  try {
    lines.text.resize(kGrowth, mcLineSlot{});
    lines.links.resize(kGrowth, nullptr);
  } catch (const std::bad_alloc&) {
    lines.clear();
    utOutOfMemory(routine);
    return 0;
  }
  if (count <= 0) return 0;
  // The cap falls on the record after the maximum, so a negative maximum (which no run reaches)
  // lists every record.
  const int64_t cap = static_cast<int64_t>(options.maxMessages) + 1;
  int run = 0;
  bool capped = false;
  for (int r = 0; r < count; ++r) {
    const mcErrorRecord& record = records[r];
    // With a maximum of 2, codes 5 5 5 5 7 give two lines, the note in place of the third, nothing
    // for the fourth, and then a line for 7, which starts a new run.
    run = r > 0 && record.code == records[r - 1].code ? run + 1 : 1;
    if (run == 1) capped = false;
    if (capped) continue;
    if (!options.displayAllErrors && run == cap) {
      if (!mcManageWarnings(lines)) return 0;
      mcFormatLine(lines.text[lines.count], "Maximum messages of same type exeeded...");
      lines.links[lines.count++] = nullptr;
      capped = true;
      continue;
    }
    if (!mcManageWarnings(lines)) return 0;
    format(record.code, record.first, record.second, lines.text[lines.count]);
    lines.links[lines.count++] = &record;
  }
  return lines.count;
}

void mcSetCheckCallbacks(int model, mcCheckCallbacks given) {
  if (model >= 0 && model < kModelCount) callbacks[model] = given;
}

mcCheckCallbacks mcGetCheckCallbacks(int model) {
  return model >= 0 && model < kModelCount ? callbacks[model] : mcCheckCallbacks{};
}
