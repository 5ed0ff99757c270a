// Translation keys of the folder window and the comparison of stations, under "VIEW" like the rest
// of the program's windows.
#ifndef ORVALIS_FOLDERVIEWKEYS_H
#define ORVALIS_FOLDERVIEWKEYS_H

#include <QtGlobal>

#include <string>

namespace folder_view {

inline const std::string CONTEXT = "VIEW";

// One line per key, however long: the table is read and searched by key.
// clang-format off
inline const std::string FOLDER_VIEW_TITLE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_TITLE");
inline const std::string FOLDER_VIEW_OPEN_BUTTON = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_OPEN_BUTTON");
inline const std::string FOLDER_VIEW_OPEN_DIALOG = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_OPEN_DIALOG");
inline const std::string FOLDER_VIEW_AT_A_GLANCE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_AT_A_GLANCE");
inline const std::string FOLDER_VIEW_READING = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_READING");
inline const std::string FOLDER_VIEW_NO_FILES = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_NO_FILES");
inline const std::string FOLDER_VIEW_UNREADABLE = QT_TRANSLATE_N_NOOP("VIEW", "FOLDER_VIEW_UNREADABLE");
inline const std::string FOLDER_VIEW_FILTER_TITLE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_FILTER_TITLE");
inline const std::string FOLDER_VIEW_MIN_YEARS = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_MIN_YEARS");
inline const std::string FOLDER_VIEW_MAX_MISSING = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_MAX_MISSING");
inline const std::string FOLDER_VIEW_FROM_YEAR = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_FROM_YEAR");
inline const std::string FOLDER_VIEW_TO_YEAR = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_TO_YEAR");
inline const std::string FOLDER_VIEW_FIRST_YEAR = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_FIRST_YEAR");
inline const std::string FOLDER_VIEW_LAST_YEAR = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_LAST_YEAR");
inline const std::string FOLDER_VIEW_FILTER_HINT = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_FILTER_HINT");
// "%1 of %2 stations"
inline const std::string FOLDER_VIEW_COUNT = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_COUNT");
inline const std::string FOLDER_VIEW_SORT = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_SORT");
inline const std::string FOLDER_VIEW_SORT_CODE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_SORT_CODE");
inline const std::string FOLDER_VIEW_SORT_NAME = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_SORT_NAME");
inline const std::string FOLDER_VIEW_SORT_FIRST_YEAR = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_SORT_FIRST_YEAR");
inline const std::string FOLDER_VIEW_SORT_LAST_YEAR = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_SORT_LAST_YEAR");
inline const std::string FOLDER_VIEW_SORT_COMPLETE_YEARS = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_SORT_COMPLETE_YEARS");
inline const std::string FOLDER_VIEW_EXPORT_LIST = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_EXPORT_LIST");
inline const std::string FOLDER_VIEW_EXPORT_NETCDF = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_EXPORT_NETCDF");
inline const std::string FOLDER_VIEW_COMPARE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_COMPARE");
// "Tick 2 to 12 stations to compare them (%1 ticked)"
inline const std::string FOLDER_VIEW_COMPARE_HINT = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_COMPARE_HINT");
inline const std::string FOLDER_VIEW_SAVED = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_SAVED");
inline const std::string FOLDER_VIEW_NOT_SAVED = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_NOT_SAVED");
// The export asked for with no station shown.
inline const std::string FOLDER_VIEW_NOTHING_TO_EXPORT = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_NOTHING_TO_EXPORT");
// No station passes the filter: "No station has %1 complete years with at most %2 of the days
// missing: the most any has is %3."
inline const std::string FOLDER_VIEW_NONE_PASSES = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_NONE_PASSES");
inline const std::string FOLDER_VIEW_SHOW_ALL = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_SHOW_ALL");
inline const std::string FOLDER_VIEW_WRITING_NETCDF = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_WRITING_NETCDF");
inline const std::string FOLDER_VIEW_HINT = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_HINT");
// Hover on a cell: "%1, %2: %3 of the days with a value (%4 of %5)": code and name, month or year,
// share, days with a value, days.
inline const std::string FOLDER_VIEW_HOVER = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_HOVER");
inline const std::string FOLDER_VIEW_LEGEND_NONE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_LEGEND_NONE");
inline const std::string FOLDER_VIEW_LEGEND_UNDER_HALF = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_LEGEND_UNDER_HALF");
inline const std::string FOLDER_VIEW_LEGEND_HALF = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_LEGEND_HALF");
inline const std::string FOLDER_VIEW_LEGEND_MOST = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_LEGEND_MOST");
inline const std::string FOLDER_VIEW_LEGEND_ALL = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_LEGEND_ALL");
inline const std::string FOLDER_VIEW_LIST_FILTER_CSV = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_LIST_FILTER_CSV");
inline const std::string FOLDER_VIEW_LIST_FILTER_GEOJSON = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_LIST_FILTER_GEOJSON");
inline const std::string FOLDER_VIEW_NETCDF_FILTER = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_NETCDF_FILTER");
// The chart's column of days the quality rules flag, and its hover: "%1: days flagged: %2 (%3)",
// the station, the count and the count of each rule ("flat 3, negative 1").
inline const std::string FOLDER_VIEW_FLAGS_COLUMN = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_FLAGS_COLUMN");
inline const std::string FOLDER_VIEW_FLAGS_HOVER = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_FLAGS_HOVER");
// "%1: no day flagged"
inline const std::string FOLDER_VIEW_FLAGS_NONE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_FLAGS_NONE");
// After the hover of a rainfall station without a place, when the isolated rule is used.
inline const std::string FOLDER_VIEW_FLAGS_NO_PLACE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_FLAGS_NO_PLACE");
inline const std::string FOLDER_VIEW_FLAGS_CHECKING = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_FLAGS_CHECKING");
inline const std::string FOLDER_VIEW_WITHOUT_FLAGS = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_WITHOUT_FLAGS");
inline const std::string FOLDER_VIEW_NO_RULE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_NO_RULE");
inline const std::string FOLDER_VIEW_RULES_BUTTON = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_RULES_BUTTON");
inline const std::string FOLDER_VIEW_SORT_FLAGGED_DAYS = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_SORT_FLAGGED_DAYS");
// Every station the usable filter passes has flags of the rule chosen: "Each of the %1 stations
// that pass the filter has days flagged by the rule %2."
inline const std::string FOLDER_VIEW_ALL_FLAGGED = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_ALL_FLAGGED");
inline const std::string FOLDER_VIEW_ANY_FLAGS = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_ANY_FLAGS");
// The rules by name, in the order of QualityRule.
inline const std::string FOLDER_VIEW_RULE_ACCUMULATED = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_RULE_ACCUMULATED");
inline const std::string FOLDER_VIEW_RULE_FLAT = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_RULE_FLAT");
inline const std::string FOLDER_VIEW_RULE_ISOLATED = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_RULE_ISOLATED");
inline const std::string FOLDER_VIEW_RULE_LIMIT = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_RULE_LIMIT");
inline const std::string FOLDER_VIEW_RULE_NEGATIVE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_RULE_NEGATIVE");
inline const std::string FOLDER_VIEW_RULE_SPIKE = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_RULE_SPIKE");
inline const std::string QUALITY_TITLE = QT_TRANSLATE_NOOP("VIEW", "QUALITY_TITLE");
inline const std::string QUALITY_HINT = QT_TRANSLATE_NOOP("VIEW", "QUALITY_HINT");
inline const std::string QUALITY_MAX_DAILY = QT_TRANSLATE_NOOP("VIEW", "QUALITY_MAX_DAILY");
inline const std::string QUALITY_FLAT_DAYS = QT_TRANSLATE_NOOP("VIEW", "QUALITY_FLAT_DAYS");
inline const std::string QUALITY_FLAT_BY_SET = QT_TRANSLATE_NOOP("VIEW", "QUALITY_FLAT_BY_SET");
inline const std::string QUALITY_SPIKE_FACTOR = QT_TRANSLATE_NOOP("VIEW", "QUALITY_SPIKE_FACTOR");
inline const std::string QUALITY_ISOLATED_MM = QT_TRANSLATE_NOOP("VIEW", "QUALITY_ISOLATED_MM");
inline const std::string QUALITY_ISOLATED_KM = QT_TRANSLATE_NOOP("VIEW", "QUALITY_ISOLATED_KM");
inline const std::string QUALITY_PLACES = QT_TRANSLATE_NOOP("VIEW", "QUALITY_PLACES");
inline const std::string QUALITY_PLACES_NONE = QT_TRANSLATE_NOOP("VIEW", "QUALITY_PLACES_NONE");
inline const std::string QUALITY_PLACES_CHOOSE = QT_TRANSLATE_NOOP("VIEW", "QUALITY_PLACES_CHOOSE");
inline const std::string QUALITY_PLACES_CLEAR = QT_TRANSLATE_NOOP("VIEW", "QUALITY_PLACES_CLEAR");
// The places file cannot be used: "The places file cannot be used (%1); the record's places alone
// count." with the reason.
inline const std::string QUALITY_PLACES_UNUSABLE = QT_TRANSLATE_NOOP("VIEW", "QUALITY_PLACES_UNUSABLE");
inline const std::string QUALITY_DEFAULTS = QT_TRANSLATE_NOOP("VIEW", "QUALITY_DEFAULTS");
inline const std::string FOLDER_VIEW_DOUBLE_MASS = QT_TRANSLATE_NOOP("VIEW", "FOLDER_VIEW_DOUBLE_MASS");
// The double-mass window: "Double mass: %1", the station's code.
inline const std::string DOUBLE_MASS_TITLE = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_TITLE");
inline const std::string DOUBLE_MASS_STATION = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_STATION");
inline const std::string DOUBLE_MASS_REFERENCES = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_REFERENCES");
inline const std::string DOUBLE_MASS_NEAREST_CHOICE = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_NEAREST_CHOICE");
inline const std::string DOUBLE_MASS_NEAREST = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_NEAREST");
inline const std::string DOUBLE_MASS_WITHIN = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_WITHIN");
inline const std::string DOUBLE_MASS_CHOSEN = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_CHOSEN");
inline const std::string DOUBLE_MASS_YEARS = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_YEARS");
inline const std::string DOUBLE_MASS_YEAR_START = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_YEAR_START");
inline const std::string DOUBLE_MASS_COVERAGE = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_COVERAGE");
inline const std::string DOUBLE_MASS_COPY = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_COPY");
inline const std::string DOUBLE_MASS_COPY_TEST = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_COPY_TEST");
inline const std::string DOUBLE_MASS_EXPORT = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_EXPORT");
inline const std::string DOUBLE_MASS_CSV_FILTER = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_CSV_FILTER");
inline const std::string DOUBLE_MASS_READING = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_READING");
// The axes: "Cumulative mean of the references (%1)" (the unit) and "Cumulative %1 (%2)" (code, unit).
inline const std::string DOUBLE_MASS_AXIS_REFERENCES = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_AXIS_REFERENCES");
inline const std::string DOUBLE_MASS_AXIS_STATION = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_AXIS_STATION");
// "Slope up to %1: %2", "Slope from %1: %2": the year, the ratio; "Break in %1".
inline const std::string DOUBLE_MASS_SLOPE_BEFORE = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_SLOPE_BEFORE");
inline const std::string DOUBLE_MASS_SLOPE_AFTER = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_SLOPE_AFTER");
inline const std::string DOUBLE_MASS_BREAK = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_BREAK");
// Pettitt's test: "Break in %1: K = %2, p = %3, %4; %5 common years against %6; slope %7 before, %8
// after." (year, K, p, significant or not, years, references, the two ratios).
inline const std::string DOUBLE_MASS_TEST = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_TEST");
inline const std::string DOUBLE_MASS_SIGNIFICANT = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_SIGNIFICANT");
inline const std::string DOUBLE_MASS_NOT_SIGNIFICANT = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_NOT_SIGNIFICANT");
// Hovering a year's point: "%1: %2 %6 against %3 %6 of the references; sums %4 and %5 %6" (year,
// value, reference mean, the two running sums, unit); else the hint.
inline const std::string DOUBLE_MASS_HOVER = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_HOVER");
inline const std::string DOUBLE_MASS_HINT = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_HINT");
inline const std::string DOUBLE_MASS_NO_REFERENCE = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_NO_REFERENCE");
// "%1 has no place in the folder record: tick its references."
inline const std::string DOUBLE_MASS_NO_PLACE = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_NO_PLACE");
// "%1 common years against %2: the test needs at least 10."
inline const std::string DOUBLE_MASS_FEW_YEARS = QT_TRANSLATE_NOOP("VIEW", "DOUBLE_MASS_FEW_YEARS");
inline const std::string COMPARE_TITLE = QT_TRANSLATE_NOOP("VIEW", "COMPARE_TITLE");
inline const std::string COMPARE_HINT = QT_TRANSLATE_NOOP("VIEW", "COMPARE_HINT");
inline const std::string COMPARE_NO_VALUE = QT_TRANSLATE_NOOP("VIEW", "COMPARE_NO_VALUE");
inline const std::string COMPARE_WHOLE = QT_TRANSLATE_NOOP("VIEW", "COMPARE_WHOLE");
inline const std::string COMPARE_EXPORT_PLOT = QT_TRANSLATE_NOOP("VIEW", "COMPARE_EXPORT_PLOT");
inline const std::string COMPARE_EXPORT_TABLE = QT_TRANSLATE_NOOP("VIEW", "COMPARE_EXPORT_TABLE");
inline const std::string COMPARE_IMAGE_SIZE = QT_TRANSLATE_NOOP("VIEW", "COMPARE_IMAGE_SIZE");
// An exported plot's title: "%1: %2 to %3", the stations' codes and the first and last day shown.
inline const std::string COMPARE_EXPORT_TITLE = QT_TRANSLATE_NOOP("VIEW", "COMPARE_EXPORT_TITLE");
inline const std::string COMPARE_PLOT_FILTER = QT_TRANSLATE_NOOP("VIEW", "COMPARE_PLOT_FILTER");
inline const std::string COMPARE_TABLE_FILTER = QT_TRANSLATE_NOOP("VIEW", "COMPARE_TABLE_FILTER");
// clang-format on

} // namespace folder_view

#endif // ORVALIS_FOLDERVIEWKEYS_H
