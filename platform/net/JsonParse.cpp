#include <string>

#include "platform/net/JsonAccess.h"

namespace platform {
namespace {

using nlohmann::json;

// Builds the tree through nlohmann's own builder while refusing nesting deeper than the limit
// and keeping the parser's message instead of throwing it.
class LimitedBuilder {
 public:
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
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    error_ = e.what();
    // "[json.exception.parse_error.101] parse error at ..." reads better without the tag.
    if (std::size_t close = error_.find("] ");
        error_.rfind("[json.exception", 0) == 0 && close != std::string::npos)
      error_.erase(0, close + 2);
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  bool Enter() {
    if (++depth_ <= maxDepth_) return true;
    error_ = "JSON nested deeper than " + std::to_string(maxDepth_) + " levels";
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  int maxDepth_;
  int depth_ = 0;
  std::string error_;
};

bool Blank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

namespace Json {

JsonDocument Parse(std::string_view text, int maxDepth) {
  JsonDocument doc;
  if (Blank(text)) {
    doc.error = "empty JSON text";
    return doc;
  }
  auto root = std::make_shared<json>();
  LimitedBuilder builder(*root, maxDepth);
  bool parsed = false;
  try {
    parsed = json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const json::exception& e) {
    doc.error = e.what();  // not expected from the builder; kept so nothing escapes
    return doc;
  }
  if (!parsed) {
    doc.error = builder.error().empty() ? "malformed JSON" : builder.error();
    return doc;
  }
  doc.root = JsonAccess::Wrap(std::move(root));
  return doc;
}

}  // namespace Json

}  // namespace platform
