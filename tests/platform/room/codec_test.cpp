// The typed value encoding and its bounds.
#include <gtest/gtest.h>

#include "platform/room/protocol.hpp"
#include "platform/room/server_counters.hpp"
#include "platform/room/type_registry.hpp"

namespace codec_test {

using namespace eng;
using namespace plat::room;

// Equality is judged by encoding twice: values become bytes, the bytes are decoded, and the
// decoded values must encode to the same bytes. Two mistakes that cancel out could still pass
// that, so the variant index of each value and one decoded number are checked as well.
TEST(RoomCodec, EveryBuiltInTypeRoundTrips) {
  const std::vector<Value> values = {std::monostate{},
                                     std::int16_t{-2},
                                     std::int32_t{123456789},
                                     1.5f,
                                     true,
                                     Bytes{1, 2, 255},
                                     std::vector<std::int16_t>{-1, 0, 32767},
                                     std::string("héllo"),
                                     Vector2{1, 2},
                                     Vector3{1, -2, 3},
                                     Quaternion{0, 0.5f, 0, 0.5f},
                                     PlayerRef{4}};
  ByteWriter out;
  ASSERT_TRUE(EncodeValues(out, values, BuiltinTypes()));
  auto back = DecodeValues(out.out(), BuiltinTypes());
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), values.size());
  ByteWriter again;
  ASSERT_TRUE(EncodeValues(again, *back, BuiltinTypes()));
  EXPECT_EQ(again.out(), out.out());
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ((*back)[i].index(), values[i].index()) << i;
  // Entry 9 is Vector3{1, -2, 3}, so its y must come back as -2.
  EXPECT_EQ(std::get<Vector3>((*back)[9]).y, -2.0f);
  EXPECT_EQ(BuiltinTypes().Codes(), "WVQP");
}

