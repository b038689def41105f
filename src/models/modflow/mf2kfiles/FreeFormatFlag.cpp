/*
 * Keeps the one flag all readers share, 0 until it is set.
 */
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"

unsigned char& mfiFreeFormat() {
  static unsigned char flag = 0;
  return flag;
}

void mfSetFreeFormat(unsigned char flag) { mfiFreeFormat() = flag; }
