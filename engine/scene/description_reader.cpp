// Reads description files into their checked form: JSON syntax, known keys,
// includes, component types and field names, and a template's changes of its
// base. Values and references are checked afterwards, once every object is
// known.
#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <sstream>

#include "engine/core/bounded_json.hpp"
#include "engine/scene/codec.hpp"
#include "engine/scene/description_model.hpp"

namespace eng::scene::detail {
namespace {

using Json = nlohmann::ordered_json;
constexpr int kMaxDepth = kMaxJsonDepth;
constexpr int kMaxIncludeDepth = 16;

// Where the reader is: the file (path on disk and shown name) and the entry.
struct Place {
  std::filesystem::path path;
  std::string shown;
  std::vector<std::filesystem::path>* includeStack;
};

[[noreturn]] void Refuse(const Place& at, const std::string& entry, std::string message) {
  throw Refusal{at.shown, entry, std::move(message)};
}

Value ToValue(const Json& j, int depth, const Place& at) {
  if (depth > kMaxDepth) Refuse(at, "(file)", "nested deeper than " + std::to_string(kMaxDepth) + " levels");
  switch (j.type()) {
    case Json::value_t::boolean: return Value(j.get<bool>());
    case Json::value_t::number_integer: return Value(j.get<std::int64_t>());
    case Json::value_t::number_unsigned:
      if (j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX)) return Value(j.get<std::int64_t>());
      return Value(j.get<double>());
    case Json::value_t::number_float: return Value(j.get<double>());
    case Json::value_t::string: return Value(j.get<std::string>());
    case Json::value_t::array: {
      Value::Array items;
      for (const auto& item : j) items.push_back(ToValue(item, depth + 1, at));
      return Value(std::move(items));
    }
    case Json::value_t::object: {
      Value::Members members;
      for (const auto& [key, item] : j.items()) members.emplace_back(key, ToValue(item, depth + 1, at));
      return Value(std::move(members));
    }
    default: return Value();
  }
}

// The value the tree parser gives for the same text: unsigned integers past
// the signed range read as doubles, and a repeated key keeps its first place
// and its last value. `depth` counts the arrays and objects around this
// value; one that opens at the bound sets `tooDeep`.
Value FromFastTree(simdjson::dom::element element, int depth, bool& tooDeep) {
  using Type = simdjson::dom::element_type;
  switch (element.type()) {
    case Type::ARRAY: {
      Value::Array items;
      simdjson::dom::array array;
      if (depth >= kMaxDepth) tooDeep = true;
      if (tooDeep || element.get(array)) return Value(std::move(items));
      for (simdjson::dom::element child : array) items.push_back(FromFastTree(child, depth + 1, tooDeep));
      return Value(std::move(items));
    }
    case Type::OBJECT: {
      Value::Members members;
      simdjson::dom::object object;
      if (depth >= kMaxDepth) tooDeep = true;
      if (tooDeep || element.get(object)) return Value(std::move(members));
      for (const simdjson::dom::key_value_pair field : object) {
        auto same = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == field.key; });
        if (same != members.end())
          same->second = FromFastTree(field.value, depth + 1, tooDeep);
        else
          members.emplace_back(std::string(field.key), FromFastTree(field.value, depth + 1, tooDeep));
      }
      return Value(std::move(members));
    }
    case Type::INT64: {
      std::int64_t i = 0;
      return element.get(i) ? Value() : Value(i);
    }
    case Type::UINT64: {
      std::uint64_t u = 0;
      if (element.get(u)) return Value();
      if (u <= static_cast<std::uint64_t>(INT64_MAX)) return Value(static_cast<std::int64_t>(u));
      return Value(static_cast<double>(u));
    }
    case Type::DOUBLE: {
      double d = 0;
      return element.get(d) ? Value() : Value(d);
    }
    case Type::STRING: {
      std::string_view text;
      return element.get(text) ? Value() : Value(std::string(text));
    }
    case Type::BOOL: {
      bool b = false;
      return element.get(b) ? Value() : Value(b);
    }
    case Type::NULL_VALUE: return Value();
  }
  return Value();
}

// Files up to this length are read by the kept fast parser; its buffers take
// several times the text (about 14 bytes a character), so a longer file gets
// a parser of its own, freed once the file is read: the kept one would hold
// about 5.5 MB for the whole run after the 400 KB match screens (and 0.8 MB
// after the 60 KB templates).
constexpr std::size_t kKeptParserCapacity = 16 * 1024;

