// The runner's event log keeps which sent events still await their answer
// (the server's event of the same name); the runner's fixed frames wait on
// the link only while one does.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cmd/carbattle/event_log.hpp"

namespace runner_answers_test {

namespace {

// A message line as the message layer writes it to the engine log.
std::string Line(bool sent, const std::string& className) {
  const std::string colour = sent ? "<color=#0092cc>" : "<color=#cc3333>";
  return colour + className + "</color> " + colour + "{}</color>";
}

struct Message {
  bool sent;
  const char* className;
};

struct AnswerCase {
  const char* name;
  std::vector<Message> messages;
  bool awaits;
};

class RunnerAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(RunnerAnswers, AwaitsAnAnswerWhileASentEventHasNoneOfItsName) {
  const AnswerCase& c = GetParam();
  const auto file = std::filesystem::temp_directory_path() /
                    ("runner-answers-" + std::string(c.name) + "-" + std::to_string(::getpid()) + ".jsonl");
  EventLog log(std::chrono::steady_clock::now());
  std::string error;
  ASSERT_TRUE(log.Open(file, error)) << error;
  EXPECT_FALSE(log.AwaitsAnswer()) << "nothing sent yet";
  for (const Message& m : c.messages)
    ASSERT_TRUE(log.Trace(eng::LogLevel::Info, Line(m.sent, m.className))) << m.className;
  EXPECT_EQ(log.AwaitsAnswer(), c.awaits);
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, RunnerAnswers,
    ::testing::Values(
        AnswerCase{"answered", {{true, "CSLogin2"}, {false, "SCLogin2"}}, false},
        AnswerCase{"unanswered", {{true, "CSLogin2"}, {true, "CSGameData"}, {false, "SCLogin2"}}, true},
        // Two requests of one event want two answers.
        AnswerCase{"twice", {{true, "CSGameData"}, {true, "CSGameData"}, {false, "SCGameData"}}, true},
        // A pushed event answers nothing, not even a request sent after it.
        AnswerCase{"pushed", {{false, "SCGarage"}, {true, "CSCarProfile"}}, true},
        // An answer in two pieces does not answer the next request of its event.
        AnswerCase{
            "pieces",
            {{true, "CSPurchasePack"}, {false, "SCPurchasePack"}, {false, "SCPurchasePack"}, {true, "CSPurchasePack"}},
            true},
        AnswerCase{"all",
                   {{true, "CSPurchasePack"},
                    {true, "CSCarProfile"},
                    {false, "SCCarProfile"},
                    {false, "SCPurchasePack"},
                    {false, "SCPurchasePack"}},
                   false}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace runner_answers_test
