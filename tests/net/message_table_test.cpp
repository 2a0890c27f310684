// Messages declared by table entries (net/message_tables.hpp): the default
// handler runs the message's reactions on the decoded values, a handler of
// the entry's own replaces it, and a KEYED field reads its wire key.
#include "net/reactions.hpp"
#include "net/sc_message.hpp"
#include "net/wire/dictionary.hpp"
#include "net/wire/message_codec_impl.hpp"

#include <gtest/gtest.h>

#include <string>

namespace message_table_test {

namespace {

// clang-format off
CB_SC(SCTableProbe, "table_probe",
  KEYED(rec::Text, friend_, "friend"),
  F(int, type))

CB_SC_WITH(SCTableOwnHandler, "table_own_handler",
  (void OnData() override { ++runs; }
   int runs = 0;),
  F(int, value))
// clang-format on

TEST(TableMessages, TheDefaultHandlerRunsTheReactionsInOrderOnTheDecodedFields) {
  using OSNet::Reactions;
  static std::string trace;
  trace.clear();
  Reactions<SCTableProbe>::Add([](SCTableProbe& m) { trace += "store:" + rec::TextString(m.friend_) + ";"; },
                               OSNet::reaction_order::kStore);
  Reactions<SCTableProbe>::Add([](SCTableProbe& m) { trace += "screen:" + std::to_string(m.type) + ";"; });
  SCTableProbe message;
  message.DecodeFrom(OSNet::Dictionary::parse(R"({"friend": "u-7", "type": 2, "status": 1})"));
  message.OnData();
  EXPECT_EQ(trace, "screen:2;store:u-7;");
  EXPECT_EQ(message.status, 1);
  EXPECT_EQ(message.GetEvent(), "table_probe");
  EXPECT_EQ(message.ClassName(), "SCTableProbe");
}

TEST(TableMessages, AHandlerOfTheEntrysOwnRunsInsteadOfTheReactions) {
  static int reactions = 0;
  OSNet::Reactions<SCTableOwnHandler>::Add([](SCTableOwnHandler&) { ++reactions; });
  SCTableOwnHandler message;
  message.DecodeFrom(OSNet::Dictionary::parse(R"({"value": 5})"));
  message.OnData();
  EXPECT_EQ(message.runs, 1);
  EXPECT_EQ(message.value, 5);
  EXPECT_EQ(reactions, 0);
}

}  // namespace

}  // namespace message_table_test
