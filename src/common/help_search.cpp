#include "common/help_search.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/ascii_text.h"

namespace qrv {

namespace {

// Decodes the UTF-8 character at `i`, moving `i` past it. A malformed
// sequence reads as 0, which separates words.
char32_t NextChar(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return 0;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return c;
}

// Letters and digits of any script; Latin-1 signs (degree, superscripts,
// the multiplication and division signs), general punctuation, arrows and
// mathematical operators separate words.
bool IsWordChar(char32_t c) {
  if (c < 0x80) return IsDigit(c) || IsAsciiLetter(c);
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;
  if (c >= 0x3000 && c <= 0x303F) return false;
  return true;
}

bool StartsWith(const std::string& word, const std::string& prefix) {
  return word.size() >= prefix.size() && word.compare(0, prefix.size(), prefix) == 0;
}

// The form a word is indexed and searched by: lower case, a plural "s" dropped.
std::string WordStem(std::string word) {
  for (char& c : word) c = AsciiLower(c);
  // "bars" and "bar", "splices" and "splice" are one word; "modulus",
  // "glass" and "basis" keep their "s".
  const size_t n = word.size();
  if (n > 3 && word[n - 1] == 's' && word[n - 2] != 's' && word[n - 2] != 'u' &&
      word[n - 2] != 'i') {
    word.pop_back();
  }
  return word;
}

// Calls `emit(word, offset)` for each word of `text`.
template <class Emit>
void ForEachWord(std::string_view text, Emit emit) {
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    char32_t c = NextChar(text, i);
    if (!IsWordChar(c)) continue;
    size_t end = i;
    while (i < text.size()) {
      size_t next = i;
      c = NextChar(text, next);
      const bool pointInNumber =
          c == '.' && end > start && IsDigit(static_cast<unsigned char>(text[end - 1])) &&
          next < text.size() && IsDigit(static_cast<unsigned char>(text[next]));
      if (!IsWordChar(c) && !pointInNumber) break;
      i = end = next;
    }
    emit(WordStem(std::string(text.substr(start, end - start))), start);
  }
}

bool IsNameChar(char c) {
  return IsAsciiLetter(static_cast<unsigned char>(c)) || IsDigit(static_cast<unsigned char>(c)) ||
         c == '-' || c == '_';
}

bool WellFormedTarget(const std::string& target) {
  const size_t hash = target.find('#');
  const std::string page = target.substr(0, hash);
  if (page.size() <= 5 || page.compare(page.size() - 5, 5, ".html") != 0) return false;
  if (!std::all_of(page.begin(), page.end() - 5, IsNameChar)) return false;
  if (hash == std::string::npos) return true;
  const std::string anchor = target.substr(hash + 1);
  return !anchor.empty() && std::all_of(anchor.begin(), anchor.end(), IsNameChar);
}

}  // namespace

std::vector<std::string> HelpWords(std::string_view text) {
  std::vector<std::string> words;
  ForEachWord(text, [&](std::string word, size_t) { words.push_back(std::move(word)); });
  return words;
}

std::vector<HelpIndexEntry> ParseHelpIndex(std::string_view text) {
  std::vector<HelpIndexEntry> entries;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line(Trimmed(text.substr(start, end - start)));
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    const size_t bar = line.rfind('|');
    if (bar == std::string::npos) continue;
    HelpIndexEntry entry{std::string(Trimmed(std::string_view(line).substr(0, bar))),
                         std::string(Trimmed(std::string_view(line).substr(bar + 1)))};
    if (entry.term.empty() || !WellFormedTarget(entry.target)) continue;
    entries.push_back(std::move(entry));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
                     return AsciiLowered(a.term) < AsciiLowered(b.term);
                   });
  return entries;
}

std::vector<HelpIndexEntry> IndexEntriesFor(const std::vector<HelpIndexEntry>& entries,
                                            const std::set<std::string>& pages) {
  std::vector<HelpIndexEntry> kept;
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept),
               [&](const HelpIndexEntry& e) { return pages.contains(e.page()); });
  return kept;
}

int HelpSearch::WordId(const std::string& word) {
  return vocabulary_.try_emplace(word, static_cast<int>(vocabulary_.size())).first->second;
}

std::vector<int> HelpSearch::Ids(std::string_view text) {
  std::vector<int> ids;
  ForEachWord(text, [&](const std::string& word, size_t) { ids.push_back(WordId(word)); });
  return ids;
}

