/*
 * Turns check items into lines of text plus a parallel list that leads from each line to its item,
 * cutting long runs of one code short. The limit applies to neighbouring items, so items of one
 * code must be adjacent to count together.
 */
#include "models/modpath/data/ModpathCheck.h"

#include <new>

#include "base/Messages.h"

int mpBuildModpathCheck(const std::vector<mpCheckItem>& items, std::vector<std::string>& texts,
                        std::vector<const mpCheckItem*>& lineItems, bool displayAll, int limit,
                        const std::function<std::string(const mpCheckItem&)>& format) {
  texts.clear();
  lineItems.clear();
  try {
    texts.reserve(50);
    lineItems.reserve(50);
    int sameCode = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      const mpCheckItem& item = items[i];
      sameCode = i > 0 && items[i - 1].code == item.code ? sameCode + 1 : 1;
      // With limit 2, codes 7, 7, 7, 7, 9 give two lines for 7, the limit text and one line for 9.
      if (!displayAll && sameCode == limit + 1) {
        texts.emplace_back(kModpathCheckLimitText);
        // A null item keeps both lists in step for the line that stands for no single item.
        lineItems.push_back(nullptr);
        while (i + 1 < items.size() && items[i + 1].code == item.code) ++i;
        continue;
      }
      texts.push_back(format(item));
      lineItems.push_back(&item);
    }
  } catch (const std::bad_alloc&) {
    texts.clear();
    lineItems.clear();
    utOutOfMemory("mpBuildModpathCheck");
    return 0;
  }
  return static_cast<int>(texts.size());
}
