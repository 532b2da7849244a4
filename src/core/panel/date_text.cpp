/*
 * Turns a LocalDateTime into the Portuguese date line, "weekday day de month de year  -
 * hh:mm:ss", either translated or kept as marked. Weekday and month names come from index-checked
 * tables, and an index out of range gives an empty name instead of a failure. The whole pattern
 * goes through the same context, so a translation can reorder its parts.
 */
#include "core/panel/date_text.h"

#include <array>
#include <cstdio>

#include "text/core_text.h"

namespace {

// Must match the context in the CORE_TEXT_NOOP marks below, or the CoreText lookups would not find
// them.
constexpr const char* kContext = "Dates";

constexpr std::array<const char*, 7> kWeekdayNames{
    CORE_TEXT_NOOP("Dates", "Domingo"), CORE_TEXT_NOOP("Dates", "Segunda"), CORE_TEXT_NOOP("Dates", "Terça"),
    CORE_TEXT_NOOP("Dates", "Quarta"),  CORE_TEXT_NOOP("Dates", "Quinta"),  CORE_TEXT_NOOP("Dates", "Sexta"),
    CORE_TEXT_NOOP("Dates", "Sábado"),
};

// February is spelt "Fevereio" as users have always seen it; do not correct it.
constexpr std::array<const char*, 12> kMonthNames{
    CORE_TEXT_NOOP("Dates", "Janeiro"), CORE_TEXT_NOOP("Dates", "Fevereio"), CORE_TEXT_NOOP("Dates", "Março"),
    CORE_TEXT_NOOP("Dates", "Abril"),   CORE_TEXT_NOOP("Dates", "Maio"),     CORE_TEXT_NOOP("Dates", "Junho"),
    CORE_TEXT_NOOP("Dates", "Julho"),   CORE_TEXT_NOOP("Dates", "Agosto"),   CORE_TEXT_NOOP("Dates", "Setembro"),
    CORE_TEXT_NOOP("Dates", "Outubro"), CORE_TEXT_NOOP("Dates", "Novembro"), CORE_TEXT_NOOP("Dates", "Dezembro"),
};

}  // namespace

const char* WeekdayName(int weekday)
{
    // Index 0 is "Domingo"; anything outside 0..6 gives the empty string.
    if (weekday < 0 || weekday >= static_cast<int>(kWeekdayNames.size())) return "";
    return kWeekdayNames[static_cast<std::size_t>(weekday)];
}

const char* MonthName(int month)
{
    // Months count from 1: month 2 gives index 1, and 0 or 13 give the empty string.
    if (month < 1 || month > static_cast<int>(kMonthNames.size())) return "";
    return kMonthNames[static_cast<std::size_t>(month - 1)];
}

std::string DateTimeText(const LocalDateTime& when, bool spoken)
{
    // Three ints of at most 11 characters each, and the colons.
    char time[48];
    // "%.2d" pads to at least two digits, so 7, 8 and 9 give "07:08:09"; a formatting failure
    // gives an empty result.
    if (std::snprintf(time, sizeof time, "%.2d:%.2d:%.2d", when.hour, when.minute, when.second) < 0) return {};
    const auto said = [spoken](const char* source) { return spoken ? CoreText(kContext, source) : std::string(source); };
    // An out-of-range weekday or month stays empty instead of having an empty string looked up for
    // translation.
    const std::string weekday = WeekdayName(when.weekday)[0] == '\0' ? "" : said(WeekdayName(when.weekday));
    const std::string month = MonthName(when.month)[0] == '\0' ? "" : said(MonthName(when.month));
    // pattern: weekday, day, month, year, time, as the language orders them.
    return TextArgs(said(CORE_TEXT_NOOP("Dates", "%1 %2 de %3 de %4  -  %5")),
                    {weekday, std::to_string(when.day), month, std::to_string(when.year), time});
}

// Appends a newline to DateTimeText called with its default spoken argument.
std::string FormatClockText(const LocalDateTime& when) { return DateTimeText(when) + "\n"; }
