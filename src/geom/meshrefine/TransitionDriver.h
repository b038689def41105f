#pragma once
// Splits every element of the transition array, in array order, by the template that its shape's
// classifier picks for its marked corners and the refinement type. 0 when every element was
// handled; 1 at the first failure (its message shown), the elements split before it staying split.
int mriRefineTransitionElements();
