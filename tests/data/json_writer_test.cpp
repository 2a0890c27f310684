// The JSON writer: compact text, keys in the order set, texts escaped as JSON.
#include "data/json_writer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace json_writer_test {

namespace {

using jr::Builder;

// Set and Add can be chained, so each row builds its whole value in one expression. Setting "a" to
// 1, "b" to 2 and "a" to 3 overwrites the value but leaves "a" in front. The shifted number is 2
// to the power of 40, too large for 32 bits, and its one must be a 64-bit value for the shift to
// be valid.
TEST(JsonWriter, WritesCompactTextWithKeysInTheOrderSet) {
  struct Case {
    const char* what;
    Builder value;
    std::string text;
  };
  Case cases[] = {
      {"empty array", Builder::Array(), "[]"},
      {"empty object", Builder::Object(), "{}"},
      {"keys keep their order", Builder::Object().Set("star", 2).Set("carId", 7), R"({"star":2,"carId":7})"},
      {"a key set again keeps its place", Builder::Object().Set("a", 1).Set("b", 2).Set("a", 3), R"({"a":3,"b":2})"},
      {"nested lists and objects",
       Builder::Array().Add(
           Builder::Object().Set("uId", "u-1").Set("carList", Builder::Array().Add(Builder::Object().Set("carId", 3)))),
       R"([{"uId":"u-1","carList":[{"carId":3}]}])"},
      {"numbers of 64 bits and below zero", Builder::Array().Add(-4).Add(std::int64_t{1} << 40), "[-4,1099511627776]"},
      {"texts are escaped", Builder::Array().Add("say \"hi\"\n\\").Add(std::string("tab\there")),
       R"(["say \"hi\"\n\\","tab\there"])"},
      {"texts pass UTF-8 as it is", Builder::Array().Add("Đạt"), "[\"Đạt\"]"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.Dump(), c.text) << c.what;
}

// Emptiness depends on the number of entries, not on their values: an object whose only key holds
// 0 is not empty.
TEST(JsonWriter, AnArrayOrObjectIsEmptyUntilSomethingIsAdded) {
  Builder users = Builder::Array();
  EXPECT_TRUE(users.empty());
  users.Add("u-1");
  EXPECT_FALSE(users.empty());
  EXPECT_TRUE(Builder::Object().empty());
  EXPECT_FALSE(Builder::Object().Set("k", 0).empty());
}

}  // namespace

}  // namespace json_writer_test
