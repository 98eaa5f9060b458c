// Scope: attaching and detaching observers and the notification pass.
#include "ZRObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// A subject that shows whether it holds an observer list.
class TestSubject : public ZRObserverSubject
{
public:
    bool HoldsList() const { return m_pObservers != nullptr; }
};

class TestObserver : public ZRObserver
{
public:
    TestObserver(std::string& log, char name, bool answer = true)
        : m_log(log), m_name(name), m_answer(answer)
    {
    }
    bool OnNotifyObserver(EObserverCode code, ZRObserverSubject* subject) override
    {
        m_log += m_name;
        if (action)
            action(subject);
        return m_answer;
    }
    std::function<void(ZRObserverSubject*)> action;

private:
    std::string& m_log;
    char m_name;
    bool m_answer;
};
} // namespace

TEST(ZRObserverSubject, SameObserverIsAttachedOnce)
{
    std::string log;
    TestSubject subject;
    TestObserver a(log, 'a');
    EXPECT_FALSE(subject.HoldsList());
    EXPECT_TRUE(subject.AttachObserver(&a));
    EXPECT_FALSE(subject.AttachObserver(&a));
    subject.NotifyObservers(OBSERVER_REMOVED);
    EXPECT_EQ("a", log);
    EXPECT_TRUE(subject.DetachObserver(&a));
    EXPECT_FALSE(subject.DetachObserver(&a));
    EXPECT_FALSE(subject.HoldsList());
}

TEST(ZRObserverSubject, ObserverAnsweringFalseIsCalledThenDetached)
{
    std::string log;
    TestSubject subject;
    TestObserver a(log, 'a'), b(log, 'b', false), c(log, 'c');
    subject.AttachObserver(&a);
    subject.AttachObserver(&b);
    subject.AttachObserver(&c);
    subject.NotifyObservers(OBSERVER_REMOVED);
    EXPECT_EQ("abc", log);
    log.clear();
    subject.NotifyObservers(OBSERVER_REMOVED);
    EXPECT_EQ("ac", log);
    EXPECT_FALSE(subject.DetachObserver(&b));
}

TEST(ZRObserverSubject, LastObserverLeavingDropsTheList)
{
    std::string log;
    TestSubject subject;
    TestObserver a(log, 'a', false);
    subject.AttachObserver(&a);
    subject.NotifyObservers(OBSERVER_REMOVED);
    EXPECT_EQ("a", log);
    EXPECT_FALSE(subject.HoldsList());
    subject.NotifyObservers(OBSERVER_REMOVED);
    EXPECT_EQ("a", log);
}

TEST(ZRObserverSubject, ObserversMayChangeTheListDuringThePass)
{
    std::string log;
    TestSubject subject;
    TestObserver a(log, 'a'), b(log, 'b'), c(log, 'c'), d(log, 'd');
    // a detaches itself and c, and attaches d: c is not called, d only from the next pass.
    a.action = [&](ZRObserverSubject* s)
    {
        s->DetachObserver(&a);
        s->DetachObserver(&c);
        s->AttachObserver(&d);
    };
    subject.AttachObserver(&a);
    subject.AttachObserver(&b);
    subject.AttachObserver(&c);
    subject.NotifyObservers(OBSERVER_CHANGED);
    EXPECT_EQ("ab", log);
    log.clear();
    subject.NotifyObservers(OBSERVER_CHANGED);
    EXPECT_EQ("bd", log);
}

TEST(ZRObserverSubject, CopyDoesNotShareTheObservers)
{
    std::string log;
    TestSubject subject;
    TestObserver a(log, 'a');
    subject.AttachObserver(&a);
    TestSubject copy(subject);
    EXPECT_FALSE(copy.HoldsList());
    copy.NotifyObservers(OBSERVER_REMOVED);
    EXPECT_EQ("", log);
    TestSubject other;
    other = subject;
    EXPECT_FALSE(other.HoldsList());
    subject.NotifyObservers(OBSERVER_REMOVED);
    EXPECT_EQ("a", log);
}
