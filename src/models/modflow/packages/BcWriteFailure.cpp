/*
 * Reports a failed boundary-condition write; detecting the failure is the caller's part.
 */
#include "models/modflow/packages/BcWriteFailure.h"

#include "base/Messages.h"

void mfWarnBcsNotWritten() {
  utMessage(MSG_ERROR, "The boundary conditions could not be written to the model's working file.");
}
