#include "answer_check.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "text/course_text.h"
#include "text/x_system.h"

namespace exercises {

namespace {

constexpr size_t kMaxAlternatives = 32;

bool isBlank(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b <= 0x20 || b == 0xA0;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool isApostrophe(char c) {
  return c == '\'' || static_cast<unsigned char>(c) == 0x92;  // ' or ’
}

// A character that belongs to a word: letters, digits, and the elision apostrophe.
bool isWordCharacter(char c) {
  const auto b = static_cast<unsigned char>(c);
  return text::isCourseLetter(b) || (c >= '0' && c <= '9') || isApostrophe(c) || b == 0x8A ||
         b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F;
}

// Small letter of a course byte: ASCII, the Esperanto capitals and the Windows-1252 ones.
char folded(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 0x20);
  if (b == 0xA6 || b == 0xAC) return static_cast<char>(b + 0x10);  // Ĥ Ĵ
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 0x20);
  if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 0x10);
  if (b == 0x9F) return static_cast<char>(0xFF);
  if (b == 0x92) return '\'';
  return c;
}

// The letter without its accent or sign, for telling a missing accent from a wrong letter.
char bare(char c) {
  const auto b = static_cast<unsigned char>(folded(c));
  if (text::withoutSign(static_cast<char>(b)) != static_cast<char>(b))
    return text::withoutSign(static_cast<char>(b));
  if (b >= 0xE0 && b <= 0xE5) return 'a';
  if (b == 0xE7) return 'c';
  if (b >= 0xE8 && b <= 0xEB) return 'e';
  if (b >= 0xEC && b <= 0xEF) return 'i';
  if (b == 0xF1) return 'n';
  if (b >= 0xF2 && b <= 0xF6) return 'o';
  if (b >= 0xF9 && b <= 0xFC) return 'u';
  return static_cast<char>(b);
}

struct Word {
  std::string shown;  // as written, without the punctuation around it
  std::string key;    // folded, one character for each of `shown`
};

std::vector<Word> wordsOf(std::string_view s) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isBlank(s[i])) ++i;
    size_t end = i;
    while (end < s.size() && !isBlank(s[end])) ++end;
    std::string_view token = s.substr(i, end - i);
    // Punctuation and quotation marks around a word do not count; an apostrophe ends an
    // elided word ("l'"), so it stays when a letter stands before it.
    while (!token.empty() && !isWordCharacter(token.front())) token.remove_prefix(1);
    while (!token.empty() && !isWordCharacter(token.back())) token.remove_suffix(1);
    while (!token.empty() && isApostrophe(token.front())) token.remove_prefix(1);
    if (!token.empty()) {
      Word w{std::string(token), {}};
      for (char c : w.shown) w.key += folded(c);
      words.push_back(std::move(w));
    }
    i = end;
  }
  return words;
}

// Optimal string alignment distance (edits and adjacent swaps) between two sequences.
template <typename A, typename B, typename Cost>
std::vector<std::vector<int>> alignmentTable(const A& a, const B& b, Cost substitution) {
  std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = static_cast<int>(i);
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      int best = std::min(d[i - 1][j] + 1, d[i][j - 1] + 1);
      best = std::min(best, d[i - 1][j - 1] + substitution(a[i - 1], b[j - 1]));
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && !(a[i - 1] == a[i - 2]))
        best = std::min(best, d[i - 2][j - 2] + 1);
      d[i][j] = best;
    }
  }
  return d;
}

int letterCost(char p, char q) {
  return p == q ? 0 : 1;
}

int letterDistance(const std::string& a, const std::string& b) {
  return alignmentTable(a, b, letterCost)[a.size()][b.size()];
}

bool sameBareLetters(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char p, char q) { return bare(p) == bare(q); });
}

// One wrong, missing or extra letter (two in a long word), or only accents and signs.
bool similar(const std::string& expected, const std::string& written) {
  const int allowed = expected.size() >= 7 ? 2 : 1;
  return sameBareLetters(expected, written) || letterDistance(expected, written) <= allowed;
}

bool operator==(const Word& a, const Word& b) {
  return a.key == b.key;
}

// A written word as typed and read in the x-system; it counts as whichever is closer.
struct Written {
  Word typed, converted;
};

bool operator==(const Word& e, const Written& w) {
  return e == w.typed || e == w.converted;
}

int wordCost(const Word& e, const Word& w) {
  if (e.key == w.key) return 0;
  return similar(e.key, w.key) ? 1 : 2;
}

const Word& closer(const Word& e, const Written& w) {
  return wordCost(e, w.typed) < wordCost(e, w.converted) ? w.typed : w.converted;
}

int writtenCost(const Word& e, const Written& w) {
  const int typed = wordCost(e, w.typed);
  return w.converted.key == w.typed.key ? typed : std::min(typed, wordCost(e, w.converted));
}

