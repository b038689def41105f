#pragma once
// One section of the settings store, exchanged key by key in the order given: the same chain reads
// (write 0) or writes (write 1), so an owner describes its settings once. Reading keeps a value whose
// key is missing or does not parse.
#include <string>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

class SettingsSectionExchange {
 public:
  SettingsSectionExchange(const char* name, int write) : name_(name), write_(write == 1 ? 1 : 0) {
    if (write_) stBeginSection(name_);
  }
  using Self = SettingsSectionExchange;
  Self& key(const char* k, int& v) { return stExchangeInt(name_, k, &v, write_, 0), *this; }
  Self& key(const char* k, double& v) { return stExchangeDouble(name_, k, &v, write_, 0), *this; }
  Self& key(const char* k, float& v) { return stExchangeFloat(name_, k, &v, write_, 0), *this; }
  Self& key(const char* k, bool& v) { return stExchangeBool(name_, k, &v, write_, 0), *this; }
  Self& key(const char* k, unsigned char& v) { return stExchangeChar(name_, k, &v, write_, 0), *this; }

 private:
  std::string name_;
  unsigned char write_;
};
