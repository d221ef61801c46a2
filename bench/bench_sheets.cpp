// The sheet parser against the bare JSON parse of the same text: a sheet of 10,000 rows with 22
// cells each (the 20 columns of a buildings row and two cells that no column takes). Prints both
// times and their ratio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/io/JsonRecord.h"
#include "game/config/ModelProcessor.h"
#include "game/config/RCM_BuildingsData.h"

namespace {

using engine::json::Json;

// Built once, on the first call, and returned as a reference to a static, so both benchmarks read
// the very same string. Each fetches it before its timed loop, which keeps the cost of building it
// out of both results.
const std::string& GeneratedSheet() {
  static const std::string text = [] {
    Json items = Json::array();
    for (int i = 0; i < 10000; ++i) {
      Json row = Json::object();
      // Remainders vary the cells from row to row while the text stays the same on every run: row
      // 9 gets world w5, type Tower, unique true and upgrade prices 12, 22, 42, 82 and 162.
      row["id"] = "Building" + std::to_string(i);
      row["world"] = "w" + std::to_string(i % 5 + 1);
      row["name"] = "Building number " + std::to_string(i);
      row["price"] = i % 700;
      row["level_unlock_id"] = i % 40;
      row["coins_generated"] = i % 90;
      row["stock_coins"] = i % 300;
      row["buiding_type"] = i % 2 ? "Tower" : "Factory";
      row["xp"] = i % 1000;
      row["unique"] = i % 3 == 0;
      row["upgrade"] = true;
      row["upgrade_01_price"] = 10 + i % 7;
      row["upgrade_02_price"] = 20 + i % 7;
      row["upgrade_03_price"] = 40 + i % 7;
      row["upgrade_04_price"] = 80 + i % 7;
      row["upgrade_05_price"] = 160 + i % 7;
      row["upgrade_fragment_01"] = 5;
      row["upgrade_fragment_02"] = 10;
      row["ability_unlocked"] = i % 2 ? "T_SPEED" : "";
      row["description"] = "A building that does something useful on the island, number " + std::to_string(i);
      row["designer_note"] = "not read by the game";
      row["sort_key"] = 0.5 * i;
      items.push_back(std::move(row));
    }
    Json file = Json::array();
    // Each inner brace is a pair that starts with a string, so the JSON library reads the list as
    // an object; the result is an array holding one sheet.
    file.push_back({{"name", "BuildingsData"}, {"structure", Json::object()}, {"items", std::move(items)}});
    return file.dump();
  }();
  return text;
}

void BM_SheetParser(benchmark::State& state) {
  const std::string& text = GeneratedSheet();
  for (auto _ : state) {
    // Runs inside the timed loop, so its cost counts towards the parser's time.
    brelmoss::ModelProcessor::InitConfigModelData();
    std::string error = brelmoss::ModelProcessor::ProcessConfigModelData(text);
    if (!error.empty()) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(brelmoss::ModelProcessor::GetConfigModel<brelmoss::RCM_BuildingsData>());
  }
  brelmoss::ModelProcessor::InitConfigModelData();
}
BENCHMARK(BM_SheetParser)->Unit(benchmark::kMillisecond);

void BM_JsonParseOnly(benchmark::State& state) {
  const std::string& text = GeneratedSheet();
  for (auto _ : state) {
    // With exceptions off, malformed text yields a discarded value instead of a throw. The tree is
    // declared in the loop, so freeing it is timed as well.
    Json file = Json::parse(text, nullptr, false);
    benchmark::DoNotOptimize(file);
  }
}
BENCHMARK(BM_JsonParseOnly)->Unit(benchmark::kMillisecond);

// Prints as the console does, and keeps each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // The adjusted time is in the unit the benchmark was registered with, milliseconds for both
      // here, which the printed line relies on. A later run of the same name replaces the earlier
      // one.
      if (run.iterations > 0) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto parser = reporter.times.find("BM_SheetParser");
  auto json = reporter.times.find("BM_JsonParseOnly");
  // A command-line filter can leave either benchmark out, and then no ratio is printed. For
  // example, 90 ms against 50 ms prints 1.80, within the aim.
  if (parser != reporter.times.end() && json != reporter.times.end() && json->second > 0) {
    std::printf("sheet parser %.2f ms, JSON parse alone %.2f ms, ratio %.2f (aim: 2.00 or less)\n", parser->second,
                json->second, parser->second / json->second);
  }
  benchmark::Shutdown();
  return 0;
}