// This thread's fast parser, kept for its buffers (they grow to the longest
// file read, up to kKeptParserCapacity). Its depth counts a value inside the innermost array or object
// as a level, but not an empty innermost one: the tree is bounded again as it
// is built (FromFastTree). Nothing when its buffers cannot be had.
simdjson::dom::parser* FastParser() {
  thread_local std::unique_ptr<simdjson::dom::parser> parser;
  thread_local bool tried = false;
  if (!tried) {
    tried = true;
    parser = std::make_unique<simdjson::dom::parser>();
    if (parser->allocate(simdjson::SIMDJSON_PADDING, kMaxDepth + 1)) parser.reset();
  }
  return parser.get();
}

Value ReadJsonFile(const Place& at) {
  std::ifstream in(at.path, std::ios::binary);
  if (!in) Refuse(at, "(file)", "cannot be read");
  std::stringstream read;
  read << in.rdbuf();
  const std::string text = std::move(read).str();
  // The fast parser reads the common, well-formed file; a file it refuses for
  // another reason than the nesting bound (malformed text, integers past 64
  // bits) goes to the tree parser, so both refuse the same files alike.
  std::unique_ptr<simdjson::dom::parser> own;
  simdjson::dom::parser* parser = FastParser();
  if (parser && text.size() > kKeptParserCapacity) {
    own = std::make_unique<simdjson::dom::parser>();
    parser = own->allocate(text.size(), kMaxDepth + 1) ? nullptr : own.get();
  }
  if (parser) {
    simdjson::dom::element root;
    const simdjson::error_code error = parser->parse(text.data(), text.size()).get(root);
    bool tooDeep = false;
    if (!error) {
      Value tree = FromFastTree(root, 0, tooDeep);
      if (!tooDeep) return tree;
    }
    if (tooDeep || error == simdjson::DEPTH_ERROR)
      Refuse(at, "(file)", DescribeJsonFault(JsonFault::TooDeep, kMaxDepth));
  }
  JsonFault fault = JsonFault::None;
  const auto j = ParseOrderedJson(text, &fault, kMaxDepth);
  if (!j) Refuse(at, "(file)", DescribeJsonFault(fault, kMaxDepth));
  return ToValue(*j, 0, at);
}

// Only these keys may appear in an entry.
void OnlyKeys(const Value& v, std::initializer_list<std::string_view> keys, const Place& at, const std::string& entry) {
  for (const auto& [key, item] : v.members()) {
    bool known = false;
    for (auto k : keys) known = known || k == key;
    if (!known) Refuse(at, entry, "unknown key \"" + key + "\"");
  }
}

// A resolver for plain values (transform, rect): no references allowed.
class PlainValues final : public Resolver {
 public:
  void Fail(std::string message) override { error = error.empty() ? message : message + ": " + error; }
  bool Object(std::string_view, GameObject*&) override { return false; }
  bool ComponentAt(std::string_view, bool (*)(const ComponentType&), Component* (*)(GameObject&),
                   Component*&) override {
    return false;
  }
  bool TemplateKnown(std::string_view) override { return false; }
  bool ControllerKnown(std::string_view) override { return false; }
  bool Call(const Value&, std::function<void()>&) override { return false; }
  std::string error;
};

template <class V>
std::optional<V> Plain(const Value& holder, std::string_view key, const Place& at, const std::string& entry) {
  const Value* v = holder.Find(key);
  if (!v) return std::nullopt;
  PlainValues r;
  V out{};
  if (!Codec<V>::Decode(*v, out, r)) Refuse(at, entry, std::string(key) + ": " + r.error);
  return out;
}

const Value& Required(const Value& holder, std::string_view key, const Place& at, const std::string& entry) {
  const Value* v = holder.Find(key);
  if (!v) Refuse(at, entry, "missing \"" + std::string(key) + "\"");
  return *v;
}

void ReadObjects(const Value& list, const std::string& parentPath, const Place& at, const std::string& listEntry,
                 std::vector<ObjectDesc>& out);

// Sets each of `fields` on the component: a field given again replaces its value in place.
void SetFields(ComponentDesc& c, const Value& fields, const Place& at, const std::string& entry) {
  if (!fields.isObject()) Refuse(at, entry, c.type->name + ": \"fields\" must be an object");
  for (const auto& [name, value] : fields.members()) {
    const FieldInfo* field = c.type->Field(name);
    if (!field) Refuse(at, entry, c.type->name + ": unknown field \"" + name + "\"");
    auto set = std::find_if(c.fields.begin(), c.fields.end(), [&](const auto& f) { return f.first == field; });
    if (set != c.fields.end())
      set->second = value;
    else
      c.fields.emplace_back(field, value);
  }
}

