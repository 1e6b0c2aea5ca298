#include "common/help_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qrv {
namespace {

using Words = std::vector<std::string>;

TEST(HelpWords, SplitFoldAndKeepNumbers) {
  const struct {
    const char* text;
    Words words;
  } cases[] = {
      {"Lap Splice", {"lap", "splice"}},
      {"Bars #3 to #11", {"bar", "3", "to", "11"}},
      {"splices", {"splice"}},
      {"modulus glass basis gas", {"modulus", "glass", "basis", "gas"}},
      {"g = 386.4 in/s\u00b2", {"g", "386.4", "in", "s"}},
      {"end. 3. .5 1.2e3", {"end", "3", "5", "1.2e3"}},
      {"water/cement ratio", {"water", "cement", "ratio"}},
      {"4 \u00d7 2 \u2212 1 \u2026 45\u00b0", {"4", "2", "1", "45"}},
      {"\u03bc = w / (386.4 \u00d7 12)", {"\u03bc", "w", "386.4", "12"}},
      {"Line\u00a0\u00a01,(0.00,0.00)", {"line", "1", "0.00", "0.00"}},
      {"Fc' Dunkerley's", {"fc", "dunkerley", "s"}},
      {"caf\u00e9 \u00c9COLE", {"caf\u00e9", "\u00c9cole"}},
      {"\xff\xfe"
       "abc\xc3"
       "def\xe2\x80",
       {"abc", "def"}},
      {"", {}},
      {" .,;:!?/\\-", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(HelpWords(c.text), c.words) << c.text;
}

TEST(HelpPassage, CutsAtBlanksAroundTheHit) {
  const std::string text = "one two three four five six seven eight nine ten";
  const size_t five = text.find("five");
  EXPECT_EQ(HelpPassage(text, five, 10, 12), "\u2026four five six\u2026");
  EXPECT_EQ(HelpPassage(text, 0, 10, 8), "one two\u2026");
  EXPECT_EQ(HelpPassage(text, five, 100, 100), text);
  EXPECT_EQ(HelpPassage(text, 10'000, 9, 9), "\u2026nine ten");
  EXPECT_EQ(HelpPassage("first line\nsecond\n\nthird", 0, 40, 40), "first line second third");
  EXPECT_EQ(HelpPassage("", 0), "");
}

TEST(HelpPassage, NeverSplitsACharacter) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "\u00e9";  // no blank to cut at
  const std::string passage = HelpPassage(text, 101, 7, 7);
  ASSERT_GE(passage.size(), 6u);
  // Every "é" is two bytes, so the part between the ellipses is whole.
  const std::string inner = passage.substr(3, passage.size() - 6);
  EXPECT_EQ(inner.size() % 2, 0u);
  EXPECT_EQ(static_cast<unsigned char>(inner[0]), 0xC3);
}

HelpTopicText Topic(std::string page, std::string title, std::string text,
                    std::vector<std::string> headings = {}) {
  return {std::move(page), std::move(title), std::move(headings), std::move(text)};
}

std::vector<std::string> Pages(const std::vector<HelpSearchHit>& hits) {
  std::vector<std::string> pages;
  for (const auto& hit : hits) pages.push_back(hit.page);
  return pages;
}

TEST(HelpSearch, FindsTheTopicsThatHoldEveryWord) {
  HelpSearch search;
  search.AddTopic(Topic("a.html", "Bars", "The lap length of a splice."));
  search.AddTopic(Topic("b.html", "Frequency", "Combined by Dunkerley's method."));
  search.AddTopic(Topic("c.html", "Laps", "Nothing about joints here."));
  const struct {
    const char* query;
    Words pages;
  } cases[] = {
      {"lap splice", {"a.html"}},
      {"LAP", {"c.html", "a.html"}},     // a hit in the title "Laps" first
      {"dunk", {"b.html"}},              // an unfinished word
      {"splices", {"a.html"}},           // a plural finds the singular
      {"lap dunkerley", {}},             // no topic holds both
      {"frequency method", {"b.html"}},  // one word in the title, one in the text
      {"", {}},
      {"  ,;/ ", {}},
      {"xyz", {}},
      {"lap lap splice LAP", {"a.html"}},  // a word typed twice counts once
      {"lap xyz", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Pages(search.Find(c.query)), c.pages) << c.query;
}

TEST(HelpSearch, RanksTitleThenHeadingsThenWordsSideBySideThenHits) {
  HelpSearch search;
  search.AddTopic(Topic("many.html", "Weights", "thermal thermal thermal thermal thermal"));
  search.AddTopic(Topic("heading.html", "Lists", "thermal", {"Thermal data"}));
  search.AddTopic(Topic("title.html", "Thermal Expansion", "the coefficient"));
  EXPECT_EQ(Pages(search.Find("thermal")), (Words{"title.html", "heading.html", "many.html"}));

  HelpSearch phrase;
  phrase.AddTopic(Topic("apart.html", "A", "splice here, and lap there, lap and splice again"));
  phrase.AddTopic(Topic("together.html", "B", "the lap splice length"));
  EXPECT_EQ(Pages(phrase.Find("lap splice")), (Words{"together.html", "apart.html"}));
  // Only in the order typed.
  EXPECT_EQ(Pages(phrase.Find("splice lap")), (Words{"apart.html", "together.html"}));
  // Typed twice, a word neither adds hits nor breaks the words side by side.
  const auto once = phrase.Find("lap splice");
  const auto twice = phrase.Find("lap splice splice lap");
  ASSERT_EQ(twice.size(), once.size());
  for (size_t i = 0; i < once.size(); ++i) EXPECT_EQ(twice[i].score, once[i].score) << once[i].page;
}

TEST(HelpSearch, EqualScoresKeepTheOrderTopicsWereAdded) {
  HelpSearch search;
  for (const char* page : {"3.html", "1.html", "2.html"}) search.AddTopic(Topic(page, "T", "gage"));
  EXPECT_EQ(Pages(search.Find("gage")), (Words{"3.html", "1.html", "2.html"}));
}

// A topic that uses a term often ranks above the one that explains it,
// until the index says which topic explains it.
TEST(HelpSearch, TheTopicAnIndexTermNamesComesFirst) {
  HelpSearch search;
  search.AddTopic(
      Topic("shapes.html", "Steel Shapes", "Zx, Zy: the plastic modulus about each axis."));
  search.AddTopic(Topic("exact.html", "Exact Figures",
                        "plastic modulus, plastic modulus, plastic modulus", {"Plastic modulus"}));
  EXPECT_EQ(Pages(search.Find("plastic modulus")), (Words{"exact.html", "shapes.html"}));

  search.AddIndexTerms(
      {{"plastic modulus", "shapes.html#plastic"}, {"exact figures", "exact.html"}});
  EXPECT_EQ(Pages(search.Find("plastic modulus")), (Words{"shapes.html", "exact.html"}));
  EXPECT_EQ(Pages(search.Find("plastic mod")), (Words{"shapes.html", "exact.html"}));
  // Part of a term finds the term's topic first too.
  EXPECT_EQ(Pages(search.Find("plastic")), (Words{"shapes.html", "exact.html"}));
}

TEST(HelpSearch, AHitCarriesItsTitleAndThePassageOfTheFirstHit) {
  HelpSearch search;
  std::string text = "Opening words of the topic. ";
  for (int i = 0; i < 20; ++i) text += "filler words that say nothing ";
  text += "Here the Dunkerley method combines the frequencies. More filler after it, and more.";
  search.AddTopic(Topic("700.html", "Natural Frequency", text));
  const auto hits = search.Find("dunkerley");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].title, "Natural Frequency");
  EXPECT_NE(hits[0].passage.find("the Dunkerley method combines"), std::string::npos)
      << hits[0].passage;
  EXPECT_EQ(hits[0].passage.rfind("\u2026", 0), 0u) << "cut before the hit";
  EXPECT_LT(hits[0].passage.size(), 200u);
  // A hit in the title alone shows the start of the text.
  EXPECT_EQ(search.Find("natural")[0].passage.rfind("Opening words", 0), 0u);
}

TEST(HelpSearch, ThePassageShowsTheWordsWhereTheyStandSideBySide) {
  HelpSearch search;
  std::string text = "Each list starts blank. ";
  for (int i = 0; i < 20; ++i) text += "filler words that say nothing ";
  text += "The print list holds the lines. Print it.";
  search.AddTopic(Topic("1100.html", "Material Weights", text));
  const auto together = search.Find("print list");
  ASSERT_EQ(together.size(), 1u);
  EXPECT_NE(together[0].passage.find("The print list holds"), std::string::npos)
      << together[0].passage;
  // Not side by side anywhere: the first hit of either word.
  const auto apart = search.Find("list print");
  ASSERT_EQ(apart.size(), 1u);
  EXPECT_EQ(apart[0].passage.rfind("Each list starts", 0), 0u) << apart[0].passage;
}

TEST(HelpSearch, AQueryThatFindsNothingIsOfferedTheNearestWordsTheTopicsHold) {
  HelpSearch search;
  search.AddTopic(Topic("300.html", "Section properties",
                        "The centroid and the moment of inertia of a section. The centroid "
                        "lies on the neutral axis."));
  search.AddTopic(Topic("900.html", "Bar data", "The development length of a bar; centre bars."));
  search.AddTopic(Topic("700.html", "Concrete", "The slump of a mix."));
  const struct {
    const char* query;
    Words suggestions;
  } cases[] = {
      {"centriod", {"centroid"}},                      // two letters swapped
      {"centroid", {}},                                // found: nothing to offer
      {"intertia", {"inertia"}},                       // a letter added
      {"moment of inertai", {"moment of inertia"}},    // the known words stay
      {"centriod inertai", {"centroid inertia"}},      // each unknown word mended
      {"slmp", {"slump"}},                             // a letter left out
      {"developmnet lenght", {"development length"}},  // long words allow more errors
      {"xqzwv", {}},                                   // nothing near
      {"centriod slump", {}},                          // mended, but no topic holds both
      {"", {}},
      {"lenght", {"length"}},
  };
  for (const auto& c : cases) EXPECT_EQ(search.Suggestions(c.query), c.suggestions) << c.query;
}

TEST(HelpSearch, SuggestionsComeFewestErrorsFirstThenTheWordMostTopicsHold) {
  HelpSearch search;
  search.AddTopic(Topic("a.html", "A", "welder"));
  search.AddTopic(Topic("b.html", "B", "welder welded"));
  search.AddTopic(Topic("c.html", "C", "walder"));
  search.AddTopic(Topic("d.html", "D", "welded"));
  // "weldor" is one error from "welder", two from "welded" (two topics) and
  // from "walder" (one topic).
  EXPECT_EQ(search.Suggestions("weldor"), (Words{"welder", "welded", "walder"}));
  EXPECT_EQ(search.Suggestions("weldor", 1), (Words{"welder"}));
  EXPECT_EQ(search.Suggestions("weldor", 0), Words{});
}

TEST(HelpIndex, ReadsTermsAndTargetsAndSkipsMalformedLines) {
  const std::string file =
      "# comment | 900.html\n"
      "\n"
      "lap splice | 900.html#lap-splice\r\n"
      "  Dunkerley's method  |  700.html#dunkerley  \n"
      "exact figures | 310.html\n"
      "water/cement ratio | 800.html#water_cement\n"
      "no bar here 900.html\n"
      " | 900.html\n"
      "wrong suffix | 900.htm\n"
      "a folder | ../900.html\n"
      "empty anchor | 900.html#\n"
      "blank in anchor | 900.html#a b\n"
      "two anchors | 900.html#a#b\n"
      "no page | .html\n"
      "another term | 1200.html#print-list";  // no line break at the end
  const std::vector<HelpIndexEntry> expected{
      {"another term", "1200.html#print-list"},
      {"Dunkerley's method", "700.html#dunkerley"},
      {"exact figures", "310.html"},
      {"lap splice", "900.html#lap-splice"},
      {"water/cement ratio", "800.html#water_cement"},
  };
  EXPECT_EQ(ParseHelpIndex(file), expected);
  EXPECT_EQ(expected[1].page(), "700.html");
  EXPECT_EQ(expected[2].page(), "310.html");
  EXPECT_TRUE(ParseHelpIndex("").empty());
}

TEST(HelpIndex, LeavesOutTermsWhoseTopicIsMissing) {
  const std::vector<HelpIndexEntry> entries{
      {"command-line calculator", "1400.html"},
      {"exact figures", "310.html#figures"},
      {"lap splice", "900.html#lap-splice"},
  };
  EXPECT_EQ(IndexEntriesFor(entries, {"900.html", "300.html"}),
            (std::vector<HelpIndexEntry>{{"lap splice", "900.html#lap-splice"}}));
  EXPECT_EQ(IndexEntriesFor(entries, {"900.html", "310.html", "1400.html"}), entries);
  EXPECT_TRUE(IndexEntriesFor(entries, {}).empty());
}

}  // namespace
}  // namespace qrv
