#pragma once
// Full-text search and the index of terms of the help document, without Qt.
// The Qt half turns each compiled-in topic into a HelpTopicText; this part
// splits it into words and answers queries as the user types.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qrv {

// One help topic as the search reads it. The text is UTF-8 plain text
// without the title.
struct HelpTopicText {
  std::string page;  // file name in the help document, "900.html"
  std::string title;
  std::vector<std::string> headings;
  std::string text;
};

struct HelpSearchHit {
  std::string page;
  std::string title;
  std::string passage;  // the text around the first hit (of the words side by side if they
                        // stand so anywhere), on one line
  int score = 0;
};

// One line of the index data file: a term and the place that explains it.
struct HelpIndexEntry {
  std::string term;
  std::string target;  // "900.html#lap-splice", or a page alone
  std::string page() const { return target.substr(0, target.find('#')); }
  bool operator==(const HelpIndexEntry&) const = default;
};

// The words of `text` as the search compares them: runs of letters and
// digits (a point between digits stays in the number), ASCII lower-cased,
// a plural "s" dropped. Punctuation, symbols and blanks separate words.
std::vector<std::string> HelpWords(std::string_view text);

// Reads the index data file: one entry a line, "term | page#anchor". Blank
// lines and lines starting with '#' are skipped, and so is a line without a
// term or without a well-formed target (a name ending in ".html", an anchor
// of letters, digits, '-' and '_'). Sorted by term, ignoring case.
std::vector<HelpIndexEntry> ParseHelpIndex(std::string_view text);

// The entries whose page is one of `pages`: a term whose topic is not in the
// help document is left out.
std::vector<HelpIndexEntry> IndexEntriesFor(const std::vector<HelpIndexEntry>& entries,
                                            const std::set<std::string>& pages);

class HelpSearch {
 public:
  void AddTopic(const HelpTopicText& topic);
  // A topic that an index term names is the one that explains the term: a
  // query made of the term's words ranks it first.
  void AddIndexTerms(const std::vector<HelpIndexEntry>& entries);

  // The topics that hold every word of `query` (a word also matches the
  // words it begins, so an unfinished last word finds its topics), best
  // first: an index term of the topic matching the whole query counts most,
  // then hits in the title, hits in headings, the words side by side as
  // typed, and the number of hits. Ties keep the order the topics were added.
  // A word typed twice counts once.
  std::vector<HelpSearchHit> Find(std::string_view query) const;

  // For a query that finds no topic: the nearest queries that do, each word
  // that no topic holds replaced by a word the topics hold that is within a
  // few typing errors of it (a letter left out, added, changed, or two
  // swapped: one error in a word of up to 4 letters, two up to 10, three in a
  // longer one), fewest errors first, then the word most topics hold; at most
  // `count`. Empty when the query finds topics or nothing near is known.
  std::vector<std::string> Suggestions(std::string_view query, size_t count = 3) const;

  size_t topicCount() const { return topics_.size(); }

 private:
  struct Topic {
    std::string page;
    std::string title;
    std::string text;
    std::vector<int> words;    // word ids of the text, in order
    std::vector<int> offsets;  // byte offset in `text` of each word
    std::vector<int> titleWords;
    std::vector<int> headingWords;
    std::vector<std::vector<int>> terms;  // word ids of each index term naming it
  };

  int WordId(const std::string& word);
  std::vector<int> Ids(std::string_view text);
  // The ids of every known word that begins with `prefix`, as a lookup table.
  std::vector<char> Matching(const std::string& prefix) const;

  std::map<std::string, int> vocabulary_;
  std::vector<Topic> topics_;
};

// The passage of `text` around byte `offset`: about `before` bytes before it
// and `after` after it, cut at blanks, line breaks made blanks, with "…"
// where text was cut off.
std::string HelpPassage(std::string_view text, size_t offset, size_t before = 40,
                        size_t after = 110);

}  // namespace qrv
