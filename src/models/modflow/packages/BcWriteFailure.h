#pragma once
// The one warning every boundary-condition dialog gives when its OK could not write the edits into
// the simulation's working file (a full or failing disk), so that a lost edit is never silent.

void mfWarnBcsNotWritten();
