#pragma once
// The one codec of every message and record: turns an object into its wire
// dictionary and fills an object from one, by walking the object's field table.
//
// Which fields travel: the class's own table (instance fields, its own statics
// and constants) in declaration order, then the instance fields of its bases
// (their statics and constants stay home). Fields left out of the table, like
// private fields, never travel.
//
// Encoding: a scalar gives its value (null text gives JSON null, so the key is
// present); a null list or a null nested record leaves the key out; a list of
// scalars gives an array of the values, a list of records an array of their
// dictionaries; a nested record gives its dictionary.
//
// Decoding, field by field in the same order: an absent key leaves the field
// untouched; a scalar is converted (scalar_convert.hpp); a list is replaced by
// a new list built from the incoming array; a nested record is replaced by a
// new record decoded from the incoming object, never updated in place; a
// constant is never written. A value that can't be stored raises DecodeError:
// the fields before it keep their new values, the rest keep their old ones.
#include "data/fields/field_table.hpp"
#include "net/wire/dictionary.hpp"
#include "net/wire/extension.hpp"
#include "net/wire/scalar_convert.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace OSNet {

class DictionaryUtils {
 public:
  template <rec::Reflected T>
  static Dictionary encode(const T& obj) {
    Dictionary out = Dictionary::object();
    EncodeFields<T>(obj, out, true);
    return out;
  }

  // A null object gives null.
  template <rec::Reflected T>
  static Dictionary encode(const std::shared_ptr<T>& obj) {
    return obj ? encode(*obj) : Dictionary(nullptr);
  }

  template <rec::Reflected T>
  static T& Decode(T& target, const Dictionary& dict) {
    if (!dict.is_object()) {
      throw DecodeError(std::string(T::kClassName) + ": " + std::string(dict.type_name()) + " is not a dictionary");
    }
    DecodeFields<T>(target, dict, true);
    return target;
  }

  // Replaces the values of secret fields (tokens) with "***" in a wire
  // dictionary of T, nested records and lists included, for the logs.
  template <rec::Reflected T>
  static void RedactSecrets(Dictionary& dict) {
    if (!dict.is_object()) return;
    RedactFields<T>(dict, true);
  }

 private:
  template <class V>
  static void PutValue(Dictionary& out, std::string_view name, const V& value) {
    if constexpr (Extension::IsScalar<V>) {
      out[std::string(name)] = wire::EncodeScalar(value);
    } else if constexpr (Extension::IsGenericList<V>) {
      if (!value) return;
      using Element = typename Extension::ListElement<V>::type;
      Dictionary items = Dictionary::array();
      for (const Element& item : *value) {
        if constexpr (Extension::IsScalar<Element>) {
          items.push_back(wire::EncodeScalar(item));
        } else {
          static_assert(rec::Reflected<Element>, "list elements must be scalars or records with a field table");
          items.push_back(encode(item));
        }
      }
      out[std::string(name)] = std::move(items);
    } else if constexpr (Extension::IsNestedRecord<V>) {
      if (!value) return;
      out[std::string(name)] = encode(*value);
    } else {
      static_assert(sizeof(V) == 0, "field kind not carried by the wire (dates, arrays, enumerations)");
    }
  }

  template <class T, class Obj>
  static void EncodeFields(const Obj& obj, Dictionary& out, bool own) {
    rec::ForEachOwnEntry<T>([&](const auto& entry) {
      using E = std::decay_t<decltype(entry)>;
      if constexpr (rec::kIsMember<E>) {
        PutValue(out, entry.name, obj.*entry.ptr);
      } else {
        if (own) PutValue(out, entry.name, *entry.ptr);
      }
    });
    using Base = typename T::FieldBase;
    if constexpr (!std::is_void_v<Base>) EncodeFields<Base>(obj, out, false);
  }

  [[noreturn]] static void Rethrow(std::string_view owner, std::string_view name, const DecodeError& error) {
    throw DecodeError(std::string(owner) + "." + std::string(name) + ": " + error.what());
  }

  template <class U>
  static U DecodeElement(const Dictionary& item) {
    U element{};
    if constexpr (Extension::IsScalar<U>) {
      wire::ConvertInto(element, item);
    } else {
      static_assert(rec::Reflected<U>, "list elements must be scalars or records with a field table");
      Decode(element, item);
    }
    return element;
  }

  template <class V>
  static void DecodeValue(V& field, const Dictionary& value) {
    if constexpr (Extension::IsScalar<V>) {
      wire::ConvertInto(field, value);
    } else if constexpr (Extension::IsGenericList<V>) {
      if (!value.is_array()) throw DecodeError(std::string(value.type_name()) + " is not a list");
      using Element = typename Extension::ListElement<V>::type;
      std::vector<Element> items;
      items.reserve(value.size());
      for (std::size_t i = 0; i < value.size(); ++i) {
        try {
          items.push_back(DecodeElement<Element>(value[i]));
        } catch (const DecodeError& error) {
          throw DecodeError("[" + std::to_string(i) + "]: " + error.what());
        }
      }
      field = std::move(items);
    } else if constexpr (Extension::IsNestedRecord<V>) {
      using Record = typename V::element_type;
      auto record = std::make_shared<Record>();
      Decode(*record, value);
      field = std::move(record);
    } else {
      static_assert(sizeof(V) == 0, "field kind not carried by the wire (dates, arrays, enumerations)");
    }
  }

  template <class T, class Obj>
  static void DecodeFields(Obj& obj, const Dictionary& dict, bool own) {
    rec::ForEachOwnEntry<T>([&](const auto& entry) {
      using E = std::decay_t<decltype(entry)>;
      if constexpr (!rec::kIsConstant<E>) {
        if (!rec::kIsMember<E> && !own) return;
        auto found = dict.find(entry.name);
        if (found == dict.end()) return;
        try {
          if constexpr (rec::kIsMember<E>) {
            DecodeValue(obj.*entry.ptr, *found);
          } else {
            DecodeValue(*entry.ptr, *found);
          }
        } catch (const DecodeError& error) {
          Rethrow(T::kClassName, entry.name, error);
        }
      }
    });
    using Base = typename T::FieldBase;
    if constexpr (!std::is_void_v<Base>) DecodeFields<Base>(obj, dict, false);
  }

  template <class V>
  static void RedactValue(Dictionary& value) {
    if constexpr (Extension::IsGenericList<V>) {
      using Element = typename Extension::ListElement<V>::type;
      if constexpr (rec::Reflected<Element>) {
        if (!value.is_array()) return;
        for (auto& item : value) RedactSecrets<Element>(item);
      }
    } else if constexpr (Extension::IsNestedRecord<V>) {
      RedactSecrets<typename V::element_type>(value);
    }
  }

  template <class T>
  static void RedactFields(Dictionary& dict, bool own) {
    rec::ForEachOwnEntry<T>([&](const auto& entry) {
      using E = std::decay_t<decltype(entry)>;
      if constexpr (!rec::kIsConstant<E>) {
        if (!rec::kIsMember<E> && !own) return;
        auto found = dict.find(entry.name);
        if (found == dict.end()) return;
        if (entry.secret) {
          if (!found->is_null()) *found = "***";
        } else {
          RedactValue<typename E::Type>(*found);
        }
      }
    });
    using Base = typename T::FieldBase;
    if constexpr (!std::is_void_v<Base>) RedactFields<Base>(dict, false);
  }
};

}  // namespace OSNet