std::vector<LetterMark> letterMarks(const Word& e, const Word& w) {
  const std::string &x = e.key, &y = w.key;
  const auto d = alignmentTable(x, y, letterCost);
  std::vector<LetterMark> marks;
  size_t i = x.size(), j = y.size();
  auto at = [](const std::string& s, size_t k) { return std::string(1, s[k]); };
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0 && d[i][j] == d[i - 1][j - 1] + letterCost(x[i - 1], y[j - 1])) {
      const bool same = x[i - 1] == y[j - 1];
      marks.push_back(
          {same ? MarkKind::Same : MarkKind::Changed, at(e.shown, i - 1), at(w.shown, j - 1)});
      --i, --j;
    } else if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1] &&
               d[i][j] == d[i - 2][j - 2] + 1) {
      marks.push_back({MarkKind::Swapped, at(e.shown, i - 1), at(w.shown, j - 1)});
      marks.push_back({MarkKind::Swapped, at(e.shown, i - 2), at(w.shown, j - 2)});
      i -= 2, j -= 2;
    } else if (i > 0 && d[i][j] == d[i - 1][j] + 1) {
      marks.push_back({MarkKind::Missing, at(e.shown, i - 1), ""});
      --i;
    } else {
      marks.push_back({MarkKind::Extra, "", at(w.shown, j - 1)});
      --j;
    }
  }
  std::reverse(marks.begin(), marks.end());
  return marks;
}

struct Alignment {
  int cost = 0;
  bool accentsOnly = true;  // every difference is an accent or a sign
  std::vector<WordMark> marks;
};

Alignment align(const std::vector<Word>& e, const std::vector<Written>& w) {
  const auto d = alignmentTable(e, w, writtenCost);
  Alignment out;
  out.cost = d[e.size()][w.size()];
  size_t i = e.size(), j = w.size();
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0 && d[i][j] == d[i - 1][j - 1] + writtenCost(e[i - 1], w[j - 1])) {
      const Word& a = e[i - 1];
      const Word& b = closer(a, w[j - 1]);
      if (a.key == b.key) {
        out.marks.push_back({MarkKind::Same, a.shown, b.shown, {}});
      } else {
        out.accentsOnly = out.accentsOnly && sameBareLetters(a.key, b.key);
        out.marks.push_back({MarkKind::Changed, a.shown, b.shown, letterMarks(a, b)});
      }
      --i, --j;
    } else if (i > 1 && j > 1 && e[i - 1] == w[j - 2] && e[i - 2] == w[j - 1] &&
               d[i][j] == d[i - 2][j - 2] + 1) {
      out.accentsOnly = false;
      out.marks.push_back(
          {MarkKind::Swapped, e[i - 1].shown, closer(e[i - 2], w[j - 1]).shown, {}});
      out.marks.push_back(
          {MarkKind::Swapped, e[i - 2].shown, closer(e[i - 1], w[j - 2]).shown, {}});
      i -= 2, j -= 2;
    } else if (i > 0 && d[i][j] == d[i - 1][j] + 1) {
      out.accentsOnly = false;
      out.marks.push_back({MarkKind::Missing, e[i - 1].shown, "", {}});
      --i;
    } else {
      out.accentsOnly = false;
      out.marks.push_back({MarkKind::Extra, "", w[j - 1].converted.shown, {}});
      --j;
    }
  }
  std::reverse(out.marks.begin(), out.marks.end());
  return out;
}

Verdict verdictOf(const Alignment& a, size_t expectedWords) {
  if (a.cost == 0) return Verdict::Right;
  // A slip or two per sentence: about one in four words may differ.
  const int allowed = 1 + static_cast<int>(expectedWords / 4);
  if (a.cost <= allowed || a.accentsOnly) return Verdict::Near;
  return Verdict::Wrong;
}

// Splits at every `/` that stands with a blank beside it: whole answers.
std::vector<std::string> wholeAnswers(std::string_view line) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '/') continue;
    const bool blankBefore = i > 0 && isBlank(line[i - 1]);
    const bool blankAfter = i + 1 < line.size() && isBlank(line[i + 1]);
    if (!blankBefore && !blankAfter) continue;
    parts.emplace_back(trimmed(line.substr(start, i - start)));
    start = i + 1;
  }
  parts.emplace_back(trimmed(line.substr(start)));
  return parts;
}

void addAlternative(std::vector<std::string>& out, std::string s) {
  if (out.size() >= kMaxAlternatives || wordsOf(s).empty()) return;
  if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
}

