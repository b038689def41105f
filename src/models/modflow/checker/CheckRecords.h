#pragma once
// What every model check shares: the ordered error records a run collects, the report lines a
// build makes of them (one text slot of 255 bytes and one link back to its record per line) and the
// listing options. Both lists grow 50 entries at a time. A list whose growth failed takes nothing
// more, so the run stops there and the window lists what was built.
#include <array>
#include <cstdint>
#include <vector>

// code: negative codes are structure (package headers, -2 no errors, -1 no warnings); first and
// second are -1 when the finding names none.
struct mcErrorRecord {
  int32_t code = 0, first = -1, second = -1;
};

// Runs read suppressWarnings only; builds read displayAllErrors and maxMessages.
struct mcCheckOptions {
  unsigned char suppressWarnings = 0;
  unsigned char displayAllErrors = 1;
  int32_t maxMessages = 0;
};

struct mcErrorList {
  std::vector<mcErrorRecord> records;
  int32_t capacity = 0;
  bool failed = false;  // a growth failed; nothing more is appended

  int32_t count() const { return static_cast<int32_t>(records.size()); }
};

// Frees the old records and makes room for the given number; false after reporting out of memory
// under the routine's name.
bool mcStartErrorList(mcErrorList& list, int32_t room, const char* routine);
// Appends one record; a null number stores -1. 0 after an out-of-memory report ("mcManageErrorData")
// or on a failed list.
int mcManageErrorData(mcErrorList& list, int code, const int* first, const int* second);
// Appends n records of the source in order.
int mcManageErrorDataList(mcErrorList& list, int n, const mcErrorRecord* source);
// mcManageErrorData with the numbers by value.
int mcAddError(mcErrorList& list, int code, int first = -1, int second = -1);

inline constexpr int kMcLineSize = 255;
using mcLineSlot = std::array<char, kMcLineSize>;

// The slots in use are the first count; the rest are cleared (first byte 0, null link).
struct mcReportLines {
  std::vector<mcLineSlot> text;
  std::vector<const mcErrorRecord*> links;
  int count = 0;

  int capacity() const { return static_cast<int>(text.size()); }
  void clear() { text.clear(), links.clear(), count = 0; }
};

// Room for one more line: when full both arrays grow by 50 cleared slots. 0 after freeing both and
// reporting out of memory ("mcManageWarnings").
int mcManageWarnings(mcReportLines& lines);
// printf into a slot, cut at 254 bytes so that the text always ends inside it.
void mcFormatLine(mcLineSlot& slot, const char* format, ...) __attribute__((format(printf, 2, 3)));

using mcMessageFormatter = void (*)(int code, int first, int second, mcLineSlot& slot);

// One row of a model's message table: the printf text of a code (leading blanks belong to it).
struct mcMessageRow {
  int code;
  const char* text;
};
// The text of the code in rows sorted by code; null when the table does not hold it.
const char* mcFindMessageText(const mcMessageRow* rows, int n, int code);
template <int N>
const char* mcFindMessageText(const mcMessageRow (&rows)[N], int code) {
  return mcFindMessageText(rows, N, code);
}
// The build every model shares, its message table given: lines for the records in order, each run
// of one code cut after maxMessages lines by "Maximum messages of same type exeeded..." (no link)
// unless all are displayed. The number of lines; 0 for no records (the cleared 50 slots stay).
int mcBuildCheckLines(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options,
                      mcMessageFormatter format, const char* routine);

// The window's callbacks of one model: the run frees the old records and collects new ones, the
// build makes the lines, the select shows what a record names (false when it does not handle it).
using mcRunCallback = int (*)(mcErrorList& records, mcCheckOptions options);
using mcBuildCallback = int (*)(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options);
using mcSelectCallback = bool (*)(const mcErrorRecord* record);
struct mcCheckCallbacks {
  mcRunCallback run = nullptr;
  mcBuildCallback build = nullptr;
  mcSelectCallback select = nullptr;
};
// Model codes: 1 MODFLOW, 2 FEMWATER, 3 MODPATH, 4 MT3D, 5 mesh quality, 6 SEEP2D. Each model
// installs its own; a model that has not leaves all three null.
void mcSetCheckCallbacks(int model, mcCheckCallbacks callbacks);
mcCheckCallbacks mcGetCheckCallbacks(int model);
