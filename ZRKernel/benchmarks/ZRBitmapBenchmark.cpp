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
} // namespace
