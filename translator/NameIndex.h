// The first position of each name in a list of procedures, so that the
// translator finds a procedure by its name through one hash lookup instead of
// a comparison with every name of the list (IndexOf). The keys are the
// procedures' own names: the index holds while the list only grows and no
// name changes, which is how the translator fills its lists.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "translator/Values.h"

class TNameIndex {
 public:
  void Clear() { FFirst.clear(); }
  // Records the procedure at its position; a name met before keeps its
  // first position, as IndexOf finds it.
  void Add(const TProcedure& procedure, int32_t index) { FFirst.emplace(procedure.Name, index); }
  // The index of the whole list.
  void Build(const TProcList& list) {
    Clear();
    for (int32_t i = 0; i < list.Count(); ++i) Add(list[i], i);
  }
  // The first position of the name, exactly as written; -1 when absent.
  int32_t IndexOf(std::string_view name) const {
    const auto it = FFirst.find(name);
    return it == FFirst.end() ? -1 : it->second;
  }

 private:
  std::unordered_map<std::string_view, int32_t> FFirst;
};
