// Time-outs, ownership, bad records and bad peers in scripted rooms.
#include <gtest/gtest.h>

#include "platform/room/in_process.hpp"
#include "tests/platform/room/room_fixture.hpp"

namespace room_robustness_test {

using namespace room_test;

namespace {

// Matches whole strings, so "left:2" does not match "left:2:inactive"; the tests lean on that to
// tell a final leave from an inactive one.
bool Has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Client i makes the object and becomes its owner. The returned view id is how every other client
// finds its own copy, so callers step the room before looking it up elsewhere.
int Box(testkit::RoomClients& rc, int i) {
  return rc.Get<int>(i, [](World&, RoomClient& c) {
    return c.Instantiate("Box", {}, Quaternion::identity())->GetComponent<NetworkView>()->viewId();
  });
}

}  // namespace

// Two records travel together and one of them throws the reader off. The damage has to stop at
// that record's end, or the healthy one behind it would be misread.
TEST(RoomRobustness, ARecordReadWithTheWrongTypeFailsAlone) {
  ScriptedRoom room(2);
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("types"));
  int bad = Box(*room, 0), good = Box(*room, 0);
  room->Step(3);
  // Tail has already been read during the first three steps, so the later check needs this count
  // as its baseline rather than zero.
  int tailReads = room->Get<int>(
      1, [&](World& w, RoomClient& c) { return ScriptedRoom::Box(w, c, bad)->GetComponent<Tail>()->reads; });
  room->On(0, [&](World& w, RoomClient& c) {
    ScriptedRoom::Box(w, c, bad)->value = 5;
    ScriptedRoom::Box(w, c, good)->value = 6;
    ScriptedRoom::Box(w, c, bad)->writeWrongType = true;  // a float where the reader wants an int
  });
  room->Step(3);
  room->On(1, [&](World& w, RoomClient& c) {
    Counter* b = ScriptedRoom::Box(w, c, bad);
    EXPECT_EQ(b->value, 0) << "nothing of the broken record is applied";
    EXPECT_EQ(b->GetComponent<Tail>()->reads, tailReads) << "the record's later components are not read";
    EXPECT_EQ(ScriptedRoom::Box(w, c, good)->value, 6) << "the other record of the same message is applied";
  });
  EXPECT_TRUE(room.Logged(1, "aborted"));
  // Only the flag is cleared; value is still 5 on the sender from before. Client 1 therefore goes
  // from 0 to 5 without a new assignment, which shows that the failed record did not end updates
  // for that object.
  room->On(0, [&](World& w, RoomClient& c) { ScriptedRoom::Box(w, c, bad)->writeWrongType = false; });
  room->Step(2);
  room->On(1, [&](World& w, RoomClient& c) {
    EXPECT_EQ(ScriptedRoom::Box(w, c, bad)->value, 5) << "the next record reads again";
  });
}

TEST(RoomRobustness, AVanishedClientIsRemovedAfterTheDisconnectTimeOut) {
  // Client indexes start at 0 but actor numbers at 1: client 0 is actor 1, so its departure reads
  // "left:1" and the next master, client 1, reads "master:2".
  ScriptedRoom room(3, {.disconnectTimeoutMs = 2000});
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("vanish"));
  room->Vanish(0);  // the master drops off the network
  // Thirty steps of 50 ms make 1500 ms, short of the 2000 ms time-out. The count is asked of
  // client 1 because client 0 no longer hears anything.
  room->Step(30);   // 1.5 s: still in the room
  EXPECT_EQ(room->Get<int>(1, [](World&, RoomClient& c) { return c.CurrentRoom()->playerCount(); }), 3);
  ASSERT_TRUE(room->StepUntil([&] { return Has(room.Events(1), "left:1"); }, 40));
  // StepUntil stops as soon as client 1 has the event; one more step lets client 2 catch up before
  // both are checked.
  room->Step();
  for (int i = 1; i < 3; ++i) {
    EXPECT_TRUE(Has(room.Events(i), "master:2")) << i;
    EXPECT_EQ(room->Get<int>(i, [](World&, RoomClient& c) { return c.CurrentRoom()->playerCount(); }), 2);
  }
  // The vanished client notices the silence on its side too.
  ASSERT_TRUE(room->StepUntil([&] { return Has(room.Events(0), "disconnected:ClientTimeout"); }, 40));
}

