#pragma once
// Calls a routine when its scope ends, also when an exception leaves the scope; none set, nothing.
#include <functional>
#include <utility>

class EScopeEnd {
 public:
  EScopeEnd() = default;
  ~EScopeEnd() {
    if (routine_) routine_();
  }
  EScopeEnd(const EScopeEnd&) = delete;
  EScopeEnd& operator=(const EScopeEnd&) = delete;

  void Set(std::function<void()> routine) { routine_ = std::move(routine); }

 private:
  std::function<void()> routine_;
};
