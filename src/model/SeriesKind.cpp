/*
 * Keeps what sets rainfall and flow apart in one constant table, read by kind or searched by key.
 */
#include "model/SeriesKind.h"

namespace {

// Row order matters: seriesKindInfo takes index 1 for Flow and 0 otherwise.
constexpr SeriesKindInfo kindTable[] = {
    {SeriesKind::Rainfall, "rainfall", "Chuvas", "Chuva", "mm", true},
    {SeriesKind::Flow, "flow", "Vazoes", "Vazao", "m\u00b3/s", false},
};

} // namespace

const SeriesKindInfo& seriesKindInfo(SeriesKind kind) {
    return kindTable[kind == SeriesKind::Flow ? 1 : 0];
}

std::optional<SeriesKind> seriesKindFromKey(std::string_view key) {
    for (const SeriesKindInfo& info : kindTable) {
        if (key == info.key)
            return info.kind;
    }
    return std::nullopt;
}