TEST(RoomRobustness, LeavingInactiveKeepsTheSlotForTheTimeOut) {
  // At 50 ms a step, 1000 ms is 20 steps. The first checks come 2 steps after the leave (100 ms,
  // slot kept), the last ones after 25 more (1350 ms in all, slot gone).
  ScriptedRoom room(2, {.disconnectTimeoutMs = 1000});
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("inactive"));
  int own = Box(*room, 1);
  room->Step(2);
  room->On(1, [](World&, RoomClient& c) { c.LeaveRoom(true); });
  room->Step(2);
  EXPECT_TRUE(Has(room.Events(0), "left:2:inactive"));
  // An inactive player is left out of playerCount but can still be found by number, so the two
  // checks differ on purpose: one player counted, two known.
  room->On(0, [&](World& w, RoomClient& c) {
    EXPECT_EQ(c.CurrentRoom()->playerCount(), 1);
    // A failed ASSERT inside a lambda returns from that lambda only; the test body goes on with
    // its next step.
    ASSERT_NE(c.FindPlayer(2), nullptr);
    EXPECT_NE(ScriptedRoom::Box(w, c, own), nullptr) << "the inactive player's object stays";
    EXPECT_TRUE(c.FindView(own)->IsMine()) << "and the master writes it meanwhile";
  });
  room->Step(25);
  room->On(0, [&](World& w, RoomClient& c) {
    EXPECT_EQ(c.FindPlayer(2), nullptr);
    EXPECT_EQ(ScriptedRoom::Box(w, c, own), nullptr);
  });
  // The clients have forgotten the player by now; this asks the server's own list, so a slot kept
  // there unannounced would show up.
  EXPECT_EQ(room->hub().Rooms().at(0).inactive, 0);
}

// A user who left keeping its slot and comes back takes that slot's place:
// a full room of two takes it again, and a room it had to itself starts afresh.
TEST(RoomRobustness, AReturningUserReplacesItsInactiveSlot) {
  // The 60 s time-out is far longer than the test runs, so the slot cannot expire by itself and
  // must go because its user returned. The fixed userId is what ties the second visit to the
  // first.
  ScriptedRoom room(2, {.disconnectTimeoutMs = 60000, .setup = [](int i, World&, RoomClient& c) {
                          c.settings().userId = "user" + std::to_string(i);
                        }});
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("back", RoomOptions{.maxPlayers = 2}));
  Box(*room, 1);
  room->Step(2);
  room->On(1, [](World&, RoomClient& c) { c.LeaveRoom(true); });
  ASSERT_TRUE(room->StepUntil([&] { return Has(room.Events(0), "left:2:inactive"); }));
  ASSERT_TRUE(room->Join(1, "back")) << "the user's own inactive slot does not fill the room";
  room->Step(2);
  // The returning user gets a fresh actor number, 3, instead of its old 2. Code that holds on to
  // an actor number across a rejoin would point at nobody.
  EXPECT_TRUE(Has(room.Events(0), "entered:3"));
  room->On(0, [](World&, RoomClient& c) {
    EXPECT_EQ(c.CurrentRoom()->playerCount(), 2);
    EXPECT_EQ(c.FindPlayer(2), nullptr);
  });
  EXPECT_EQ(room->hub().Rooms().at(0).inactive, 0);

  // Alone in a room: leaving inactive and creating it again gives a new room
  // (not "exists already"), without the earlier stay's objects.
  room->On(1, [](World&, RoomClient& c) { c.LeaveRoom(); });
  room->Step(3);
  room->On(1, [](World&, RoomClient& c) { c.CreateRoom("solo", {}); });
  ASSERT_TRUE(room->StepUntil([&] { return Has(room.Events(1), "created"); }));
  // The id is kept from the first stay so that the new room can be searched for it after the
  // second create.
  const int old = Box(*room, 1);
  room->Step(2);
  room->On(1, [](World&, RoomClient& c) { c.LeaveRoom(true); });
  room->Step(3);
  room->On(1, [](World&, RoomClient& c) { c.CreateRoom("solo", {}); });
  room->Step(4);
  EXPECT_FALSE(Has(room.Events(1), "create-failed:" + std::to_string(static_cast<int>(RoomError::RoomExists))));
  room->On(1, [&](World& w, RoomClient& c) {
    // The missing error event alone would not prove success, since a create that was never
    // answered logs none either; being in the room does.
    ASSERT_TRUE(c.InRoom());
    EXPECT_EQ(ScriptedRoom::Box(w, c, old), nullptr) << "the earlier stay's object is gone";
  });
}

