#pragma once
// The drawing calls of the WASH123D lists, recorded by list name, with the texts' z.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "display/RecordingBackEnd.h"

inline const dpDrawingCallbacks& washRecordingCallbacks() {
  static dpDrawingCallbacks table = [] {
    dpDrawingCallbacks t = recordingCallbacks();
    t.text = [](const char* text, const Point3d* p, const drColor*, const double*, FontHandle, int, int) {
      std::ostringstream line;
      line << "text " << text << ' ' << p->x << ' ' << p->y << ' ' << p->z;
      recordedCalls().push_back(line.str());
    };
    return t;
  }();
  return table;
}

// The calls recorded into each list begun since the last call, by list name; the record is emptied.
inline std::map<std::string, std::vector<std::string>> washListsBuilt() {
  std::map<std::string, std::vector<std::string>> lists;
  std::vector<std::string>* open = nullptr;
  for (const std::string& call : recordedCalls()) {
    if (call.rfind("begin ", 0) == 0)
      open = &lists[call.substr(6, call.rfind(' ') - 6)];
    else if (call == "end")
      open = nullptr;
    else if (open)
      open->push_back(call);
  }
  recordedCalls().clear();
  return lists;
}

inline std::size_t washCount(const std::vector<std::string>& calls, const std::string& kind) {
  std::size_t n = 0;
  for (const std::string& call : calls) n += call.rfind(kind + " ", 0) == 0;
  return n;
}
