#pragma once
// Whether the MODFLOW-88/96 package readers read their files in free format (1) or in the fixed
// columns of the older formats (0). The MODFLOW-2000 importers set it before they use those readers.

unsigned char& mfiFreeFormat();
void mfSetFreeFormat(unsigned char flag);