TEST(RoomCodec, CustomTypesAreFramedAndBoundedByTheirLength) {
  struct Pair {
    std::int16_t a = 0, b = 0;
  };
  TypeRegistry types;
  // The writer returns the record's length in bytes, here 4 for two 16-bit numbers, and that is
  // the length found in front of the record on the wire.
  ASSERT_TRUE(types.Register<Pair>(
      'X',
      [](ByteWriter& out, const std::any& v) {
        const auto& p = std::any_cast<const Pair&>(v);
        out.I16(p.a), out.I16(p.b);
        return std::int16_t{4};
      },
      [](ByteReader& in, std::int16_t) {
        // The braces matter: a braced list is evaluated from left to right, so a is read before b,
        // matching the writer. Arguments in plain parentheses would have no such fixed order.
        return std::any(Pair{in.I16(), in.I16()});
      }));
  // A refused registration must also leave the registry as it was: the code list below gains only
  // X, at its end.
  EXPECT_FALSE(types.Register<int>(
      'V', [](auto&, auto&) { return std::int16_t{0}; }, [](auto&, auto) { return std::any(); }))
      << "the built-in codes are taken";
  EXPECT_EQ(types.Codes(), "WVQPX");

  ByteWriter out;
  ASSERT_TRUE(WriteValue(out, Custom{0, Pair{258, -2}}, types));
  // The tag c and the code X come first, then the length 4 as two bytes with the high byte first.
  // 258 is 0x0102 and -2 is 0xFFFE, so this pins both the byte order and the sign. The code on the
  // wire is the registered X, although the Custom was built with 0.
  EXPECT_EQ(out.out(), (Bytes{'c', 'X', 0, 4, 0x01, 0x02, 0xFF, 0xFE}));

  struct Case {
    const char* what;
    Bytes bytes;
    const char* error;
  };
  // Each entry is one complete encoded value with a single thing wrong. For example, the second
  // claims 9 bytes of record where 4 follow, and the third claims 2 where the reader of Pair needs
  // 4.
  const std::vector<Case> bad = {
      {"unknown code", {'c', 'Y', 0, 4, 1, 2, 3, 4}, "unknown custom type code"},
      {"length past the end", {'c', 'X', 0, 9, 1, 2, 3, 4}, "past the end"},
      {"length shorter than the record", {'c', 'X', 0, 2, 1, 2}, "could not read"},
      {"string past the end", {'s', 0, 0, 0, 9, 'a'}, "past the end"},
      {"short array past the end", {'h', 0x7f, 0, 0, 0, 1, 2}, "past the end"},
      {"unknown tag", {'?'}, "unknown value tag"},
      {"bool out of range", {'o', 2}, "past the end"},
  };
  for (const auto& c : bad) {
    ByteReader in(c.bytes);
    std::string error;
    EXPECT_FALSE(ReadValue(in, types, &error)) << c.what;
    // Only a part of the message is matched, so the text around it may change without breaking the
    // test.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

TEST(RoomCodec, MessagesAreCheckedAgainstTheirSignature) {
  Bytes good = Encode(Op::Transfer, {5, 0});
  EXPECT_TRUE(Decode(good, nullptr));
  Bytes trailing = good;
  trailing.push_back(0);
  std::string error;
  EXPECT_FALSE(Decode(trailing, &error));
  EXPECT_NE(error.find("trailing"), std::string::npos);
  EXPECT_FALSE(Decode(Encode(Op::Transfer, {5, std::string("x")}), &error));
  // The four bytes give a count of 200 and nothing follows them, so the count has to be held
  // against the bytes that are left.
  EXPECT_FALSE(DecodeTuples(Bytes{0, 0, 0, 200}, "ix", &error)) << "a count larger than the data";
}

// The server checks states in place rather than decoding them: it must take
// exactly the states Decode takes.
TEST(RoomCodec, AStateIsCheckedInPlaceExactlyAsDecodeChecksIt) {
  // The cases below poke at fixed offsets in this message. Byte 0 is the operation, byte 1 the tag
  // of sentMs with its four bytes at 2 to 5, byte 6 the tag of the records, bytes 7 to 10 their
  // length, and the 50 record bytes start at 11. Changing the layout means changing these offsets.
  Bytes good = Encode(Op::State, {1234, Bytes(50, 3)});
  // Works on a copy, so each case differs from the good message in one byte only.
  auto with = [&](std::size_t at, std::uint8_t byte) {
    Bytes b = good;
    b[at] = byte;
    return b;
  };
  Bytes trailing = good;
  trailing.push_back(0);
  Bytes cut(good.begin(), good.end() - 1);
  struct Case {
    Bytes message;
    const char* what;
  };
  // Both checks must agree on every case, whichever way the answer falls. Decode comes first in
  // the expected value, so the empty message never reaches message[0], and the operation is
  // compared separately because Decode also takes other operations.
  for (const auto& c : std::vector<Case>{
           {good, "a state"},
           {Encode(Op::State, {0, Bytes{}}), "a state with no records"},
           {trailing, "trailing bytes"},
           {cut, "records cut short"},
           {with(1, 'o'), "sentMs of another type"},
           {with(6, 's'), "records of another type"},
           {with(10, 0xff), "a records length past the end"},
           {Encode(Op::Ping, {1}), "another operation"},
           {Encode(Op::StateRelay, {1, 2, Bytes(5, 1)}), "a relay"},
           {Bytes{static_cast<std::uint8_t>(Op::State)}, "the operation alone"},
           {Bytes{}, "nothing"},
       })
    EXPECT_EQ(IsWellFormedState(c.message),
              Decode(c.message, nullptr) && c.message[0] == static_cast<std::uint8_t>(Op::State))
        << c.what;
}

namespace {
// The messages must fit into one frame together; with any other number of frames the result is
// empty Bytes.
Bytes Frame(std::initializer_list<Bytes> messages) {
  FramePacker packer;
  for (const auto& m : messages) packer.Add(m);
  auto frames = packer.Take();
  return frames.size() == 1 ? frames[0] : Bytes{};
}
}  // namespace

TEST(RoomFrames, MessagesArePackedAndSplitInOrder) {
  // Small messages past the fill limit, one message larger than a frame, then more small ones.
  std::vector<Bytes> messages;
  // The counter i at both ends of each message makes a lost or swapped one show up in the final
  // comparison. With 400 bytes of payload each, 300 of them come to more than 120,000 bytes.
  for (int i = 0; i < 300; ++i) messages.push_back(Encode(Op::Rpc, {i, std::string("m"), 0, 0, Bytes(400, 7), i}));
  messages.push_back(Bytes(kFrameFillBytes + 10, 9));
  messages.push_back(Encode(Op::Bye, {}));
  messages.push_back({});  // an empty message is the receiver's to refuse, not the frame's
  FramePacker packer;
  for (const auto& m : messages) packer.Add(m);
  auto frames = packer.Take();
  EXPECT_TRUE(packer.empty());
  ASSERT_GT(frames.size(), 2u);

  // Each packed frame knows how many messages it holds, also when one packer
  // is appended to another (the server's outbox joins the passes' output).
  FramePacker first, second;
  // Even positions go to one packer and odd ones to the other, so the joined order is not that of
  // messages and only the counts are compared. The total must be 303: 300 calls, the oversized
  // one, the Bye and the empty one, which counts too.
  for (std::size_t i = 0; i < messages.size(); ++i) (i % 2 ? second : first).Add(messages[i]);
  first.Append(std::move(second));
  std::uint32_t total = 0;
  for (const auto& f : first.TakePacked()) {
    auto split = SplitFrame(f.bytes, nullptr);
    ASSERT_TRUE(split);
    EXPECT_EQ(f.messages, split->size());
    total += f.messages;
  }
  EXPECT_EQ(total, messages.size());

  std::vector<Bytes> back;
  for (const auto& f : frames) {
    std::string error;
    auto split = SplitFrame(f, &error);
    ASSERT_TRUE(split) << error;
    EXPECT_TRUE(f.size() <= kFrameFillBytes || split->size() == 1) << "only a lone message overfills a frame";
    for (auto m : *split) back.emplace_back(m.begin(), m.end());
  }
  EXPECT_EQ(back, messages);
}

TEST(RoomFrames, AFrameWhoseLengthsDoNotAddUpIsRefusedWhole) {
  const Bytes ping = Encode(Op::Ping, {1});
  const Bytes good = Frame({ping, ping});
  Bytes overrun = good;
  // A frame is a four-byte length and a message, repeated. Stepping back over the last ping and
  // one byte more lands on the lowest byte of the second length.
  overrun[overrun.size() - ping.size() - 1] += 1;  // the second length claims one byte more than is there
  Bytes huge = Frame({ping});
  huge[0] = 0xFF;  // about 4 GB claimed
  Bytes tornLength = good;
  // Two of the four bytes of the second length are left.
  tornLength.resize(good.size() - ping.size() - 2);  // the frame ends inside the second length
  struct Case {
    const char* what;
    Bytes frame;
    const char* error;
  };
  const std::vector<Case> bad = {
      {"empty frame", {}, "empty frame"},
      {"length past the end", overrun, "message 2 claims"},
      {"huge length", huge, "message 1 claims"},
      {"frame ends inside a length", tornLength, "inside the length of message 2"},
  };
  for (const auto& c : bad) {
    std::string error;
    EXPECT_FALSE(SplitFrame(c.frame, &error)) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
  // The frame the bad ones were made from still splits, so the refusals come from the changes.
  EXPECT_EQ(SplitFrame(good, nullptr)->size(), 2u);
}

// The counters' line, as the room server prints it and the bench reads it.
TEST(RoomServerCounters, TheLineReadsBackAndALineMissingACounterOrANumberIsRefused) {
  ServerCounters c;
  // Every counter gets its own value, so two counters swapped on reading would change the line.
  // The last is the largest 64-bit number, which a signed or narrower type could not hold.
  c.framesRead = 1, c.messagesIn = 2, c.refused = 3, c.relays = 4, c.messagesOut = 5;
  c.toEndedLinks = 6, c.messagesWritten = 7, c.writes = 8, c.freedUnsent = 9, c.linksDropped = 18446744073709551615u;
  std::string line = FormatCounters(c);
  // An unknown counter after the known ones is skipped, so a reader keeps working when the line
  // grows.
  auto back = ParseCounters(line + " later_counter=12");
  ASSERT_TRUE(back) << line;
  EXPECT_EQ(FormatCounters(*back), line);
  struct Case {
    std::string text, what;
  };
  // The third case cuts at the first space and relies on frames_read being the first counter in
  // the line.
  for (const auto& bad : std::vector<Case>{
           {line.substr(0, line.rfind(' ')), "the last counter missing"},
           {line + "x", "a number with trailing text"},
           {"frames_read=" + line.substr(line.find(' ')), "a name without a number"},
           {"", "nothing"},
       })
    EXPECT_FALSE(ParseCounters(bad.text)) << bad.what;
}

}  // namespace codec_test
