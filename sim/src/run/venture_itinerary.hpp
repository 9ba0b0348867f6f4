#pragma once
// The itineraries of the merchants' ventures.
#include "run/venture_itinerary_rec.hpp"
