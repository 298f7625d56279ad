/*
 * Parses JSON text into a tree through nlohmann's SAX interface, so that depth can be checked as
 * each bracket opens and errors come back as values. ParseJsonTree hands the text to
 * LimitedBuilder, which forwards events to the library's DOM builder and records why it stopped. A
 * depth refusal carries no position, so DeepestOpening scans the text again to find it. ShortJson
 * goes the other way, from a value to a bounded text for messages.
 */
#include "platform/app/JsonTree.h"

#include <nlohmann/json.hpp>

#include "platform/app/ShortQuote.h"

namespace platform {
namespace {

using nlohmann::json;

// nlohmann's "[json.exception.parse_error.101] parse error at ...; last read: '<token>'" without
// the tag and with the token cut to a short prefix.
std::string Describe(const nlohmann::detail::exception& e) {
  std::string text = e.what();
  if (std::size_t close = text.find("] ");
      text.rfind("[json.exception", 0) == 0 && close != std::string::npos)
    text.erase(0, close + 2);
  constexpr std::string_view kLastRead = "last read: '";
  // The token runs from just after the opening quote to the last quote in the message; for "last
  // read: 'abc'" that is abc. When the last quote is the opening one itself, end is below start
  // and the token is empty. Whatever follows the closing quote is dropped.
  if (std::size_t at = text.find(kLastRead); at != std::string::npos) {
    const std::size_t start = at + kLastRead.size();
    const std::size_t end = text.rfind('\'');
    const std::string token =
        end != std::string::npos && end >= start ? text.substr(start, end - start) : "";
    text = text.substr(0, start) + ShortPrefix(token, 32) + "'";
  } else if (e.id == 406) {
    // "number overflow parsing '<token>'"
    if (std::size_t quote = text.find('\''); quote != std::string::npos) {
      const std::size_t end = text.rfind('\'');
      const std::string token = end > quote ? text.substr(quote + 1, end - quote - 1) : "";
      text = "number overflow parsing " + ShortQuote(token, 32);
    }
  }
  return ShortPrefix(text, 256);
}

// Builds the tree through nlohmann's own builder, refusing nesting deeper than the limit and
// keeping the parser's error instead of throwing it.
class LimitedBuilder {
 public:
  // The false turns off exceptions in the library's builder, which writes straight into root, so
  // root must outlive this object.
  LimitedBuilder(json& root, int maxDepth) : dom_(root, false), maxDepth_(maxDepth) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const std::string& s) {
    return dom_.number_float(v, s);
  }
  bool string(std::string& v) { return dom_.string(v); }
  bool binary(json::binary_t& v) { return dom_.binary(v); }
  bool key(std::string& v) { return dom_.key(v); }
  bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    const JsonTreeProblem problem =
        e.id == 406 ? JsonTreeProblem::NumberOutOfRange : JsonTreeProblem::Syntax;
    // The parser counts bytes from 1, so position 5 becomes offset 4; 0 stays 0, as the unsigned
    // subtraction would wrap round.
    if (!error_) error_ = JsonTreeError{problem, Describe(e), position ? position - 1 : 0};
    return false;
  }

  std::optional<JsonTreeError>& error() { return error_; }

 private:
  // The outermost container is level 1: with maxDepth 2, "[[" passes and a third "[" is refused.
  // Returning false makes sax_parse stop without calling parse_error, so the reason has to be
  // stored here.
  bool Enter() {
    if (++depth_ <= maxDepth_) return true;
    error_ = JsonTreeError{JsonTreeProblem::TooDeep,
                           "JSON nested deeper than " + std::to_string(maxDepth_) + " levels", 0};
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  int maxDepth_;
  int depth_ = 0;
  std::optional<JsonTreeError> error_;
};

bool Blank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Where nesting first goes past the limit: the depth refusal has no position of its own.
std::size_t DeepestOpening(std::string_view text, int maxDepth) {
  // Counts as Enter does, so with maxDepth 2 the text [[[ gives offset 2. Brackets inside strings
  // are skipped, and so is the character after a backslash, or an escaped quote would end the
  // string early.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return 0;
}

}  // namespace

std::string ShortJson(const json& value) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // The raw string is cut before dumping so that a huge one is not escaped in full; the second
    // cut is needed because quotes and escapes can lengthen it again.
    return ShortPrefix(
        json(ShortPrefix(text)).dump(-1, ' ', false, json::error_handler_t::replace));
  }
  return ShortPrefix(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::optional<JsonTreeError> ParseJsonTree(std::string_view text, json& out, int maxDepth) {
  // Cleared first, so each early return below leaves a null tree. The parse fills the local root,
  // and a half-built tree never reaches the caller.
  out = nullptr;
  if (Blank(text)) return JsonTreeError{JsonTreeProblem::Syntax, "empty JSON text", 0};
  json root;
  LimitedBuilder builder(root, maxDepth);
  bool parsed = false;
  try {
    parsed = json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const json::exception& e) {
    // Not expected from the builder; kept so nothing escapes.
    return JsonTreeError{JsonTreeProblem::Syntax, Describe(e), 0};
  }
  if (!parsed) {
    JsonTreeError error = builder.error().value_or(JsonTreeError{});
    if (error.message.empty()) error.message = "malformed JSON";
    if (error.problem == JsonTreeProblem::TooDeep) error.byte = DeepestOpening(text, maxDepth);
    return error;
  }
  out = std::move(root);
  return std::nullopt;
}

}  // namespace platform
