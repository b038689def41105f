#include "models/modflow/mf2kfiles/ParamKeys.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "base/io/TokenReader.h"

namespace {

bool keyTaken(const mfparameterlist& parameters, int key) {
  return std::any_of(parameters.begin(), parameters.end(),
                     [key](const EMf2kParam& p) { return p.key == key; });
}

// The leading digits of a token, with their sign: "3a" is 3, "2e1" is 2, not a real's value.
bool leadingInteger(const std::string& token, int& value) {
  const bool plus = !token.empty() && token[0] == '+';
  const char* begin = token.data() + (plus ? 1 : 0);
  const char* end = token.data() + token.size();
  if (begin == end || (*begin == '-' && plus)) return false;
  return std::from_chars(begin, end, value).ec == std::errc();
}

// The first token that begins with a number, as an integer; false when there is none.
bool firstIntegerToken(std::string text, int& value) {
  std::replace(text.begin(), text.end(), '_', ' ');
  std::string token;
  while (ioReadToken(text, token)) {
    if (leadingInteger(token, value)) return true;
    if (text.empty()) break;
  }
  return false;
}

}  // namespace

int GetKeyForParamName(const mfparameterlist& parameters, const std::string& name) {
  for (const EMf2kParam& p : parameters)
    if (p.name == name) return p.key;
  int key = -10;
  int number = 0;
  if (firstIntegerToken(name, number)) key = number > 0 ? -number : (number == 0 ? -10 : number);
  // -999 marks the packages' dummy parameters: it is skipped before the key is checked for use.
  if (key == -999) key = -1000;
  // The search stops before the int range runs out; the list is finite, so a free key is found.
  while (keyTaken(parameters, key) && key > INT_MIN + 20) {
    key -= 10;
    if (key == -999) key = -1000;
  }
  return key;
}

int mfKeyOfFileParameter(mfparameterlist& parameters, const std::string& name, int type, double value) {
  if (const EMf2kParam* listed = EMf2kParam::FindByName(parameters, name)) return listed->key;
  const int key = GetKeyForParamName(parameters, name);
  EMf2kParam::Append(parameters, EMf2kParam(name, type, key, value));
  return key;
}
