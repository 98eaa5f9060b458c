// Post-and-get round trips through the thread queues, on one thread and between two threads,
// beside the same traffic through a plain mutex-guarded deque.
#include "CWnd.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace
{
// A deque behind a mutex with a condition variable: the least a queue between threads needs.
class PlainQueue
{
public:
    void Push(int value)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_items.push_back(value);
        }
        m_cv.notify_one();
    }

    int Pop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [&] { return !m_items.empty(); });
        const int value = m_items.front();
        m_items.pop_front();
        return value;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<int> m_items;
};

// Answers each WM_USER by posting it back to the window named in wParam; ends its thread's
// loop when destroyed.
class EchoWnd : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER)
            ::PostMessage(reinterpret_cast<HWND>(wParam), WM_USER, 0, lParam);
        else if (message == WM_DESTROY)
            PostQuitMessage(0);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void PostGetOneThread(benchmark::State& state)
{
    MSG msg;
    for (auto _ : state)
    {
        PostMessage(nullptr, WM_USER, 0, 0);
        GetMessage(&msg, nullptr, 0, 0);
    }
}
BENCHMARK(PostGetOneThread);

void PlainDequeOneThread(benchmark::State& state)
{
    PlainQueue queue;
    for (auto _ : state)
    {
        queue.Push(1);
        benchmark::DoNotOptimize(queue.Pop());
    }
}
BENCHMARK(PlainDequeOneThread);

void PostGetAcrossThreads(benchmark::State& state)
{
    CWnd here;
    here.CreateHandle();
    EchoWnd echo;
    std::mutex mutex;
    std::condition_variable ready;
    bool created = false;
    std::thread worker(
        [&]
        {
            echo.CreateHandle();
            {
                std::lock_guard<std::mutex> lock(mutex);
                created = true;
            }
            ready.notify_one();
            MSG msg;
            while (GetMessage(&msg, nullptr, 0, 0))
                DispatchMessage(&msg);
        });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ready.wait(lock, [&] { return created; });
    }
    MSG msg;
    for (auto _ : state)
    {
        PostMessage(echo.m_hWnd, WM_USER, reinterpret_cast<WPARAM>(here.m_hWnd), 0);
        GetMessage(&msg, nullptr, 0, 0);
    }
    PostMessage(echo.m_hWnd, WM_CLOSE, 0, 0);
    worker.join();
}
BENCHMARK(PostGetAcrossThreads)->UseRealTime();

void PlainDequeAcrossThreads(benchmark::State& state)
{
    PlainQueue there, back;
    std::thread worker(
        [&]
        {
            for (;;)
            {
                const int value = there.Pop();
                if (value < 0)
                    return;
                back.Push(value);
            }
        });
    for (auto _ : state)
    {
        there.Push(1);
        benchmark::DoNotOptimize(back.Pop());
    }
    there.Push(-1);
    worker.join();
}
BENCHMARK(PlainDequeAcrossThreads)->UseRealTime();
} // namespace
