// FormatTimeStampGmt: the time stamp text of the catalogue search index.
#pragma once

#include "ZRString.h"

#include <cstdint>

// Seconds since 1970 as "YYYY mm dd HH MM SS" in UTC. A time the calendar cannot hold throws
// CInvalidArgException.
ZRString FormatTimeStampGmt(int64_t time);