// The object is made by client 0 and taken over by client 1, so the value at the end travels
// against the direction it had at creation. That works only if both sides switch roles.
TEST(RoomRobustness, OwnershipTransferSwitchesWritingAndReading) {
  ScriptedRoom room(2);
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("owner"));
  int box = Box(*room, 0);
  room->Step(2);
  // The new owner makes the request itself, naming its own player; the old owner does nothing. Two
  // steps let the change reach both clients.
  room->On(1, [&](World&, RoomClient& c) { c.FindView(box)->TransferOwnership(*c.LocalPlayer()); });
  room->Step(2);
  room->On(1, [&](World& w, RoomClient& c) {
    EXPECT_TRUE(c.FindView(box)->IsMine());
    ScriptedRoom::Box(w, c, box)->value = 42;
  });
  room->On(0, [&](World&, RoomClient& c) { EXPECT_FALSE(c.FindView(box)->IsMine()); });
  room->Step(3);
  room->On(0, [&](World& w, RoomClient& c) { EXPECT_EQ(ScriptedRoom::Box(w, c, box)->value, 42); });
}

TEST(RoomRobustness, BadCallsAndUnknownTypesAreLoggedAndDropped) {
  // Client 0 knows a custom type that client 1 does not.
  struct Secret {
    int v = 0;
  };
  ScriptedRoom room(2, {.setup = [](int i, World&, RoomClient& c) {
                      // Only the sender gets the codec. It writes the byte 1 whatever Secret
                      // holds, and the comma then yields 1 as the result; the values 3 and 4 used
                      // below never matter, as client 1 cannot decode the type at all.
                      if (i == 0)
                        c.types().Register<Secret>(
                            'Z', [](ByteWriter& out, const std::any&) { return out.U8(1), std::int16_t{1}; },
                            [](ByteReader& in, std::int16_t) { return std::any(Secret{in.U8()}); });
                    }});
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("bad"));
  int box = Box(*room, 0);
  room->Step(2);
  room->On(0, [&](World&, RoomClient& c) {
    NetworkView* v = c.FindView(box);
    // Each of the four sends fails for a different reason: the method's name, an argument's type,
    // an unregistered type among arguments, and the same type in a property. Each has its own log
    // line to look for.
    v->RPC("NoSuchMethod", RpcTarget::Others, 1);
    v->RPC("Note", RpcTarget::Others, 12);  // an int where a string is taken
    v->RPC("Note", RpcTarget::Others, Secret{3});
    c.SetCustomProperties({{"secret", Custom{0, Secret{4}}}});
  });
  room->Step(3);
  EXPECT_TRUE(room.Logged(1, "unknown method"));
  EXPECT_TRUE(room.Logged(1, "arguments do not match"));
  EXPECT_TRUE(room.Logged(1, "unknown custom type code \"Z\""));
  EXPECT_TRUE(room.Logged(1, "property \"secret\" dropped"));
  EXPECT_TRUE(room.Calls(1).empty());
  // The room goes on: a good call still arrives.
  room->On(0, [&](World&, RoomClient& c) { c.FindView(box)->RPC("Note", RpcTarget::Others, std::string("fine")); });
  room->Step(2);
  // Comparing the whole list, not just its last entry, also shows that none of the refused calls
  // was run late.
  EXPECT_EQ(room.Calls(1), (std::vector<std::string>{"fine"}));
}

