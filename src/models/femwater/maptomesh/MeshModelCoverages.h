#pragma once
// Which coverage items a mapping to a mesh model takes from the explorer's selection: every selected
// coverage when the first selected item is a coverage, every coverage under the selected conceptual
// models when it is a conceptual model, else every coverage of the active coverage's conceptual model.
#include <vector>

class ETreeItem;
class coveragerec;

enum class FmSelectionStart { Coverage, ConceptualModel, Other };

FmSelectionStart fmiSelectionStart(const std::vector<ETreeItem*>& items);
// The coverage of a coverage item, else null.
coveragerec* fmiCoverageOf(const ETreeItem* item);
// The selected coverage items, in selection order.
std::vector<ETreeItem*> fmiSelectedCoverageItems(const std::vector<ETreeItem*>& items);
// Every coverage item under each selected conceptual-model item, in tree order.
std::vector<ETreeItem*> fmiCoverageItemsUnderModels(const std::vector<ETreeItem*>& items);
// Every coverage item of the conceptual model that holds the coverage; empty when it is in none.
std::vector<ETreeItem*> fmiCoverageItemsOfModelOf(const coveragerec* coverage);
