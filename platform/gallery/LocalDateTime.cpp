/*
 * Formats a time through a locale object made for the one call and freed after it, so the
 * program's global locale is left alone.
 */
#include "platform/gallery/LocalDateTime.hpp"

#include <locale.h>
#include <time.h>

namespace platform {

std::string LocalDateTimeText(std::time_t when, const std::string& localeName) {
  locale_t loc = newlocale(LC_TIME_MASK, localeName.c_str(), static_cast<locale_t>(0));
  if (!loc) loc = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  std::tm local{};
  localtime_r(&when, &local);
  char buffer[128];
  const size_t n = loc ? strftime_l(buffer, sizeof buffer, "%x %X", &local, loc) : 0;
  if (loc) freelocale(loc);
  // n is 0 when there is no locale or the text does not fit the buffer; the result is then empty.
  return std::string(buffer, n);
}

std::string LocalDateTimeText(std::time_t when) {
  return LocalDateTimeText(when, "");
}

}  // namespace platform
