// Scope: launching the threaded ray passes with test workers on the worker skeleton: rows
// shared among 1, 3 and 16 threads with one progress step per row, no worker for 0 or fewer
// threads, phase and stride, the workers' seeds against std::mt19937, cancelling midway, what a
// running pass refuses, and the launchers of the reflection, refraction and design passes.
#include "SampleKernel.h"

#include "MsgApi.h"
#include "RayPassGuard.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "TestMainFrame.h"
#include "ZRFrameInfo.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace
{

// Adds index + 1 to every pixel the skeleton gives it: a pixel given twice would show double.
unsigned AddIndexWorker(RayPassWorker* worker)
{
    if (worker == nullptr)
        return 1;
    zrdisplay::ForEachPassPixel(*worker,
                                [&](int column, int row)
                                {
                                    const int index = row * worker->width + column;
                                    worker->occlusion[index] += static_cast<float>(index + 1);
                                });
    return 0;
}

// The G-buffer passes' test worker: index + 1 into the positions, its mode, pass and id into
// the other buffers.
template <int Id> unsigned GBufferWorker(RayPassWorker* worker)
{
    if (worker == nullptr)
        return 1;
    zrdisplay::ForEachPassPixel(*worker,
                                [&](int column, int row)
                                {
                                    const int index = row * worker->width + column;
                                    worker->positions[4 * index] += static_cast<float>(index + 1);
                                    worker->normals[4 * index] = static_cast<float>(worker->mode);
                                    worker->colours[4 * index] = static_cast<float>(worker->pass);
                                    worker->parameters[4 * index] = static_cast<std::uint8_t>(Id);
                                });
    return 0;
}

// What each worker found in its generator before drawing, and its first draw.
struct SeedRecord
{
    std::array<std::uint32_t, MersenneTwister::StateSize> words;
    std::uint32_t firstDraw;
};
std::array<SeedRecord, 16> g_seedRecords;

unsigned SeedRecordingWorker(RayPassWorker* worker)
{
    SeedRecord& record = g_seedRecords.at(worker->threadIndex);
    std::copy(worker->random.words, worker->random.words + MersenneTwister::StateSize,
              record.words.begin());
    record.firstDraw = worker->random.Next();
    return 0;
}

// Waits up to 30 s for a condition: a bound against a hang of a broken launcher only, no
// timing is asserted.
void AwaitCondition(const std::function<bool()>& condition)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();
}

// Marks its pixels 1. After the last pixel of row g_nCancelRow it says so and waits until the
// pass is cancelled, so that the cancel lands between that row and the next whatever the
// machine's speed.
std::atomic<int> g_nCancelRow{0};
std::atomic<bool> g_bCancelRowDone{false};
unsigned CancelAwaitingWorker(RayPassWorker* worker)
{
    zrdisplay::ForEachPassPixel(*worker,
                                [&](int column, int row)
                                {
                                    worker->occlusion[row * worker->width + column] = 1.0f;
                                    if (row != g_nCancelRow || column + 1 != worker->width)
                                        return;
                                    g_bCancelRowDone = true;
                                    AwaitCondition([&]
                                                   { return zrdisplay::IsPassCancelled(*worker); });
                                });
    return 0;
}

// The recording main frame, counting the progress steps and running a hook on each.
class PassFrame : public kerneltest::TestMainFrame
{
public:
    int steps = 0;
    std::function<void()> onStep;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = TestMainFrame::WindowProc(message, wParam, lParam);
        if (message == ZR_WM_PROGRESSBAR_STEP)
        {
            ++steps;
            if (onStep)
                onStep();
        }
        return result;
    }

    int Count(UINT message) const
    {
        int count = 0;
        for (const Call& call : calls)
            count += call.message == message ? 1 : 0;
        return count;
    }
    void Reset()
    {
        calls.clear();
        steps = 0;
        cancelled = false;
    }
};

class SampleKernelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.m_pMainWnd = &frame;
        savedThreads = g_nRayPassThreads;
        kernel.Build(&info);
        kernel.SetPassRoutine(SampleKernel::PassAmbientOcclusion, &AddIndexWorker);
    }
    void TearDown() override
    {
        g_nRayPassThreads = savedThreads;
        app.m_pMainWnd = nullptr;
    }

    std::vector<float> Run(int width, int height, int phase = 0, int stride = 1, float fill = 0.0f)
    {
        frame.Reset();
        std::vector<float> buffer(static_cast<std::size_t>(width * height), fill);
        kernel.RunImageSpacePassThreaded(width, height, buffer.data(), phase, stride);
        return buffer;
    }
    bool StepQueued()
    {
        MSG msg;
        return PeekMessage(&msg, frame.GetSafeHwnd(), ZR_WM_PROGRESSBAR_STEP,
                           ZR_WM_PROGRESSBAR_STEP, PM_NOREMOVE) != FALSE;
    }

    CWinApp app{"SampleKernelTest"};
    PassFrame frame;
    ZRFrameInfo info;
    SampleKernel kernel;
    int savedThreads = 1;
};

} // namespace

TEST_F(SampleKernelTest, OneThreadTakesEveryRowAndPostsOneStepPerRow)
{
    g_nRayPassThreads = 1;
    const std::vector<float> buffer = Run(13, 11);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        ASSERT_EQ(static_cast<float>(i + 1), buffer[i]) << i;

    // A cancellable bar of one step per row, with no text; every step reached it and none is
    // left in the queue.
    const std::vector<UINT> messages = frame.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(ZR_WM_PROGRESSBAR_CREATE, messages.front());
    EXPECT_EQ(ZR_WM_PROGRESSBAR_DESTROY, messages.back());
    const ZRProgressBarParams& bar = frame.calls.front().params;
    EXPECT_EQ(11, bar.steps);
    EXPECT_TRUE(bar.flag1);
    EXPECT_FALSE(bar.flag2);
    EXPECT_TRUE(bar.text.IsEmpty());
    EXPECT_EQ(11, frame.Count(ZR_WM_PROGRESSBAR_STEP));
    EXPECT_FALSE(StepQueued());
    EXPECT_TRUE(frame.levels.empty());
    EXPECT_FALSE(zrdisplay::IsRayPassRunning());
}

TEST_F(SampleKernelTest, EveryPixelOnceWhateverTheThreadCount)
{
    struct Size
    {
        int width;
        int height;
    };
    // 5 x 3: more threads than rows; the workers without rows still walk them.
    for (const Size size : {Size{13, 11}, Size{5, 3}, Size{1, 1}})
    {
        for (const int threads : {1, 3, 16})
        {
            g_nRayPassThreads = threads;
            const std::vector<float> buffer = Run(size.width, size.height);
            for (std::size_t i = 0; i < buffer.size(); ++i)
            {
                ASSERT_EQ(static_cast<float>(i + 1), buffer[i])
                    << size.width << "x" << size.height << ", " << threads << " threads, " << i;
            }
            EXPECT_EQ(size.height, frame.Count(ZR_WM_PROGRESSBAR_STEP)) << threads;
            EXPECT_FALSE(StepQueued());
        }
    }
}

TEST_F(SampleKernelTest, NoWorkerForZeroOrFewerThreadsButTheBarComesAndGoes)
{
    for (const int threads : {0, -4})
    {
        g_nRayPassThreads = threads;
        const int seed = g_nRayPassSeed;
        const std::vector<float> buffer = Run(6, 4, 0, 1, -7.0f);
        EXPECT_EQ(std::vector<float>(24, -7.0f), buffer) << threads;
        EXPECT_EQ((std::vector<UINT>{ZR_WM_PROGRESSBAR_CREATE, ZR_WM_PROGRESSBAR_DESTROY}),
                  frame.Messages())
            << threads;
        EXPECT_EQ(seed, g_nRayPassSeed);
    }
}

