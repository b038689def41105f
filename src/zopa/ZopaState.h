#pragma once
// Process-wide state of the ZOPA library: the byte order in which floating-point values are stored,
// and the error list into which HDF5's error stack is collected instead of being printed.
// Not thread-safe: callers use the library from one thread at a time.
#include <hdf5.h>

#include <string>

// Float and double file types: little-endian IEEE unless big-endian is asked for.
void xfSetBigEndian(bool bigEndian);
hid_t xfGetFloatType();
hid_t xfGetDoubleType();
// Chooses the little-endian pair when no byte order was set yet (first open or create).
void xfiInitFloatTypes();

// The error list holds at most 256 messages of at most 255 characters; later ones are dropped.
inline constexpr int XF_MAX_ERROR_MESSAGES = 256;
inline constexpr int XF_ERROR_MESSAGE_SIZE = 256;
void xfiAddErrorMessage(const std::string& message);
void xfiClearErrorMessages();
int xfGetNumErrorMessages(int* count);
// Copies message i into buffers[i] (256 bytes each; null buffers are skipped).
// 1; -1 when count differs from the number held or no list exists yet.
int xfGetErrorMessages(int count, char** buffers);

// Installs the library's HDF5 error handler, which walks the stack into the error list.
void xfiInstallErrorHandler();

// Empties the error list and forgets the byte-order choice; a new project or a test starts here.
void xfResetState();

// Suppresses HDF5 error reporting for a probe of something that may legitimately be absent,
// restoring the previous handler when it goes out of scope.
class XfErrorsOff {
public:
  XfErrorsOff();
  ~XfErrorsOff();
  XfErrorsOff(const XfErrorsOff&) = delete;
  XfErrorsOff& operator=(const XfErrorsOff&) = delete;

private:
  H5E_auto2_t savedFunction_ = nullptr;
  void* savedData_ = nullptr;
};