void HelpSearch::AddTopic(const HelpTopicText& topic) {
  Topic t{topic.page, topic.title, topic.text, {}, {}, Ids(topic.title), {}, {}};
  ForEachWord(topic.text, [&](const std::string& word, size_t offset) {
    t.words.push_back(WordId(word));
    t.offsets.push_back(static_cast<int>(offset));
  });
  for (const std::string& heading : topic.headings) {
    const std::vector<int> ids = Ids(heading);
    t.headingWords.insert(t.headingWords.end(), ids.begin(), ids.end());
  }
  topics_.push_back(std::move(t));
}

void HelpSearch::AddIndexTerms(const std::vector<HelpIndexEntry>& entries) {
  for (const HelpIndexEntry& entry : entries) {
    for (Topic& topic : topics_) {
      if (topic.page == entry.page()) topic.terms.push_back(Ids(entry.term));
    }
  }
}

std::vector<char> HelpSearch::Matching(const std::string& prefix) const {
  std::vector<char> match(vocabulary_.size(), 0);
  for (auto it = vocabulary_.lower_bound(prefix);
       it != vocabulary_.end() && StartsWith(it->first, prefix); ++it) {
    match[it->second] = 1;
  }
  return match;
}

std::vector<HelpSearchHit> HelpSearch::Find(std::string_view query) const {
  // A word typed twice counts once; a word that no topic holds ends the
  // search at once.
  std::vector<std::string> words;
  for (std::string& word : HelpWords(query)) {
    if (std::find(words.begin(), words.end(), word) == words.end())
      words.push_back(std::move(word));
  }
  if (words.empty()) return {};
  std::vector<std::vector<char>> match;
  for (const std::string& word : words) {
    match.push_back(Matching(word));
    if (std::find(match.back().begin(), match.back().end(), 1) == match.back().end()) return {};
  }
  const size_t k = words.size();

  auto count = [&](const std::vector<int>& ids, size_t q) {
    return static_cast<int>(
        std::count_if(ids.begin(), ids.end(), [&](int id) { return match[q][id]; }));
  };

  std::vector<HelpSearchHit> hits;
  for (const Topic& topic : topics_) {
    int score = 0;
    bool every = true;
    for (size_t q = 0; q < k && every; ++q) {
      const int inTitle = count(topic.titleWords, q);
      const int inText = count(topic.words, q);
      every = inTitle + inText > 0;
      score += 50 * inTitle + 10 * count(topic.headingWords, q) + inText;
    }
    if (!every) continue;

    // The words side by side, in the order typed. The passage shows the
    // first place they stand so, or else the first hit.
    int first = -1, firstTogether = -1;
    for (size_t p = 0; p < topic.words.size(); ++p) {
      bool any = false;
      for (size_t q = 0; q < k && !any; ++q) any = match[q][topic.words[p]];
      if (any && first < 0) first = static_cast<int>(p);
      if (k < 2 || p + k > topic.words.size()) continue;
      size_t q = 0;
      while (q < k && match[q][topic.words[p + q]]) ++q;
      if (q < k) continue;
      score += 20;
      if (firstTogether < 0) firstTogether = static_cast<int>(p);
    }
    if (firstTogether >= 0) first = firstTogether;

    // An index term of the topic made of the query's words.
    for (const std::vector<int>& term : topic.terms) {
      const bool covered = std::all_of(match.begin(), match.end(), [&](const std::vector<char>& m) {
        return std::any_of(term.begin(), term.end(), [&](int id) { return m[id]; });
      });
      if (covered) {
        score += 1000;
        break;
      }
    }

    const size_t offset = first < 0 ? 0 : static_cast<size_t>(topic.offsets[first]);
    hits.push_back({topic.page, topic.title, HelpPassage(topic.text, offset), score});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const HelpSearchHit& a, const HelpSearchHit& b) {
    return a.score > b.score;
  });
  return hits;
}

namespace {

// The typing errors that turn `a` into `b`: letters left out, added or
// changed, and two neighbours swapped (the optimal string alignment
// distance); `limit` + 1 once it is known to exceed `limit`.
int TypingErrors(std::string_view a, std::string_view b, int limit) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  if (std::abs(n - m) > limit) return limit + 1;
  std::vector<int> before(m + 1), previous(m + 1), row(m + 1);
  for (int j = 0; j <= m; ++j) previous[j] = j;
  for (int i = 1; i <= n; ++i) {
    row[0] = i;
    int least = row[0];
    for (int j = 1; j <= m; ++j) {
      const int changed = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before[j - 2] + 1);
      least = std::min(least, row[j]);
    }
    if (least > limit) return limit + 1;
    before.swap(previous);
    previous.swap(row);
  }
  return std::min(previous[m], limit + 1);
}

int ErrorsAllowed(std::string_view word) {
  return word.size() <= 4 ? 1 : word.size() <= 10 ? 2 : 3;
}

}  // namespace

