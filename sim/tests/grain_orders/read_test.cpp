#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "grain_orders.hpp"

namespace t_grain_orders_read {

using Names = std::optional<std::vector<std::string>>;
namespace orders = sim::grain_orders;

TEST(GrainOrderArgs, AnEmbargoTakesOneNameOrAListInEitherForm) {
  struct Case {
    const char* json;
    Names provinces, to;
    std::optional<std::string> until, id;
  };
  const Case cases[] = {
      {R"({"provinces": "Wu", "until": "1023-3-1", "id": "dearth"})",
       std::vector<std::string>{"Wu"}, std::nullopt, "1023-3-1", "dearth"},
      {R"({"provinces": ["@Huainan", "*"], "to": "Wu"})",
       std::vector<std::string>{"@Huainan", "*"}, std::vector<std::string>{"Wu"}, std::nullopt,
       std::nullopt},
      {R"(["Wu", null, "end", null])", std::vector<std::string>{"Wu"}, std::nullopt, "end",
       std::nullopt},
      {R"({})", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto read = orders::read_embargo(boost::json::parse(c.json));
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->provinces, c.provinces);
    EXPECT_EQ(read->to, c.to);
    EXPECT_EQ(read->until, c.until);
    EXPECT_EQ(read->id, c.id);
  }
}

TEST(GrainOrderArgs, APriceCapAndWhatIsRefused) {
  auto cap = orders::read_price_cap(
      boost::json::parse(R"({"factor": 1.5, "provinces": "*", "until": "end", "atQuote": true})"));
  ASSERT_TRUE(cap) << cap.error().message;
  EXPECT_EQ(cap->factor, 1.5);
  EXPECT_EQ(cap->provinces, (Names{std::vector<std::string>{"*"}}));
  EXPECT_EQ(cap->at_quote, true);
  EXPECT_FALSE(cap->id);

  for (const char* bad : {R"({"provinces": 5})", R"({"to": {"a": 1}})", R"({"provinces": [1]})",
                          R"("Wu")"}) {
    SCOPED_TRACE(bad);
    auto read = orders::read_embargo(boost::json::parse(bad));
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message.find("invalid type"), std::string::npos)
        << read.error().message;
  }
  EXPECT_FALSE(orders::read_price_cap(boost::json::parse(R"({"factor": "high"})")));
}

}  // namespace t_grain_orders_read
