// The wire codec against the conversion, ordering and failure rules.
#include "data/records/account_records.hpp"
#include "engine/core/world.hpp"
#include "net/sc_message.hpp"
#include "net/wire/dictionary_utils.hpp"
#include "net/wire/extension.hpp"
#include "net/wire/message_codec_impl.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace dictionary_codec_test {

namespace {

using OSNet::DecodeError;
using OSNet::Dictionary;
using OSNet::DictionaryUtils;

// The smallest nested record. A payload that gives only a shows what becomes of the text it leaves
// out.
struct Inner {
  // clang-format off
  CB_RECORD(Inner,
    F(int, a),
    F(rec::Text, s))
  // clang-format on
};

// Has a field for each kind of conversion under test. The order is part of the tests: the encoding
// tests compare whole texts, and the failure test needs i before l, and b and text after it.
struct Probe {
  // clang-format off
  CB_RECORD(Probe,
    F(int, i),
    F(std::int64_t, l),
    F(std::uint8_t, b),
    F(bool, flag),
    F(float, f),
    F(double, d),
    F(rec::Text, text),
    F(rec::List<int>, ints),
    F(rec::List<Inner>, inners),
    F(std::shared_ptr<Inner>, inner))
  // clang-format on
};

// Malformed JSON throws the parser's own exception, not DecodeError, so a typo in a test's text
// cannot pass for a refused payload.
Dictionary Parse(const std::string& text) { return Dictionary::parse(text); }

// A server message with a nested record, as the wallet-carrying replies have.
class SCWallet final : public OSNet::SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCWallet, "wallet",
    F(rec::Text, uid),
    F(std::shared_ptr<GameData>, gameData))
  // clang-format on
  void OnData() override {}
};

// ---- scalar, list and nested conversions, one row per case ----

struct ConversionCase {
  // The Probe field to fill, and the only key in the payload.
  const char* field;
  const char* wire;      // the incoming JSON value
  const char* expected;  // the field's value written back as JSON, or nullptr: decoding fails
};

// GoogleTest finds this function through the parameter's namespace and prints rows with it. The
// null check is needed because streaming a null character pointer is undefined.
void PrintTo(const ConversionCase& c, std::ostream* os) {
  *os << c.field << " <- " << c.wire << " => " << (c.expected ? c.expected : "fails");
}

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, StoresOrFails) {
  const ConversionCase& c = GetParam();
  Probe probe;
  Dictionary payload = Dictionary::object();
  payload[c.field] = Parse(c.wire);
  // A row that must fail ends here, since its null expected text cannot be compared below.
  if (c.expected == nullptr) {
    EXPECT_THROW(DictionaryUtils::Decode(probe, payload), DecodeError);
    return;
  }
  DictionaryUtils::Decode(probe, payload);
  // The stored value is read back through encode, so a row relies on both directions. at() throws
  // when the key is missing, as it would be for a list left null.
  EXPECT_EQ(DictionaryUtils::encode(probe).at(c.field).dump(), c.expected);
}

// The edge rows follow from rounding before the range check. 2147483647.5 lies between an odd and
// an even integer and rounds to 2147483648, which no longer fits; -2147483648.5 rounds to the even
// -2147483648, which does. 9007199254740993 is 2^53 + 1, which a double cannot hold, so it
// survives only if l never passes through one. Text is stricter than a number: "4.5" fails for i,
// while the number 2.5 becomes 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, Conversion,
    ::testing::Values(
        // fractions into integers round half to even
        ConversionCase{"i", "2.5", "2"}, ConversionCase{"i", "3.5", "4"}, ConversionCase{"i", "-2.5", "-2"},
        ConversionCase{"i", "2.4999", "2"}, ConversionCase{"i", "-0.5", "0"},
        // ranges of the declared width
        ConversionCase{"i", "2147483647", "2147483647"}, ConversionCase{"i", "2147483648", nullptr},
        ConversionCase{"i", "2147483647.5", nullptr}, ConversionCase{"i", "-2147483648.5", "-2147483648"},
        ConversionCase{"l", "9007199254740993", "9007199254740993"}, ConversionCase{"l", "3000000000", "3000000000"},
        ConversionCase{"b", "255", "255"}, ConversionCase{"b", "256", nullptr}, ConversionCase{"b", "-1", nullptr},
        // text parses into numbers, flags convert both ways
        ConversionCase{"i", "\" -7 \"", "-7"}, ConversionCase{"i", "\"4.5\"", nullptr},
        ConversionCase{"i", "\"x\"", nullptr}, ConversionCase{"i", "\"\"", nullptr}, ConversionCase{"i", "true", "1"},
        ConversionCase{"f", "\"1.5\"", "1.5"}, ConversionCase{"d", "\"abc\"", nullptr},
        ConversionCase{"flag", "0", "false"}, ConversionCase{"flag", "2", "true"},
        ConversionCase{"flag", "0.0", "false"}, ConversionCase{"flag", "\"True\"", "true"},
        ConversionCase{"flag", "\"yes\"", nullptr},
        // null into a number or flag fails; into text it is null
        ConversionCase{"i", "null", nullptr}, ConversionCase{"flag", "null", nullptr},
        ConversionCase{"text", "null", "null"},
        // any scalar into text by its standard text form
        ConversionCase{"text", "12", "\"12\""}, ConversionCase{"text", "true", "\"True\""},
        ConversionCase{"text", "2.5", "\"2.5\""}, ConversionCase{"text", "1e20", "\"1E+20\""},
        ConversionCase{"text", "{}", nullptr}, ConversionCase{"i", "[1]", nullptr},
        // lists: a new list from the array, each element converted
        ConversionCase{"ints", "[1, 2.5, \"3\"]", "[1,2,3]"}, ConversionCase{"ints", "[]", "[]"},
        ConversionCase{"ints", "null", nullptr}, ConversionCase{"ints", "5", nullptr},
        ConversionCase{"ints", "[null]", nullptr}, ConversionCase{"inners", "[{\"a\": 1}]", "[{\"a\":1,\"s\":null}]"},
        ConversionCase{"inners", "[1]", nullptr},
        // nested records: an object, never null
        ConversionCase{"inner", "{\"a\": 2}", "{\"a\":2,\"s\":null}"}, ConversionCase{"inner", "null", nullptr},
        ConversionCase{"inner", "[]", nullptr}));