std::vector<std::string> HelpSearch::Suggestions(std::string_view query, size_t count) const {
  if (count == 0 || !Find(query).empty()) return {};
  std::vector<std::string> words;
  for (std::string& word : HelpWords(query)) {
    if (std::find(words.begin(), words.end(), word) == words.end())
      words.push_back(std::move(word));
  }
  if (words.empty()) return {};

  // How many topics hold each known word.
  std::vector<int> topicsHolding(vocabulary_.size(), 0);
  for (const Topic& topic : topics_) {
    std::vector<char> seen(vocabulary_.size(), 0);
    for (const std::vector<int>* ids : {&topic.words, &topic.titleWords}) {
      for (int id : *ids) seen[id] = 1;
    }
    for (size_t id = 0; id < seen.size(); ++id) topicsHolding[id] += seen[id];
  }

  // Each word with its candidates: itself where topics hold it, else the
  // nearest known words.
  struct Candidate {
    std::string word;
    int errors = 0;
    int topics = 0;
  };
  // Beyond two unknown words, each one's nearest alone: the combinations
  // stay few.
  const size_t unknown = std::count_if(words.begin(), words.end(), [&](const std::string& word) {
    const std::vector<char> match = Matching(word);
    return std::find(match.begin(), match.end(), 1) == match.end();
  });
  const size_t perWord = unknown > 2 ? 1 : count;
  std::vector<std::vector<Candidate>> choices;
  for (const std::string& word : words) {
    const std::vector<char> match = Matching(word);
    if (std::find(match.begin(), match.end(), 1) != match.end()) {
      choices.push_back({{word, 0, 0}});
      continue;
    }
    std::vector<Candidate> near;
    const int limit = ErrorsAllowed(word);
    for (const auto& [known, id] : vocabulary_) {
      if (topicsHolding[id] == 0 || known.size() < 3) continue;
      const int errors = TypingErrors(word, known, limit);
      if (errors <= limit) near.push_back({known, errors, topicsHolding[id]});
    }
    std::sort(near.begin(), near.end(), [](const Candidate& a, const Candidate& b) {
      if (a.errors != b.errors) return a.errors < b.errors;
      if (a.topics != b.topics) return a.topics > b.topics;
      return a.word < b.word;
    });
    if (near.empty()) return {};
    if (near.size() > perWord) near.resize(perWord);
    choices.push_back(std::move(near));
  }

  // Every combination of the candidates, fewest errors first.
  struct Query {
    std::string text;
    int errors = 0;
    int topics = 0;
  };
  std::vector<Query> queries{{}};
  for (const std::vector<Candidate>& choice : choices) {
    std::vector<Query> longer;
    for (const Query& q : queries) {
      for (const Candidate& c : choice) {
        longer.push_back({q.text.empty() ? c.word : q.text + " " + c.word, q.errors + c.errors,
                          q.topics + c.topics});
      }
    }
    queries = std::move(longer);
  }
  std::stable_sort(queries.begin(), queries.end(), [](const Query& a, const Query& b) {
    if (a.errors != b.errors) return a.errors < b.errors;
    return a.topics > b.topics;
  });
  std::vector<std::string> found;
  for (const Query& q : queries) {
    if (found.size() == count) break;
    if (!Find(q.text).empty()) found.push_back(q.text);
  }
  return found;
}

std::string HelpPassage(std::string_view text, size_t offset, size_t before, size_t after) {
  offset = std::min(offset, text.size());
  auto isBlank = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
  auto onCharStart = [&](size_t i) {
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i;
  };
  // Back to a blank (or the start), at most `before` bytes.
  size_t start = offset > before ? offset - before : 0;
  if (start > 0 && !isBlank(text[start - 1])) {
    const size_t blank = text.find_first_of(" \n\t\r", start);
    start = blank != std::string_view::npos && blank < offset ? blank + 1 : onCharStart(start);
  }
  // Forward to a blank (or the end), at most `after` bytes past the hit.
  size_t end = std::min(text.size(), offset + after);
  if (end < text.size()) {
    const size_t blank = text.find_last_of(" \n\t\r", end);
    end = blank != std::string_view::npos && blank > offset ? blank : onCharStart(end);
  }
  std::string body;
  bool blank = false;
  for (size_t i = start; i < end; ++i) {
    if (isBlank(text[i])) {
      blank = !body.empty();
      continue;
    }
    if (blank) body += ' ';
    blank = false;
    body += text[i];
  }
  return (start > 0 ? "\u2026" : "") + body + (end < text.size() ? "\u2026" : "");
}

}  // namespace qrv
