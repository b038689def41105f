#pragma once
// The loop of the card readers of a block that runs to an end card: each line's first token is its
// keyword, compared case-sensitively, and the handler reads the rest of the line (and may read
// further lines; it answers false when those ran into the end of the file and it has warned). The token readers throw while it runs, so a line that cannot be read (no keyword,
// an unclosed quote, a number that is none) is warned about with the path and line number and the
// next line read; values taken before the error stay.
#include <cstdio>
#include <functional>
#include <string>

using CardHandler = std::function<bool(const std::string& keyword, std::string& rest)>;

// True after the end card; false, with the same warning, when the file ended first (no second
// warning when the handler answered false).
bool ioReadCardBlock(std::FILE* file, const std::string& path, const char* endCard, const CardHandler& handler);

// Puts the token readers into the throw mode (1 throws, 0 answers false) for its lifetime.
class ioThrowModeScope {
 public:
  explicit ioThrowModeScope(int mode = 1);
  ~ioThrowModeScope();
  ioThrowModeScope(const ioThrowModeScope&) = delete;
  ioThrowModeScope& operator=(const ioThrowModeScope&) = delete;

 private:
  int m_previous;
};
