#pragma once
// The non-player merchants' day report.
#include "run/merchant_day_rec.hpp"
