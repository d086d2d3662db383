// The local date and time written in the user's own format (the LC_TIME locale of the environment):
// the locale's date, a space and its time, as strftime's "%x %X" give them ("12/24/2026 01:35:00 PM"
// for English (United States), "24.12.2026 13:35:00" for German). Outside any locale, the C one.
#pragma once

#include <ctime>
#include <string>

namespace platform {

std::string LocalDateTimeText(std::time_t when);
// The same with an explicit locale name ("en_US.UTF-8"); the C locale when it is not installed.
std::string LocalDateTimeText(std::time_t when, const std::string& localeName);

}  // namespace platform