// ---- encoding ----

TEST(Encode, KeysInFieldOrderNullTextPresentNullListsAndRecordsOmitted) {
  Probe probe;
  // Ten fields give seven keys: the null text keeps its key, the two null lists and the null
  // record have none.
  EXPECT_EQ(DictionaryUtils::encode(probe).dump(), R"({"i":0,"l":0,"b":0,"flag":false,"f":0.0,"d":0.0,"text":null})");

  // Empty is not null: this text travels as "" where the fresh probe wrote null.
  probe.text = "";
  // Widened to double this value is about 0.100000001490116, so the expected 0.1 shows that a
  // float is written in its own short form.
  probe.f = 0.1f;
  probe.ints = std::vector<int>{3, 1};
  probe.inners = std::vector<Inner>{{7, "x"}};
  probe.inner = std::make_shared<Inner>(Inner{1, std::nullopt});
  EXPECT_EQ(DictionaryUtils::encode(probe).dump(),
            R"({"i":0,"l":0,"b":0,"flag":false,"f":0.1,"d":0.0,"text":"","ints":[3,1],)"
            R"("inners":[{"a":7,"s":"x"}],"inner":{"a":1,"s":null}})");
}

// A null object on its own becomes JSON null, unlike a null record field, whose key is left out.
TEST(Encode, NullObjectGivesNull) { EXPECT_TRUE(DictionaryUtils::encode(std::shared_ptr<Inner>()).is_null()); }

TEST(Encode, ServerMessageOwnFieldsComeBeforeTheBaseFields) {
  SCWallet wallet;
  wallet.status = 1;
  // gameData is null here, so of the class's own fields only uid appears ahead of the base's
  // three.
  EXPECT_EQ(DictionaryUtils::encode(wallet).dump(), R"({"uid":null,"status":1,"message":null,"timeServer":0})");
}

// Statics and constants of the class itself travel; those of a base stay home.
struct WithStatic {
  // clang-format off
  CB_RECORD(WithStatic,
    F(int, x),
    STATIC(rec::List<int>, shared),
    CONSTANT(int, LIMIT, 4))
  // clang-format on
};
struct DerivedFromStatic : WithStatic {
  // clang-format off
  CB_RECORD_WITH_BASE(DerivedFromStatic, WithStatic,
    F(int, y))
  // clang-format on
};

TEST(Encode, OwnStaticsAndConstantsTravelInheritedOnesDoNot) {
  eng::World world;  // a fresh world: the static starts empty
  world.MakeCurrent();
  // Assigned only after MakeCurrent, because the static's value belongs to the current world.
  WithStatic::shared = std::vector<int>{9};
  EXPECT_EQ(DictionaryUtils::encode(WithStatic{}).dump(), R"({"x":0,"shared":[9],"LIMIT":4})");
  // shared still holds [9] at this point, so its key is missing because it is inherited, not
  // because the list is null. The derived class's y comes before the base's x.
  EXPECT_EQ(DictionaryUtils::encode(DerivedFromStatic{}).dump(), R"({"y":0,"x":0})");
}

TEST(Decode, StaticsAreFilledConstantsNever) {
  eng::World world;
  world.MakeCurrent();
  WithStatic target;
  DictionaryUtils::Decode(target, Parse(R"({"x": 1, "shared": [5, 6], "LIMIT": 99})"));
  // The arrow reaches the current world's list, which is itself optional: has_value() tells a
  // filled list from one never received.
  ASSERT_TRUE(WithStatic::shared->has_value());
  EXPECT_EQ(*WithStatic::shared, (std::vector<int>{5, 6}));
  // The 99 in the payload is passed over without an error.
  EXPECT_EQ(WithStatic::LIMIT, 4);
}