TEST(RoomRobustness, CallsToUnknownObjectsAreDroppedByTheServer) {
  ScriptedRoom room(2);
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("ghost"));
  int box = Box(*room, 0);
  room->Step(2);
  // The call is made while client 1 still has its copy of the object, so it is valid where it
  // starts. AllBuffered matters here: an accepted call would also be stored for players who join
  // later.
  room->On(1, [&](World&, RoomClient& c) { c.FindView(box)->RPC("Note", RpcTarget::AllBuffered, std::string("x")); });
  room->On(0, [&](World&, RoomClient& c) { c.Destroy(&c.FindView(box)->gameObject()); });
  room->Step(3);  // client 1's call reaches the server after the destroy
  EXPECT_TRUE(room.Logged(1, "unknown object"));
  // Zero stored calls shows the server refused the call outright, so later joiners will not be
  // sent one for an object that is gone.
  EXPECT_EQ(room->hub().Rooms().at(0).buffered, 0u);
}

// Raw links to the in-process server: frames no client library would send.
TEST(RoomServerInput, MalformedFramesAreDroppedAndFloodersAreCut) {
  ServerConfig config;
  config.maxMessagesPerSecond = 50;
  InProcessHub hub(config);
  // The clock is set by hand and never moved, so all messages in this test fall at the same
  // instant and the rate count cannot run down between sends.
  hub.UseManualClock(0);
  std::vector<std::string> lines;
  Log::SetSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
  auto link = hub.Connect();
  link->Send(Encode(Op::Hello,
                    {std::string("app"), std::string("1"), std::string(""), std::string("n"), std::string(""), 5000}));
  // Every entry must give exactly one "malformed" log line, because the count below is compared
  // with the size of this list. A frame added here that the server accepts would break that check.
  const std::vector<Bytes> bad = {
      {},                                                                              // empty
      {0xEE},                                                                          // unknown operation
      {static_cast<std::uint8_t>(Op::Ping)},                                           // a field missing
      {static_cast<std::uint8_t>(Op::Ping), 's', 0, 0, 0, 1, 'x'},                     // wrong field type
      {static_cast<std::uint8_t>(Op::SetProps), 'i', 0, 0, 0, 0, 'x', 0x7f, 0, 0, 0},  // bytes claimed, absent
  };
  for (const auto& frame : bad) link->Send(frame);
  // The Pong carries the number of its Ping, so 77 ties the answer to this frame and not to one of
  // the broken Pings before it.
  link->Send(Encode(Op::Ping, {77}));
  std::vector<TransportEvent> events;
  link->Poll(events);
  ASSERT_FALSE(events.empty());
  auto last = Decode(events.back().frame, nullptr);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->op, Op::Pong) << "the connection survives bad frames";
  EXPECT_EQ(last->I(0), 77);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("malformed") != std::string::npos; }),
            static_cast<long>(bad.size()));

  // Sixty pings exceed the limit of 50 by themselves. Replies to the first ones may still be
  // queued, which is why only the last event is expected to be the close.
  for (int i = 0; i < 60; ++i) link->Send(Encode(Op::Ping, {i}));
  events.clear();
  link->Poll(events);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, TransportEvent::Kind::Closed);
  EXPECT_EQ(hub.connectionCount(), 0u);
  Log::SetSink({});
}

