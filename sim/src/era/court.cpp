#include "era/court.hpp"

#include <boost/json.hpp>

#include "era/part.hpp"

namespace sim::era {

template Result<mint::CourtCfg> Era::part<mint::CourtCfg>(std::string_view) const;

}  // namespace sim::era