TEST_F(SampleKernelTest, PhaseOfStrideTouchesExactlyItsPixels)
{
    g_nRayPassThreads = 3;
    struct Case
    {
        int phase;
        int stride;
    };
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{0, 4}, Case{4, 5}})
    {
        const std::vector<float> buffer = Run(9, 7, c.phase, c.stride, -1.0f);
        for (std::size_t i = 0; i < buffer.size(); ++i)
        {
            const float expected =
                static_cast<int>(i) % c.stride == c.phase ? static_cast<float>(i) : -1.0f;
            ASSERT_EQ(expected, buffer[i]) << c.phase << " of " << c.stride << ", " << i;
        }
    }
    // A stride below 1 or a phase outside it is refused before anything is shown.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{-1, 2}})
    {
        EXPECT_EQ(std::vector<float>(63, -1.0f), Run(9, 7, c.phase, c.stride, -1.0f));
        EXPECT_TRUE(frame.Messages().empty());
    }
}

TEST_F(SampleKernelTest, WorkerSeedsCountOnAndMatchTheReferenceTwister)
{
    g_nRayPassThreads = 3;
    kernel.SetPassRoutine(SampleKernel::PassAmbientOcclusion, &SeedRecordingWorker);
    const auto seed = static_cast<std::uint32_t>(g_nRayPassSeed);
    for (std::uint32_t round = 0; round < 2; ++round)
    {
        Run(4, 4);
        for (std::uint32_t i = 0; i < 3; ++i)
        {
            const SeedRecord& record = g_seedRecords[i];
            // The second pass goes on from where the first left the counter.
            EXPECT_EQ(seed + 3 * round + i, record.words[0]);
            for (int k = 1; k < MersenneTwister::StateSize; ++k)
                ASSERT_EQ(69069u * record.words[k - 1], record.words[k]) << k;
            // The library's twister loaded with the same words, a state from which nothing
            // was drawn yet; a worker's draw is the tempered word minus 1.
            std::stringstream state;
            for (std::uint32_t word : record.words)
                state << word << ' ';
            std::mt19937 reference;
            state >> reference;
            EXPECT_EQ(reference(), record.firstDraw + 1u) << i;
        }
    }
    EXPECT_EQ(static_cast<int>(seed + 6), g_nRayPassSeed);
}

TEST_F(SampleKernelTest, CancelMidwayKeepsTheFinishedRowsAndReturnsNormally)
{
    g_nRayPassThreads = 1;
    kernel.SetPassRoutine(SampleKernel::PassAmbientOcclusion, &CancelAwaitingWorker);
    // The bar is cancelled on row 4's step (the fifth) once that row is done: rows 0 to 4 keep
    // their new values, row 5 sees the cancel.
    g_nCancelRow = 4;
    g_bCancelRowDone = false;
    frame.onStep = [&]
    {
        if (frame.steps != 5)
            return;
        AwaitCondition([] { return g_bCancelRowDone.load(); });
        frame.cancelled = true;
    };
    std::vector<float> buffer(10 * 12, -1.0f);
    kernel.RunImageSpacePassThreaded(10, 12, buffer.data(), 0, 1);
    frame.onStep = nullptr;
    for (int row = 0; row < 12; ++row)
    {
        for (int column = 0; column < 10; ++column)
        {
            ASSERT_EQ(row < 5 ? 1.0f : -1.0f, buffer[static_cast<std::size_t>(row * 10 + column)])
                << column << ", " << row;
        }
    }
    EXPECT_EQ(ZR_WM_PROGRESSBAR_DESTROY, frame.Messages().back());
    EXPECT_FALSE(StepQueued());
}

TEST_F(SampleKernelTest, ARunningPassRefusesANestedPassAndTheStoresWriters)
{
    g_nRayPassThreads = 2;
    ClearSampleCaches();
    g_sampleTriangles.emplace_back();
    std::vector<float> nested(4, -3.0f);
    int checks = 0;
    frame.onStep = [&]
    {
        if (checks++ > 0)
            return;
        EXPECT_TRUE(zrdisplay::IsRayPassRunning());
        kernel.RunImageSpacePassThreaded(2, 2, nested.data(), 0, 1);
        ClearSampleCaches();
        kernel.Build(nullptr);
    };
    Run(3, 5);
    frame.onStep = nullptr;
    EXPECT_GT(checks, 0);
    EXPECT_EQ(std::vector<float>(4, -3.0f), nested);
    EXPECT_EQ(1u, g_sampleTriangles.size());
    EXPECT_EQ(&info, kernel.GetFrameInfo());
    EXPECT_EQ(1, frame.Count(ZR_WM_PROGRESSBAR_CREATE));

    EXPECT_FALSE(zrdisplay::IsRayPassRunning());
    ClearSampleCaches();
    EXPECT_TRUE(g_sampleTriangles.empty());
}

