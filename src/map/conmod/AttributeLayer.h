#pragma once
// The coverage attribute sets behind the feature code's attribute hooks: coverages get, copy and
// lose their sets with the coverage, and rows follow the feature edits. The program installs it at
// start-up, as do tests of feature edits that check rows.
void fcInstallAttributeLayer();
