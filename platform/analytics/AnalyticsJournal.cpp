/*
 * Turns each record from the analytics services into a JSON line at the end of a file and keeps
 * the record in memory too. Append writes only while the file is open, so records that arrive
 * before SetJournalDirectory has opened it stay in memory and are not written later.
 */
#include "platform/analytics/AnalyticsJournal.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/app/Log.h"

namespace platform {

using Json = nlohmann::ordered_json;

std::string_view Name(AnalyticsServiceKind service) { return EnumNameOr(service, "eventLogger"); }

namespace {

// The type tag names the alternative held: an int64 3 called "level" gives
// {"name":"level","type":"int","value":3}.
Json ParamJson(const std::string& name, const AnalyticsValue& value) {
  Json param = {{"name", name}};
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) param["type"] = "text";
        if constexpr (std::is_same_v<T, std::int64_t>) param["type"] = "int";
        if constexpr (std::is_same_v<T, double>) param["type"] = "real";
        if constexpr (std::is_same_v<T, bool>) param["type"] = "bool";
        param["value"] = v;
      },
      value);
  return param;
}

}  // namespace

std::string AnalyticsJournal::ToJsonLine(const AnalyticsRecord& record) {
  // An array rather than an object, so the order and any repeated names survive.
  Json params = Json::array();
  for (const auto& [name, value] : record.params) params.push_back(ParamJson(name, value));
  Json line = {
      {"service", Name(record.service)}, {"event", record.event}, {"params", std::move(params)}};
  // Text from callers may hold broken UTF-8; it is replaced rather than failing the write.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AnalyticsJournal::SetJournalDirectory(const std::filesystem::path& directory) {
  // Closing first lets the journal move to another directory; an empty path then leaves the file
  // closed.
  file_.close();
  directory_ = directory;
  if (directory_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  file_.open(filePath(), std::ios::app | std::ios::binary);
  if (!file_)
    Log::Warning("analytics: cannot open the journal file; keeping events in memory only");
}

std::filesystem::path AnalyticsJournal::filePath() const {
  return directory_.empty() ? std::filesystem::path() : directory_ / kFileName;
}

void AnalyticsJournal::Append(AnalyticsRecord record) {
  if (file_.is_open()) {
    // The line must be built before the record is moved into records_ below.
    file_ << ToJsonLine(record) << '\n';
    file_.flush();
  }
  records_.push_back(std::move(record));
}

}  // namespace platform
