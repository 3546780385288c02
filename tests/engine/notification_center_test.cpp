/*
 * Checks who receives a posted notification when observers come and go during delivery, when they
 * ask for one sender, and when they die. Listeners write their names to a log shared by the test,
 * so the log's content gives both the receivers and their order. The center is reached through a
 * single shared instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "support/TestHost.h"

using engine::NotificationCenter;
using engine::Ref;

namespace {

NotificationCenter* center() {
    return NotificationCenter::getInstance();
}

// Can remove one observer and add another from inside its own callback, which changes the center's
// list while a post is running over it.
class Listener : public engine::Node {
public:
    static Listener* make(const std::string& name, std::vector<std::string>* log) {
        auto* listener = new Listener();
        listener->init();
        listener->autorelease();
        listener->name = name;
        listener->log = log;
        return listener;
    }
    void onNote(Ref*) {
        // Logged before the list is touched, so the entry does not depend on what the changes do.
        log->push_back(name);
        if (toRemove)
            center()->removeObserver(toRemove, "NOTE");
        if (toAdd)
            center()->addObserver(toAdd, observer_selector(Listener::onNote), "NOTE", nullptr);
    }
    std::string name;
    std::vector<std::string>* log = nullptr;
    Listener* toRemove = nullptr;
    Listener* toAdd = nullptr;
};

}  // namespace

// In the first post a removes b and adds late: b is skipped although its turn had not come, and
// late has to wait for the next post. In the second post a asks again for b's removal, which has
// no effect.
TEST(NotificationCenterTest, DeliversInRegistrationOrderOnASnapshot) {
    testsupport::TestHost host;
    std::vector<std::string> log;
    Listener* a = Listener::make("a", &log);
    Listener* b = Listener::make("b", &log);
    Listener* c = Listener::make("c", &log);
    Listener* late = Listener::make("late", &log);
    a->toRemove = b;
    a->toAdd = late;
    for (Listener* l : {a, b, c})
        center()->addObserver(l, observer_selector(Listener::onNote), "NOTE", nullptr);
    center()->addObserver(a, observer_selector(Listener::onNote), "NOTE", nullptr);  // duplicate: ignored
    center()->postNotification("NOTE");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    log.clear();
    a->toAdd = nullptr;
    center()->postNotification("NOTE");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "late"}));
}

// The post from other is filtered out, while the posts from sender and from nobody both arrive,
// which makes two entries.
TEST(NotificationCenterTest, SenderFilterAndDestroyedObservers) {
    testsupport::TestHost host;
    std::vector<std::string> log;
    Listener* sender = Listener::make("sender", &log);
    Listener* other = Listener::make("other", &log);
    Listener* filtered = Listener::make("filtered", &log);
    center()->addObserver(filtered, observer_selector(Listener::onNote), "NOTE", sender);
    center()->postNotification("NOTE", other);
    center()->postNotification("NOTE", sender);
    center()->postNotification("NOTE");
    EXPECT_EQ(log, (std::vector<std::string>{"filtered", "filtered"}));

    // A node that dies takes its records with it.
    engine::AutoreleasePool::instance().drain();
    log.clear();
    center()->postNotification("NOTE");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(center()->observerCount("NOTE"), 0u);
}
