/*
 * Keeps the byte order for floating-point file types and a bounded list of error texts for the
 * whole process. Once xfiInstallErrorHandler has run, HDF5 calls zopaErrorHandler on a failure,
 * which walks the error stack and adds three messages per entry. Messages pile up over several
 * failures until the list is cleared or the state reset. Callers ask for the number of messages
 * first and pass that same number to xfGetErrorMessages.
 */
#include "zopa/ZopaState.h"

#include "zopa/ZopaResult.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

bool g_floatTypesSet = false;
bool g_bigEndian = false;
// Allocated on first use, as the list only exists once something has been collected or asked for.
std::unique_ptr<std::vector<std::string>> g_errors;

std::vector<std::string>& errorList() {
  if (!g_errors) {
    g_errors = std::make_unique<std::vector<std::string>>();
    g_errors->reserve(XF_MAX_ERROR_MESSAGES);
  }
  return *g_errors;
}

std::string h5MessageText(hid_t messageId) {
  char text[256] = "";
  if (H5Eget_msg(messageId, nullptr, text, sizeof text) < 0) return {};
  return text;
}

std::string formatted(const char* format, auto... args) {
  char buffer[XF_ERROR_MESSAGE_SIZE];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

herr_t collectStackEntry(unsigned n, const H5E_error2_t* entry, void*) {
  // "%*s" consumes the width 2 and the empty string, giving two blanks of indent; the major and
  // minor messages get four.
  xfiAddErrorMessage(formatted("%*s#%03u: %s line %u in %s(): %s\n", 2, "", n, entry->file_name, entry->line,
                               entry->func_name, entry->desc ? entry->desc : ""));
  xfiAddErrorMessage(formatted("%*smajor(%02lld): %s\n", 4, "", static_cast<long long>(entry->maj_num),
                               h5MessageText(entry->maj_num).c_str()));
  xfiAddErrorMessage(formatted("%*sminor(%02lld): %s\n", 4, "", static_cast<long long>(entry->min_num),
                               h5MessageText(entry->min_num).c_str()));
  return 0;
}

herr_t zopaErrorHandler(hid_t stack, void*) {
  // The upward walk starts at the innermost function and ends at the API call, so when the list
  // fills up the most specific entries of a stack are the ones kept.
  H5Ewalk2(stack, H5E_WALK_UPWARD, collectStackEntry, nullptr);
  return 0;
}

}  // namespace

void xfSetBigEndian(bool bigEndian) {
  g_bigEndian = bigEndian;
  g_floatTypesSet = true;
}

// The predefined type ids change when the library restarts, so they are looked up on every call.
hid_t xfGetFloatType() { return g_bigEndian ? H5T_IEEE_F32BE : H5T_IEEE_F32LE; }
hid_t xfGetDoubleType() { return g_bigEndian ? H5T_IEEE_F64BE : H5T_IEEE_F64LE; }

void xfiInitFloatTypes() {
  if (!g_floatTypesSet) xfSetBigEndian(false);
}

void xfiAddErrorMessage(const std::string& message) {
  auto& list = errorList();
  if (static_cast<int>(list.size()) >= XF_MAX_ERROR_MESSAGES) return;
  list.push_back(message.substr(0, XF_ERROR_MESSAGE_SIZE - 1));
}

void xfiClearErrorMessages() {
  if (g_errors) g_errors->clear();
}

int xfGetNumErrorMessages(int* count) {
  *count = g_errors ? static_cast<int>(g_errors->size()) : 0;
  return *count;
}

int xfGetErrorMessages(int count, char** buffers) {
  // A cleared list still exists, so count 0 succeeds after xfiClearErrorMessages but fails after
  // xfResetState.
  if (!g_errors || count != static_cast<int>(g_errors->size())) return XF_FAILURE;
  for (int i = 0; i < count; ++i) {
    if (!buffers[i]) continue;
    std::strncpy(buffers[i], (*g_errors)[i].c_str(), XF_ERROR_MESSAGE_SIZE - 1);
    // strncpy writes no terminator when the text fills all 255 bytes.
    buffers[i][XF_ERROR_MESSAGE_SIZE - 1] = '\0';
  }
  return 1;
}

void xfiInstallErrorHandler() { H5Eset_auto2(H5E_DEFAULT, zopaErrorHandler, nullptr); }

void xfResetState() {
  g_errors.reset();
  g_floatTypesSet = false;
  g_bigEndian = false;
}

// The old handler must be saved before it is switched off. Guards may nest: the inner one saves
// and restores the null handler set by the outer one.
XfErrorsOff::XfErrorsOff() {
  H5Eget_auto2(H5E_DEFAULT, &savedFunction_, &savedData_);
  H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
}

XfErrorsOff::~XfErrorsOff() { H5Eset_auto2(H5E_DEFAULT, savedFunction_, savedData_); }
