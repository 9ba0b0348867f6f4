#include "era/bundle.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "json/read.hpp"
#include "json/write.hpp"

namespace sim::era {
namespace {

namespace fs = std::filesystem;

Result<std::string> read_json_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return err("{}: cannot be read", file.string());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return err("{}: cannot be read", file.string());
  if (auto v = json::parse(text); !v) return context(file.string(), v.error());
  return text;
}

// The folder's *.json files in byte order of their names; none when it is absent.
Result<std::vector<fs::path>> json_files(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json") out.push_back(it->path());
  if (ec) return err("{}: {}", dir.string(), ec.message());
  std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().string() < b.filename().string();
  });
  return out;
}

// "key": {"name": text, ...} from the folder's files.
Status append_folder(std::string& out, const fs::path& dir, std::string_view key) {
  SIM_TRY(auto files, json_files(dir));
  out += ",\n";
  json::append_quoted(out, key);
  out += ": {";
  bool first = true;
  for (const auto& f : files) {
    SIM_TRY(std::string text, read_json_file(f));
    out += first ? "\n" : ",\n";
    first = false;
    json::append_quoted(out, f.stem().string());
    out += ": ";
    out += text;
  }
  out += "}";
  return {};
}

}  // namespace

Result<std::string> bundle_dir(const std::filesystem::path& dir) {
  const fs::path era_file = dir / "era.json";
  std::error_code ec;
  if (!fs::is_regular_file(era_file, ec)) return err("{}: no such file", era_file.string());
  std::string out = "{\"era\": ";
  SIM_TRY(std::string era, read_json_file(era_file));
  out += era;
  SIM_CHECK(append_folder(out, dir / "parts", "parts"));
  SIM_CHECK(append_folder(out, dir / "foreign", "foreign"));
  if (fs::is_regular_file(dir / "names.json", ec)) {
    SIM_TRY(std::string names, read_json_file(dir / "names.json"));
    out += ",\n\"names\": ";
    out += names;
  }
  if (fs::is_directory(dir / "built", ec)) SIM_CHECK(append_folder(out, dir / "built", "built"));
  SIM_TRY(auto events, json_files(dir / "events"));
  out += ",\n\"events\": [";
  for (std::size_t i = 0; i < events.size(); ++i) {
    SIM_TRY(std::string text, read_json_file(events[i]));
    out += i ? ",\n" : "\n";
    out += text;
  }
  out += "]";
  SIM_CHECK(append_folder(out, dir / "locale", "locale"));
  SIM_CHECK(append_folder(out, dir / "people", "people"));
  out += "}\n";
  return out;
}

}  // namespace sim::era
