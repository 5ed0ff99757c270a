// What a series holds, rainfall or flow, and everything that tells the two apart: the service's
// operation, its day fields, the unit, the set's default rows and the name a folder record and the
// command line give it. A series file does not say its kind; its download or the user does.
#ifndef ORVALIS_SERIESKIND_H
#define ORVALIS_SERIESKIND_H

#include <optional>
#include <string_view>

enum class SeriesKind { Rainfall, Flow };

struct SeriesKindInfo {
    SeriesKind kind;
    const char* key;            // "rainfall" or "flow": --set, the folder record, NetCDF's variable
    const char* operation;      // the service's operation and row tag ("Chuvas", "Vazoes")
    const char* dayFieldPrefix; // "Chuva" or "Vazao", followed by the day in two digits
    const char* unit;           // UTF-8
    // The set's own rows when no level is chosen: level 1 only, or every row in answer order.
    bool defaultLevelOneOnly;
};

inline constexpr SeriesKind seriesKinds[] = {SeriesKind::Rainfall, SeriesKind::Flow};

const SeriesKindInfo& seriesKindInfo(SeriesKind kind);
// The kind of that key ("rainfall", "flow"); none for any other text.
std::optional<SeriesKind> seriesKindFromKey(std::string_view key);

#endif // ORVALIS_SERIESKIND_H
