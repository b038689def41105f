#pragma once
// The list of grid cells of a map feature for MODFLOW: four arrays of one length in its model block.
struct farcproprec;

// The destination takes its own copy of the source's list; its earlier arrays must have been freed.
void mfCopyCellsInfo(farcproprec& destination, const farcproprec& source);
