/*
 * Fixes the date and time at which this source itself was last compiled.
 */
#include "app/BuildInfo.h"

const char kBuildDate[] = __DATE__;
const char kBuildTime[] = __TIME__;
