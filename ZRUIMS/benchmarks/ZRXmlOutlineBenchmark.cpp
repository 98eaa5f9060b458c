// Outlining a 1 MB XML text (the element blocks with the settings types of quoted values and
// comments) against pugixml parsing the same text into its element tree.
#include "ZRXmlOutlineParser.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>

namespace
{

const std::string& Text()
{
    static const std::string text = [] {
        std::string t = "<?xml version=\"1.0\"?>\n<Catalogue>\n";
        for (int i = 0; t.size() < (1u << 20); ++i)
        {
            const std::string n = std::to_string(i);
            t += " <Group NAME=\"g" + n + "\">\n  <!-- group " + n + " -->\n";
            for (int k = 0; k < 4; ++k)
                t += "  <Item ID='" + n + "/" + std::to_string(k) +
                     "' WIDTH=\"60\"><Text>Shelf &amp; board</Text><Mark/></Item>\n";
            t += " </Group>\n";
        }
        return t + "</Catalogue>\n";
    }();
    return text;
}

void AddSettings(ZRXmlOutlineParser& parser)
{
    for (auto [open, close] : {std::pair{"<!--", "-->"}, {"<?", "?>"}, {"\"", "\""}, {"'", "'"}})
    {
        ZROutlineBlockType type;
        type.opening = open;
        type.closing = close;
        type.nested = false;
        parser.AddBlockType(type);
    }
}

void BM_OutlineParser(benchmark::State& state)
{
    const std::string& text = Text();
    for (auto _ : state)
    {
        ZRXmlOutlineParser parser;
        AddSettings(parser);
        parser.SetXmlMode(true);
        parser.Parse(text);
        benchmark::DoNotOptimize(parser.Results().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_OutlineParser)->Unit(benchmark::kMillisecond);

void BM_Pugixml(benchmark::State& state)
{
    const std::string& text = Text();
    for (auto _ : state)
    {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Pugixml)->Unit(benchmark::kMillisecond);

} // namespace