const std::string& TypeName(const Value& v, std::string_view key, const Place& at, const std::string& entry) {
  const Value& type = Required(v, key, at, entry);
  if (!type.isString()) Refuse(at, entry, "a component's \"" + std::string(key) + "\" must be a string");
  return type.string();
}

ComponentTypePtr KnownType(const std::string& name, const Place& at, const std::string& entry) {
  auto type = FindComponentType(name);
  if (!type) Refuse(at, entry, "unknown component \"" + name + "\"");
  return type;
}

ComponentDesc ReadComponent(const Value& v, const Place& at, const std::string& entry) {
  if (!v.isObject()) Refuse(at, entry, "a component must be an object {\"type\": ...}");
  OnlyKeys(v, {"type", "fields"}, at, entry);
  ComponentDesc c;
  c.type = KnownType(TypeName(v, "type", at, entry), at, entry);
  if (const Value* fields = v.Find("fields")) SetFields(c, *fields, at, entry);
  return c;
}

std::string ReadName(const Value& name, const Place& at, const std::string& entry) {
  if (!name.isString() || name.string().empty() || name.string().find('/') != std::string::npos)
    Refuse(at, entry, "\"name\" must be a non-empty string without '/'");
  return name.string();
}

// The keys an object and a template's change of it share: each one given is set on `o`.
void ReadProperties(const Value& v, ObjectDesc& o, const Place& at, const std::string& here) {
  if (auto active = Plain<bool>(v, "active", at, here)) o.active = *active;
  if (auto tag = Plain<std::string>(v, "tag", at, here)) o.tag = *tag;
  if (const Value* layer = v.Find("layer")) {
    o.layer.reset();
    o.layerName.reset();
    if (layer->isString())
      o.layerName = layer->string();
    else
      o.layer = Plain<int>(v, "layer", at, here);
    if (o.layer && (*o.layer < 0 || *o.layer > 31)) Refuse(at, here, "layer: expected 0 to 31 or a layer name");
  }
  if (const Value* t = v.Find("transform")) {
    if (!t->isObject()) Refuse(at, here, "\"transform\" must be an object");
    const std::string entry = here + "/transform";
    OnlyKeys(*t, {"position", "rotation", "scale"}, at, entry);
    if (auto position = Plain<Vector3>(*t, "position", at, entry)) o.position = position;
    if (auto rotation = Plain<Quaternion>(*t, "rotation", at, entry)) o.rotation = rotation;
    if (auto scale = Plain<Vector3>(*t, "scale", at, entry)) o.scale = scale;
  }
  if (const Value* r = v.Find("rect")) {
    if (!r->isObject()) Refuse(at, here, "\"rect\" must be an object");
    const std::string entry = here + "/rect";
    OnlyKeys(*r, {"anchorMin", "anchorMax", "pivot", "size", "position"}, at, entry);
    RectDesc& rect = o.rect ? *o.rect : o.rect.emplace();
    for (auto [key, member] : {std::pair{"anchorMin", &RectDesc::anchorMin},
                               std::pair{"anchorMax", &RectDesc::anchorMax}, std::pair{"pivot", &RectDesc::pivot},
                               std::pair{"size", &RectDesc::size}, std::pair{"position", &RectDesc::position}})
      if (auto value = Plain<Vector2>(*r, key, at, entry)) rect.*member = value;
  }
}

ObjectDesc ReadObject(const Value& v, const std::string& parentPath, const Place& at, const std::string& entry) {
  ObjectDesc o;
  o.name = ReadName(Required(v, "name", at, entry), at, entry);
  const std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
  const std::string here = "objects/" + path;
  OnlyKeys(v, {"name", "active", "tag", "layer", "transform", "rect", "components", "children"}, at, here);
  o.file = at.shown;
  o.entry = here;
  ReadProperties(v, o, at, here);
  if (const Value* list = v.Find("components")) {
    if (!list->isArray()) Refuse(at, here, "\"components\" must be a list");
    for (const auto& c : list->array()) o.components.push_back(ReadComponent(c, at, here));
  }
  if (const Value* children = v.Find("children")) ReadObjects(*children, path, at, here, o.children);
  return o;
}

