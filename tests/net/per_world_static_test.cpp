// Static fields of a table held per world: the codec reaches the current
// world's value on each access.
#include "engine/core/world.hpp"
#include "net/wire/dictionary_utils.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace per_world_static_test {

namespace {

using OSNet::Dictionary;
using OSNet::DictionaryUtils;

// A table written by hand: one instance field, one per-world static and one
// thread_local static side by side.
struct Session {
  using FieldOwner = Session;
  using FieldBase = void;
  static constexpr std::string_view kClassName = "Session";
  int n = 0;
  static inline eng::PerWorld<rec::Text> uid{"none"};
  static inline thread_local int plain = 1;
  static auto Fields() {
    return std::make_tuple(rec::Member<Session, int>{"n", &Session::n}, rec::Static<rec::Text>{"uid", &Session::uid},
                           rec::Static<int>{"plain", &Session::plain});
  }
};

}  // namespace

TEST(PerWorldStatic, CodecReadsAndWritesTheCurrentWorldsValue) {
  eng::World first;
  first.MakeCurrent();
  Session s;
  DictionaryUtils::Decode(s, Dictionary::parse(R"({"n":2,"uid":"first-uid","plain":5})"));
  EXPECT_EQ(*Session::uid, "first-uid");
  EXPECT_EQ(Session::plain, 5);

  eng::World second;
  second.MakeCurrent();
  auto encoded = DictionaryUtils::encode(s);
  EXPECT_EQ(encoded["uid"], "none") << "the second world has its own, fresh value";
  EXPECT_EQ(encoded["plain"], 5);
  EXPECT_EQ(encoded["n"], 2);

  first.MakeCurrent();
  EXPECT_EQ(DictionaryUtils::encode(s)["uid"], "first-uid");
}

}  // namespace per_world_static_test
