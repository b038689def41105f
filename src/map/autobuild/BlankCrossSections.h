#pragma once
// "Auto-Create Blank Cross Sections...": a blank cross section between every two neighbouring
// boreholes not joined yet.
class ETreeItem;

// Refuses (with the pair's names) while two existing cross sections intersect, else creates and redraws.
void bxAutoCreateXSects();
// A blank cross section for every neighbour pair not joined yet (the borehole root when no folder is
// given); warns when there is none to make.
void fcAutoCreateBlankCrossSections(ETreeItem* folder);
