// ZRObserver and ZRObserverSubject: objects that follow the changes of another object.
#pragma once

#include "ZRKernelExport.h"

#include <list>

// What a subject tells its observers. Code 0 announces that the subject goes away; the
// document's object lists also use 1 (changed) and 2 (added).
enum EObserverCode
{
    OBSERVER_REMOVED = 0,
    OBSERVER_CHANGED = 1,
    OBSERVER_ADDED = 2
};

class ZRObserverSubject;

class ZRKERNEL_API ZRObserver
{
public:
    // Called for each notification of a subject this observer is attached to; returning false
    // asks the subject to detach the observer after the current pass.
    virtual bool OnNotifyObserver(EObserverCode code, ZRObserverSubject* subject) = 0;

protected:
    ZRObserver() = default;
    ZRObserver(const ZRObserver&) = default;
    ZRObserver& operator=(const ZRObserver&) = default;
    ~ZRObserver() = default;
};

// A subject without observers holds one null pointer; the list exists only while observers
// are attached.
class ZRKERNEL_API ZRObserverSubject
{
public:
    ZRObserverSubject() = default;
    // A copy starts without observers; the observers follow the original only.
    ZRObserverSubject(const ZRObserverSubject&);
    // Assignment keeps the observers attached to this subject.
    ZRObserverSubject& operator=(const ZRObserverSubject&);
    // The observers are not told.
    virtual ~ZRObserverSubject();

    // Appends the observer; false when it is already attached (or null).
    bool AttachObserver(ZRObserver* observer);
    // Removes the observer; false when it is not attached.
    bool DetachObserver(ZRObserver* observer);
    // Calls every attached observer in the order of attachment, then detaches those that
    // answered false. Observers may attach or detach observers from within the call; an
    // observer detached during the pass is not called after that.
    void NotifyObservers(EObserverCode code);

protected:
    std::list<ZRObserver*>* m_pObservers = nullptr;
};