TEST_F(SampleKernelTest, GBufferLaunchersCoverTheFramesImageWithTheirRoutineAndMode)
{
    info.m_nWidth = 7;
    info.m_nHeight = 5;
    g_nRayPassThreads = 3;
    const std::size_t pixels = 35;
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> colours;
    std::vector<std::uint8_t> parameters;
    const auto reset = [&]
    {
        frame.Reset();
        positions.assign(4 * pixels, 0.0f);
        normals.assign(4 * pixels, -1.0f);
        colours.assign(4 * pixels, -1.0f);
        parameters.assign(4 * pixels, 0);
    };
    struct Case
    {
        std::function<void()> launch;
        int id;
        int mode;
    };
    const Case cases[] = {
        {[&]
         {
             kernel.RunReflectionPassThreaded(false, positions.data(), normals.data(),
                                              colours.data(), parameters.data(), 3);
         },
         1, 0},
        {[&]
         {
             kernel.RunReflectionPassThreaded(true, positions.data(), normals.data(),
                                              colours.data(), parameters.data(), 3);
         },
         2, 0},
        {[&]
         {
             kernel.RunRefractionPassThreaded(false, positions.data(), normals.data(),
                                              colours.data(), parameters.data(), 3);
         },
         1, 1},
        {[&]
         {
             kernel.RunRefractionPassThreaded(true, positions.data(), normals.data(),
                                              colours.data(), parameters.data(), 3);
         },
         2, 1},
        {[&]
         {
             kernel.RunDesignReflectionPassThreaded(positions.data(), normals.data(),
                                                    colours.data(), parameters.data(), 3);
         },
         3, 0},
    };

    // Without a routine a pass starts no worker.
    for (const SampleKernel::Pass pass :
         {SampleKernel::PassSecondaryRays, SampleKernel::PassSecondaryRaysFromGBuffer})
        kernel.SetPassRoutine(pass, nullptr);
    for (const Case& c : cases)
    {
        reset();
        c.launch();
        EXPECT_EQ(std::vector<float>(4 * pixels, 0.0f), positions);
        EXPECT_EQ((std::vector<UINT>{ZR_WM_PROGRESSBAR_CREATE, ZR_WM_PROGRESSBAR_DESTROY}),
                  frame.Messages());
    }

    kernel.SetPassRoutine(SampleKernel::PassSecondaryRays, &GBufferWorker<1>);
    kernel.SetPassRoutine(SampleKernel::PassSecondaryRaysFromGBuffer, &GBufferWorker<2>);
    kernel.SetPassRoutine(SampleKernel::PassDesignReflection, &GBufferWorker<3>);
    for (const Case& c : cases)
    {
        reset();
        c.launch();
        for (std::size_t i = 0; i < pixels; ++i)
        {
            ASSERT_EQ(static_cast<float>(i + 1), positions[4 * i]) << c.id << ", " << i;
            ASSERT_EQ(static_cast<float>(c.mode), normals[4 * i]) << c.id << ", " << i;
            ASSERT_EQ(3.0f, colours[4 * i]) << c.id << ", " << i;
            ASSERT_EQ(c.id, parameters[4 * i]) << c.id << ", " << i;
        }
        EXPECT_EQ(5, frame.Count(ZR_WM_PROGRESSBAR_STEP)) << c.id;
    }

    // Without a frame record, or with a buffer missing, nothing is launched.
    SampleKernel unbuilt;
    unbuilt.SetPassRoutine(SampleKernel::PassDesignReflection, &GBufferWorker<3>);
    reset();
    unbuilt.RunDesignReflectionPassThreaded(positions.data(), normals.data(), colours.data(),
                                            parameters.data(), 3);
    kernel.RunDesignReflectionPassThreaded(positions.data(), nullptr, colours.data(),
                                           parameters.data(), 3);
    EXPECT_EQ(std::vector<float>(4 * pixels, 0.0f), positions);
    EXPECT_TRUE(frame.Messages().empty());
}
