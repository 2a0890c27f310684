/*
 * Writes values to a stream in binary form and reads them back when told which type to expect.
 * Each value is offered first to tw or tr; a value type they decline travels as a 32-bit size
 * followed by its image. That image path stores no type name, so reads must repeat the types and
 * order of the writes. Written bytes collect in bw until Flush or Close, while the reader loads
 * its whole input at construction. ConditionFile uses both sides to keep one string in a file.
 */
#include "data/serializer.hpp"

#include <algorithm>
#include <fstream>
#include <ios>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/core/files.hpp"

namespace Tavlin::Tools::Data {
namespace {

// Runs a step of the structure path; any failure becomes the serializer's
// own error with the same message.
template <class Step>
auto AsSerializerError(Step step) {
  try {
    return step();
  } catch (const RawSerializerException&) {
    // Caught first so that an error already of this type passes through unchanged instead of being
    // rebuilt from its message.
    throw;
  } catch (const std::exception& e) {
    throw RawSerializerException(e.what());
  }
}

}  // namespace

void RawSerializer::InternalSerialize(const Object& value) {
  if (tw.Write(Out(), value)) return;
  const Type type = value.GetType();
  if (type.IsValueType()) {
    SerializeStruct(value);
    return;
  }
  throw RawSerializerException("Cannot serialize " + type.FullName());
}

void RawSerializer::SerializeNullable(const Object& value) {
  if (WriteNullFlag(value)) return;
  InternalSerialize(value);
}

bool RawSerializer::WriteNullFlag(const Object& value) {
  // Code 0 is DBNull, 1 is null and 2 means a value follows, as DeserializeNullable expects.
  // DBNull is tested here because WriteSimpleNullFlag can write only 1 or 2.
  if (value.IsDBNull()) {
    Out().Write<std::uint8_t>(0);
    return true;
  }
  return WriteSimpleNullFlag(value);
}

bool RawSerializer::WriteSimpleNullFlag(const Object& value) {
  Out().Write<std::uint8_t>(value.IsNull() ? 1 : 2);
  return value.IsNull();
}

void RawSerializer::Serialize(std::span<const Object> values) {
  // No element count is written, so the reader has to know how many values to ask for.
  for (const Object& value : values) Serialize(value);
}

void RawSerializer::SerializeNullable(std::span<const Object> values) {
  for (const Object& value : values) SerializeNullable(value);
}

void RawSerializer::Serialize(std::span<const ObjectInfo> values) {
  for (const ObjectInfo& info : values) {
    // Only nullable entries get a flag byte; the reader must use DeserializeNullable for exactly
    // those.
    if (info.Nullable())
      SerializeNullable(info.Object());
    else
      Serialize(info.Object());
  }
}

void RawSerializer::SerializeStruct(const Object& value) {
  // The image is complete before anything is written, so a value holding neither a Guid nor a
  // Structure throws without leaving a lone size in the buffer.
  const Bytes image = AsSerializerError([&] {
    if (const Guid* guid = value.As<Guid>()) return Bytes(guid->bytes.begin(), guid->bytes.end());
    return std::get<Structure>(value).image;
  });
  Out().Write(static_cast<std::int32_t>(image.size()));
  Out().WriteBytes(image);
}

void RawSerializer::Serialize(const Object& value) {
  if (value.IsNull() || value.IsDBNull()) {
    throw RawSerializerException(
        "Serialize(object val) cannot be used to serialize a null value.  Use SerializeNullable instead.");
  }
  InternalSerialize(value);
}

void RawSerializer::Serialize(const std::optional<std::string>& value) {
  if (!value) {
    throw RawSerializerException(
        "Serialize(string val) cannot be used to serialize a null string.  Use SerializeNullable instead.");
  }
  Serialize(*value);
}

BinaryWriter& RawSerializer::Out() {
  if (closed_) throw std::ios_base::failure("Cannot write to a closed stream.");
  return bw;
}

void RawSerializer::Flush() {
  auto bytes = Out().TakeBytes();
  out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out_.flush();
}

void RawSerializer::Close() {
  if (closed_) return;
  // Flush has to come before closed_ is set, since it goes through Out, which throws once the flag
  // is up.
  Flush();
  closed_ = true;
  // Only a file buffer is closed here; its close returns null on failure, which is kept as failbit
  // for the caller to test.
  if (auto* file = dynamic_cast<std::filebuf*>(out_.rdbuf()); file != nullptr && file->close() == nullptr) {
    out_.setstate(std::ios::failbit);
  }
}

// br is built from bytes_, so bytes_ has to be declared, and thus filled, before it.
RawDeserializer::RawDeserializer(std::istream& input)
    : bytes_((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>()), br(bytes_) {}

RawDeserializer::RawDeserializer(Bytes bytes) : bytes_(std::move(bytes)), br(bytes_) {}

Object RawDeserializer::Deserialize(const Bytes& image, const Type& type) {
  return AsSerializerError([&]() -> Object {
    // Checked before the copy below, which would otherwise write past the end of the Guid for a
    // longer image.
    if (type.imageSize != image.size()) {
      throw RawSerializerException("An image of " + type.FullName() + " has " + std::to_string(type.imageSize) +
                                   " bytes, not " + std::to_string(image.size()) + ".");
    }
    if (type.kind == TypeKind::Guid) {
      Guid guid;
      std::copy(image.begin(), image.end(), guid.bytes.begin());
      return guid;
    }
    if (type.kind == TypeKind::Structure) return Structure{type, image};
    throw RawSerializerException(type.FullName() + " has no image.");
  });
}

Object RawDeserializer::Deserialize(const Type& type) {
  if (auto value = tr.Read(br, type)) return *std::move(value);
  if (!type.IsValueType()) throw RawSerializerException("Cannot deserialize " + type.AssemblyQualifiedName());
  const auto size = ReadArithmetic<std::int32_t>(br);
  // Without this test, -1 would become the largest std::size_t in the cast below.
  if (size < 0) throw RawSerializerException("Negative image size in the stream.");
  const auto image = br.ReadBytes(static_cast<std::size_t>(size));
  if (!image) ThrowEndOfData();
  return Deserialize(Bytes(image->begin(), image->end()), type);
}

Object RawDeserializer::DeserializeNullable(const Type& type) {
  switch (DeserializeByte()) {
    case 0: return DBNull;
    case 1: return nullptr;
    case 2: return Deserialize(type);
    default: throw RawSerializerException("Expected a code byte during deserialization of " + type.name);
  }
}

bool ConditionFile::Write(const std::filesystem::path& path, std::string_view text, std::string* error) {
  std::ostringstream image(std::ios::out | std::ios::binary);
  RawSerializer serializer(image);
  serializer.Serialize(text);
  // Close moves the buffered bytes into image, so it must run before the stream check and
  // image.view() below.
  serializer.Close();
  if (!image) {
    if (error) *error = "the rules cannot be serialized";
    return false;
  }
  // A temporary file, flushed and checked, then renamed over the old one:
  // a failed write never leaves half a file behind.
  return eng::WriteFileAtomically(path, image.view(), error);
}

// A file that cannot be opened and one whose string does not decode both give nullopt. Bytes after
// the string are not looked at.
std::optional<std::string> ConditionFile::Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  try {
    RawDeserializer reader(file);
    return reader.DeserializeString();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Tavlin::Tools::Data
