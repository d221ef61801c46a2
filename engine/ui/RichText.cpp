/*
 * Turns tagged text into styled runs in three passes: the text is cut into tokens, opening and
 * closing tags are paired, and a stack of styles is walked over the tokens to build the runs. Only
 * paired tags change the style; every other token is drawn as text. The tokens are views into the
 * caller's string, which must outlive the parse, while the finished runs own their characters.
 * Escaping relies on the same noparse rules that the first pass applies.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

#include "engine/math/ColorUtility.h"

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Size, Color, NoParse };

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

struct Token {
  std::string_view raw;
  // Plain text carries no tag.
  std::optional<TagKind> kind;
  bool closing = false;
  Color color;
  int size = 0;
  // Set for tags whose partner was found.
  bool matched = false;
};

// Only `a` is lowered, and only its ASCII letters, so `b` must be passed in lower case.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

std::string_view Unquoted(std::string_view value) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

// Reads the inside of "<...>"; false for anything that is not a tag this parser knows.
bool ReadTag(std::string_view inside, Token& token) {
  if (!inside.empty() && inside.front() == '/') {
    token.closing = true;
    inside.remove_prefix(1);
  }
  std::string_view name = inside;
  std::string_view value;
  bool hasValue = false;
  if (std::size_t equals = inside.find('='); equals != std::string_view::npos) {
    name = inside.substr(0, equals);
    value = Unquoted(inside.substr(equals + 1));
    hasValue = true;
  }
  if (token.closing && hasValue) return false;

  if (SameLetters(name, "b")) {
    token.kind = TagKind::Bold;
    return !hasValue;
  }
  if (SameLetters(name, "i")) {
    token.kind = TagKind::Italic;
    return !hasValue;
  }
  if (SameLetters(name, "size")) {
    token.kind = TagKind::Size;
    if (token.closing) return true;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), token.size);
    // The number must fill the whole value: "12px" stops at the p and is refused, as are 0,
    // negative sizes, a missing value and one too large for an int.
    return hasValue && error == std::errc() && end == value.data() + value.size() && token.size > 0;
  }
  if (SameLetters(name, "color")) {
    token.kind = TagKind::Color;
    if (token.closing) return true;
    return hasValue && ColorUtility::TryParseHtmlString(value, token.color);
  }
  return false;
}

// Where the first `what` begins in `text` from `from`, in any case.
std::size_t FindLetters(std::string_view text, std::string_view what, std::size_t from) {
  for (std::size_t at = from; at + what.size() <= text.size(); ++at)
    if (SameLetters(text.substr(at, what.size()), what)) return at;
  return std::string_view::npos;
}

// Every character of the text lands in exactly one token, in order. `plainStart` marks where the
// plain text not yet stored begins, so it has to move past each tag that is stored.
std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t plainStart = 0;
  auto flushPlain = [&](std::size_t end) {
    if (end <= plainStart) return;
    Token plain;
    plain.raw = text.substr(plainStart, end - plainStart);
    tokens.push_back(plain);
  };
  for (std::size_t at = 0; at < text.size();) {
    // A noparse span is two tags paired already and the plain text between them.
    if (text[at] == '<' && at + kNoParseOpen.size() <= text.size() &&
        SameLetters(text.substr(at, kNoParseOpen.size()), kNoParseOpen)) {
      const std::size_t inside = at + kNoParseOpen.size();
      const std::size_t end = FindLetters(text, kNoParseClose, inside);
      // An opening noparse without a later closing one falls through to the general case, where
      // its name is unknown and it stays text.
      if (end != std::string_view::npos) {
        flushPlain(at);
        Token open;
        open.raw = text.substr(at, kNoParseOpen.size());
        open.kind = TagKind::NoParse;
        open.matched = true;
        tokens.push_back(open);
        plainStart = inside;
        flushPlain(end);
        Token close = open;
        close.raw = text.substr(end, kNoParseClose.size());
        close.closing = true;
        tokens.push_back(close);
        at = end + kNoParseClose.size();
        plainStart = at;
        continue;
      }
    }
    std::size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
    Token tag;
    if (close != std::string_view::npos && ReadTag(text.substr(at + 1, close - at - 1), tag)) {
      flushPlain(at);
      tag.raw = text.substr(at, close - at + 1);
      tokens.push_back(tag);
      at = close + 1;
      plainStart = at;
    } else {
      // Moving on by one character, not past the '>', gives a later '<' its own chance: in "a < b
      // <b>" the first '<' reaches to the only '>' and fails, yet the <b> is still found.
      ++at;
    }
  }
  flushPlain(text.size());
  return tokens;
}

// Pairs each closing tag with the innermost open tag, when that one is of the same kind.
void MatchTags(std::vector<Token>& tokens) {
  // Indices of the opening tags still waiting for a partner, innermost last. In "<b><i>x</b></i>"
  // the </b> meets the i on top and stays unmatched, then </i> pairs with it, and the <b> is left
  // as text.
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& token = tokens[i];
    // Noparse tokens were paired while cutting the text; on this stack they would block the tags
    // around them.
    if (!token.kind || *token.kind == TagKind::NoParse) continue;
    if (!token.closing) {
      open.push_back(i);
    } else if (!open.empty() && tokens[open.back()].kind == token.kind) {
      tokens[open.back()].matched = true;
      token.matched = true;
      open.pop_back();
    }
  }
}

// Takes the style by value, so the enclosing style stays intact for when the tag closes. The tag
// must have a kind.
TextStyle Apply(TextStyle style, const Token& tag) {
  switch (*tag.kind) {
    case TagKind::Bold:
      style.bold = true;
      break;
    case TagKind::Italic:
      style.italic = true;
      break;
    case TagKind::Size:
      style.size = tag.size;
      break;
    case TagKind::Color:
      style.color = tag.color;
      break;
    case TagKind::NoParse:
      break;
  }
  return style;
}

bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
         a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
  std::vector<Token> tokens = Tokenize(text);
  MatchTags(tokens);

  std::vector<TextRun> runs;
  // The base style stays at the bottom: a matched closing tag pops only what its matched opening
  // tag pushed earlier, so back() is always valid. Noparse pushes an unchanged copy to keep that
  // balance.
  std::vector<TextStyle> styles{base};
  for (const Token& token : tokens) {
    if (token.matched) {
      if (token.closing) {
        styles.pop_back();
      } else {
        styles.push_back(Apply(styles.back(), token));
      }
      continue;
    }
    // Joining equal neighbours puts unmatched tags back into the text around them, and makes
    // "a<b></b>c" a single run "ac".
    if (!runs.empty() && SameStyle(runs.back().style, styles.back())) {
      runs.back().text += token.raw;
    } else {
      runs.push_back({std::string(token.raw), styles.back()});
    }
  }
  return runs;
}

// For "a</noparse>b" the result is "<noparse>a</noparse></noparse><noparse>b</noparse>". The
// middle closing tag is copied from the text, so its letter case survives.
std::string EscapeRichText(std::string_view text) {
  // A "</noparse>" inside the text would end its span early: it goes between two spans, where it
  // pairs with nothing and so stays text.
  std::string escaped(kNoParseOpen);
  for (std::size_t at = 0;;) {
    const std::size_t end = FindLetters(text, kNoParseClose, at);
    if (end == std::string_view::npos) {
      escaped += text.substr(at);
      break;
    }
    escaped += text.substr(at, end - at);
    escaped += kNoParseClose;
    escaped += text.substr(end, kNoParseClose.size());
    escaped += kNoParseOpen;
    at = end + kNoParseClose.size();
  }
  escaped += kNoParseClose;
  return escaped;
}

}  // namespace engine
