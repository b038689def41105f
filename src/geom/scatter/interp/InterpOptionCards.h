#pragma once
// The kriging sub-block of the interpolation option cards (KRIGOPTSBEG ... KRIGOPTSEND) belongs to the
// kriging options; the kriging module installs its reader and writer here.
#include <cstdio>
#include <functional>

struct inKrigingCardHooks {
  std::function<bool(std::FILE*)> read;   // after the KRIGOPTSBEG line, through KRIGOPTSEND
  std::function<void(std::FILE*)> write;  // the whole block
};
void inSetKrigingCardHooks(inKrigingCardHooks hooks);
