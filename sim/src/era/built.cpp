#include "era/built.hpp"

#include <boost/json.hpp>

#include "json/record_value.hpp"

namespace sim::era {

boost::json::value to_json(const InputRow& r) { return json::record_value(r); }
boost::json::value to_json(const WorkshopRow& r) { return json::record_value(r); }
boost::json::value to_json(const RouteRow& r) { return json::record_value(r); }
boost::json::value to_json(const ProductRow& r) { return json::record_value(r); }
boost::json::value to_json(const GrainLand& r) { return json::record_value(r); }
boost::json::value to_json(const Soldiers& r) { return json::record_value(r); }
boost::json::value to_json(const Rent& r) { return json::record_value(r); }
boost::json::value to_json(const ProvinceRow& r) { return json::record_value(r); }
boost::json::value to_json(const GoodRow& r) { return json::record_value(r); }

}  // namespace sim::era
