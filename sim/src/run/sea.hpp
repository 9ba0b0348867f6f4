#pragma once
// The sea crossings of a run.
#include "run/sea_rec.hpp"
