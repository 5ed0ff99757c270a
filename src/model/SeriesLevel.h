// Consistency levels: the service sends each month of a series as rows of level 1 (raw, as measured)
// and, for older months, level 2 (consisted: checked and corrected by the operator).
#ifndef ORVALIS_SERIESLEVEL_H
#define ORVALIS_SERIESLEVEL_H

#include <cstdint>
#include <optional>
#include <string_view>

// Which rows a series is made of.
enum class LevelChoice {
    SetDefault, // rainfall: level 1 rows; flow: every row, a later row's day replacing an earlier one's
    Raw,        // level 1 rows only
    Consisted,  // level 2 rows only
    Best,       // per month the level 2 rows when there is one, else the level 1 rows
};

// The level an update asks each file for: the one its folder's record notes (the default), or one
// chosen for all, a file of another level then asked again over all its months.
class UpdateLevel {
public:
    UpdateLevel() = default;
    explicit UpdateLevel(LevelChoice chosen)
        : m_chosen(chosen) {}
    LevelChoice forFile(LevelChoice recorded) const { return m_chosen.value_or(recorded); }

private:
    std::optional<LevelChoice> m_chosen; // none: each file keeps its own
};

// The level a day's value came from: 1, 2, or 0 when not known.
using DayLevel = std::uint8_t;

// "raw", "consisted", "best"; empty for the set's default (the record and the settings omit it).
const char* levelChoiceName(LevelChoice choice);
// The choice of one of those names, the empty one included; none for any other text.
std::optional<LevelChoice> levelChoiceFromName(std::string_view name);
// A row's level as the service writes it: only the exact texts "1" and "2" are levels.
DayLevel rowLevel(std::string_view text);

#endif // ORVALIS_SERIESLEVEL_H
