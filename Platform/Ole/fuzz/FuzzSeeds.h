// The seed corpus of a fuzz program, written by the program itself from the system's own
// writers: with ZR_FUZZ_SEEDS naming a folder, the program fills it and ends.
#pragma once

#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace zr::fuzz
{

// Writes one seed file into the folder.
inline void WriteSeed(const std::string& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
    {
        std::fprintf(stderr, "cannot write the seed %s/%s\n", folder.c_str(), name.c_str());
        std::exit(1);
    }
}

// Called first in LLVMFuzzerInitialize: when ZR_FUZZ_SEEDS names a folder, makes it, lets
// `write` fill it and ends the program; otherwise returns at once.
inline void WriteSeedsWhenAsked(const std::function<void(const std::string& folder)>& write)
{
    const char* folder = std::getenv("ZR_FUZZ_SEEDS");
    if (!folder || !*folder)
        return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    write(folder);
    std::exit(0);
}

} // namespace zr::fuzz
