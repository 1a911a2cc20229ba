/*
 * Checks in which order the message bus calls its subscribers and what they may do meanwhile. The
 * fixture subscribes three listeners, which append their one-letter names to a shared string, so
 * the string records the calls. Deliver clears it, sends and returns what was heard; a listener's
 * reaction runs inside that delivery. Undisturbed, the result is RQP, the last subscriber first.
 */
#include "core/message_manager.h"

#include "engine/time.h"
#include "support/rig.h"

namespace core {
namespace {

constexpr auto kType = KeshMessageType::OnDataChange;

struct Listener : engine::Component, IMessageHandle {
  explicit Listener(std::string& calls) : heard(calls) {}

  void Handle(const Message& message) override {
    heard += Owner().name;
    if (reaction) reaction(message);
  }

  std::string& heard;
  std::function<void(const Message&)> reaction;
};

// P, Q and R have subscribed, in that order.
class MessageBus : public testing::Test {
 protected:
  MessageBus() {
    rig.Stage().Child("Bus").Add<MessageManager>();
    for (const char name : {'P', 'Q', 'R'}) Subscribe(kType, Named(name));
  }

  Listener& Named(char name) {
    auto& listener = listeners[name];
    if (!listener) listener = rig.Stage().Child({name}).Add<Listener>(heard);
    return *listener;
  }

  std::string Deliver() {
    heard.clear();
    Send(kType);
    return heard;
  }

  // Declared before the rig and so destroyed after it, because the listeners on the stage hold a
  // reference to this string.
  std::string heard;
  test::EmptyRig rig;
  std::map<char, engine::Ref<Listener>> listeners;
};

TEST_F(MessageBus, UnsubscribingDuringADeliveryShiftsTheList) {
  // The delivery walks the list by index from its end. When R removes P, the list becomes Q, R, so
  // index 1 is R again and index 0 is Q: RRQ. When R removes both others, index 1 is gone and is
  // passed over: RR.
  const struct {
    char remover;
    std::string removed, calls;
  } cases[] = {{'R', "", "RQP"}, {'Q', "Q", "RQP"}, {'R', "P", "RRQ"}, {'Q', "P", "RQQ"}, {'R', "PQ", "RR"}};
  for (const auto& [remover, removed, calls] : cases) {
    for (const char name : {'P', 'Q', 'R'}) {
      Named(name).reaction = nullptr;
      // The case before may have shortened the list; leaving and joining again in turn restores
      // the order P, Q, R.
      Unsubscribe(kType, Named(name));
      Subscribe(kType, Named(name));
    }
    Named(remover).reaction = [&](const Message&) {
      for (const char name : removed) Unsubscribe(kType, Named(name));
    };
    EXPECT_EQ(Deliver(), calls) << remover << " removes " << removed;
  }
}

TEST_F(MessageBus, ANewcomerWaitsForTheNextDeliveryAndCountsOnce) {
  Named('R').reaction = [&](const Message&) { Subscribe(kType, Named('S')); };
  // S is appended behind the index the walk has reached, so this delivery misses it and the next
  // one starts with it.
  EXPECT_EQ(Deliver(), "RQP");
  EXPECT_EQ(Deliver(), "SRQP");
  EXPECT_EQ(Deliver(), "SRQP");
}

TEST_F(MessageBus, ANestedSendFinishesFirstAndCarriesItsPayload) {
  Subscribe(KeshMessageType::OnItemSpawned, Named('S'));
  Named('S').reaction = [&](const Message& m) {
    heard += fmt::format("({} {} {})", m.Text(0), m.Int(1), m.Bool(2));
    EXPECT_ANY_THROW(m.Int(0));
    EXPECT_ANY_THROW(m.Int(3));
  };
  Named('R').reaction = [](const Message&) { Send(KeshMessageType::OnItemSpawned, "1_1_1", kType, true); };
  EXPECT_EQ(Deliver(), "RS(1_1_1 4 true)QP");
}

TEST_F(MessageBus, AHandlerMayDestroyItselfAndIsThenDropped) {
  Named('Q').reaction = [&](const Message&) { Named('Q').Owner().Destroy(); };
  EXPECT_EQ(Deliver(), "RQP");
  rig.Frame();
  EXPECT_EQ(Deliver(), "RP");
}

TEST_F(MessageBus, AnExceptionEndsTheDeliveryAndReachesTheSender) {
  Named('Q').reaction = [](const Message&) { throw std::runtime_error("no"); };
  EXPECT_THROW(Deliver(), std::runtime_error);
  EXPECT_EQ(heard, "RQ");
}

TEST_F(MessageBus, ASecondBusDestroysItself) {
  const engine::Ref second = rig.Stage().Child("Bus").Add<MessageManager>();
  rig.Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(Deliver(), "RQP");
}

TEST_F(MessageBus, ADelayedMessageWaitsInGameTime) {
  rig.Stage().Child("Later").Add<DelaySendMessage>(kType, 1.f);
  // At scale 0 the two seconds do not count towards the delay of 1; afterwards 0.9 is too little
  // and 1.1 enough.
  engine::Time().SetScale(0);
  rig.Wait(2);
  engine::Time().SetScale(1);
  rig.Wait(0.9);
  EXPECT_EQ(heard, "");
  rig.Wait(0.2);
  EXPECT_EQ(heard, "RQP");
}

}  // namespace
}  // namespace core
