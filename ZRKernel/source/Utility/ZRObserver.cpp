// The observer list of ZRObserverSubject and the notification pass.
#include "ZRObserver.h"

#include <algorithm>
#include <vector>

ZRObserverSubject::ZRObserverSubject(const ZRObserverSubject&) {}

ZRObserverSubject& ZRObserverSubject::operator=(const ZRObserverSubject&)
{
    return *this;
}

ZRObserverSubject::~ZRObserverSubject()
{
    delete m_pObservers;
}

bool ZRObserverSubject::AttachObserver(ZRObserver* observer)
{
    if (!observer)
        return false;
    if (!m_pObservers)
        m_pObservers = new std::list<ZRObserver*>;
    else if (std::find(m_pObservers->begin(), m_pObservers->end(), observer) != m_pObservers->end())
        return false;
    m_pObservers->push_back(observer);
    return true;
}

bool ZRObserverSubject::DetachObserver(ZRObserver* observer)
{
    if (!m_pObservers)
        return false;
    auto it = std::find(m_pObservers->begin(), m_pObservers->end(), observer);
    if (it == m_pObservers->end())
        return false;
    m_pObservers->remove(observer);
    if (m_pObservers->empty())
    {
        delete m_pObservers;
        m_pObservers = nullptr;
    }
    return true;
}

void ZRObserverSubject::NotifyObservers(EObserverCode code)
{
    if (!m_pObservers)
        return;
    // The pass walks a copy: an observer may change the subject's list from inside its call,
    // which would otherwise invalidate the walk. Whoever was detached meanwhile is skipped.
    const std::vector<ZRObserver*> pass(m_pObservers->begin(), m_pObservers->end());
    std::vector<ZRObserver*> leaving;
    for (ZRObserver* observer : pass)
    {
        if (!m_pObservers ||
            std::find(m_pObservers->begin(), m_pObservers->end(), observer) == m_pObservers->end())
            continue;
        if (!observer->OnNotifyObserver(code, this))
            leaving.push_back(observer);
    }
    for (ZRObserver* observer : leaving)
        DetachObserver(observer);
}
