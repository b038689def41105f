/*
 * Brings the errors held by the library, and those on HDF5's own stack, into text for the user.
 * The library's messages go through copyMessages into one string, which the warning and the
 * error-list box both show; the report routines fall back to a plain warning when there is nothing
 * to list. HDF5's errors take a separate path: zqWalkHdfErrors has zqCollectHdfError called per
 * record, which fills an HdfErrorStack for later display.
 */
#include "zopa/ZQErrorReports.h"

#include "base/Messages.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaState.h"

#include <cstdio>

namespace {

// Copies the first n messages of the library's list (n = -1: all); an empty list when n is 0 or less.
std::vector<std::string> copyMessages(int* n, int* status) {
  // The count replaces -1 in the caller's variable, so callers can test n afterwards for the real
  // number.
  if (*n == -1) zqCheckStatus(xfGetNumErrorMessages(n));
  *status = 1;
  if (*n <= 0) return {};
  std::vector<std::vector<char>> buffers(static_cast<size_t>(*n), std::vector<char>(XF_ERROR_MESSAGE_SIZE, '\0'));
  // The library fills plain char pointers; these stay good because buffers is not resized after
  // this point.
  std::vector<char*> pointers;
  for (auto& buffer : buffers) pointers.push_back(buffer.data());
  *status = zqCheckStatus(xfGetErrorMessages(*n, pointers.data()));
  std::vector<std::string> messages;
  for (const auto& buffer : buffers) messages.emplace_back(buffer.data());
  return messages;
}

std::string h5MessageText(hid_t id) {
  // Starts empty so that a failed lookup still returns a valid string.
  char text[256] = "";
  H5Eget_msg(id, nullptr, text, sizeof text);
  return text;
}

std::string numbered(const char* label, hid_t id) {
  char text[320];
  // Pads the id to two digits: label "major" and id 7 give "major (07): " and the message.
  std::snprintf(text, sizeof text, "%s (%02lld): %s", label, static_cast<long long>(id), h5MessageText(id).c_str());
  return text;
}

}  // namespace

int zqGetErrorMessagesText(int n, std::string* text) {
  int status = 1;
  const std::vector<std::string> messages = copyMessages(&n, &status);
  if (n <= 0) return 1;
  *text = "ZOPA errors:\n";
  for (const std::string& message : messages) *text += message + "\r\n";
  return status;
}

int zqShowErrorMessages(int n) {
  std::string text;
  const int status = zqGetErrorMessagesText(n, &text);
  utMessage(MSG_WARNING, text);
  return status;
}

int zqGetErrorMessageList(std::vector<std::string>* list) {
  int n = -1;
  int status = 1;
  for (std::string& message : copyMessages(&n, &status)) list->push_back(std::move(message));
  return status;
}

bool zqShowErrorList(const std::string& title, const std::string& header) {
  std::string text;
  try {
    // Empty text is how no messages shows up here, as zqGetErrorMessagesText then returns 1
    // without touching it.
    if (zqGetErrorMessagesText(-1, &text) >= 0 && !text.empty()) {
      utShowErrorList(text, title, header);
      return true;
    }
  } catch (const ZQexception&) {
  }
  return false;
}

void zqReportFailure(const std::string& fallback, const std::string& title, const std::string& header) {
  if (!zqShowErrorList(title, header)) utMessage(MSG_WARNING, fallback);
}

bool zqShowWriteErrorList() {
  return zqShowErrorList("File Write Errors", "KVX couldn't write the file.  The error message(s) are shown below.");
}

void zqReportWriteFailure(const std::string& fallback) {
  if (!zqShowWriteErrorList()) utMessage(MSG_WARNING, fallback);
}

std::string HdfErrorStack::Text() const {
  if (locations_.empty()) return {};
  std::string text = "ZOPA Errors:\n";
  for (size_t i = 0; i < locations_.size(); ++i) {
    text += "\t" + locations_[i] + "\n";
    // The lists are filled by separate public calls, so a shorter one yields an empty line instead
    // of an index past its end.
    text += "\t\t" + (i < majors_.size() ? majors_[i] : std::string()) + "\n";
    text += "\t\t" + (i < minors_.size() ? minors_[i] : std::string()) + "\n\n";
  }
  return text;
}

void HdfErrorStack::ShowAndClear() {
  utMessage(MSG_WARNING, Text());
  Clear();
}

void HdfErrorStack::Clear() {
  locations_.clear();
  majors_.clear();
  minors_.clear();
}

herr_t zqCollectHdfError(unsigned, const H5E_error2_t* error, void* stack) {
  auto* errors = static_cast<HdfErrorStack*>(stack);
  // HDF5 may leave these pointers null, and a std::string must not be built from null.
  errors->AddLocation(std::string(error->desc ? error->desc : "") + " (" + (error->func_name ? error->func_name : "") +
                      ")");
  errors->AddMajor(numbered("major", error->maj_num));
  errors->AddMinor(numbered("minor", error->min_num));
  return 0;
}

int zqWalkHdfErrors(HdfErrorStack* stack) {
  // Has to run before other HDF5 calls, as most of them clear the default error stack on entry.
  H5Ewalk2(H5E_DEFAULT, H5E_WALK_UPWARD, zqCollectHdfError, stack);
  return 0;
}
