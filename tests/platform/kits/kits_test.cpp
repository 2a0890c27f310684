/*
 * Checks the platform kits by scripting the outcome of ads, sign-ins and purchases and reading
 * what their callbacks report. The kits are services of a world: a test makes a call, steps the
 * world, and compares the results that the callbacks left in a log or a local variable. Answers
 * come during a step, so the number of frames between a call and its check is part of what is
 * tested. Where a kit's state must not carry over, the test builds another world.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"
#include "platform/kits/ads.hpp"
#include "platform/kits/analytics.hpp"
#include "platform/kits/main_loop.hpp"
#include "platform/kits/purchases.hpp"
#include "platform/kits/signin.hpp"

namespace kits_test {

using namespace plat::kits;

namespace {
struct KitsTest : ::testing::Test {
  eng::World world;
  std::vector<std::string> log;
  void Frame() { world.Step(1.0f / 60.0f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};
}  // namespace

TEST_F(KitsTest, MainLoopDeliversInOrderAtTheNetworkPhase) {
  auto& loop = world.service<MainLoop>();
  // Posted first but delayed by one frame, so it comes out last: the first step delivers the two
  // undelayed entries, the second delivers this one.
  loop.Post([&] { log.push_back("b+1"); }, 1);
  loop.Post([&] { log.push_back("a"); });
  // The join puts this post before the step and after "a", which fixes its place in the order. The
  // posted closure itself runs in Frame, so only the test's thread touches the log.
  std::thread([&] { loop.Post([&] { log.push_back("from thread"); }); }).join();
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "from thread"}));
  Frame();
  EXPECT_EQ(log.back(), "b+1");
  EXPECT_EQ(loop.pending(), 0u);
}

TEST_F(KitsTest, AnalyticsDependencyCheckAnswersOffTheMainThread) {
  world.app().settings.Set("kits.analytics.dependencyStatus", "UnavailableMissing");
  auto& analytics = world.service<AnalyticsKit>();
  // A default thread id matches no running thread, so it can stand for "not called yet".
  std::thread::id ranOn;
  DependencyStatus got = DependencyStatus::Available;
  analytics.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
    got = s;
    ranOn = std::this_thread::get_id();
  });
  EXPECT_EQ(ranOn, std::thread::id{});  // nothing before the next frame
  Frame();
  EXPECT_EQ(got, DependencyStatus::UnavailableMissing);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  // Only the check ran on another thread; its callback came back on the one that steps the world.
  // A single frame has to be enough for both.
  EXPECT_NE(analytics.lastCheckThread(), std::this_thread::get_id());
}

TEST_F(KitsTest, AnalyticsRecordsEverythingInOrder) {
  auto& analytics = world.service<AnalyticsKit>();
  analytics.LogEvent("receive_car", {{"car_id", std::int64_t{5000000000}}, {"method", "chest_4"}});
  analytics.SetUserId("u1");
  analytics.SetUserProperty("level", "7");
  analytics.LogEvent("daily_car_refresh");
  analytics.LogEvent("");  // refused
  const auto& j = analytics.journal();
  // Five calls leave four records: the event with an empty name is not stored. Events, user id and
  // user property share one journal, in call order.
  ASSERT_EQ(j.size(), 4u);
  EXPECT_EQ(j[0].name, "receive_car");
  // The id does not fit in 32 bits, and std::get throws when the variant holds another type, so
  // these two reads also prove that the number was kept as a 64-bit integer and the literal as a
  // string.
  EXPECT_EQ(std::get<std::int64_t>(j[0].parameters[0].value), 5000000000);
  EXPECT_EQ(std::get<std::string>(j[0].parameters[1].value), "chest_4");
  EXPECT_EQ(j[1].kind, AnalyticsRecord::Kind::UserId);
  EXPECT_EQ(j[2].kind, AnalyticsRecord::Kind::UserProperty);
  EXPECT_TRUE(j[3].parameters.empty());
  EXPECT_EQ(analytics.userProperties().at("level"), "7");
}

TEST_F(KitsTest, RewardedVideoOutcomesArriveFrameByFrame) {
  struct Row {
    AdShowOutcome outcome;
    std::vector<std::string> events;
  };
  const Row rows[] = {
      {AdShowOutcome::Rewarded, {"opened", "started", "ended", "rewarded:Reward", "closed"}},
      {AdShowOutcome::ClosedWithoutReward, {"opened", "started", "ended", "closed"}},
      {AdShowOutcome::ShowFailed, {"failed:520"}},
  };
  auto& ads = world.service<AdsKit>();
  ads.onRewardedVideoAdOpened.Add([&] { log.push_back("opened"); });
  ads.onRewardedVideoAdStarted.Add([&] { log.push_back("started"); });
  ads.onRewardedVideoAdEnded.Add([&] { log.push_back("ended"); });
  ads.onRewardedVideoAdRewarded.Add([&](const AdPlacement& p) { log.push_back("rewarded:" + p.rewardName); });
  ads.onRewardedVideoAdClosed.Add([&] { log.push_back("closed"); });
  ads.onRewardedVideoAdShowFailed.Add([&](const AdError& e) { log.push_back("failed:" + std::to_string(e.code)); });
  // This listener, like the others, has to be in place before Init, because the change to
  // available is reported in the very next frame. The returned id is kept for the removal at the
  // end.
  int availability =
      ads.onRewardedVideoAvailabilityChanged.Add([&](bool a) { log.push_back(a ? "available" : "none"); });
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());  // not initialised
  ads.Init("5b7e21f4", {"rewardedVideo"});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"available"}));
  for (const auto& r : rows) {
    log.clear();
    ads.ScriptNextShow(r.outcome);
    ads.ShowRewardedVideo();
    Frame();
    EXPECT_EQ(log.size(), 1u);  // one event per frame
    // With the frame above this makes seven, two more than the longest row needs, so a surplus
    // event would show up as well.
    Frames(6);
    EXPECT_EQ(log, r.events);
  }
  log.clear();
  ads.SetAvailable(false);
  // No outcome is scripted here: the lack of a video alone makes the show fail, with 509 where the
  // scripted failure gave 520. The availability change and the failure arrive in the same frame.
  ads.ShowRewardedVideo();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"none", "failed:509"}));
  ads.onRewardedVideoAvailabilityChanged.Remove(availability);
  ads.SetAvailable(true);
  Frame();
  // Still the two entries from before: the change back to available found no listener.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(KitsTest, OAuthSignInResultsReachTheMainLoop) {
  struct Row {
    SignInOutcome outcome;
    bool configured;
    bool faulted, cancelled;
    int status;
  };
  // The last row scripts a success but sets no configuration, and the missing configuration wins:
  // the result is faulted, with status 10. A cancelled sign-in is not a fault, and the status is
  // compared in faulted rows only.
  const Row rows[] = {
      {SignInOutcome::Succeeded, true, false, false, 0},
      {SignInOutcome::Cancelled, true, false, true, 0},
      {SignInOutcome::Failed, true, true, false, 12500},
      {SignInOutcome::Succeeded, false, true, false, 10},
  };
  for (const auto& r : rows) {
    // A world per row keeps the configuration and the signed-in state of one row out of the next.
    eng::World w;
    auto& kit = w.service<OAuthSignInKit>();
    if (r.configured) kit.SetConfiguration({"client-id", false, true, true});
    kit.ScriptNextSignIn(r.outcome);
    std::optional<OAuthSignInResult> got;
    kit.SignIn([&](const OAuthSignInResult& res) { got = res; });
    EXPECT_FALSE(got);
    w.Step(1.0f / 60.0f);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->IsFaulted(), r.faulted);
    EXPECT_EQ(got->IsCanceled(), r.cancelled);
    if (r.faulted) {
      EXPECT_EQ(got->errors.at(0).status, r.status);
    } else if (!r.cancelled) {
      EXPECT_EQ(got->user.idToken, "oauth-id-token-1");
      EXPECT_EQ(got->user.userId, "oauth-user-1");
      EXPECT_TRUE(kit.signedIn());
      kit.SignOut();
    }
    // Holds for each row: a success has just been signed out, and the other outcomes never signed
    // in.
    EXPECT_FALSE(kit.signedIn());
  }
}

TEST_F(KitsTest, SocialSignIn) {
  auto& kit = world.service<SocialSignInKit>();
  bool inited = false;
  std::vector<bool> shown;
  kit.Init([&] { inited = true; }, [&](bool s) { shown.push_back(s); });
  EXPECT_FALSE(kit.IsInitialized());
  Frame();
  EXPECT_TRUE(inited && kit.IsInitialized());
  // The script covers one login. The first call below is cancelled, while the second, made in the
  // same frame, succeeds without a script. One step answers both, in call order.
  kit.ScriptNextLogin(SignInOutcome::Cancelled);
  std::vector<SocialLoginResult> results;
  kit.LogInWithReadPermissions({"public_profile"}, [&](const SocialLoginResult& r) { results.push_back(r); });
  kit.LogInWithReadPermissions({"user_friends", "public_profile", "email"},
                               [&](const SocialLoginResult& r) { results.push_back(r); });
  kit.SimulateOverlay(false);
  Frame();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].cancelled);
  EXPECT_TRUE(kit.IsLoggedIn());
  EXPECT_EQ(kit.userId(), "social-user-1");
  EXPECT_EQ(kit.currentAccessToken()->tokenString, "social-access-token-1");
  EXPECT_EQ(kit.currentAccessToken()->permissions.size(), 3u);
  EXPECT_EQ(shown, (std::vector<bool>{false}));
  kit.LogOut();
  EXPECT_FALSE(kit.IsLoggedIn());
}

namespace {
// Turns each listener callback into a log line, so that a test can compare order and content at
// once. Being a component as well, it can be destroyed with its object to see whether the kit
// still calls it. The log is a raw pointer, so the vector must outlive every callback.
struct Store : eng::Component, IStoreListener {
  std::vector<std::string>* log;
  // Null until OnInitialized has run, which the tests take as the sign that the initialisation
  // reached this listener.
  StoreController* controller = nullptr;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  explicit Store(std::vector<std::string>* l) : log(l) {}
  void OnInitializeFailed(InitializationFailureReason r) override {
    log->push_back(std::string("init failed ") + ToString(r));
  }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& a) override {
    log->push_back("bought " + a.purchasedProduct.id + " token " + a.purchasedProduct.receipt.purchaseToken);
    return answer;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
    log->push_back("failed " + p.id + " " + ToString(r));
  }
  void OnInitialized(StoreController& c, ExtensionProvider&) override {
    controller = &c;
    log->push_back("initialized");
  }
};
}  // namespace

TEST_F(KitsTest, PurchasesScriptedOutcomes) {
  world.app().settings.Set("kits.purchases.unavailable", "gems2");
  world.app().settings.Set("kits.purchases.price.gems1", "22.000");
  world.app().settings.Set("kits.purchases.currency.gems1", "VND");
  auto& kit = world.service<PurchasesKit>();
  Store* store = world.CreateObject("Store")->AddComponent<Store>(&log);
  // Four entries yield two products: the repeated "gems1" and the empty id are dropped. "gems2"
  // stays registered although the setting makes it unavailable, so WithID finds it, whereas an
  // unknown id gives null.
  kit.Initialize(store, {{"gems1"}, {"gems2"}, {"gems1"}, {""}});
  EXPECT_FALSE(kit.initialized());
  Frame();
  ASSERT_TRUE(store->controller);
  ASSERT_EQ(store->controller->products().size(), 2u);
  const Product* gems1 = store->controller->WithID("gems1");
  EXPECT_EQ(gems1->metadata.localizedPriceString, "22.000");
  EXPECT_EQ(gems1->metadata.isoCurrencyCode, "VND");
  EXPECT_FALSE(store->controller->WithID("gems2")->availableToPurchase);
  EXPECT_EQ(store->controller->WithID("nope"), nullptr);

  kit.ScriptNextPurchase(PurchaseFailureReason::UserCancelled);
  store->controller->InitiatePurchase("gems1");
  Frame();
  // Three purchases in one frame: the unavailable product fails without blocking the next, the
  // first "gems1" goes through, and the second is refused as that one is still pending. They
  // become log[2] to log[4], after "initialized" and the cancelled attempt.
  store->controller->InitiatePurchase("gems2");
  store->controller->InitiatePurchase("gems1");
  store->controller->InitiatePurchase("gems1");  // one purchase at a time
  Frame();
  kit.ScriptNextToken("");
  store->controller->InitiatePurchase("gems1");
  Frame();
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[1], "failed gems1 UserCancelled");
  EXPECT_EQ(log[2], "failed gems2 ProductUnavailable");
  // With position 0, rfind can match only at the start, so this checks the prefix and leaves the
  // generated rest of the token open.
  EXPECT_EQ(log[3].rfind("bought gems1 token tok", 0), 0u);
  EXPECT_EQ(log[4], "failed gems1 ExistingPurchasePending");
  EXPECT_EQ(log[5], "bought gems1 token ");  // a receipt without a token, as scripted

  // Generated tokens repeat from run to run; a destroyed listener hears nothing.
  eng::World other;
  std::vector<std::string> otherLog;
  auto& otherKit = other.service<PurchasesKit>();
  Store* otherStore = other.CreateObject("Store")->AddComponent<Store>(&otherLog);
  otherKit.Initialize(otherStore, {{"gems1"}});
  other.Step(0.016f);
  otherStore->controller->InitiatePurchase("gems1");
  other.Step(0.016f);
  // Both lines are the first completed purchase of their world; the two failed attempts before
  // log[3] made no difference to the token.
  EXPECT_EQ(otherLog.back(), log[3]);
  other.Destroy(&otherStore->gameObject());
  other.Step(0.016f);
  // The store must not be touched after its destruction, so the controller is reached through the
  // kit. The log stays at two lines, the initialisation and the one purchase.
  otherKit.controller().InitiatePurchase("gems1");
  other.Step(0.016f);
  EXPECT_EQ(otherLog.size(), 2u);
}

// A store screen made again (the menu after a match) binds its own listener:
// it hears the initialisation and its purchases, whether the first screen
// is gone or its initialisation is still under way.
TEST_F(KitsTest, PurchasesANewListenerTakesTheOldOnesPlace) {
  auto& kit = world.service<PurchasesKit>();
  Store* first = world.CreateObject("Store")->AddComponent<Store>(&log);
  kit.Initialize(first, {{"gems1"}});
  Frame();
  ASSERT_TRUE(first->controller);
  world.Destroy(&first->gameObject());
  // From here on the pointer to the first store must not be used; only its log is read.
  Frame();

  std::vector<std::string> againLog;
  Store* again = world.CreateObject("StoreAgain")->AddComponent<Store>(&againLog);
  kit.Initialize(again, {{"gems1"}, {"gems2"}});
  Frame();
  ASSERT_TRUE(again->controller) << "the new listener hears the initialisation";
  ASSERT_NE(again->controller->WithID("gems2"), nullptr) << "its products are registered";
  // No price is set in this test, so the kit's default shows.
  EXPECT_EQ(again->controller->WithID("gems1")->metadata.localizedPriceString, "0.99");
  again->controller->InitiatePurchase("gems2");
  Frame();
  ASSERT_EQ(againLog.size(), 2u);
  EXPECT_EQ(againLog[1].rfind("bought gems2 token tok", 0), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"initialized"})) << "the old listener hears nothing more";

  // Two listeners while the first initialisation is under way: one answer, to the later.
  eng::World other;
  std::vector<std::string> earlyLog, lateLog;
  auto& otherKit = other.service<PurchasesKit>();
  otherKit.Initialize(other.CreateObject("Early")->AddComponent<Store>(&earlyLog), {{"gems1"}});
  otherKit.Initialize(other.CreateObject("Late")->AddComponent<Store>(&lateLog), {{"gems1"}});
  other.Step(0.016f);
  // The second step gives a belated answer to the early listener, or a repeated one to the late
  // listener, time to show up.
  other.Step(0.016f);
  EXPECT_TRUE(earlyLog.empty());
  EXPECT_EQ(lateLog, (std::vector<std::string>{"initialized"}));
}

}  // namespace kits_test
