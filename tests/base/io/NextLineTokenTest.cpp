/*
 * Checks that ioReadTokenOfNextLine takes a token from the line already held, or else reads on
 * through the stream until a line has one. The held line is passed in and shortened in place, so
 * each row gives the line before the call and what must be left of it afterwards.
 */
#include "base/io/NextLineToken.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct NextLineTokenFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using NextLineTokenFile = std::unique_ptr<std::FILE, NextLineTokenFileCloser>;

NextLineTokenFile nextLineTokenStreamOf(const std::string& bytes) {
  NextLineTokenFile file(std::tmpfile());
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  std::rewind(file.get());
  return file;
}

TEST(NextLineTokenTest, TakesTheTokenOfTheHeldLineOrOfTheNextLineThatHasOne) {
  struct Case {
    const char* name;
    std::string held, file;
    bool found;
    std::string token, rest;
  } cases[] = {
      {"held line", "ALPHA beta", "GAMMA\n", true, "ALPHA", "beta"},
      {"next lines past empty and blank ones", "", "\n  \t\n\"two words\" 3\n", true, "two words", "3"},
      {"only empty lines left", " ", "\n\n  \n", false, "", ""},
      {"end of file", "", "", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NextLineTokenFile file = nextLineTokenStreamOf(c.file);
    std::string line = c.held, token;
    EXPECT_EQ(ioReadTokenOfNextLine(line, token, file.get()), c.found);
    // After a failure token and line are not compared, so the empty strings in those rows state no
    // expectation.
    if (!c.found) continue;
    EXPECT_EQ(token, c.token);
    EXPECT_EQ(line, c.rest);
  }
}

}  // namespace
