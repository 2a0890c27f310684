#pragma once
// Named kinds of car-type constants (the player weapons' and the bots'): a
// row is either a whole kind or a variant that names its base kind and
// changes only what differs. Every kind is built once, when the table is.
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.hpp"

template <class Kind>
struct KindRow {
  std::string_view name;
  std::string_view base;            // empty: `whole` gives the kind
  Kind (*whole)() = nullptr;        // a whole kind
  void (*change)(Kind&) = nullptr;  // a variant: what it changes on its base
};

template <class Kind>
class KindTable {
 public:
  template <std::size_t N>
  explicit KindTable(const std::array<KindRow<Kind>, N>& rows) {
    for (const KindRow<Kind>& row : rows) Build(rows, row.name, 0);
  }

  // The kind named `name`; nullptr for a name no row gives.
  const Kind* Find(std::string_view name) const {
    const auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
  }

 private:
  template <std::size_t N>
  const Kind* Build(const std::array<KindRow<Kind>, N>& rows, std::string_view name, std::size_t depth) {
    if (const Kind* built = Find(name)) return built;
    const KindRow<Kind>* row = nullptr;
    for (const KindRow<Kind>& r : rows)
      if (r.name == name) row = &r;
    // A base chain longer than the table is a loop of variants.
    if (!row || depth > N) {
      eng::Log::Warning("kinds: no kind \"" + std::string(name) + "\" to build");
      return nullptr;
    }
    Kind kind{};
    if (row->base.empty()) {
      if (row->whole) kind = row->whole();
    } else {
      const Kind* base = Build(rows, row->base, depth + 1);
      if (!base) return nullptr;
      kind = *base;
      if (row->change) row->change(kind);
    }
    return &kinds_.emplace(std::string(name), std::move(kind)).first->second;
  }

  std::map<std::string, Kind, std::less<>> kinds_;
};
