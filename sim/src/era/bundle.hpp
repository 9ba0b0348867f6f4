#pragma once
// Assembles an era's folder into the one-object bundle the core reads:
//   era.json              "era"
//   parts/<name>.json     "parts"   {name: content}
//   foreign/<name>.json   "foreign" {name: content}
//   names.json            "names"
//   built/<name>.json     "built"   {name: content}
//   events/*.json         "events"  [content, ...] in file name order
//   locale/<lang>.json    "locale"  {lang: content}
//   people/<pool>.json    "people"  {pool: content}
// Each file's text is checked as JSON (messages name the file, line and column) and
// spliced in unchanged, so numbers keep their written form.
#include <filesystem>
#include <string>

#include "core/result.hpp"

namespace sim::era {

Result<std::string> bundle_dir(const std::filesystem::path& dir);

}  // namespace sim::era
