// The launchers of the threaded ray passes: the progress bar, the worker blocks with their
// seeds, the threads, the wait that dispatches the main window's messages, and the clean-up.
#include "SampleKernel.h"

#include "CWinThread.h"
#include "CWnd.h"
#include "MsgApi.h"
#include "RayPassGuard.h"
#include "WorkerThreads.h"
#include "ZRFrameInfo.h"
#include "ZRProgressBar.h"
#include "ZRString.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace
{

// Cancels the pass when its launcher is left by an exception, so that the workers it waits for
// on the way out stop within a row.
class CancelOnUnwind
{
public:
    explicit CancelOnUnwind(std::atomic<bool>& cancelled)
        : m_cancelled(cancelled), m_nExceptions(std::uncaught_exceptions())
    {
    }
    ~CancelOnUnwind()
    {
        if (std::uncaught_exceptions() > m_nExceptions)
            m_cancelled.store(true);
    }
    CancelOnUnwind(const CancelOnUnwind&) = delete;
    CancelOnUnwind& operator=(const CancelOnUnwind&) = delete;

private:
    std::atomic<bool>& m_cancelled;
    int m_nExceptions;
};

// Takes the progress steps still queued for the main window and dispatches them. A WM_QUIT,
// which passes every filter, is posted again.
void DispatchQueuedSteps(HWND mainWnd)
{
    if (mainWnd == nullptr)
        return;
    bool quit = false;
    WPARAM exitCode = 0;
    MSG msg;
    while (PeekMessage(&msg, mainWnd, ZR_WM_PROGRESSBAR_STEP, ZR_WM_PROGRESSBAR_STEP, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            quit = true;
            exitCode = msg.wParam;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (quit)
        PostQuitMessage(static_cast<int>(exitCode));
}

// One pass: rows steps on the bar, one block per thread filled by fill, the routine on each.
void LaunchRayPass(SampleKernel& kernel, int rows, RayPassRoutine routine,
                   const std::function<void(RayPassWorker&)>& fill)
{
    zrdisplay::RayPassScope running;
    ZRProgressBar bar(ZRString(), std::max(rows, 0), 0.0, 1.0, true, false);
    CWnd* main = AfxGetMainWnd();
    const HWND mainWnd = main != nullptr ? main->GetSafeHwnd() : nullptr;
    // The workers' copy of the bar's cancel flag: the main window writes the bar's flag inside
    // the dispatch of this thread, and only this thread reads it.
    std::atomic<bool> cancelled{bar.IsCanceled()};
    const int threads = routine != nullptr ? std::max(g_nRayPassThreads, 0) : 0;

    std::vector<std::unique_ptr<RayPassWorker>> blocks;
    std::exception_ptr failure;
    {
        zr::WorkerThreads workers;
        const CancelOnUnwind cancelOnUnwind(cancelled);
        try
        {
            for (int i = 0; i < threads; ++i)
            {
                auto block = std::make_unique<RayPassWorker>();
                block->threadIndex = static_cast<std::uint32_t>(i);
                block->random.Seed(static_cast<std::uint32_t>(g_nRayPassSeed));
                g_nRayPassSeed = static_cast<int>(static_cast<std::uint32_t>(g_nRayPassSeed) + 1u);
                block->threadCount = threads;
                block->kernel = &kernel;
                block->progressBar = &bar;
                block->mainWnd = mainWnd;
                block->cancelled = &cancelled;
                fill(*block);
                RayPassWorker* worker = block.get();
                blocks.push_back(std::move(block));
                // A thread that cannot be started ends the launch: those started still run.
                if (!workers.Start([routine, worker] { routine(worker); }))
                    break;
            }
        }
        catch (...)
        {
            // A failed allocation: the workers started so far are waited for first.
            failure = std::current_exception();
            cancelled.store(true);
        }
        workers.JoinAll(mainWnd,
                        [&]
                        {
                            if (bar.IsCanceled())
                                cancelled.store(true);
                        });
    }
    blocks.clear();
    DispatchQueuedSteps(mainWnd);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void SampleKernel::RunImageSpacePassThreaded(int width, int height, float* buffer, int phase,
                                             int stride)
{
    if (zrdisplay::IsRayPassRunning() || m_pFrame == nullptr || buffer == nullptr || stride < 1 ||
        phase < 0 || phase >= stride)
        return;
    LaunchRayPass(*this, height, m_routines[PassAmbientOcclusion],
                  [&](RayPassWorker& worker)
                  {
                      worker.phase = phase;
                      worker.stride = stride;
                      worker.occlusion = buffer;
                      worker.width = width;
                      worker.height = height;
                  });
}

void SampleKernel::RunImageSpacePassThreaded2(int width, int height, std::uint8_t* buffer,
                                              int phase, int stride)
{
    if (zrdisplay::IsRayPassRunning() || m_pFrame == nullptr || buffer == nullptr || stride < 1 ||
        phase < 0 || phase >= stride)
        return;
    LaunchRayPass(*this, height, m_routines[PassMirrorReflection],
                  [&](RayPassWorker& worker)
                  {
                      worker.phase = phase;
                      worker.stride = stride;
                      worker.mirrorColours = buffer;
                      worker.width = width;
                      worker.height = height;
                  });
}

void SampleKernel::RunReflectionPassThreaded(bool fromGBuffer, float* positions, float* normals,
                                             float* colours, std::uint8_t* parameters, int pass)
{
    RunGBufferPass(m_routines[fromGBuffer ? PassSecondaryRaysFromGBuffer : PassSecondaryRays], 0,
                   positions, normals, colours, parameters, pass);
}

void SampleKernel::RunRefractionPassThreaded(bool fromGBuffer, float* positions, float* normals,
                                             float* colours, std::uint8_t* parameters, int pass)
{
    RunGBufferPass(m_routines[fromGBuffer ? PassSecondaryRaysFromGBuffer : PassSecondaryRays], 1,
                   positions, normals, colours, parameters, pass);
}

void SampleKernel::RunDesignReflectionPassThreaded(float* positions, float* normals, float* colours,
                                                   std::uint8_t* parameters, int pass)
{
    RunGBufferPass(m_routines[PassDesignReflection], 0, positions, normals, colours, parameters,
                   pass);
}

void SampleKernel::RunGBufferPass(RayPassRoutine routine, int mode, float* positions,
                                  float* normals, float* colours, std::uint8_t* parameters,
                                  int pass)
{
    if (zrdisplay::IsRayPassRunning() || m_pFrame == nullptr || positions == nullptr ||
        normals == nullptr || colours == nullptr || parameters == nullptr)
        return;
    const int width = m_pFrame->m_nWidth;
    const int height = m_pFrame->m_nHeight;
    LaunchRayPass(*this, height, routine,
                  [&](RayPassWorker& worker)
                  {
                      worker.mode = mode;
                      worker.positions = positions;
                      worker.normals = normals;
                      worker.colours = colours;
                      worker.parameters = parameters;
                      worker.width = width;
                      worker.height = height;
                      worker.pass = pass;
                  });
}
