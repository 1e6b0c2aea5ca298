// Help search answers as the user types: one search over every compiled-in
// topic, against a plain substring scan of the same texts in the same run
// (counter "vs_scan": search time / scan time), and a keystroke in the
// viewer's search box, which also fills the result list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "common/help_search.h"
#include "common/qt/help_viewer.h"

namespace {

void NeedApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_help";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

const std::vector<qrv::HelpTopicText>& Topics() {
  NeedApplication();
  static const std::vector<qrv::HelpTopicText> topics = qrv::HelpViewer::CompiledTopics();
  return topics;
}

const qrv::HelpSearch& Search() {
  static const qrv::HelpSearch search = [] {
    qrv::HelpSearch s;
    for (const auto& topic : Topics()) s.AddTopic(topic);
    s.AddIndexTerms(qrv::HelpViewer::CompiledIndex());
    return s;
  }();
  return search;
}

// Reference: the lower-cased texts searched for each query word with
// std::string::find, counting every occurrence (the sum is returned, so that
// no count can be cut short); no ranking, no passages.
long PlainScan(const std::vector<std::string>& texts, const std::vector<std::string>& words) {
  long total = 0;
  for (const std::string& text : texts) {
    long topicHits = 0;
    bool every = true;
    for (const std::string& word : words) {
      long hits = 0;
      for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++hits;
      every = every && hits > 0;
      topicHits += hits;
    }
    if (every) total += topicHits;
  }
  return total;
}

// The topics' titles and texts, lower-cased, for the plain scan.
const std::vector<std::string>& LoweredTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> lowered;
    for (const auto& topic : Topics()) {
      std::string text = topic.title + "\n" + topic.text;
      std::transform(text.begin(), text.end(), text.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      lowered.push_back(std::move(text));
    }
    return lowered;
  }();
  return texts;
}

// Times the search for `query` (the iteration time) against the plain scan of
// its words; sets "vs_scan" and returns the number of topics found.
size_t SearchAgainstScan(benchmark::State& state, const std::string& query) {
  const qrv::HelpSearch& search = Search();
  const std::vector<std::string> words = qrv::HelpWords(query);
  double searchSeconds = 0, scanSeconds = 0;
  size_t hits = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    const auto found = search.Find(query);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(found.data());
    hits = found.size();
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PlainScan(LoweredTexts(), words));
    scanSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    searchSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["vs_scan"] = searchSeconds / scanSeconds;
  return hits;
}

const char* const kQueries[] = {"lap splice", "dunkerley", "plastic modulus", "the", "s"};

void BM_SearchAllTopics(benchmark::State& state) {
  const char* query = kQueries[state.range(0)];
  const size_t hits = SearchAgainstScan(state, query);
  if (hits == 0) state.SkipWithError("the query found nothing");
  state.SetLabel(std::string(query) + ", " + std::to_string(Topics().size()) + " topics");
  state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_SearchAllTopics)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole topic pasted into the search box, as many words as the box holds,
// against the plain scan of the same words.
void BM_SearchPastedTopic(benchmark::State& state) {
  const qrv::HelpTopicText& topic = Topics()[0];
  const std::string query = topic.text.substr(0, std::min<size_t>(topic.text.size(), 32767));
  if (SearchAgainstScan(state, query) == 0) state.SkipWithError("the pasted topic was not found");
  state.SetLabel(std::to_string(qrv::HelpWords(query).size()) + " words");
}
BENCHMARK(BM_SearchPastedTopic)->UseManualTime()->Unit(benchmark::kMillisecond);

// A keystroke in the viewer: search and fill the result list, against the
// search alone for the same text (counter "vs_search").
void BM_KeystrokeInViewer(benchmark::State& state) {
  NeedApplication();
  qrv::HelpViewer viewer;
  auto* box = viewer.findChild<QLineEdit*>("helpSearchBox");
  auto* results = viewer.findChild<QListWidget*>("helpSearchResults");
  const QString typed[] = {"lap spl", "lap splice"};
  const qrv::HelpSearch& search = Search();
  double keySeconds = 0, searchSeconds = 0;
  size_t i = 0;
  for (auto _ : state) {
    const QString& text = typed[i++ % 2];
    auto start = std::chrono::steady_clock::now();
    box->setText(text);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(search.Find(text.toStdString()).data());
    searchSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    keySeconds += seconds;
    state.SetIterationTime(seconds);
  }
  if (results->count() == 0) state.SkipWithError("the search found nothing");
  state.counters["vs_search"] = keySeconds / searchSeconds;
}
BENCHMARK(BM_KeystrokeInViewer)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Once per run, when the viewer first searches: every topic read from the
// compiled-in document, then split into words. Counter "vs_reading": the
// splitting time / the reading time.
void BM_BuildSearch(benchmark::State& state) {
  NeedApplication();
  double readSeconds = 0, indexSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    const std::vector<qrv::HelpTopicText> topics = qrv::HelpViewer::CompiledTopics();
    const auto read = std::chrono::steady_clock::now();
    qrv::HelpSearch search;
    for (const auto& topic : topics) search.AddTopic(topic);
    benchmark::DoNotOptimize(search.topicCount());
    const auto done = std::chrono::steady_clock::now();
    readSeconds += std::chrono::duration<double>(read - start).count();
    indexSeconds += std::chrono::duration<double>(done - read).count();
    state.SetIterationTime(std::chrono::duration<double>(done - start).count());
    if (topics.empty()) state.SkipWithError("no topic compiled in");
  }
  state.counters["vs_reading"] = indexSeconds / readSeconds;
}
BENCHMARK(BM_BuildSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