// A change of a component of the base: {"type": T, "fields": {...}} sets
// fields of the object's first T; with "replaces": U, the first U becomes a T
// keeping its fields.
void ChangeComponent(ObjectDesc& o, const Value& v, const Place& at, const std::string& here) {
  if (!v.isObject()) Refuse(at, here, "a component must be an object {\"type\": ...}");
  OnlyKeys(v, {"type", "replaces", "fields"}, at, here);
  const std::string& type = TypeName(v, "type", at, here);
  const std::string& meant = v.Find("replaces") ? TypeName(v, "replaces", at, here) : type;
  auto c = std::find_if(o.components.begin(), o.components.end(),
                        [&](const ComponentDesc& existing) { return existing.type->name == meant; });
  if (c == o.components.end()) Refuse(at, here, "the base has no component \"" + meant + "\" here");
  if (meant != type) {
    ComponentTypePtr replacement = KnownType(type, at, here);
    for (auto& [field, value] : c->fields) {
      const FieldInfo* kept = replacement->Field(field->name);
      if (!kept) Refuse(at, here, type + ": unknown field \"" + field->name + "\" (kept from " + meant + ")");
      field = kept;
    }
    c->type = std::move(replacement);
  }
  if (const Value* fields = v.Find("fields")) SetFields(*c, *fields, at, here);
}

// Applies a template's change to an object of its base: the keys it gives,
// its components' changes and, by name, its children's.
void ChangeObject(ObjectDesc& o, const Value& v, const std::string& path, const Place& at) {
  const std::string here = "objects/" + path;
  OnlyKeys(v, {"name", "active", "tag", "layer", "transform", "rect", "components", "children", "add"}, at, here);
  ReadProperties(v, o, at, here);
  if (const Value* list = v.Find("components")) {
    if (!list->isArray()) Refuse(at, here, "\"components\" must be a list");
    for (const auto& c : list->array()) ChangeComponent(o, c, at, here);
  }
  // New children, written whole; a name the base already has is refused, so
  // a change meant for an existing child cannot silently become a copy.
  if (const Value* added = v.Find("add")) {
    std::vector<ObjectDesc> extra;
    ReadObjects(*added, path, at, here + "/add", extra);
    for (auto& child : extra) {
      if (std::any_of(o.children.begin(), o.children.end(), [&](const ObjectDesc& c) { return c.name == child.name; }))
        Refuse(at, here, "the base already has an object \"" + child.name + "\" here");
      o.children.push_back(std::move(child));
    }
  }
  if (const Value* children = v.Find("children")) {
    if (!children->isArray()) Refuse(at, here, "expected a list of objects");
    for (const auto& child : children->array()) {
      if (!child.isObject()) Refuse(at, here, "an object entry must be a JSON object");
      const std::string name = ReadName(Required(child, "name", at, here), at, here);
      auto it = std::find_if(o.children.begin(), o.children.end(), [&](const ObjectDesc& c) { return c.name == name; });
      if (it == o.children.end()) Refuse(at, here, "the base has no object \"" + name + "\" here");
      ChangeObject(*it, child, path + "/" + name, at);
    }
  }
}

// Every object of a template's tree is shown as written in that template.
void Restamp(ObjectDesc& o, const std::string& file, const std::string& entry) {
  o.file = file;
  o.entry = entry;
  for (auto& child : o.children) Restamp(child, file, entry + "/" + child.name);
}

// An {"include": "file"} entry: the objects of that file, read in its place.
void ReadInclude(const Value& v, const std::string& parentPath, const Place& at, const std::string& entry,
                 std::vector<ObjectDesc>& out) {
  OnlyKeys(v, {"include"}, at, entry);
  const Value& relative = v.members().front().second;
  if (!relative.isString()) Refuse(at, entry, "\"include\" must be a file name");
  const std::filesystem::path file = at.path.parent_path() / relative.string();
  if (!std::filesystem::is_regular_file(file)) Refuse(at, entry, "include \"" + relative.string() + "\" is missing");
  auto& stack = *at.includeStack;
  if (stack.size() >= kMaxIncludeDepth || std::find(stack.begin(), stack.end(), file) != stack.end())
    Refuse(at, entry, "include \"" + relative.string() + "\" includes itself");
  std::string shown = (std::filesystem::path(at.shown).parent_path() / relative.string()).lexically_normal().string();
  Place inner{file, std::move(shown), at.includeStack};
  stack.push_back(file);
  const Value piece = ReadJsonFile(inner);
  if (!piece.isObject()) Refuse(inner, "(file)", "must hold an object {\"objects\": [...]}");
  OnlyKeys(piece, {"objects"}, inner, "(file)");
  ReadObjects(Required(piece, "objects", inner, "(file)"), parentPath, inner, "objects", out);
  stack.pop_back();
}