// ---- decoding into a reused instance ----

TEST(Decode, AbsentKeysKeepTheirValuesAndKeysAreCaseSensitive) {
  SCWallet wallet;
  DictionaryUtils::Decode(wallet, Parse(R"({"uid": "u1", "status": 1, "message": "ok", "timeServer": 77})"));

  // Decoding writes into the instance it is given and resets nothing first, so an empty object
  // leaves the earlier reply in place.
  DictionaryUtils::Decode(wallet, Parse(R"({})"));
  EXPECT_EQ(wallet.uid, "u1");
  EXPECT_EQ(wallet.timeServer, 77);

  // Status and UID match no field and are ignored. If case did not matter, they could turn status
  // into 1 and uid into "other".
  DictionaryUtils::Decode(wallet, Parse(R"({"status": 0, "Status": 1, "UID": "other"})"));
  EXPECT_EQ(wallet.status, 0);
  EXPECT_EQ(wallet.uid, "u1");
  EXPECT_EQ(wallet.message, "ok");
}

TEST(Decode, FailureStopsAtTheBadFieldAndKeepsWhatCameBefore) {
  Probe probe;
  // These starting values differ from the payload's 7 and "new", so the checks can tell an
  // untouched field from a decoded one.
  probe.b = 1;
  probe.text = "old";
  try {
    // i takes 5, then the null for l throws, and b and text are never reached. Nothing is rolled
    // back, so a caller that catches the error holds a partly updated record.
    DictionaryUtils::Decode(probe, Parse(R"({"i": 5, "l": null, "b": 7, "text": "new"})"));
    FAIL() << "expected a decode error";
  } catch (const DecodeError& error) {
    // The message must name the record and the field, so that a logged refusal can be traced.
    EXPECT_NE(std::string(error.what()).find("Probe.l"), std::string::npos) << error.what();
  }
  EXPECT_EQ(probe.i, 5);
  EXPECT_EQ(probe.b, 1);
  EXPECT_EQ(probe.text, "old");
}

TEST(Decode, PayloadThatIsNotADictionaryFails) {
  Probe probe;
  // null is refused as well, although encode writes it for a null object, so that one value does
  // not survive a round trip.
  for (const char* payload : {"[]", "3", "null", "\"x\""}) {
    EXPECT_THROW(DictionaryUtils::Decode(probe, Parse(payload)), DecodeError) << payload;
  }
}

TEST(Decode, NestedRecordIsReplacedNeverUpdated) {
  SCWallet wallet;
  DictionaryUtils::Decode(wallet, Parse(R"({"gameData": {"coin": 3000000000, "gem": 5, "serverId": 2,
      "ioData": {"battleNumber": 4, "killNumber": 1, "winNumber": 2, "score": 9}}})"));
  // Holding the first record keeps it alive, so the record of the second decode cannot reuse its
  // address and the pointer comparison below is meaningful.
  std::shared_ptr<GameData> first = wallet.gameData;
  ASSERT_TRUE(first);
  // 3000000000 is beyond a signed 32-bit integer, so this also checks that coin is wider.
  EXPECT_EQ(first->coin, 3000000000);
  EXPECT_EQ(first->serverId, 2);
  ASSERT_TRUE(first->ioData);
  EXPECT_EQ(first->ioData->score, 9);
  EXPECT_FALSE(first->teamData) << "an absent teamData stays null";

  DictionaryUtils::Decode(wallet, Parse(R"({"gameData": {"gem": 6}})"));
  ASSERT_NE(wallet.gameData, first);
  EXPECT_EQ(wallet.gameData->gem, 6);
  EXPECT_EQ(wallet.gameData->coin, 0) << "the new record starts from zero, not from the old one";
  EXPECT_EQ(first->gem, 5) << "a kept reference still shows the first reply";

  // A nested record that fails half-way is not stored.
  EXPECT_THROW(DictionaryUtils::Decode(wallet, Parse(R"({"gameData": {"gem": 7, "coin": "many"}})")), DecodeError);
  // The gem of 7 never shows, because a nested record is stored only once it has decoded whole.
  // The fields of the outer message differ: those before a bad one keep their new values.
  EXPECT_EQ(wallet.gameData->gem, 6);
}

TEST(Extension, IsGenericListOnlyForTheRecordList) {
  static_assert(OSNet::Extension::IsGenericList<rec::List<int>>);
  static_assert(OSNet::Extension::IsGenericList<rec::List<Inner>>);
  // Being a vector is not enough, and neither is being nullable, as rec::Text and the shared
  // pointer below show.
  static_assert(!OSNet::Extension::IsGenericList<std::vector<int>>);
  static_assert(!OSNet::Extension::IsGenericList<rec::Text>);
  static_assert(!OSNet::Extension::IsGenericList<std::shared_ptr<Inner>>);
  // The checks above are made by the compiler, so a wrong one stops the build and this test has
  // nothing left to do at run time.
  SUCCEED();
}

}  // namespace

}  // namespace dictionary_codec_test
