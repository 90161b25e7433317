/*
 * Pins down the delivery rules of the event bus, and of the databased bus that wraps one and
 * counts what is sent through it. An event is delivered to listeners of its own class first and,
 * if it bubbles, then to those of each parent type in turn. A send made during a delivery is
 * queued until that delivery is over. The listeners append to a shared text or list, so the checks
 * cover the order of delivery as well as its reach.
 */
#include "engine/content/content.h"
#include "engine/storage/prefs.h"
#include "services/events/databased_event_bus.h"
#include "support/engine_test.h"

namespace sv {
namespace {

struct IScored : IEvent {
  static const EventType& Type() {
    // The local static gives the type one lasting object, whose address child types can hold as
    // their parent. Bubbling climbs these links.
    static const EventType type{"test.IScored", true, {&IEvent::Type()}};
    return type;
  }
};

// Whether it bubbles is decided per object, so one class serves both cases. By default it does
// not.
struct RunEvent : IScored {
  explicit RunEvent(bool bubbles = false) : bubbles(bubbles) {}
  SV_EVENT_TYPE("test.RunEvent", &IScored::Type())
  bool bubblesUp() const override { return bubbles; }
  bool bubbles;
};

struct RunWon : RunEvent {
  using RunEvent::RunEvent;
  // Completes the chain the tests climb: RunWon, RunEvent, IScored, IEvent.
  SV_EVENT_TYPE("test.RunWon", &RunEvent::Type())
};

struct Journal {
  void Heard(const RunWon&) { text += "won "; }
  void HeardRun(const RunEvent&) { text += "run "; }
  void HeardScore(const IScored&) { text += "scored "; }
  void HeardAny(const IEvent&) { text += "any "; }
  std::string text;
};

TEST(EventBusTest, AnEventBubblesWholeBeforeTheNextAndEachListenerHearsItOnce) {
  EventBus bus;
  Journal journal;
  // Kept in a variable because the same callback is added twice and later removed.
  const auto won = EventCallback<RunWon>::Of(&journal, &Journal::Heard);
  bus.AddListener(won);
  bus.AddListener(won);
  bus.AddListener(EventCallback<RunEvent>::Of(&journal, &Journal::HeardRun));
  bus.AddListener(EventCallback<IScored>::Of(&journal, &Journal::HeardScore));
  bus.AddListener(EventCallback<IEvent>::Of(&journal, &Journal::HeardAny));

  bus.Send(std::make_shared<RunWon>(true));
  EXPECT_EQ(journal.text, "won run scored any ");
  journal.text.clear();
  bus.Send(std::make_shared<RunWon>(false));
  // A null event is ignored: the text below holds only the "won" of the send before it.
  bus.Send(nullptr);
  EXPECT_EQ(journal.text, "won ");

  // One sent from a listener waits until the current one has bubbled all the way.
  journal.text.clear();
  struct Resender {
    EventBus* bus;
    Journal* journal;
    bool hasSent = false;
    void Heard(const RunEvent&) {
      journal->text += "resend ";
      // The flag is set before the send, so the listener resends once at most, even if it were to
      // hear its own event.
      if (!std::exchange(hasSent, true)) bus->Send(std::make_shared<RunWon>(false));
    }
  } resender{&bus, &journal};
  // Added last, yet heard before "scored": the level in the type chain comes before the order of
  // registration.
  bus.AddListener(EventCallback<RunEvent>::Of(&resender, &Resender::Heard));
  bus.Send(std::make_shared<RunWon>(true));
  // The last "won" is the queued event. It does not bubble, so neither "run" nor "resend" follows
  // it.
  EXPECT_EQ(journal.text, "won run resend scored any won ");

  journal.text.clear();
  // One removal is enough although the callback was added twice.
  bus.RemoveListener(won);
  bus.Send(std::make_shared<RunWon>(false));
  EXPECT_EQ(journal.text, "");
}

TEST(EventBusTest, NamesFilterAndAFailingListenerStopsNoOther) {
  EventBus bus;
  std::string heard;
  struct Thrower : IEventListener<RunEvent> {
    void OnEventSent(const RunEvent&) override { throw std::runtime_error("no"); }
  };
  struct Writer : IEventListener<RunEvent> {
    explicit Writer(std::string& heard) : heard(heard) {}
    void OnEventSent(const RunEvent&) override { heard += "plain "; }
    std::string& heard;
  };
  struct Named : IEventListener<RunEvent> {
    explicit Named(std::string& heard) : heard(heard) {}
    void OnEventSent(const RunEvent&) override { heard += "named "; }
    std::string& heard;
  };
  // Goes in first, so whatever the later listeners write shows that its exception did not end the
  // delivery.
  bus.AddListener<RunEvent>(std::make_shared<Thrower>());
  bus.AddListener<RunEvent>(std::make_shared<Writer>(heard));
  const auto named = std::make_shared<Named>(heard);
  bus.AddListenerToName<RunEvent>(named, "Boss");
  bus.AddListenerToName<RunEvent>(std::make_shared<Named>(heard), "  ");

  bus.SendWithName(std::make_shared<RunEvent>(), "Boss");
  bus.SendWithName(std::make_shared<RunEvent>(), " ");
  bus.Send(std::make_shared<RunEvent>());
  // The "Boss" send gives "plain named", since listeners without a name hear named events too. The
  // blank name reaches nobody, not even the plain listener, and the unnamed send gives the last
  // "plain".
  EXPECT_EQ(heard, "plain named plain ");

  // The class's full name is the name of an event sent without one.
  heard.clear();
  bus.AddListenerToName<RunEvent>(named, "test.RunEvent");
  bus.Send(std::make_shared<RunEvent>());
  EXPECT_EQ(heard, "plain named ");

  // The failing listener stops no bubbling either.
  heard.clear();
  struct Scored : IEventListener<IScored> {
    explicit Scored(std::string& heard) : heard(heard) {}
    void OnEventSent(const IScored&) override { heard += "scored "; }
    std::string& heard;
  };
  bus.AddListener<IScored>(std::make_shared<Scored>(heard));
  // The throw happens at the RunEvent level, and the event must still climb to IScored.
  bus.Send(std::make_shared<RunEvent>(true));
  EXPECT_EQ(heard, "plain named scored ");
}

TEST(EventBusTest, ANameBelongsToTheEventObjectUntilItsFirstDeliveryEnds) {
  EventBus bus;
  std::vector<std::string> names;
  // Does not bubble, so each delivery of it reaches only HeardWon and adds exactly one name.
  const auto again = std::make_shared<RunWon>();
  struct Listener {
    EventBus* bus;
    std::shared_ptr<RunWon> again;
    std::vector<std::string>* names;
    void Heard(const RunEvent& event) {
      names->push_back(IEventExtensions::GetName(event));
      // Only the "Start" delivery gets past this line. Without it the plain RunEvent queued below
      // would queue another one each time, without end.
      if (&event == again.get() || names->size() > 1) return;
      // Queued twice under two names: the second name replaces the first, and is gone by the second delivery.
      bus->SendWithName(again, "First");
      bus->SendWithName(again, "Second");
      bus->Send(std::make_shared<RunEvent>());
    }
    void HeardWon(const RunWon& event) { Heard(event); }
  } listener{&bus, again, &names};
  bus.AddListener(EventCallback<RunEvent>::Of(&listener, &Listener::Heard));
  bus.AddListener(EventCallback<RunWon>::Of(&listener, &Listener::HeardWon));
  bus.SendWithName(std::make_shared<RunEvent>(), "Start");
  // The name is kept with the event object and not with the queue entry, so the first delivery of
  // the shared event already reads "Second". The next one falls back to the class's full name.
  EXPECT_EQ(names, (std::vector<std::string>{"Start", "Second", "test.RunWon", "test.RunEvent"}));
}

using DatabasedEventBusTest = EngineTest;

TEST_F(DatabasedEventBusTest, EverySendIsCountedByClassAndName) {
  auto database = std::make_shared<EventDatabase>("BUS");
  DatabasedEventBus bus(database, std::make_shared<EventBus>());
  int heard = 0;
  struct Counter {
    int* heard;
    void Heard(const RunWon&) { ++*heard; }
  } counter{&heard};
  bus.AddListener(EventCallback<RunWon>::Of(&counter, &Counter::Heard));
  bus.Send(std::make_shared<RunWon>());
  bus.SendWithName(std::make_shared<RunWon>(), "Boss");
  bus.SendWithName(std::make_shared<RunWon>(), "");
  // Two of the three sends reach the listener, and the same two are counted, one under the class
  // alone and one under the class with "Boss".
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(bus.GetMetaData<RunWon>().registerCount(), 1);
  EXPECT_EQ(bus.GetMetaData<RunWon>("Boss").registerCount(), 1);
  EXPECT_EQ(DatabasedEventBus::GetMetaDataName<RunWon>("Boss"), "test.RunWon Boss");
  // The record is already in Prefs at this point, under a key that ends in the database's id, with
  // no separate save call.
  EXPECT_NE(Prefs::GetString("EVENT_DATABASE_BUS").find("test.RunWon Boss"), std::string::npos);
  bus.ResetMetaData<RunWon>("Boss");
  EXPECT_FALSE(bus.GetMetaData<RunWon>("Boss").hasBeenRegistered());
}

TEST_F(DatabasedEventBusTest, AuthoredBusesAreSharedByWhatNamesThemAndCountInTheirDatabase) {
  Content::Define("Test/Bus", "asset: ScriptableEventBus");
  Content::Define("Test/Database", "asset: ScriptableEventDatabase\nid: AUTHORED");
  Content::Define("Test/CountingBus",
                  "asset: ScriptableDatabasedEventBus\ndatabase: Test/Database\neventBus: Test/Bus");
  auto& plain = Content::Get<ScriptableEventBus>("Test/Bus");
  auto& counting = Content::Get<ScriptableDatabasedEventBus>("Test/CountingBus");
  // Asking twice must give the same bus, or listeners added through one call would miss events
  // sent through another.
  EXPECT_EQ(plain.bus(), plain.bus());

  int heard = 0;
  struct Counter {
    int* heard;
    void Heard(const RunWon&) { ++*heard; }
  } counter{&heard};
  plain.bus()->AddListener(EventCallback<RunWon>::Of(&counter, &Counter::Heard));
  // The counting bus forwards to Test/Bus, so a listener added to the plain bus hears this send as
  // well as the direct one, which makes two.
  counting.bus().SendWithName(std::make_shared<RunWon>(), "Boss");
  plain.bus()->Send(std::make_shared<RunWon>());
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(counting.bus().GetMetaData<RunWon>("Boss").registerCount(), 1);
  // A new database object with the same id finds the count, so the id is what ties them together.
  EXPECT_EQ(EventDatabase("AUTHORED").GetMetaData("test.RunWon Boss").registerCount(), 1);
  // The direct send went around the counting bus and left no entry.
  EXPECT_FALSE(EventDatabase("AUTHORED").GetMetaData("test.RunWon").hasBeenRegistered());
}

}  // namespace
}  // namespace sv