// Frames of several messages, as a stream link hands them to the server.
TEST(RoomServerInput, FramesAreHandledMessageByMessageAndBadOnesDroppedWhole) {
  ServerConfig config;
  config.maxMessagesPerSecond = 10;
  std::vector<std::string> sent, lines;
  bool closed = false;
  // The core is driven directly, with no link or thread, through three callbacks: send, close and
  // log. A reply is recorded by its operation name, with the number added for a Pong, as in
  // "Pong1".
  ServerCore core(config,
                  {[&](ConnectionId, std::span<const std::uint8_t> m) {
                     auto d = Decode(m, nullptr);
                     sent.push_back(std::string(OpName(d->op)) + (d->op == Op::Pong ? std::to_string(d->I(0)) : ""));
                   },
                   [&](ConnectionId) { closed = true; }, [&](std::string_view text) { lines.emplace_back(text); }});
  // Packs the messages and keeps only the first frame the packer gives, so the messages passed in
  // must be small enough to share one.
  auto frame = [](std::vector<Bytes> messages) {
    FramePacker packer;
    for (const auto& m : messages) packer.Add(m);
    return packer.Take().at(0);
  };
  ConnectionId id = core.Open(0);
  core.ReceiveFrame(id,
                    frame({Encode(Op::Hello, {std::string("app"), std::string("1"), std::string(""), std::string("n"),
                                              std::string(""), 5000}),
                           Encode(Op::Ping, {1}), Encode(Op::Ping, {2})}),
                    0);
  // Hello alone draws two replies, so the length of this list is not the number of messages
  // received; the limit below counts the received ones.
  EXPECT_EQ(sent, (std::vector<std::string>{"Welcome", "RoomList", "Pong1", "Pong2"}));

  // Ping 3 is itself intact and comes before the damage. That no "Pong3" appears shows the frame
  // is checked to its end before its first message is handled.
  Bytes bad = frame({Encode(Op::Ping, {3}), Encode(Op::Ping, {4})});
  bad.pop_back();  // the second message's length now overruns the frame
  core.ReceiveFrame(id, bad, 0);
  core.ReceiveFrame(id, frame({Encode(Op::Ping, {5})}), 0);
  EXPECT_EQ(sent.back(), "Pong5") << "nothing of the bad frame is handled; the connection survives it";
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Pong3"), 0);
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("malformed frame") != std::string::npos; }),
      1);

  // Five messages so far (the bad frame counts as one); one frame of six more passes the limit of ten.
  EXPECT_FALSE(closed);
  // Hello, two pings, the bad frame and ping 5 make five. The first five of these six bring the
  // count to ten and are answered; the sixth is the eleventh and gets the client kicked, hence
  // five "Pong6" and not six.
  std::vector<Bytes> pings(6, Encode(Op::Ping, {6}));
  core.ReceiveFrame(id, frame(pings), 0);
  EXPECT_TRUE(closed) << "the flood limit counts messages, not frames";
  EXPECT_EQ(sent.back(), "Kicked");
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Pong6"), 5);
  EXPECT_EQ(core.connectionCount(), 0u);
}

TEST(RoomRobustness, AFloodingClientIsDisconnectedByTheServer) {
  ServerConfig config;
  // The limit also has to leave room for the ordinary traffic of joining and state updates, or the
  // clients would be cut before the flood starts.
  config.maxMessagesPerSecond = 100;
  ScriptedRoom room(2, {.server = config});
  ASSERT_TRUE(room->ConnectAll());
  ASSERT_TRUE(room->JoinAll("flood"));
  int box = Box(*room, 1);
  room->Step(2);
  room->On(1, [&](World&, RoomClient& c) {
    // All 200 calls are made with no step in between, so they leave as one burst at twice the
    // limit.
    for (int i = 0; i < 200; ++i) c.FindView(box)->RPC("Note", RpcTarget::Others, std::string("spam"));
  });
  room->Step(3);
  EXPECT_TRUE(Has(room.Events(1), "disconnected:DisconnectByServerLogic"));
  EXPECT_TRUE(Has(room.Events(0), "left:2"));
  room->On(1, [](World&, RoomClient& c) {
    EXPECT_FALSE(c.IsConnected());
    // True here says only that the attempt was started; the state is checked after two more steps.
    // The client comes back to the master and not into the room it was cut from.
    EXPECT_TRUE(c.Reconnect());
  });
  room->Step(2);
  room->On(1, [](World&, RoomClient& c) { EXPECT_EQ(c.state(), ClientState::ConnectedToMaster); });
}

// The reason in the event is what separates a wanted disconnect from a time-out or a server's cut,
// which the tests above see as "ClientTimeout" and "DisconnectByServerLogic". No room is joined,
// so this covers a client that is merely connected.
TEST(RoomRobustness, DisconnectSaysTheClientAskedForIt) {
  ScriptedRoom room(1);
  ASSERT_TRUE(room->ConnectAll());
  room->On(0, [](World&, RoomClient& c) { c.Disconnect(); });
  room->Step();
  EXPECT_TRUE(Has(room.Events(0), "disconnected:DisconnectByClientLogic"));
  EXPECT_EQ(room->hub().connectionCount(), 0u);
}

}  // namespace room_robustness_test
