/*
 * Turns the compile-time list of client messages into JSON and saves it. DescribeAll expands the
 * type list, Describe walks the entries of one message, and KeyOf maps each C++ type to its JSON
 * type name. A field of an unsupported type stops the build instead of producing an incomplete
 * catalogue.
 */
#include "cmd/carbattle/catalogue_dump.hpp"

#include <fstream>
#include <type_traits>

#include "net/messages/client_catalogue.hpp"

namespace {

using Json = nlohmann::ordered_json;

// One key as the codec writes it: a scalar's JSON type.
template <class V>
Json KeyOf(std::string_view name) {
  Json key = {{"name", name}};
  // Tested ahead of the integral case, because std::is_integral_v is true for bool as well.
  if constexpr (std::is_same_v<V, bool>) {
    key["type"] = "boolean";
  } else if constexpr (std::is_same_v<V, rec::Text>) {
    key["type"] = "string";
    key["nullable"] = true;
  } else if constexpr (std::is_integral_v<V>) {
    key["type"] = "integer";
  } else if constexpr (std::is_floating_point_v<V>) {
    key["type"] = "number";
  } else {
    // The condition depends on V, so it fails only when this branch is instantiated.
    static_assert(sizeof(V) == 0, "a client message field that is no scalar needs a type in the catalogue");
  }
  return key;
}

template <class M>
Json Describe() {
  static_assert(std::is_void_v<typename M::FieldBase>, "client messages have no base fields");
  Json keys = Json::array();
  rec::ForEachOwnEntry<M>([&](const auto& entry) {
    using E = std::decay_t<decltype(entry)>;
    using V = typename E::Type;
    if constexpr (rec::kIsMember<E>) {
      keys.push_back(KeyOf<V>(entry.name));
    } else if constexpr (rec::kIsConstant<E>) {
      Json key = KeyOf<V>(entry.name);
      key["value"] = *entry.ptr;
      keys.push_back(std::move(key));
    } else {
      keys.push_back(KeyOf<V>(entry.name));  // a static travels with its class's current value
    }
  });
  return {{"class", M::kClassName}, {"event", M::kEvent}, {"keys", std::move(keys)}};
}

template <class... M>
Json DescribeAll(OSNet::TypeList<M...>) {
  return Json::array({Describe<M>()...});
}

}  // namespace

nlohmann::ordered_json ClientCatalogueJson() { return {{"messages", DescribeAll(OSNet::ClientMessages{})}}; }

bool WriteClientCatalogue(const std::filesystem::path& file, std::string& error) {
  // Written beside the target and then renamed over it, so a failed write leaves an existing
  // catalogue as it was.
  const std::filesystem::path part = file.string() + ".part";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << ClientCatalogueJson().dump(1) << '\n';
    // Flushed before the test, so that an error held back by buffering, such as a full disk, is
    // seen here.
    out.flush();
    if (!out) {
      error = "cannot write the catalogue to " + part.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, file, ec);
  if (ec) error = "cannot write the catalogue to " + file.string() + ": " + ec.message();
  return !ec;
}
