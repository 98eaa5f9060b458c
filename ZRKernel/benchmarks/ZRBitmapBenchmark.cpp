// What users wait for with pictures: decoding a texture, shrinking a catalogue preview with
// the integer resampler, and making the mip levels of a large picture.
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
ZRBitmap Texture(int w, int h)
{
    std::vector<unsigned char> rows(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<unsigned char>((i * 7) ^ (i >> 9));
    ZRBitmap bitmap;
    bitmap.Create(w, h, 24, rows.data());
    return bitmap;
}

void DecodePng(benchmark::State& state)
{
    ZRBitmap source = Texture(2048, 2048);
    unsigned size = 0;
    unsigned char* data = nullptr;
    source.Write(size, data, PICTURE_FORMAT_PNG);
    for (auto _ : state)
    {
        ZRBitmap bitmap;
        benchmark::DoNotOptimize(bitmap.Read(size, data, PICTURE_FORMAT_AUTO));
    }
    delete[] data;
}
BENCHMARK(DecodePng)->Unit(benchmark::kMillisecond);

void ShrinkPreview(benchmark::State& state)
{
    ZRBitmapDIB source;
    source.Copy(Texture(2048, 1536));
    for (auto _ : state)
    {
        ZRBitmapDIB dib(source);
        benchmark::DoNotOptimize(dib.ResizeEx(256, 192));
    }
}
BENCHMARK(ShrinkPreview)->Unit(benchmark::kMillisecond);

void MipLevels(benchmark::State& state)
{
    ZRBitmap source = Texture(4096, 4096);
    for (auto _ : state)
    {
        ZRBitmap bitmap(source);
        benchmark::DoNotOptimize(bitmap.CreateMipMaps());
    }
}
BENCHMARK(MipLevels)->Unit(benchmark::kMillisecond);

// The reference of the mip levels: the same levels of 4 bytes per pixel by a plain 2x2 box
// filter.
void PlainBoxMipLevels(benchmark::State& state)
{
    int w = 4096;
    int h = 4096;
    std::vector<unsigned char> source(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned char>((i * 7) ^ (i >> 9));
    for (auto _ : state)
    {
        std::vector<std::vector<unsigned char>> levels;
        const std::vector<unsigned char>* last = &source;
        int lw = w, lh = h;
        while (lw / 2 > 512 || lh / 2 > 512)
        {
            const int hw = lw / 2, hh = lh / 2;
            std::vector<unsigned char> half(std::size_t(hw) * hh * 4);
            for (int y = 0; y < hh; ++y)
            {
                const unsigned char* a = last->data() + std::size_t(2 * y) * lw * 4;
                const unsigned char* b = a + std::size_t(lw) * 4;
                unsigned char* o = half.data() + std::size_t(y) * hw * 4;
                for (int x = 0; x < hw * 4; ++x)
                    o[x] =
                        static_cast<unsigned char>((a[2 * x - x % 4] + a[2 * x - x % 4 + 4] +
                                                    b[2 * x - x % 4] + b[2 * x - x % 4 + 4] + 2) >>
                                                   2);
            }
            levels.push_back(std::move(half));
            last = &levels.back();
            lw = hw;
            lh = hh;
        }
        benchmark::DoNotOptimize(levels.data());
    }
}
BENCHMARK(PlainBoxMipLevels)->Unit(benchmark::kMillisecond);
} // namespace