// Every way of reading `s` where each piece `choose` finds offers choices: `choose(s, from)`
// gives the next piece at or after `from` as its begin, end and choices, or nothing. At most
// kMaxAlternatives readings are kept, so a line full of choices costs no more than that.
template <typename Choose>
std::vector<std::string> readings(const std::string& s, Choose choose) {
  std::vector<std::string> done{""};
  size_t from = 0;
  while (const auto piece = choose(s, from)) {
    const auto& [begin, end, choices] = *piece;
    std::vector<std::string> next;
    for (const std::string& d : done)
      for (const std::string& c : choices)
        if (next.size() < kMaxAlternatives) {
          std::string joined = d;
          joined.append(s, from, begin - from).append(c);
          next.push_back(std::move(joined));
        }
    done = std::move(next);
    from = end;
  }
  for (std::string& d : done) d += s.substr(from);
  return done;
}

struct Piece {
  size_t begin, end;
  std::vector<std::string> choices;
};

// "(x)": the answer with and without the part in parentheses.
std::optional<Piece> optionalPart(const std::string& s, size_t from) {
  const size_t open = s.find('(', from);
  const size_t close = open == std::string::npos ? open : s.find(')', open);
  if (close == std::string::npos) return std::nullopt;
  return Piece{open, close + 1, {"", s.substr(open + 1, close - open - 1)}};
}

// "dentisto/dentistino": each word of a pair in its place; punctuation around the pair
// belongs to every choice.
std::optional<Piece> wordChoice(const std::string& s, size_t from) {
  const size_t slash = s.find('/', from);
  if (slash == std::string::npos) return std::nullopt;
  size_t begin = slash, end = slash + 1;
  while (begin > from && !isBlank(s[begin - 1])) --begin;
  while (end < s.size() && !isBlank(s[end])) ++end;
  while (begin < slash && !isWordCharacter(s[begin])) ++begin;
  while (end > slash + 1 && !isWordCharacter(s[end - 1])) --end;
  Piece p{begin, end, {}};
  std::string_view choices = std::string_view(s).substr(begin, end - begin);
  for (size_t next; (next = choices.find('/')) != std::string_view::npos;) {
    p.choices.emplace_back(choices.substr(0, next));
    choices.remove_prefix(next + 1);
  }
  p.choices.emplace_back(choices);
  return p;
}

// Open answers that no rule can check: a note in parentheses alone, an answer left open
// with an ellipsis before its end, or an example offered among others.
bool openEnded(std::string_view line) {
  if (line.empty()) return true;
  if (line.front() == '(' && line.back() == ')') return true;
  std::string_view inner = line;
  while (!inner.empty() &&
         (inner.back() == '.' || static_cast<unsigned char>(inner.back()) == 0x85))
    inner.remove_suffix(1);
  if (inner.find("...") != std::string_view::npos || inner.find('\x85') != std::string_view::npos)
    return true;
  std::string lower;
  for (char c : line) lower += folded(c);
  for (const char* marker : {"por exemplo", "ex.:", "etc.", "resposta livre", "resposta pessoal"})
    if (lower.find(marker) != std::string::npos) return true;
  return false;
}

}  // namespace

AnswerKey answerKeyFor(std::string_view answerLine) {
  AnswerKey key;
  const std::string_view line = trimmed(answerLine);
  if (openEnded(line)) return key;
  for (const std::string& whole : wholeAnswers(line)) {
    std::vector<std::string> parts{whole};
    // "Short: the sentence." gives both, and the whole line.
    const size_t colon = whole.find(": ");
    if (colon != std::string::npos) {
      parts.push_back(whole.substr(0, colon));
      parts.emplace_back(trimmed(std::string_view(whole).substr(colon + 1)));
    }
    for (const std::string& part : parts)
      for (const std::string& s : readings(part, optionalPart))
        for (std::string& r : readings(s, wordChoice))
          addAlternative(key.alternatives, std::move(r));
  }
  key.checkable = !key.alternatives.empty();
  return key;
}

AnswerCheck checkAnswer(const AnswerKey& key, std::string_view written) {
  AnswerCheck best;
  if (!key.checkable) return best;
  best.answer = key.alternatives.front();
  // Each word as typed and in the x-system (the pairs never hold a blank, so both readings
  // have the same words); the closer one counts, as Portuguese has "luxo" and "auxílio".
  const std::vector<Word> typed = wordsOf(written);
  const std::vector<Word> converted = wordsOf(text::fromXSystem(written));
  if (typed.empty() || typed.size() != converted.size()) return best;
  std::vector<Written> writtenWords;
  for (size_t i = 0; i < typed.size(); ++i) writtenWords.push_back({typed[i], converted[i]});
  int bestRank = std::numeric_limits<int>::max();
  for (const std::string& alternative : key.alternatives) {
    const std::vector<Word> expected = wordsOf(alternative);
    const Alignment a = align(expected, writtenWords);
    const Verdict v = verdictOf(a, expected.size());
    const int rank = static_cast<int>(v) * 10000 + a.cost;
    if (rank >= bestRank) continue;
    bestRank = rank;
    best = {v, alternative, a.marks};
  }
  return best;
}

}  // namespace exercises
