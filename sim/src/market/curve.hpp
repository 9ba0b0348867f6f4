#pragma once
// Building a cell's curve from the curve settings and the cell's figures.
#include <cstddef>

#include "market/curve_rec.hpp"

namespace sim::market::curve {

// The curve of the cell of market row `row` and good `good` with these inputs. A good
// beyond the settings stops the process.
Curve work(const CurveCfg& cfg, std::size_t row, std::size_t good, const Inputs& in);

}  // namespace sim::market::curve