void ReadObjects(const Value& list, const std::string& parentPath, const Place& at, const std::string& listEntry,
                 std::vector<ObjectDesc>& out) {
  if (!list.isArray()) Refuse(at, listEntry, "expected a list of objects");
  for (std::size_t i = 0; i < list.array().size(); ++i) {
    const Value& item = list.array()[i];
    const std::string entry = listEntry + "/#" + std::to_string(i);
    if (!item.isObject()) Refuse(at, entry, "an object entry must be a JSON object");
    if (item.Find("include"))
      ReadInclude(item, parentPath, at, entry, out);
    else
      out.push_back(ReadObject(item, parentPath, at, entry));
  }
}

std::shared_ptr<Description> ReadTemplate(const Value& v, const Place& at, const std::string& entry,
                                          std::vector<Refusal>& refused) {
  if (!v.isObject()) Refuse(at, entry, "a template must be an object {\"template\": ..., \"object\": ...}");
  OnlyKeys(v, {"template", "base", "object"}, at, entry);
  auto d = std::make_shared<Description>();
  d->kind = Description::Kind::Template;
  d->file = at.shown;
  d->path = at.path;
  const Value& name = Required(v, "template", at, entry);
  if (!name.isString() || name.string().empty()) Refuse(at, entry, "\"template\" must be a name");
  d->name = name.string();
  try {
    if (const Value* base = v.Find("base")) {
      if (!base->isString() || base->string().empty()) Refuse(at, "base", "\"base\" must be a template's name");
      d->base = base->string();
      if (const Value* changes = v.Find("object")) {
        if (!changes->isObject()) Refuse(at, "object", "\"object\" must be one object description");
        d->changes = *changes;
      }
      return d;
    }
    const Value& object = Required(v, "object", at, entry);
    if (!object.isObject() || object.Find("include")) Refuse(at, entry, "\"object\" must be one object description");
    d->roots.push_back(ReadObject(object, "", at, entry + "/object"));
  } catch (const Refusal& r) {
    refused.push_back(InTemplate(r, d->name));
    d->refused = true;
    d->roots.clear();
  }
  return d;
}

}  // namespace

Refusal InTemplate(Refusal r, const std::string& name) {
  r.entry = name + ": " + r.entry;
  return r;
}

std::shared_ptr<Description> ApplyBase(const Description& base, const Description& variant) {
  auto d = std::make_shared<Description>(variant);
  d->roots = base.roots;
  d->changes = Value();
  std::vector<std::filesystem::path> noIncludes;
  const Place at{variant.path, variant.file, &noIncludes};
  try {
    ObjectDesc& root = d->roots.front();
    if (const Value* name = variant.changes.Find("name")) root.name = ReadName(*name, at, "objects/" + root.name);
    if (variant.changes.isObject()) ChangeObject(root, variant.changes, root.name, at);
    Restamp(root, variant.file, "objects/" + root.name);
  } catch (const Refusal& r) {
    throw InTemplate(r, variant.name);
  }
  return d;
}

std::vector<std::shared_ptr<Description>> ReadDescriptionFile(const std::filesystem::path& file,
                                                              const std::string& shownName,
                                                              std::vector<Refusal>& refused) {
  std::vector<std::filesystem::path> stack{file};
  const Place at{file, shownName, &stack};
  const Value top = ReadJsonFile(at);
  if (!top.isObject()) Refuse(at, "(file)", "must hold a JSON object");
  std::vector<std::shared_ptr<Description>> out;
  if (top.Find("scene")) {
    OnlyKeys(top, {"scene", "objects"}, at, "(file)");
    auto d = std::make_shared<Description>();
    d->file = shownName;
    const Value& name = Required(top, "scene", at, "(file)");
    if (!name.isString() || name.string().empty()) Refuse(at, "(file)", "\"scene\" must be a name");
    d->name = name.string();
    ReadObjects(Required(top, "objects", at, "(file)"), "", at, "objects", d->roots);
    out.push_back(std::move(d));
  } else if (top.Find("template")) {
    out.push_back(ReadTemplate(top, at, "(file)", refused));
  } else if (top.Find("animator")) {
    out.push_back(ReadControllerDescription(top, shownName));
  } else if (const Value* group = top.Find("templates")) {
    OnlyKeys(top, {"templates"}, at, "(file)");
    if (!group->isArray()) Refuse(at, "templates", "expected a list of templates");
    for (std::size_t i = 0; i < group->array().size(); ++i) {
      try {
        out.push_back(ReadTemplate(group->array()[i], at, "templates/#" + std::to_string(i), refused));
      } catch (const Refusal& r) {
        refused.push_back(r);  // the group's other templates still count
      }
    }
  } else {
    // A piece for others to include: only its shape is checked here.
    OnlyKeys(top, {"objects"}, at, "(file)");
  }
  return out;
}

}  // namespace eng::scene::detail
