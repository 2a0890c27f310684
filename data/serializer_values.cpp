/*
 * Builds the type tags that table lookups and messages rely on. A value's position in the Object
 * variant gives its kind, and the kind picks its name from one array. The variant, the enum and
 * the array must therefore keep the same order.
 */
#include "data/serializer_values.hpp"

#include <utility>

namespace Tavlin::Tools::Data {
namespace {

// Built-in types live in the runtime's own namespace and module.
constexpr const char* kBuiltinSpace = "System";
constexpr const char* kBuiltinModule = "corlib";

// Indexed by TypeKind up to Guid.
constexpr const char* kBuiltinNames[] = {
    "Boolean", "Byte",  "Byte[]", "Char",   "Char[]", "Decimal", "Double", "Int16",    "Int32",
    "Int64",   "SByte", "Single", "String", "UInt16", "UInt32",  "UInt64", "DateTime", "Guid",
};
// Catches a built-in kind added without a name, but not names in the wrong order.
static_assert(std::size(kBuiltinNames) == static_cast<std::size_t>(TypeKind::Structure));

}  // namespace

Type Type::Of(TypeKind builtin) {
  const auto index = static_cast<std::size_t>(builtin);
  // Structure and Reference have no entry in the array, so they come back as a System.Object
  // reference.
  if (index >= std::size(kBuiltinNames)) return ReferenceType("Object", kBuiltinSpace, kBuiltinModule);
  const std::size_t imageSize = builtin == TypeKind::Guid ? sizeof(Guid{}.bytes) : 0;
  return Type{builtin, kBuiltinNames[index], kBuiltinSpace, kBuiltinModule, imageSize};
}

Type Type::StructureType(std::string name, std::string space, std::string module, std::size_t imageSize) {
  return Type{TypeKind::Structure, std::move(name), std::move(space), std::move(module), imageSize};
}

Type Type::ReferenceType(std::string name, std::string space, std::string module) {
  return Type{TypeKind::Reference, std::move(name), std::move(space), std::move(module), 0};
}

std::string Type::FullName() const { return space.empty() ? name : space + "." + name; }

std::string Type::AssemblyQualifiedName() const { return module.empty() ? FullName() : FullName() + ", " + module; }

Type Object::GetType() const {
  if (const auto* structure = As<Structure>()) return structure->type;
  if (const auto* reference = As<Reference>()) return reference->type;
  if (IsNull()) return Type::ReferenceType("Null", "", "");
  if (IsDBNull()) return Type::ReferenceType("DBNull", kBuiltinSpace, kBuiltinModule);
  // Null and the marker hold positions 0 and 1, hence the 2: an int32 sits at position 10, so its
  // kind is 8, Int32.
  return Type::Of(static_cast<TypeKind>(index() - 2));
}

}  // namespace Tavlin::Tools::Data
